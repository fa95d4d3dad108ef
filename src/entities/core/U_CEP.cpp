#include "entities/core/U_CEP.h"

#include "entities/core/ServicoCEP.h"
#include "frame/U_Rotinas_Banco.h"

#include <QRegularExpression>

using namespace ui;

TF_CEP *F_CEP = nullptr;

TF_CEP::TF_CEP(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_CEP"));
    SetCaption(QStringLiteral("Pesquisa CEP"));
    Position = poScreenCenter;
    SetBounds(0, 0, 640, 420);
    auto rotulo = [this](const QString &nome, const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, nome, this);
        l->SetCaption(t);
        l->SetBounds(x, y, 110, 15);
    };
    auto edit = [this](const QString &nome, int x, int y, int w) {
        auto *e = Make<TEdit>(this, nome, this);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ecUpperCase);
        return e;
    };
    B_OK = Make<TSpeedButton>(this, QStringLiteral("B_OK"), this);
    B_OK->SetCaption(QStringLiteral("&OK"));
    B_OK->SetBounds(2, 2, 60, 32);
    B_Cancela = Make<TSpeedButton>(this, QStringLiteral("B_Cancela"), this);
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));
    B_Cancela->SetBounds(64, 2, 60, 32);
    B_Localizar = Make<TSpeedButton>(this, QStringLiteral("B_Localizar"), this);
    B_Localizar->SetCaption(QStringLiteral("&Localizar"));
    B_Localizar->SetBounds(126, 2, 60, 32);
    rotulo(QStringLiteral("lblUF"), QStringLiteral("UF"), 8, 40);
    edtUF = edit(QStringLiteral("edtUF"), 8, 56, 40);
    rotulo(QStringLiteral("lblMunicipio"), QStringLiteral("Município"), 56, 40);
    edtMunicipio = edit(QStringLiteral("edtMunicipio"), 56, 56, 200);
    rotulo(QStringLiteral("lblEndereco"), QStringLiteral("Endereço"), 262, 40);
    edtEndereco = edit(QStringLiteral("edtEndereco"), 262, 56, 200);
    rotulo(QStringLiteral("lblBairro"), QStringLiteral("Bairro"), 468, 40);
    edtBairro = edit(QStringLiteral("edtBairro"), 468, 56, 160);
    rotulo(QStringLiteral("lblLimitar"), QStringLiteral("Limitar ao máximo"), 8, 84);
    edtLimite = Make<TEdit>(this, QStringLiteral("edtLimite"), this);
    edtLimite->SetBounds(120, 82, 50, 21);
    edtLimite->SetText(QStringLiteral("30"));
    rotulo(QStringLiteral("lblResultados"), QStringLiteral("Resultados"), 176, 84);
    Grid = Make<TListBox>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(8, 110, 620, 300);
    B_OK->OnClick = [this](TObject *) { SetModalResult(mrOk); };
    B_Cancela->OnClick = [this](TObject *) { SetModalResult(mrCancel); };
    B_Localizar->OnClick = [this](TObject *s) { B_LocalizarClick(s); };
    Grid->OnDblClick = [this](TObject *) { SetModalResult(mrOk); };
    Inicializa();
}

TF_CEP::~TF_CEP() {
    if (F_CEP == this) F_CEP = nullptr;
}

void TF_CEP::Inicializa() {
    Dados = TDadosCEP();
}

int TF_CEP::Consulta(const QString &pCEP) {
    Inicializa();
    try {
        QString cep = pCEP;
        static const QRegularExpression comTraco(QStringLiteral("^[0-9]{5}-[0-9]{3}$"));
        if (comTraco.match(cep).hasMatch()) cep.remove(5, 1);
        const QList<servicocep::Endereco> r = servicocep::ConsultaCep(cep);
        if (r.isEmpty()) return -1;
        const servicocep::Endereco &e = r.first();
        Dados.CodigoMunicipio = e.cod_munic;
        Dados.CEP = e.cep.left(5) + QLatin1Char('-') + e.cep.mid(5);
        Dados.Endereco = e.endereco;
        Dados.UF = e.uf;
        Dados.Municipio = e.nome_munic;
        Dados.Bairro = e.bairro;
        SincronizaTabelas();
        return 0;
    } catch (...) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    // the city and the code go in together or not at all
    auto grava = [&] {
        const QVariant cidade = db->ExecuteScalar(
            QStringLiteral("SELECT ID_CIDADE FROM VORNA_FIN.CIDADE WHERE UF = $1 AND DESCRICAO = $2"),
            {Dados.UF, Dados.Municipio});
        if (cidade.isValid()) {
            Dados.IDCidade = cidade.toDouble();
        } else {
            Dados.IDCidade = ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CIDADE"));
            db->Execute(
                QStringLiteral("INSERT INTO VORNA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, "
                               "CODIGO_MUNICIPIO_IBGE) VALUES ($1, $1, $2, $3, $4)"),
                {qint64(Dados.IDCidade), Dados.Municipio, Dados.UF, Dados.CodigoMunicipio.toLongLong()});
        }
        if (db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIN.CEP WHERE CEP = $1"), {Dados.CEP})
                .isValid())
            return;
        db->Execute(
            QStringLiteral(
                "INSERT INTO VORNA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ($1, $2, $3, $4)"),
            {Dados.CEP, Dados.Endereco, qint64(Dados.IDCidade), Dados.Bairro});
    };
    if (db->InTransaction()) {
        db->Execute(QStringLiteral("SAVEPOINT sincroniza_cep"));
        try {
            grava();
        } catch (...) {
            db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT sincroniza_cep"));
            throw;
        }
        db->Execute(QStringLiteral("RELEASE SAVEPOINT sincroniza_cep"));
    } else {
        db->StartTransaction();
        try {
            grava();
            db->Commit();
        } catch (...) {
            db->Rollback();
            throw;
        }
    }
}

void TF_CEP::MostraLinhas() {
    Grid->Items()->Clear();
    for (const Linha &l : linhas_)
        Grid->Items()->Add(l.Cep + QStringLiteral("  ") + l.Endereco + QStringLiteral(" - ") + l.Bairro +
                           QStringLiteral(" - ") + l.Municipio + QStringLiteral("/") + l.Uf);
    if (!linhas_.isEmpty()) Grid->SetItemIndex(0);
}

void TF_CEP::B_LocalizarClick(TObject *) {
    const QList<servicocep::Endereco> r =
        servicocep::ConsultaEndereco(edtEndereco->Text(), edtBairro->Text(), edtMunicipio->Text(),
                                     edtUF->Text(), edtLimite->Text().toInt());
    linhas_.clear();
    for (const servicocep::Endereco &e : r)
        linhas_.push_back(
            {e.cep.left(5) + QLatin1Char('-') + e.cep.mid(5), e.endereco, e.bairro, e.nome_munic, e.uf});
    MostraLinhas();
    try {
        if (Grid->CanFocus()) Grid->SetFocus();
    } catch (...) {
    }
}

int TF_CEP::Pesquisa() {
    ShowModal();
    if (ModalResult() != mrOk) return -2;
    const int i = Grid->ItemIndex();
    return Consulta(i >= 0 && i < linhas_.size() ? linhas_.at(i).Cep : QString());
}

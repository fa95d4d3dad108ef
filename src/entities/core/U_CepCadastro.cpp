#include "entities/core/U_CepCadastro.h"

#include "entities/core/GradeEntidade.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "frame/forms/U_Relatorio_Default.h"

#include <QRegularExpression>

using namespace ui;

TF_CepCadastro *F_CepCadastro = nullptr;

namespace {
const QString kMascaraCEP = QStringLiteral("00000\\-000;1;_");
}

TF_CepCadastro::TF_CepCadastro(TComponent *AOwner)
    : TF_EntryGrid2(AOwner), Q_Cep(std::make_unique<data::TQuery>()),
      Upd_Cep(std::make_unique<data::TUpdateSQL>()), DS_Cep(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_CepCadastro"));
    SetCaption(QStringLiteral("Cep"));
    SetBounds(0, 0, 620, 460);
    Q_Cep->Name = QStringLiteral("Q_Cep");
    Q_Cep->SQL()
        << QStringLiteral("SELECT * FROM (SELECT C.CEP, C.LOGRADOURO, C.CODIGO_CIDADE, D.DESCRICAO AS CIDADE")
        << QStringLiteral(
               "  FROM VORNA_FIN.CEP C LEFT JOIN VORNA_FIN.CIDADE D ON D.ID_CIDADE = C.CODIGO_CIDADE) X")
        << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY CEP");
    Q_Cep->CachedUpdates = true;
    // keyed by the old code, so a code may be changed in place
    Upd_Cep->ModifySQL << QStringLiteral("UPDATE VORNA_FIN.CEP SET CEP = :CEP, LOGRADOURO = :LOGRADOURO, "
                                         "CODIGO_CIDADE = :CODIGO_CIDADE WHERE CEP = :OLD_CEP");
    Upd_Cep->InsertSQL << QStringLiteral("INSERT INTO VORNA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES "
                                         "(:CEP, :LOGRADOURO, :CODIGO_CIDADE)");
    Upd_Cep->DeleteSQL << QStringLiteral("DELETE FROM VORNA_FIN.CEP WHERE CEP = :OLD_CEP");
    Q_Cep->UpdateObject = Upd_Cep.get();
    Q_Cep->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CEP")).EditMask = kMascaraCEP;
    };
    DS_Cep->SetDataSet(Q_Cep.get());
    MainTable = Q_Cep.get();
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 40, 620, 410);
    Grid->SetReadOnly(true);
    Grid->SetDataSource(DS_Cep.get());
    entidade::Coluna(Grid, QStringLiteral("CEP"), QStringLiteral("Cep"), 80);
    entidade::Coluna(Grid, QStringLiteral("LOGRADOURO"), QStringLiteral("Logradouro"), 300);
    entidade::Coluna(Grid, QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 180);
    Grid->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
    Grid->OnDblClick = [this](TObject *) { B_Altera->Click(); };
    Detalhe = CreateForm<TF_CepCadastroDetalhe>(this, DS_Cep.get());
}

TF_CepCadastro::~TF_CepCadastro() {
    DS_Cep->SetDataSet(nullptr);
}

void TF_CepCadastro::FormShow(TObject *Sender) {
    TF_EntryGrid2::FormShow(Sender);
    Q_Cep->Close();
    Q_Cep->Open();
}

void TF_CepCadastro::B_NovoClick(TObject *) {
    Detalhe->NovoRegistro(Q_Cep.get());
}

void TF_CepCadastro::B_AlteraClick(TObject *) {
    if (Q_Cep->IsEmpty()) return;
    Detalhe->AlteraRegistro(Q_Cep.get());
}

void TF_CepCadastro::B_ExcluiClick(TObject *) {
    if (Q_Cep->IsEmpty()) return;
    Detalhe->ExcluiRegistro(Q_Cep.get());
}

void TF_CepCadastro::B_PrintClick(TObject *Sender) {
    TF_EntryGrid2::B_PrintClick(Sender);
    // the register itself, one line per code: "Cep" and "Cidade"
    TF_Relatorio_Default r;
    r.QRLabel1->Caption = QStringLiteral("Cep");
    r.ReportTitle = QStringLiteral("Cep");
    r.DataSet = Q_Cep.get();
    report::TRBand *cabecalho = r.AddBand(report::TBandType::rbColumnHeader, QStringLiteral("QRBand1"));
    cabecalho->AddLabel(QStringLiteral("QRLabel2"), QStringLiteral("Cep"), 0, 1, 30);
    cabecalho->AddLabel(QStringLiteral("QRLabel3"), QStringLiteral("Cidade"), 35, 1, 100);
    report::TRBand *detalhe = r.AddBand(report::TBandType::rbDetail, QStringLiteral("QRBand3"));
    detalhe->Height = 5;
    detalhe->AddDBText(QStringLiteral("QRDBText1"), Q_Cep.get(), QStringLiteral("CEP"), 0, 0, 30);
    detalhe->AddDBText(QStringLiteral("QRDBText2"), Q_Cep.get(), QStringLiteral("CIDADE"), 35, 0, 100);
    r.Preview();
}

// ---------------------------------------------------------------- detail

TF_CepCadastroDetalhe::TF_CepCadastroDetalhe(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_CepCadastroDetalhe"));
    SetCaption(QStringLiteral("Detalhes Cep"));
    SetBounds(0, 0, 520, 200);
    auto rotulo = [this](const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), this);
        l->SetCaption(t);
        l->SetBounds(x, y, 100, 15);
    };
    auto edit = [&](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    rotulo(QStringLiteral("Cep"), 8, 48);
    dbeCep = edit(QStringLiteral("dbeCep"), QStringLiteral("CEP"), 8, 64, 90);
    rotulo(QStringLiteral("Logradouro"), 8, 92);
    dbeLogradouro = edit(QStringLiteral("dbeLogradouro"), QStringLiteral("LOGRADOURO"), 8, 108, 480);
    dbeLogradouro->SetCharCase(ecUpperCase);
    rotulo(QStringLiteral("Cidade"), 8, 136);
    dbeCidade = edit(QStringLiteral("dbeCidade"), QStringLiteral("CODIGO_CIDADE"), 8, 152, 80);
    sbCidade = Make<TSpeedButton>(this, QStringLiteral("sbCidade"), this);
    sbCidade->SetBounds(90, 152, 21, 21);
    dbeNomeCidade = edit(QStringLiteral("dbeNomeCidade"), QStringLiteral("CIDADE"), 114, 152, 370);
    dbeNomeCidade->SetReadOnly(true);
    dbeNomeCidade->SetTabStop(false);
    FirstTabField = dbeCep;
    dbeCidade->OnExit = [this](TObject *s) { dbeCidadeExit(s); };
    dbeCidade->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) sbCidade->Click();
    };
    sbCidade->OnClick = [this](TObject *s) { sbCidadeClick(s); };
}

void TF_CepCadastroDetalhe::FormShow(TObject *Sender) {
    FirstTabField = dbeCep;
    // the code is typed into its mask: digits only, the dash in place
    dbeCep->SetEditMask(kMascaraCEP);
    TF_DetailGrid2::FormShow(Sender);
}

void TF_CepCadastroDetalhe::Grava() {
    ExecutaOnExit();
    if (MainTable && basecomum::EmEdicao(MainTable)) {
        static const QRegularExpression formato(QStringLiteral("^[0-9]{5}-[0-9]{3}$"));
        if (!formato.match(MainTable->FieldByName(QStringLiteral("CEP")).AsString().trimmed()).hasMatch()) {
            MessageDlg(QStringLiteral("Valor não permitido para o campo Cep: informe cinco dígitos, o traço e três "
                                      "dígitos (00000-000)."),
                       mtWarning, {mbOK});
            if (dbeCep->CanFocus()) dbeCep->SetFocus();
            data::Abort();
        }
    }
    DoGrava();
}

void TF_CepCadastroDetalhe::dbeCidadeExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QVariant codigo = MainTable->FieldByName(QStringLiteral("CODIGO_CIDADE")).Value();
    const QVariant nome = codigo.isNull()
                              ? QVariant()
                              : BuscaCampo(QStringLiteral("VORNA_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_CIDADE"), QString(), codigo);
    MainTable->FieldByName(QStringLiteral("CIDADE")).SetValue(nome);
}

void TF_CepCadastroDetalhe::sbCidadeClick(TObject *) {
    const QVariant v =
        F_PesquisaGlobal2->Open(QStringLiteral("SELECT ID_CIDADE AS \"Código\", DESCRICAO AS "
                                               "\"Descrição\", UF AS \"UF\" FROM VORNA_FIN.CIDADE"),
                                1, 2, 0, pgWordSearch);
    if (v.isNull() || !MainTable) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_CIDADE")).SetValue(v);
    dbeCidadeExit(dbeCidade);
}

#include "entities/core/U_SEFAZ.h"

#include "entities/core/ServicoCadastro.h"
#include "entities/core/U_CEP.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <QXmlStreamReader>

using namespace ui;

TF_SEFAZ *F_SEFAZ = nullptr;

namespace {

const QStringList &Estados() {
    static const QStringList l = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                  "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                  "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return l;
}

// One infCad of the answer.
struct Cadastro {
    QString IE, CNPJ, UF, cSit, xNome, xFant, xRegApur, CNAE, xLgr, nro, xBairro, xMun, CEP;
};

} // namespace

TF_SEFAZ::TF_SEFAZ(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_SEFAZ"));
    SetCaption(QStringLiteral("Consulta Cadastro"));
    Position = poScreenCenter;
    SetBounds(0, 0, 420, 160);
    lblCNPJ = Make<TLabel>(this, QStringLiteral("lblCNPJ"), this);
    lblCNPJ->SetBounds(8, 8, 400, 17);
    auto *l = Make<TLabel>(this, QStringLiteral("lblUF"), this);
    l->SetCaption(QStringLiteral("UF"));
    l->SetBounds(8, 36, 40, 15);
    cbUF = Make<TComboBox>(this, QStringLiteral("cbUF"), this);
    cbUF->SetStyle(csDropDownList);
    for (const QString &uf : Estados())
        cbUF->Items()->Add(uf);
    cbUF->SetBounds(8, 52, 60, 21);
    lblSituacao = Make<TLabel>(this, QStringLiteral("lblSituacao"), this);
    lblSituacao->SetBounds(8, 84, 400, 17);
    btnConsultar = Make<TButton>(this, QStringLiteral("btnConsultar"), this);
    btnConsultar->SetCaption(QStringLiteral("&Consultar"));
    btnConsultar->SetBounds(220, 116, 90, 28);
    btnSair = Make<TButton>(this, QStringLiteral("btnSair"), this);
    btnSair->SetCaption(QStringLiteral("&Sair"));
    btnSair->SetBounds(316, 116, 90, 28);
    btnConsultar->OnClick = [this](TObject *) {
        if (cbUF->ItemIndex() < 0) {
            MessageDlg(QStringLiteral("Informe a UF!"), mtWarning, {mbOK});
            return;
        }
        ultimo_ = ConsultaCNPJ(empresa_, cnpj_, cbUF->Text());
        consultou_ = true;
        if (ultimo_ != 0 && ultimo_ != 1)
            lblSituacao->SetCaption(XMLCadastro.MotivoRetorno.isEmpty()
                                        ? QStringLiteral("Cadastro não encontrado.")
                                        : XMLCadastro.MotivoRetorno);
        else
            SetModalResult(mrOk);
    };
    btnSair->OnClick = [this](TObject *) { SetModalResult(mrCancel); };
}

int TF_SEFAZ::LeResposta(const QByteArray &xml, const QString &CNPJ) {
    XMLCadastro = TXMLCadastro();
    QXmlStreamReader r(xml);
    QString cStat, xMotivo;
    QList<Cadastro> cadastros;
    Cadastro atual;
    bool emCad = false;
    int profundidade = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (++profundidade > 16) return -1;
            const QStringView n = r.name();
            if (n == QLatin1String("infCad")) {
                emCad = true;
                atual = Cadastro();
                continue;
            }
            if (r.tokenType() == QXmlStreamReader::StartElement &&
                (n == QLatin1String("ender") || n == QLatin1String("infCons") ||
                 n == QLatin1String("retConsCad")))
                continue;
            const QString nome = n.toString();
            const QString texto = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --profundidade;
            if (!emCad) {
                if (nome == QLatin1String("cStat"))
                    cStat = texto;
                else if (nome == QLatin1String("xMotivo"))
                    xMotivo = texto;
                continue;
            }
            static const std::pair<const char *, QString Cadastro::*> campos[] = {
                {"IE", &Cadastro::IE},
                {"CNPJ", &Cadastro::CNPJ},
                {"UF", &Cadastro::UF},
                {"cSit", &Cadastro::cSit},
                {"xNome", &Cadastro::xNome},
                {"xFant", &Cadastro::xFant},
                {"xRegApur", &Cadastro::xRegApur},
                {"CNAE", &Cadastro::CNAE},
                {"xLgr", &Cadastro::xLgr},
                {"nro", &Cadastro::nro},
                {"xBairro", &Cadastro::xBairro},
                {"xMun", &Cadastro::xMun},
                {"CEP", &Cadastro::CEP}};
            for (const auto &[c, membro] : campos)
                if (nome == QLatin1String(c)) atual.*membro = texto;
        } else if (r.isEndElement()) {
            --profundidade;
            if (r.name() == QLatin1String("infCad")) {
                emCad = false;
                cadastros.push_back(atual);
            }
        }
    }
    if (r.hasError()) return -1;
    XMLCadastro.SituacaoRetorno = cStat;
    XMLCadastro.MotivoRetorno = xMotivo;
    if (cStat != QLatin1String("111") && cStat != QLatin1String("112")) return 2;
    // several registrations (112): the enabled one of this CNPJ first
    const QString procurado = SomenteNumeros(CNPJ);
    const Cadastro *escolhido = nullptr;
    for (const Cadastro &c : cadastros) {
        if (c.xNome.isEmpty() || SomenteNumeros(c.CNPJ) != procurado || procurado.isEmpty()) continue;
        if (!escolhido || (escolhido->cSit != QLatin1String("1") && c.cSit == QLatin1String("1")))
            escolhido = &c;
    }
    if (!escolhido) return -1;
    XMLCadastro.XML = QString::fromUtf8(xml);
    XMLCadastro.SituacaoCadastro = escolhido->cSit;
    XMLCadastro.Nome = escolhido->xNome;
    XMLCadastro.Fantasia = escolhido->xFant;
    XMLCadastro.CNPJ = CNPJ;
    XMLCadastro.IE = escolhido->IE;
    XMLCadastro.Endereco = escolhido->xLgr;
    XMLCadastro.Numero = escolhido->nro;
    XMLCadastro.Bairro = escolhido->xBairro;
    // the registry writes "-" where it knows no city
    XMLCadastro.Cidade = escolhido->xMun == QLatin1String("-") ? QString() : escolhido->xMun;
    const QString cep = SomenteNumeros(escolhido->CEP);
    XMLCadastro.CEP = cep.size() == 8 ? cep.left(5) + QLatin1Char('-') + cep.mid(5) : cep;
    XMLCadastro.UF = escolhido->UF;
    XMLCadastro.RegimeApuracao = escolhido->xRegApur;
    XMLCadastro.CNAE = escolhido->CNAE;
    return escolhido->cSit == QLatin1String("1") ? 0 : 1;
}

int TF_SEFAZ::ConsultaCNPJ(double codigoEmpresa, const QString &CNPJ, const QString &UF) {
    XMLCadastro = TXMLCadastro();
    try {
        const QByteArray xml = servicocadastro::Consulta(SomenteNumeros(CNPJ), UF);
        const int r = LeResposta(xml, CNPJ);
        if (r == 0 || r == 1) {
            XMLCadastro.CNPJ = CNPJ;
        } else {
            const QString situacao = XMLCadastro.SituacaoRetorno, motivo = XMLCadastro.MotivoRetorno;
            XMLCadastro = TXMLCadastro();
            XMLCadastro.SituacaoRetorno = situacao;
            XMLCadastro.MotivoRetorno = motivo;
        }
        return r;
    } catch (const std::exception &e) {
        XMLCadastro = TXMLCadastro();
        XMLCadastro.MotivoRetorno = dynamic_cast<const data::Exception *>(&e)
                                        ? static_cast<const data::Exception &>(e).Message()
                                        : QString::fromUtf8(e.what());
        return 9;
    }
}

int TF_SEFAZ::ConsultaNovoCNPJ(double codigoEmpresa, const QString &CNPJ) {
    empresa_ = codigoEmpresa;
    cnpj_ = CNPJ;
    ultimo_ = -1;
    consultou_ = false;
    XMLCadastro = TXMLCadastro();
    lblCNPJ->SetCaption(QStringLiteral("CNPJ: ") + CNPJ);
    lblSituacao->SetCaption(QString());
    ShowModal();
    // a close without a lookup answers nothing, whatever an earlier one found
    if (!consultou_ || ModalResult() != mrOk) {
        XMLCadastro = TXMLCadastro();
        return -1;
    }
    if ((ultimo_ == 0 || ultimo_ == 1) && F_CEP && F_CEP->Consulta(XMLCadastro.CEP) != 0) return 3;
    return ultimo_;
}

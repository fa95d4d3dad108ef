#include "entities/core/U_SEFAZ.h"

#include "entities/core/ServicoCadastro.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_CEP.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <QXmlStreamReader>

using namespace ui;

TF_SEFAZ *F_SEFAZ = nullptr;

namespace {

using servicocadastro::Estados;

// One infCad of the answer.
struct Cadastro {
    QString IE, CNPJ, UF, cSit, xNome, xFant, xRegApur, CNAE, xLgr, xCpl, nro, xBairro, xMun, cMun, CEP;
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
    btnConsultar->SetCaption(QStringLiteral("&Prosseguir"));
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
        lblSituacao->SetCaption(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno +
                                QStringLiteral(" - ") + XMLCadastro.MotivoRetorno);
        // the registry's address is checked against the postal-code service
        if ((ultimo_ == 0 || ultimo_ == 1) && !XMLCadastro.CEP.isEmpty() && F_CEP) {
            const int cep = F_CEP->Consulta(XMLCadastro.CEP);
            ultimo_ = cep == -1 ? 3 : cep == 0 ? 0 : 9;
        }
        if (ultimo_ == 0 || ultimo_ == 1 || ultimo_ == 3)
            SetModalResult(mrOk);
        else if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), mtConfirmation, mbYesNo) !=
                 mrYes)
            SetModalResult(mrCancel);
    };
    btnSair->OnClick = [this](TObject *) { SetModalResult(mrCancel); };
}

int TF_SEFAZ::LeResposta(const QByteArray &xml, const QString &CNPJ) {
    XMLCadastro = TXMLCadastro();
    XMLCadastro.XML = QString::fromUtf8(xml);
    // a failure of the middleware itself
    if (xml.contains("EXCEPTION") || xml.contains("EspdManNFeException")) {
        QString motivo = XMLCadastro.XML;
        for (const char *t : {"EspdManNFeException", "EXCEPTION", "|", ";"})
            motivo.remove(QString::fromLatin1(t), Qt::CaseInsensitive);
        XMLCadastro.MotivoRetorno = motivo.trimmed();
        return -1;
    }
    QXmlStreamReader r(xml);
    QString cStat, xMotivo;
    QList<Cadastro> cadastros;
    Cadastro atual;
    bool emCad = false;
    int profundidade = 0;
    static const std::pair<const char *, QString Cadastro::*> campos[] = {{"IE", &Cadastro::IE},
                                                                          {"CNPJ", &Cadastro::CNPJ},
                                                                          {"UF", &Cadastro::UF},
                                                                          {"cSit", &Cadastro::cSit},
                                                                          {"xNome", &Cadastro::xNome},
                                                                          {"xFant", &Cadastro::xFant},
                                                                          {"xRegApur", &Cadastro::xRegApur},
                                                                          {"CNAE", &Cadastro::CNAE},
                                                                          {"xLgr", &Cadastro::xLgr},
                                                                          {"xCpl", &Cadastro::xCpl},
                                                                          {"nro", &Cadastro::nro},
                                                                          {"xBairro", &Cadastro::xBairro},
                                                                          {"xMun", &Cadastro::xMun},
                                                                          {"cMun", &Cadastro::cMun},
                                                                          {"CEP", &Cadastro::CEP}};
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // the reply comes from outside: its depth is bounded
            if (++profundidade > 16) return -1;
            const QString nome = r.name().toString();
            if (nome == QLatin1String("infCad")) {
                emCad = true;
                atual = Cadastro();
                continue;
            }
            if (nome == QLatin1String("ender") || nome == QLatin1String("infCons") ||
                nome == QLatin1String("retConsCad"))
                continue;
            const QString texto = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            --profundidade;
            if (!emCad) {
                if (nome == QLatin1String("cStat") && cStat.isEmpty()) cStat = texto;
                if (nome == QLatin1String("xMotivo") && xMotivo.isEmpty()) xMotivo = texto;
                continue;
            }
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
    if (r.hasError()) {
        XMLCadastro.MotivoRetorno = QStringLiteral("Retorno inválido da consulta de cadastro.");
        return -1;
    }
    XMLCadastro.SituacaoRetorno = cStat;
    XMLCadastro.MotivoRetorno = xMotivo;
    if (cStat != QLatin1String("111") && cStat != QLatin1String("112")) return -1;
    // only registrations of the CNPJ asked for, and with a name
    const QString procurado = SomenteNumeros(CNPJ);
    QList<const Cadastro *> validos;
    for (const Cadastro &c : cadastros)
        if (!c.xNome.isEmpty() && !procurado.isEmpty() && SomenteNumeros(c.CNPJ) == procurado)
            validos.push_back(&c);
    if (validos.isEmpty() || validos.size() != cadastros.size()) return -1;
    const Cadastro *escolhido = validos.first();
    if (cStat == QLatin1String("112")) {
        // several establishments: the enabled one, or the one of the client's registration
        const QString ieCliente = SomenteNumeros(
            data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
                ->ExecuteScalar(
                    QStringLiteral("SELECT INSCRICAO_ESTADUAL FROM VORNA_FIN.CLIENTE WHERE "
                                   "regexp_replace(CGC, '[^0-9A-Z]', '', 'g') = $1 ORDER BY CODIGO_CLIENTE "
                                   "LIMIT 1"),
                    {procurado})
                .toString());
        for (const Cadastro *c : validos) {
            escolhido = c;
            if (c->cSit == QLatin1String("1") || (!ieCliente.isEmpty() && SomenteNumeros(c->IE) == ieCliente))
                break;
        }
    }
    XMLCadastro.SituacaoCadastro = escolhido->cSit;
    XMLCadastro.Nome = escolhido->xNome;
    XMLCadastro.Fantasia = escolhido->xFant;
    XMLCadastro.CNPJ = CNPJ;
    XMLCadastro.IE = escolhido->IE;
    XMLCadastro.Endereco =
        escolhido->xLgr + (escolhido->xCpl.isEmpty() ? QString() : QStringLiteral(", ") + escolhido->xCpl);
    XMLCadastro.Numero = escolhido->nro;
    XMLCadastro.Bairro = escolhido->xBairro;
    XMLCadastro.Cidade = escolhido->xMun;
    if ((XMLCadastro.Cidade.isEmpty() || XMLCadastro.Cidade == QLatin1String("-")) &&
        !escolhido->cMun.isEmpty()) {
        // the registry writes "-" where it names no city: the local table knows it by its IBGE code
        XMLCadastro.Cidade =
            data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
                ->ExecuteScalar(QStringLiteral("SELECT DESCRICAO FROM VORNA_FIN.CIDADE WHERE "
                                               "CODIGO_MUNICIPIO_IBGE::TEXT = $1 AND UF = $2 LIMIT 1"),
                                {escolhido->cMun, escolhido->UF})
                .toString();
    }
    if (XMLCadastro.Cidade == QLatin1String("-")) XMLCadastro.Cidade.clear();
    const QString cep = SomenteNumeros(escolhido->CEP);
    XMLCadastro.CEP = cep.size() > 5 ? cep.left(5) + QLatin1Char('-') + cep.mid(5) : cep;
    XMLCadastro.UF = escolhido->UF;
    XMLCadastro.RegimeApuracao = escolhido->xRegApur;
    XMLCadastro.CNAE = escolhido->CNAE;
    return escolhido->cSit == QLatin1String("1") ? 0 : 1;
}

int TF_SEFAZ::ConsultaCNPJ(double codigoEmpresa, const QString &CNPJ, const QString &UF) {
    XMLCadastro = TXMLCadastro();
    try {
        const QByteArray xml = servicocadastro::Consulta(CNPJ, UF);
        const int r = LeResposta(xml, CNPJ);
        if (r != 0 && r != 1) {
            // the reply and its reason stay; nothing of a registration does
            TXMLCadastro x;
            x.XML = XMLCadastro.XML;
            x.SituacaoRetorno = XMLCadastro.SituacaoRetorno;
            x.MotivoRetorno = XMLCadastro.MotivoRetorno;
            XMLCadastro = x;
            return -1;
        }
        return r;
    } catch (const std::exception &e) {
        XMLCadastro = TXMLCadastro();
        XMLCadastro.MotivoRetorno = dynamic_cast<const data::Exception *>(&e)
                                        ? static_cast<const data::Exception &>(e).Message()
                                        : QString::fromUtf8(e.what());
        return -1;
    }
}

int TF_SEFAZ::ConsultaNovoCNPJ(double codigoEmpresa, const QString &CNPJ) {
    empresa_ = codigoEmpresa;
    cnpj_ = CNPJ;
    ultimo_ = -1;
    consultou_ = false;
    XMLCadastro = TXMLCadastro();
    lblCNPJ->SetCaption(QStringLiteral("CNPJ: ") + CNPJ);
    lblSituacao->SetCaption(
        QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
    ShowModal();
    // a close without a lookup answers nothing, whatever an earlier one found
    if (!consultou_ || ModalResult() != mrOk) {
        XMLCadastro = TXMLCadastro();
        return -1;
    }
    return ultimo_;
}

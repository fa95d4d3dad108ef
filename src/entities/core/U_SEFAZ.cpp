/*
 * Looks up a registration by CNPJ and state and lets the user confirm it with the registry's
 * address or with the one found for its CEP. ConsultaNovoCNPJ resets the form and shows it
 * modally; btnConsultarClick then calls ConsultaCNPJ, which fetches the reply and has LeResposta
 * turn it into XMLCadastro, and afterwards checks the CEP through CEPTela. The steps share
 * XMLCadastro and Resultado: 0 and 1 mean a registration was found, 3 that its CEP is unknown, 9
 * that the CEP lookup failed, -1 that there is nothing to use. A confirmed return leaves
 * XMLCadastro filled, while closing in another way empties it.
 */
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
    // The members carry the names of the XML elements they are read from and stay empty when the
    // element is absent.
    QString IE, CNPJ, UF, cSit, xNome, xFant, xRegApur, CNAE, xLgr, xCpl, nro, xBairro, xMun, cMun, CEP;
};

} // namespace

TF_SEFAZ::TF_SEFAZ(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_SEFAZ"));
    SetCaption(QStringLiteral("Consulta Cadastro"));
    Position = poScreenCenter;
    SetBounds(0, 0, 560, 300);
    // Kept so that the form can shrink while pnlResultado is hidden and grow back: 300 less the
    // panel's 150 leaves 150.
    alturaCheia_ = 300;
    // The form owns each label whatever its parent, and the coordinates are relative to that
    // parent.
    auto rotulo = [this](TWinControl *pai, const char *nome, const QString &texto, int x, int y, int w) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), pai);
        l->SetCaption(texto);
        l->SetBounds(x, y, w, 15);
        return l;
    };
    rotulo(this, "lblUF", QStringLiteral("UF"), 8, 8, 40);
    cbUF = Make<TComboBox>(this, QStringLiteral("cbUF"), this);
    cbUF->SetStyle(csDropDownList);
    for (const QString &uf : Estados())
        cbUF->Items()->Add(uf);
    cbUF->SetBounds(8, 24, 60, 21);
    lblDocumento = rotulo(this, "lblDocumento", QStringLiteral("CNPJ"), 80, 8, 60);
    edtDocumento = Make<TEdit>(this, QStringLiteral("edtDocumento"), this);
    // The document comes from the caller; the lookup uses cnpj_, not the text of this box.
    edtDocumento->SetReadOnly(true);
    edtDocumento->SetColor(clBtnFace);
    edtDocumento->SetBounds(80, 24, 160, 21);
    btnConsultar = Make<TButton>(this, QStringLiteral("btnConsultar"), this);
    btnConsultar->SetCaption(QStringLiteral("&Prosseguir"));
    btnConsultar->SetBounds(356, 20, 90, 28);
    btnSair = Make<TButton>(this, QStringLiteral("btnSair"), this);
    btnSair->SetCaption(QStringLiteral("&Sair"));
    btnSair->SetBounds(452, 20, 90, 28);
    btnSair->Cancel = true;
    rotulo(this, "lblProgressoTitulo", QStringLiteral("Progresso da Consulta:"), 8, 56, 200);
    lblProgresso = rotulo(this, "lblProgresso", QString(), 8, 74, 540);
    lblProgresso->WordWrap = true;
    // Set after rotulo, which gives a label a height of 15, too little for a wrapped message.
    lblProgresso->SetHeight(32);
    pnlResultado = Make<TPanel>(this, QStringLiteral("pnlResultado"), this);
    pnlResultado->SetBounds(0, 112, 560, 150);
    rotulo(pnlResultado, "lblNomeTitulo", QStringLiteral("Nome:"), 8, 8, 60);
    lblNome = rotulo(pnlResultado, "lblNome", QString(), 72, 8, 470);
    // Both radio buttons share pnlResultado as parent, which makes them exclude each other.
    rbEnderecoSefaz = Make<TRadioButton>(this, QStringLiteral("rbEnderecoSefaz"), pnlResultado);
    rbEnderecoSefaz->SetCaption(QStringLiteral("Endereço:"));
    rbEnderecoSefaz->SetBounds(8, 32, 200, 19);
    lblEnderecoSefaz = rotulo(pnlResultado, "lblEnderecoSefaz", QString(), 26, 52, 520);
    rbEnderecoCEP = Make<TRadioButton>(this, QStringLiteral("rbEnderecoCEP"), pnlResultado);
    rbEnderecoCEP->SetCaption(QStringLiteral("Endereço referente ao CEP:"));
    rbEnderecoCEP->SetBounds(8, 74, 220, 19);
    lblCEP = rotulo(pnlResultado, "lblCEP", QString(), 236, 76, 100);
    lblEnderecoCEP = rotulo(pnlResultado, "lblEnderecoCEP", QString(), 26, 94, 520);
    btnConfirmar = Make<TButton>(this, QStringLiteral("btnConfirmar"), pnlResultado);
    btnConfirmar->SetCaption(QStringLiteral("C&onfirmar"));
    btnConfirmar->SetBounds(452, 116, 90, 28);
    btnConfirmar->Default = true;
    // One CEP form serves all the lookups made here. Its Dados must survive until
    // btnConfirmarClick, which reads the address from it.
    CEPTela = new TF_CEP(this);
    btnConsultar->OnClick = [this](TObject *s) { btnConsultarClick(s); };
    btnConfirmar->OnClick = [this](TObject *s) { btnConfirmarClick(s); };
    btnSair->OnClick = [this](TObject *) { SetModalResult(mrCancel); };
}

void TF_SEFAZ::Progresso(const QString &texto) {
    lblProgresso->SetCaption(texto);
    // painted at once: the request that follows blocks the window
    Application->ProcessMessages();
}

void TF_SEFAZ::btnConsultarClick(TObject *) {
    // The index is negative until a state is picked, and the registry is asked for one state at a
    // time.
    if (cbUF->ItemIndex() < 0) {
        MessageDlg(QStringLiteral("Informe a UF!"), mtWarning, {mbOK});
        return;
    }
    // The former result is withdrawn before the lookup starts. Progresso lets pending events run,
    // so an enabled confirm button could otherwise accept the previous registration halfway
    // through the new one.
    pnlResultado->SetVisible(false);
    btnConfirmar->SetEnabled(false);
    Resultado = ConsultaCNPJ(empresa_, cnpj_, cbUF->Text());
    // Each lookup starts on the registry's address; the CEP option opens only once this lookup has
    // found an address for it.
    rbEnderecoSefaz->SetChecked(true);
    rbEnderecoCEP->SetEnabled(false);
    lblEnderecoCEP->SetCaption(QString());
    // A registration without a CEP skips this check and keeps its 0 or 1, with only the registry's
    // address to choose.
    if ((Resultado == 0 || Resultado == 1) && !XMLCadastro.CEP.isEmpty()) {
        Progresso(QStringLiteral("Validando CEP..."));
        switch (CEPTela->Consulta(XMLCadastro.CEP)) {
        case -1:
            Progresso(QStringLiteral("CEP não encontrado!"));
            lblEnderecoCEP->SetCaption(QStringLiteral("CEP não encontrado!"));
            // 3 still lets the user confirm, but only with the registry's address, as the CEP
            // option stays disabled.
            Resultado = 3;
            break;
        case 0: {
            const TDadosCEP &d = CEPTela->Dados;
            Progresso(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
            lblEnderecoCEP->SetCaption(d.Endereco + QLatin1Char(' ') + d.Bairro + QLatin1Char(' ') + d.Municipio +
                                       QLatin1Char('-') + d.UF);
            rbEnderecoCEP->SetEnabled(true);
            Resultado = 0;
            break;
        }
        default:
            Progresso(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a "
                                     "Internet e tente consultar novamente."));
            // 9 is not among the results accepted below, so the registration stays hidden and the
            // user is asked whether to try again.
            Resultado = 9;
        }
    }
    if (Resultado == 0 || Resultado == 1 || Resultado == 3) {
        SetHeight(alturaCheia_);
        pnlResultado->SetVisible(true);
        btnConfirmar->SetEnabled(true);
        return;
    }
    // Answering yes keeps the form open for another state or another attempt; answering no closes
    // it as cancelled.
    if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), mtConfirmation, mbYesNo) == mrYes) {
        if (cbUF->CanFocus()) cbUF->SetFocus();
        return;
    }
    SetModalResult(mrCancel);
}

void TF_SEFAZ::btnConfirmarClick(TObject *) {
    // the postal service's address replaces the registry's; its number
    // belongs to the other street
    if (rbEnderecoCEP->Checked() && rbEnderecoCEP->Enabled()) {
        const TDadosCEP &d = CEPTela->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        XMLCadastro.Numero.clear();
    }
    // ConsultaNovoCNPJ demands both this flag and mrOk before it hands the registration over.
    confirmou_ = true;
    SetModalResult(mrOk);
}

// Fills XMLCadastro from the reply and returns 0 when the chosen registration has cSit "1", 1 when
// it has another cSit, and -1 when the reply gives no usable registration. On -1 some fields may
// already be set; ConsultaCNPJ keeps just the XML, the status and the reason.
int TF_SEFAZ::LeResposta(const QByteArray &xml, const QString &CNPJ) {
    XMLCadastro = TXMLCadastro();
    XMLCadastro.XML = QString::fromUtf8(xml);
    // a failure of the middleware itself
    if (xml.contains("EXCEPTION") || xml.contains("EspdManNFeException")) {
        // The markers are stripped so that only the message is left: "EspdManNFeException|;Sem
        // conexão" becomes "Sem conexão". The longer name must go first, since the removal ignores
        // case and taking out "EXCEPTION" before it would leave "EspdManNFe" behind.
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
    // Pairs an element name with the member it fills, so a new field needs a member in Cadastro
    // and a line here. Names are compared with their case.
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
            // A fresh record is started so that a field missing from this registration does not
            // keep the value of the one before.
            if (nome == QLatin1String("infCad")) {
                emCad = true;
                atual = Cadastro();
                continue;
            }
            // These elements only wrap others, so the reader steps into them. An element not named
            // here is read whole as text and its children are skipped, so a further wrapper would
            // have to be added to this list.
            if (nome == QLatin1String("ender") || nome == QLatin1String("infCons") ||
                nome == QLatin1String("retConsCad"))
                continue;
            const QString texto = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            // readElementText has consumed the end tag, so the branch for end elements will not
            // see it and the count is restored here. Without this, with infCad at depth 3, its
            // fourteenth field would reach 17 and the reply would be refused.
            --profundidade;
            // Outside a registration only the status and its reason matter, and the first
            // non-empty one of each is kept.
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
    // The loop also ends when the reader meets malformed XML, so registrations gathered up to that
    // point are discarded here.
    if (r.hasError()) {
        XMLCadastro.MotivoRetorno = QStringLiteral("Retorno inválido da consulta de cadastro.");
        return -1;
    }
    // Stored before the status is judged, so that a refusal still reaches the user with its code
    // and reason.
    XMLCadastro.SituacaoRetorno = cStat;
    XMLCadastro.MotivoRetorno = xMotivo;
    if (cStat != QLatin1String("111") && cStat != QLatin1String("112")) return -1;
    // only registrations of the CNPJ asked for, and with a name
    const QString procurado = SomenteNumeros(CNPJ);
    QList<const Cadastro *> validos;
    // Both numbers pass through SomenteNumeros before they are compared, so whatever it strips
    // makes no difference. An empty number asked for matches nothing.
    for (const Cadastro &c : cadastros)
        if (!c.xNome.isEmpty() && !procurado.isEmpty() && SomenteNumeros(c.CNPJ) == procurado)
            validos.push_back(&c);
    // One registration without a name or with another CNPJ rejects the whole reply: with three
    // received and two valid, the result is -1.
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
        // The first registration that is enabled or has the client's IE wins, in the order of the
        // reply. With cSit 0, 1, 1 and no matching IE the second is taken; when none qualifies,
        // the last one remains.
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
    // The complement is joined to the street, as in "Rua A, Sala 2", while the number stays in its
    // own field.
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
    // A "-" remains when the reply gave no city code to look up, and it must not pass for a city
    // name.
    if (XMLCadastro.Cidade == QLatin1String("-")) XMLCadastro.Cidade.clear();
    const QString cep = SomenteNumeros(escolhido->CEP);
    // Eight digits gain the hyphen, so 12345678 becomes 12345-678; five or fewer are left as they
    // are.
    XMLCadastro.CEP = cep.size() > 5 ? cep.left(5) + QLatin1Char('-') + cep.mid(5) : cep;
    XMLCadastro.UF = escolhido->UF;
    XMLCadastro.RegimeApuracao = escolhido->xRegApur;
    XMLCadastro.CNAE = escolhido->CNAE;
    return escolhido->cSit == QLatin1String("1") ? 0 : 1;
}

// Runs one lookup and reports each stage in lblProgresso. Service, database and parsing failures
// derived from std::exception end as -1 with a reason in MotivoRetorno, so btnConsultarClick needs
// no handler for them.
int TF_SEFAZ::ConsultaCNPJ(double codigoEmpresa, const QString &CNPJ, const QString &UF) {
    Q_UNUSED(codigoEmpresa);
    Progresso(QStringLiteral("Incializando variáveis de ambiente"));
    XMLCadastro = TXMLCadastro();
    Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
    int r = -1;
    try {
        QByteArray xml;
        try {
            xml = servicocadastro::Consulta(CNPJ, UF);
        } catch (const servicocadastro::EServicoCadastro &e) {
            // the service's own failure (settings, request, time-out): its reason
            XMLCadastro.MotivoRetorno = e.Message();
            Progresso(QStringLiteral("Retorno:  - ") + XMLCadastro.MotivoRetorno);
            return -1;
        }
        Progresso(QStringLiteral("Analisando retorno"));
        r = LeResposta(xml, CNPJ);
    } catch (const std::exception &e) {
        // The exception may have come midway through LeResposta, so a half-filled registration is
        // dropped before the reason is stored.
        XMLCadastro = TXMLCadastro();
        XMLCadastro.MotivoRetorno = dynamic_cast<const data::Exception *>(&e)
                                        ? static_cast<const data::Exception &>(e).Message()
                                        : QString::fromUtf8(e.what());
        Progresso(QStringLiteral("Conexão com eDoc falhou: ") + XMLCadastro.MotivoRetorno);
        return -1;
    }
    Progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ") +
              XMLCadastro.MotivoRetorno);
    if (r != 0 && r != 1) {
        // the reply and its reason stay; nothing of a registration does
        TXMLCadastro x;
        x.XML = XMLCadastro.XML;
        x.SituacaoRetorno = XMLCadastro.SituacaoRetorno;
        x.MotivoRetorno = XMLCadastro.MotivoRetorno;
        XMLCadastro = x;
        return -1;
    }
    // The labels are set only for a usable registration; btnConsultarClick shows their panel once
    // the CEP has been checked.
    lblNome->SetCaption(XMLCadastro.Nome);
    lblEnderecoSefaz->SetCaption(XMLCadastro.Endereco + QLatin1Char(' ') + XMLCadastro.Numero + QLatin1Char(' ') +
                                 XMLCadastro.Bairro + QLatin1Char(' ') + XMLCadastro.Cidade + QLatin1Char('-') +
                                 XMLCadastro.UF);
    lblCEP->SetCaption(XMLCadastro.CEP);
    return r;
}

// Returns the confirmed Resultado, which is 0, 1 or 3, or -1 when the user leaves without
// confirming.
int TF_SEFAZ::ConsultaNovoCNPJ(double codigoEmpresa, const QString &CNPJ) {
    empresa_ = codigoEmpresa;
    cnpj_ = CNPJ;
    // The form can be used for several lookups, so what the previous one left is cleared before it
    // is shown. The state chosen in cbUF is kept.
    confirmou_ = false;
    Resultado = -1;
    XMLCadastro = TXMLCadastro();
    lblDocumento->SetCaption(QStringLiteral("CNPJ"));
    edtDocumento->SetText(CNPJ);
    lblProgresso->SetCaption(
        QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
    // the result shows once a registration is found
    pnlResultado->SetVisible(false);
    btnConfirmar->SetEnabled(false);
    // Takes the hidden panel's height off the full one; btnConsultarClick restores it when there
    // is a result to show.
    SetHeight(alturaCheia_ - pnlResultado->Height());
    ShowModal();
    // a close without confirming answers nothing, whatever a lookup found
    if (!confirmou_ || ModalResult() != mrOk) {
        XMLCadastro = TXMLCadastro();
        return -1;
    }
    return Resultado;
}

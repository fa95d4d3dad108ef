// Sending a point-of-sale coupon: the checks, the NFC-e transmission and the
// NF-e send of a sale issued as NF-e. Each send draws a batch number, puts
// the coupon in processing, stores the TX2 it posts, consults the key and
// applies the consulted state to the coupon; the tape tells each step.
#include "edocs/coupons/ServicosCupom.h"

#include "edocs/core/eDocRetornos.h"
#include "edocs/coupons/U_NFCeTX2.h"
#include "frame/U_Global_Library.h"

using namespace ui;

namespace {

const QString kTracos = QStringLiteral("----------------------------------------");

// The consult's columns after a send, cstat in third place as the reply reader
// expects them (the NF-e send asks for the same list).
const char *const kCamposConsulta = "Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                                    "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";

QString SegundaColuna(const QString &retorno, const QString &delim) {
    return delim.isEmpty() ? QString() : retorno.section(delim, 1, 1).trimmed();
}

bool Contem(const QString &texto, const char *palavra) {
    return texto.contains(QString::fromLatin1(palavra), Qt::CaseInsensitive);
}

} // namespace

TServicosCupom::DadosCupom TServicosCupom::LerCupom(double idCupom) {
    Trava l(trava_);
    data::TQuery q;
    q.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
    Pdv();
    q.SetSQLText(QStringLiteral("SELECT SITUACAO, CHAVE_ACESSO, COALESCE(TIPO_EMISSAO_NFCE, 0) AS TIPO_EMISSAO_NFCE,\n"
                                "       SITUACAO_CUPOM_IGNORADO\n"
                                "  FROM VORNA_PDV.CUPOM WHERE ID_CUPOM = CAST(:P_ID_CUPOM AS NUMERIC)"));
    q.ParamByName(QStringLiteral("P_ID_CUPOM")).SetValue(qint64(idCupom));
    q.Open();
    DadosCupom d;
    if (q.IsEmpty()) return d;
    d.existe = true;
    d.situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
    d.chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
    d.tipoEmissao = q.FieldByName(QStringLiteral("TIPO_EMISSAO_NFCE")).AsString().toLongLong();
    d.ignorado = q.FieldByName(QStringLiteral("SITUACAO_CUPOM_IGNORADO")).AsString().trimmed();
    return d;
}

void TServicosCupom::consultarNumeroAutomatico(const QString &Tipo, QString &Valor) {
    Trava l(trava_);
    Valor.clear();
    if (Tipo != QStringLiteral("NFCE") && Tipo != QStringLiteral("NFE")) return;
    const QString r =
        IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/") + Tipo.toLower() + QStringLiteral("/modo?GetConfig=1"));
    Valor = edoc::ValorConfiguracao(r, QStringLiteral("NumeroAutomatico"));
}

bool TServicosCupom::ValidarOperacaoNFCe(const QString &situacao, const QString &operacao,
                                         const TFormaEmissao &FormaEmissao) {
    bool ok = true;
    if (operacao == QStringLiteral("E") && situacao != QStringLiteral("D")) {
        Aviso(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso "
                             "tenha NFCe em Processamento."));
        ok = false;
    } else if (operacao == QStringLiteral("R") && situacao != QStringLiteral("P")) {
        Aviso(QStringLiteral("Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso "
                             "tenha NFCe em Digitação."));
        ok = false;
    }
    if (operacao == QStringLiteral("E") && FormaEmissao.codigo != 1 && FormaEmissao.MotivoContingencia.trimmed().isEmpty()) {
        Aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        ok = false;
    }
    return ok;
}

bool TServicosCupom::EnviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                                TTipoEnvioNFCe TipoEnvio) {
    Trava l(trava_);
    const DadosCupom cupom = LerCupom(idCupom);
    if (cupom.existe && cupom.tipoEmissao != FormaEmissaoSelecionada.codigo)
        Pdv()->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = $1\n"
                                      " WHERE ID_CUPOM = $2 AND COALESCE(NULLIF(trim(ID_TRANSMITIDO), ''), '0') = '0'"),
                       {qint64(FormaEmissaoSelecionada.codigo), qint64(idCupom)});
    AtualizarDataEmissaoCupom(idCupom);
    if (!ValidarOperacaoNFCe(cupom.situacao, QStringLiteral("E"), FormaEmissaoSelecionada)) return false;

    TRetornoManager resultado;
    if (TipoEnvio == teNFCE)
        TransmitirNFCe(mmFita, FormaEmissaoSelecionada, resultado, TipoEnvio, idCupom);
    else if (TipoEnvio == TeNFE)
        EnviarNFePDV(mmFita, FormaEmissaoSelecionada, resultado, TipoEnvio, idCupom);
    if (Contem(resultado.descricaoRetorno, "Exception")) return false;
    const QString situacao = LerCupom(idCupom).situacao;
    // an emission in contingency counts as sent whatever the state
    return situacao == QStringLiteral("A") || situacao == QStringLiteral("G") || FormaEmissaoSelecionada.codigo != 1;
}

// The send's first half: the middleware must not number the kind itself;
// the batch lines, the opening lines, the coupon in processing and its
// document. False when the builder refused (it said why in red): nothing
// goes out and the coupon is keyed again.
bool TServicosCupom::IniciaEnvio(TTipoEnvioNFCe TipoEnvio, TRichEdit *mmFita, double idCupom, QStringList &texto,
                                 TNFCe &cupom) {
    const bool nfe = TipoEnvio == TeNFE;
    QString automatico;
    consultarNumeroAutomatico(nfe ? QStringLiteral("NFE") : QStringLiteral("NFCE"), automatico);
    if (automatico == QStringLiteral("1"))
        throw edoc::EeDoc(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento ") +
                          (nfe ? QStringLiteral("NF-e") : QStringLiteral("NFC-e")) +
                          QStringLiteral(" está com numeração\r      automática ativa no ManagerEdoc."));
    texto = QStringList{QStringLiteral("Formato=tx2"),
                        QStringLiteral("NumLote=") + QString::number(qint64(GerarNFCeNumeroLote(nfe ? TeNFE : teNFCE)))};
    const QStringList abertura =
        nfe ? QStringList{kTracos, QStringLiteral("Início do Envio da NFe a SEFAZ"), QString()}
            : QStringList{QString(), kTracos, QStringLiteral("Início do Envio da NFCe a SEFAZ"), QStringLiteral(" ")};
    for (const QString &linha : abertura) RegistrarLogNFCe(linha, mmFita, idCupom);
    SetarNFCeProcessamento(idCupom);
    cupom = TNFCe();
    cupom.id_NFCe = idCupom;
    cupom.TipoEnvio = TipoEnvio;
    if (GerarTX2NFCe(cupom, mmFita)) return true;
    SetarNFCeDigitacao(idCupom);
    return false;
}

// The post of the batch text and the consult of the key: the reply is read
// into resultado, stored on the coupon and applied to it. The post's reply in
// envio; the consulted key.
QString TServicosCupom::EnviaEConsulta(TTipoEnvioNFCe TipoEnvio, const QStringList &texto, const QString &chave,
                                       const TFormaEmissao &FormaEmissao, TRetornoManager &resultado,
                                       TRichEdit *mmFita, double idCupom, QString &envio) {
    const bool nfe = TipoEnvio == TeNFE;
    const QString tipo = nfe ? QStringLiteral("nfe") : QStringLiteral("nfce");
    RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, idCupom);
    envio = IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/envia"),
                         {{QStringLiteral("arquivo"), texto.join(QStringLiteral("\r\n"))}});
    const QString consulta =
        IdHTTP1.Get(QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/consulta?&") +
                    QString::fromLatin1(kCamposConsulta) + QStringLiteral("&Visao=") +
                    (nfe ? QStringLiteral("TspdNFe") : QStringLiteral("TspdNFCe")) + QStringLiteral("&Filtro=chave=") +
                    edoc::CodificaURL(chave) + QStringLiteral("&Ordem=handle%20desc"));
    RegistrarLogNFCe(QStringLiteral("   Processando retorno da SEFAZ..."), mmFita, idCupom);
    // a row of another key or an unreadable reply raises: the coupon stays in
    // processing and keeps its key
    const bool conhecido = edoc::ConfereLinhaConsulta(consulta, chave, IdHTTP1.delimitador);
    const QString chaveRetorno = conhecido ? SegundaColuna(consulta, IdHTTP1.delimitador) : chave;
    ProcessarRetornoNFCe(chaveRetorno, consulta, resultado, FormaEmissao.descricao, TipoEnvio, idCupom);
    GravarXMLRetornoSefaz(resultado.xmlDestinatario, consulta, idCupom);
    AtualizarSituacaoNFCe(resultado, mmFita, TipoEnvio);
    // the middleware refused the post and holds nothing of the key: the
    // coupon goes back to keying
    if (!conhecido && edoc::validaExceptionSemRetornarExcecao(envio)) SetarNFCeDigitacao(idCupom);
    return chaveRetorno;
}

// The outcome on the tape: authorised in green and printed; a contingency
// document the middleware registered (or sent) in green and printed as well;
// anything else in red.
void TServicosCupom::ConcluiEnvio(TTipoEnvioNFCe TipoEnvio, const TRetornoManager &r, const TFormaEmissao &FormaEmissao,
                                  const QString &chave, TRichEdit *mmFita, double idCupom) {
    if (r.situacao == QStringLiteral("A")) {
        RegistrarLogNFCe(TipoEnvio == TeNFE ? QStringLiteral("   Autorizado o uso da NFe")
                                            : QStringLiteral("   Autorizado o uso da NFCe"),
                         mmFita, idCupom, clGreen);
    } else if (FormaEmissao.codigo != 1 &&
               QStringList{QStringLiteral("R"), QStringLiteral("ENVIADA"), QStringLiteral("REGISTRADA")}.contains(
                   r.situacao)) {
        RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, idCupom, clGreen);
    } else {
        RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, idCupom, clRed);
        return;
    }
    ImprimirNFe_NFCeManagerEdoc(0, chave, TipoEnvio, QStringLiteral("I"));
}

void TServicosCupom::FechaEnvio(TTipoEnvioNFCe TipoEnvio, TRichEdit *mmFita, double idCupom) {
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, idCupom);
    RegistrarLogNFCe(TipoEnvio == TeNFE ? QStringLiteral("Término do Envio da NFe a SEFAZ")
                                        : QStringLiteral("Término do Envio da NFCe a SEFAZ"),
                     mmFita, idCupom);
    RegistrarLogNFCe(kTracos, mmFita, idCupom);
}

void TServicosCupom::TransmitirNFCe(TRichEdit *mmFita, const TFormaEmissao &FormaEmissao, TRetornoManager &resultado,
                                    TTipoEnvioNFCe TipoEnvio, double idCupom) {
    Trava l(trava_);
    resultado = TRetornoManager();
    try {
        QStringList texto;
        TNFCe cupom;
        if (!IniciaEnvio(teNFCE, mmFita, idCupom, texto, cupom)) throw data::EAbort();
        texto << cupom.NFCe;
        const QString chave = LerCupom(idCupom).chave;
        // a key made offline (emission type 9 at its 35th place) sent in
        // another mode
        if (chave.size() >= 35 && chave.at(34) == QLatin1Char('9') &&
            QString::number(FormaEmissao.codigo) != QStringLiteral("9"))
            texto << QStringLiteral("ignorarmodo=true");
        cupom.NFCe = texto;
        GravarTX2NFCe(cupom);

        QString envio;
        const QString chaveRetorno =
            EnviaEConsulta(teNFCE, texto, chave, FormaEmissao, resultado, mmFita, idCupom, envio);
        if (resultado.situacao == QStringLiteral("A"))
            edoc::validaExceptionSemRetornarExcecao(envio);
        else
            edoc::validaException(envio, IdHTTP1.delimitador);

        ConcluiEnvio(teNFCE, resultado, FormaEmissao, chaveRetorno, mmFita, idCupom);
    } catch (const data::EAbort &) {
    } catch (const data::Exception &e) {
        RegistrarLogNFCe(QStringLiteral("   ") + e.Message(), mmFita, idCupom, clRed);
        exceptionStandBy = Contem(e.Message(), "EspdManNFCeStandByException");
    }
    FechaEnvio(teNFCE, mmFita, idCupom);
}

void TServicosCupom::EnviarNFePDV(TRichEdit *mmFita, const TFormaEmissao &FormaEmissao, TRetornoManager &retorno,
                                  TTipoEnvioNFCe TipoEnvio, double idCupom) {
    Trava l(trava_);
    retorno = TRetornoManager();
    try {
        QStringList texto;
        TNFCe cupom;
        if (!IniciaEnvio(TeNFE, mmFita, idCupom, texto, cupom)) throw data::EAbort();
        texto << cupom.NFCe;
        const QString chave = cupom.chave_acesso;
        cupom.NFCe = texto;
        GravarTX2NFCe(cupom);

        QString envio;
        const QString chaveRetorno = EnviaEConsulta(TeNFE, texto, chave, FormaEmissao, retorno, mmFita, idCupom, envio);
        if (retorno.situacao != QStringLiteral("A"))
            edoc::validaException(retorno.descricaoRetorno + envio, IdHTTP1.delimitador);

        ConcluiEnvio(TeNFE, retorno, FormaEmissao, chaveRetorno, mmFita, idCupom);
    } catch (const data::EAbort &) {
    } catch (const data::Exception &e) {
        RegistrarLogNFCe(QStringLiteral("   ") + e.Message(), mmFita, idCupom, clRed);
        retorno.descricaoRetorno = e.Message();
    }
    FechaEnvio(TeNFE, mmFita, idCupom);
}

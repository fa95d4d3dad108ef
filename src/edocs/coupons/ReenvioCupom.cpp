// Bringing a coupon in line with the middleware (or the SAT) and sending it
// again when needed; the SAT coupons' send and cancellation; the mark of a
// coupon that was never transmitted.
#include "edocs/coupons/ServicosCupom.h"

#include "edocs/core/eDocRetornos.h"
#include "edocs/coupons/U_SAT.h"
#include "frame/U_Global_Library.h"

using namespace ui;

namespace {

const QString kTracos = QStringLiteral("----------------------------------------");

} // namespace

// Lets the middleware's answer decide: "A" brings the coupon in line and returns true, "C" does so
// and returns false, a pending document is resolved and consulted again, and an unknown key leads
// to a new send or to the mark of never transmitted.
bool TServicosCupom::ReenviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                                  const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente) {
    Trava l(trava_);
    // A snapshot: the tests on cupom.situacao below see the state before this call, even after a
    // Setar method has changed the row.
    const DadosCupom cupom = LerCupom(idCupom);
    // Without an access key there is nothing to consult, and no send is tried.
    if (cupom.chave.isEmpty()) return false;
    TRetornoManager r;
    ConsultarNFCePorChave(cupom.chave, TipoEnvio, r, idCupom);
    const QString s = r.situacao;
    if (s == QStringLiteral("A")) {
        if (cupom.situacao != QStringLiteral("A")) {
            RegistrarLogNFCe(QStringLiteral("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a "
                                            "atualização da situação no sistema."),
                             mmFita, idCupom);
            SetarNFCeAutorizada(r);
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return true;
    }
    if (s == QStringLiteral("C")) {
        RegistrarLogNFCe(QStringLiteral("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização "
                                        "da situação no sistema."),
                         mmFita, idCupom);
        if (cupom.situacao != QStringLiteral("C")) {
            SetarNFCeCancelada(r.dataCancelamento, QStringLiteral("Cancelamento da NFCe"), UserName, idCupom);
            // SetarNFCeCancelada leaves its change pending, which is what lets CancelaEmTransacao
            // roll it back. Here the authority has already cancelled, so it is committed at once.
            Pdv()->Commit();
            RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
            RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        }
        return false;
    }
    if (QStringList{QStringLiteral("RECEBIDA"), QStringLiteral("ENVIADA"), QStringLiteral("REGISTRADA"),
                    QStringLiteral("P")}
            .contains(s)) {
        // ResolverNFCe logs its errors instead of raising them, so its return does not show
        // success; the consult after it does.
        const QString resposta = ResolverNFCe(idCupom, cupom.chave, mmFita, TipoEnvio);
        if (docPendente == 1) TratarRejeicaoManagerNFCe(resposta, idCupom);
        TRetornoManager depois;
        ConsultarNFCePorChave(cupom.chave, TipoEnvio, depois, idCupom);
        AtualizarSituacaoNFCe(depois, mmFita, TipoEnvio);
        return depois.situacao == QStringLiteral("A");
    }
    if (!s.isEmpty()) {
        TRetornoManager depois;
        ConsultarNFCePorChave(cupom.chave, TipoEnvio, depois, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        return !r.descricaoRetorno.contains(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
    }
    // the middleware does not know the key
    if (cupom.situacao == QStringLiteral("P")) SetarNFCeDigitacao(idCupom);
    // Only a coupon with ignorado "N" and situation "I" is marked instead of sent. With "N" and
    // "P" it is reopened above and then sent; with "S" and "I" it is sent as well.
    if (cupom.ignorado != QStringLiteral("N") || cupom.situacao != QStringLiteral("I"))
        return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    setarSituacaoNFCeNaoTransmitido(idCupom);
    RegistrarLogNFCe(QStringLiteral("Documento Não encontrado. Cupom foi ANULADA"), mmFita, idCupom);
    return false;
}

// Acts on two replies only, a late emission time and the stand-by exception. ResolverNFCe has
// removed the accents, so "Data-Hora de Emissão atrasada" arrives as "Emissao" and matches once in
// upper case.
void TServicosCupom::TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom) {
    Trava l(trava_);
    const QString u = retorno.toUpper();
    if (!u.contains(QStringLiteral("DATA-HORA DE EMISSAO ATRASADA")) &&
        !u.contains(QStringLiteral("ESPDMANNFCESTANDBYEXCEPTION")))
        return;
    data::TDatabase *db = Pdv();
    // Turns off the offline contingency mark. The test for 1 leaves a row that is already clear
    // untouched, so repeating the call is harmless.
    db->Execute(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0\n"
                               " WHERE ID_CUPOM = $1 AND RESOLVER_CONTINGENCIA_OFFLINE = 1"),
                {qint64(idCupom)});
    db->Commit();
}

// Takes no lock of its own; ReenviarNFCe calls it while holding trava_.
void TServicosCupom::setarSituacaoNFCeNaoTransmitido(double IdCupom) {
    Estado(QStringLiteral("UPDATE VORNA_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = $1"), {qint64(IdCupom)},
           QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r"));
}

// ---------------------------------------------------------------- SAT

void TServicosCupom::EnviarCFeSAT(TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                                  TRetornoManager &resultado, TTipoEnvioNFCe TipoEnvio, double id_Cupom) {
    // The outcome goes back in `resultado`. An error during the send is logged and placed in its
    // description, not raised, so the caller must look at the situation.
    Trava l(trava_);
    std::unique_ptr<TSAT> sat = CriarSAT(FtipoConexao, id_Cupom);
    TNFCe cupom;
    cupom.id_NFCe = id_Cupom;
    cupom.TipoEnvio = TipoEnvio;
    RegistrarLogNFCe(QString(), mmFita, id_Cupom);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Início do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
    // Closes the block on the tape, both after a send and when the coupon cannot be marked as in
    // processing.
    const auto fecha = [&] {
        RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral("Término do Envio da CFe ao SAT"), mmFita, id_Cupom);
        RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    };
    try {
        // Marked before the device is called: if the program stops midway, the coupon is found in
        // "P" and ReenviarCFe consults the SAT before sending again. If the mark fails, nothing is
        // sent.
        SetarNFCeProcessamento(id_Cupom);
    } catch (...) {
        fecha();
        throw;
    }
    try {
        // One item with CST 900 is enough to set the flag for the whole coupon.
        const bool cst900 = Pdv()
                                ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_PDV.CUPOM_ITEM\n"
                                                               " WHERE ID_CUPOM = $1 AND ICMS_CST = '900' LIMIT 1"),
                                                {qint64(id_Cupom)})
                                .isValid();
        RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, id_Cupom);
        sat->enviarCFESat(cst900, cupom, resultado, mmFita, Q_Parametros_NFCe_DBE);
        RegistrarLogNFCe(QStringLiteral("   Aguardando retorno do SAT..."), mmFita, id_Cupom);
        RegistrarLogNFCe(QStringLiteral("   Processando retorno do SAT..."), mmFita, id_Cupom);
        const QString s = resultado.situacao;
        // "A" is always green. Otherwise emission form 1 gives red whatever the situation, and
        // another form gives green only for "R" or "C": form 2 with "R" is green, form 1 with "R"
        // is red.
        if (s == QStringLiteral("A"))
            RegistrarLogNFCe(QStringLiteral("   Autorizado o uso da CFe"), mmFita, id_Cupom, clGreen);
        else if (FormaEmissaoSelecionada.codigo == 1 ||
                 !QStringList{QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C")}.contains(s))
            RegistrarLogNFCe(QStringLiteral("   ") + resultado.descricaoRetorno, mmFita, id_Cupom, clRed);
        else
            RegistrarLogNFCe(QStringLiteral("   ") + resultado.descricaoRetorno, mmFita, id_Cupom, clGreen);
    } catch (const data::Exception &e) {
        RegistrarLogNFCe(QStringLiteral("   ") + e.Message(), mmFita, id_Cupom, clRed);
        resultado.descricaoRetorno = e.Message();
    }
    fecha();
}

// Asks the SAT about the coupon first and sends only if it is neither authorised nor cancelled
// there. True also covers a cancelled coupon, unlike ReenviarNFCe, which returns false for it.
bool TServicosCupom::ReenviarCFe(TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada, int,
                                 const QString &, double idCupom) {
    Trava l(trava_);
    const DadosCupom cupom = LerCupom(idCupom);
    TRetornoManager r;
    {
        // The inner block destroys this SAT object before EnviarCFeSAT creates its own.
        std::unique_ptr<TSAT> sat = CriarSAT(FtipoConexao, idCupom);
        try {
            sat->ConsultarCFeSAT(r);
        } catch (const TRegistroNaoEncontrado &) {
            // Not found is the ordinary case of a coupon that never reached the SAT; the blank
            // record lets the send go on.
            r = TRetornoManager();
        } catch (const data::Exception &e) {
            // Any other error stops here: sending without knowing the SAT's state could emit the
            // coupon twice.
            throw data::Exception(e.Message());
        }
    }
    if (r.situacao == QStringLiteral("A") || r.situacao == QStringLiteral("C")) {
        // the consult has written the state to the coupon row
        RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
        RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
        return true;
    }
    if (cupom.situacao == QStringLiteral("P")) SetarNFCeDigitacao(idCupom);
    EnviarCFeSAT(mmFita, FormaEmissaoSelecionada, r, TeCFE, idCupom);
    // If the send failed, the situation is still not "A", because an "A" from the consult has
    // already returned above.
    return r.situacao == QStringLiteral("A");
}

// Follows the path of CancelarNFCe with the SAT in the middleware's place.
void TServicosCupom::CancelarCFe(const QString &chave_Acesso, const QString &Justificativa, int,
                                 const QString &UserName, TRichEdit *mmFita, double id_Cupom) {
    Trava l(trava_);
    std::unique_ptr<TSAT> sat = CriarSAT(FtipoConexao, id_Cupom);
    RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando CFe..."), mmFita, id_Cupom);
    if (LerCupom(id_Cupom).situacao != QStringLiteral("A")) {
        Aviso(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"));
        RegistrarLogNFCe(kTracos, mmFita, id_Cupom);
        return;
    }
    CancelaEmTransacao(id_Cupom, mmFita, Justificativa, UserName, QStringLiteral("CFe"), [&](QString &descricao) {
        TRetornoManager r;
        // The SAT receives a fixed reason; the operator's Justificativa is the one recorded on the
        // coupon by CancelaEmTransacao.
        sat->CancelarCFESAT(chave_Acesso, QStringLiteral("Cancelamento da CFe."), r);
        descricao = r.descricaoRetorno;
        // The device's own answer settles it, with no second consult: "C" commits, and anything
        // else rolls back and shows the description.
        return r.situacao == QStringLiteral("C");
    });
}

// The TX2 document of a point-of-sale coupon, sent as NFC-e (model 65) or,
// for a sale sent as NF-e, as NF-e (model 55): "INCLUIR", identification,
// issuer, consumer and totals, one "INCLUIRITEM" block per item, the payment
// groups YA (and YB for an intermediary), the printer and e-mail lines,
// "SALVAR" (and, for layout 3.10, the change after it). The coupon's rows are
// read on the point-of-sale connection, the intermediary group on
// "Data_Base".
//
// Every tag query's labels are the TX2 names, quoted (the server folds an
// unquoted label to lower case); its last column is a key the writer never
// turns into a line. Amounts leave the database formatted by
// VORNA_PDV.FORMAT_VALOR_NFCE (2 decimals, 4 for quantities and unit
// values), with a point.
#pragma once

#include "edocs/core/TX2Grupos.h"
#include "edocs/core/U_eDoc_Tipos.h"

#include <functional>

namespace edoc {

class TNFCeTX2 {
public:
    // The environment text ("Homologação", "Produção"): the manager's label
    // when it shows one, else the middleware's status; Resposta receives the
    // status reply when one was asked.
    using FonteAmbiente = std::function<QString(QString &Resposta)>;

    TNFCeTX2(EscritorTX2 EscrevePDV, EscritorTX2 EscreveBase, LogTX2 Log, FonteAmbiente Ambiente);

    // Fills cupom.NFCe and cupom.chave_acesso. False when no document may be
    // sent: a middleware whose contract expired, or a payment code 16 to 19
    // before the note that brings it (each with its red log line).
    bool GerarTX2NFCe(TNFCe &cupom);
    // The text stored in the coupon's TXT2; a failure does not stop the send,
    // it leaves a red log line that names it.
    void GravarTX2NFCe(const TNFCe &cupom);

    void GerarItensNFCe(TNFCe &cupom);
    // False when a payment code is not yet valid (the build stops).
    bool GerarPagamentosNFCe(TNFCe &cupom);
    void GerarEmailNFCe(TNFCe &cupom);

    // The tag queries' texts (their labels are the TX2 names): the main one,
    // the items', the receipts' (group YA).
    static QString Q_TagsNFCe();
    static QString Q_TagsNFCeItem();
    static QString Q_ParteNFCe();

private:
    QDate Vigencia(const QString &Nota, double Versao) const;
    QString Tipo() const;

    EscritorTX2 EscrevePDV_, EscreveBase_;
    LogTX2 Log_;
    FonteAmbiente Ambiente_;
    // the coupon being built
    qint64 empresa_ = 0;
    QString modelo_, ambienteTexto_, ambiente_, versaoNFCe_, versaoNFe_, formaImpressao_, impressora_;
    QString cnpjIntermediador_, perfil_;
    TTipoEnvioNFCe tipoEnvio_ = teNFCE;
};

} // namespace edoc

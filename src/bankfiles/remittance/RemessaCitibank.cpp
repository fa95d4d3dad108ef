/*
 * Builds the payment file's lines by joining fixed-width fields from left to right. A field's
 * position follows from the widths before it, so changing one width shifts all that comes after.
 * Nothing is remembered between calls: the caller supplies the sequence number, the item count and
 * the total.
 */
#include "bankfiles/remittance/RemessaCitibank.h"

#include "bankfiles/remittance/CamposRegistro.h"

namespace remessa::citibank {

using namespace campo;

QString RegistroPay(const Campos &parametro, const Campos &pagamento, const Campos &item, qint64 sequencia,
                    qint64 valor) {
    const bool citibank = item.Aparado("CODIGO_BANCO_FORNECEDOR") == QLatin1String("745");
    QString r = QStringLiteral("PAY076") + Z(parametro.Texto("NUMERO_CONTA").left(10), 10) +
                pagamento.Data("DATA_PAGAMENTO").toString(QStringLiteral("yyMMdd")) +
                Z(item.Texto("CODIGO_COMPENSACAO").left(3), 3) + Z(item.Aparado("SEQUENCIAL_ITEM_PAGAMENTO"), 15) +
                Z(QString::number(sequencia), 8) + Digitos(item, "CNPJ_FAVORECIDO", 14) + QStringLiteral("BRL") +
                B(10) + Dinheiro(valor, 15) + Zeros(6) + B(60) + Zeros(6) + Z(item.Aparado("TIPO_DOCUMENTO"), 2) +
                QStringLiteral("01") + Nome(item, "RAZAO_SOCIAL_FAVORECIDO", 80) + Nome(item, "ENDERECO_FORNECEDOR", 30) +
                Nome(item, "CIDADE_FORNECEDOR", 15) + Nome(item, "UF_FORNECEDOR", 2) +
                Z(::FormataNumero8(item.Texto("CEP_FORNECEDOR")).left(8), 8) + Zeros(11);
    // Both branches add 26 characters (3+4+4+15), which keeps the following fields in place. An
    // account at another bank goes here; a 745 account goes into the ten-digit field further on.
    if (citibank)
        r += Zeros(3) + Zeros(4) + B(4) + Zeros(15);
    else
        r += Z(item.Texto("CODIGO_BANCO_FORNECEDOR").left(3), 3) + Z(item.Texto("CODIGO_AGENCIA_FORNECEDOR").left(4), 4) +
             B(4) + Z(item.Texto("CONTA_CORRENTE").left(15), 15);
    r += B(1) + QStringLiteral("01") + B(47) + Zeros(45);
    // Twelve characters either way: account and "01" for bank 745, zeros and "00" for the others.
    r += citibank ? Z(item.Texto("CONTA_CORRENTE").left(10), 10) + QStringLiteral("01") : Zeros(10) + QStringLiteral("00");
    r += Z(item.Texto("CODIGO_FILIAL").left(3), 3) + Z(item.Texto("LINHA_DIGITAVEL_BOLETO").left(50), 50) + B(102);
    return r;
}

QString RegistroTrl(qint64 quantidade, qint64 total) {
    // The count is written twice, and the widths 3+15+15+15+15+37 make up the 100 characters.
    const QString n = Z(QString::number(quantidade), 15);
    return QStringLiteral("TRL") + n + Dinheiro(total, 15) + Zeros(15) + n + B(37);
}

} // namespace remessa::citibank

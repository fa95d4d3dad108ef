/*
 * Builds the Bradesco payment file from the pagfor records: a header, one detail for each row of
 * the item query and a trailer. The generator class supplies two steps, the checks that refuse an
 * item with a message and the writing of the file. GeraPagamentoEletronicoBradesco hands that
 * class to ExecutaGerador, and the exported C function reaches it through ExportaGeracao. The
 * writing step keeps a running sequence number, an item count and a total in cents, and all three
 * end in the trailer, so the records must be written in this order.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Bradesco.h"

#include "bankfiles/remittance/CamposRegistro.h"
#include "bankfiles/remittance/Cnab240Registros.h"
#include "bankfiles/remittance/ConfereCodigoBarras.h"
#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "bankfiles/remittance/RemessaPagfor.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

using namespace campo;

class Gerador_Bradesco : public GeradorRemessa {
public:
    using GeradorRemessa::GeradorRemessa;

protected:
    // The shared checks come first, then those that depend on the modality. Modality 31 is the
    // most demanding, and part of what it asks depends on whether the supplier's bank is 237.
    void VerificaItem(const Campos &item) override {
        VerificaComuns(item);
        const QString mod = item.Aparado("MODALIDADE_PAGAMENTO");
        // Compared as a number, while the bar-code check further down compares the same field as
        // text, so a code with leading zeros could count as 237 here and not there.
        const bool banco237 = item.Numero("CODIGO_BANCO_FORNECEDOR") == 237;
        const bool agencia = !item.Vazio("CODIGO_AGENCIA_FORNECEDOR");
        const bool digitoAgencia = !item.Vazio("DIGITO_AGENCIA_FORNECEDOR");
        const bool conta = !item.Vazio("CONTA_CORRENTE");
        const bool digitoConta = !item.Vazio("DIGITO_CONTA_CORRENTE");
        const QString kConta =
            QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
        if (Em(mod, {"03", "07", "08", "31"}) && item.Vazio("CODIGO_BANCO_FORNECEDOR"))
            Rejeita(item, QStringLiteral("Código banco fornecedor incorreto!"));
        // A modality 31 item needs the agency, the account and both digits only when the
        // supplier's bank is 237; for another bank these may stay empty.
        if (mod == QLatin1String("31") && banco237 && !(agencia && digitoAgencia && conta && digitoConta))
            Rejeita(item, kConta);
        if (mod == QLatin1String("02") && !(agencia && digitoAgencia))
            Rejeita(item, QStringLiteral("Verifique a Agencia e dígito da Agência!"));
        if (Em(mod, {"01", "05"}) && !(agencia && digitoAgencia && conta && digitoConta)) Rejeita(item, kConta);
        // The agency digit is left out of this test, unlike the one for 01 and 05, so a supplier
        // without that digit can still be paid by 03, 07 or 08.
        if (Em(mod, {"03", "07", "08"}) && !(agencia && conta && digitoConta))
            Rejeita(item, QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
        if (mod == QLatin1String("31") && banco237 && item.Vazio("CARTEIRA"))
            Rejeita(item, QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade "
                                         "pagamento 31!"));
        if (mod == QLatin1String("31") && banco237 && item.Vazio("NOSSO_NUMERO"))
            Rejeita(item, QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade "
                                         "pagamento 31!"));
        // The title number matters only when all three conditions hold: type D, modality 01 and
        // document type 01 or 03. Another document type skips the test.
        if (item.Aparado("TIPO") == QLatin1String("D") && mod == QLatin1String("01") &&
            Em(item.Aparado("TIPO_DOCUMENTO"), {"01", "03"}) &&
            !pagfor::NumeroTituloDocumentoValido(item))
            Rejeita(item, QStringLiteral("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este "
                                         "número de título não é válido!"));
        if (mod == QLatin1String("31")) {
            // The bank is told apart as text here: the slip's own bank writes its slip number.
            const bool proprio = item.Aparado("CODIGO_BANCO_FORNECEDOR") == QLatin1String("237");
            const QString lido = item.Aparado(proprio ? QStringLiteral("NOSSO_NUMERO") : QStringLiteral("CAMPO_LIVRE"));
            // At least five characters are needed: a text of four is refused, one of five goes on.
            // The comparison with the slip runs last, once the digit and the index are known to be
            // filled.
            if (lido.size() <= 4 || item.Vazio("DIGITO_CODIGO_BARRA") || item.Vazio("CODIGO_INDICE") ||
                !BoletoDoItemConfere(item))
                RejeitaCodigoBarras(item);
            if (item.Vazio("FATOR_VENCIMENTO"))
                Rejeita(item, QStringLiteral("O campo \"Fator Vencimento\" não pode ser zero, para títulos com "
                                             "modalidade pagamento 31!"));
        }
        // a slip of another bank goes with its bar-code data
        if (mod == QLatin1String("30") && !banco237 && !BoletoDoItemConfere(item)) RejeitaCodigoBarras(item);
        VerificaDocumentoNumerico(item);
    }

    void GravaArquivo(GravadorRemessa &gravador) override {
        const CamposDataSet parametro(FormEnvio.Q_Parametro), pagamento(FormEnvio.Q_Pagamento),
            item(FormEnvio.Q_Arquivo);
        // The header is built after this call; the loop then restarts with First(), so no row is
        // missed whichever one was current.
        PrimeiroItem();
        gravador.Grava(pagfor::Header(parametro, pagamento, Agora()));
        // The header has taken number 1, so the sequence starts there and is raised before each
        // detail. With three items the details carry 2, 3 and 4 and the trailer 5.
        qint64 sequencia = 1, total = 0, detalhes = 0;
        data::TQuery &q = FormEnvio.Q_Arquivo;
        for (q.First(); !q.Eof(); q.Next()) {
            const cnab240::ValoresItem c = cnab240::CalculaValoresItemParcelas(item, DataPagamento(), Hoje(), false);
            pagfor::ValoresPagfor v{C(c.bruto), C(c.deducoes), C(c.acrescimos)};
            // A modality 31 item whose document value is zero goes out without discounts or
            // additions; the payment amount worked out above is left as it is.
            if (item.Aparado("MODALIDADE_PAGAMENTO") == QLatin1String("31") &&
                item.Centavos("VALOR_DOCUMENTO") == 0)
                v.descontos = v.acrescimos = 0;
            gravador.Grava(pagfor::Detalhe(parametro, pagamento, item, v, ++sequencia));
            ItemGravado(item);
            total += v.pagamento;
            ++detalhes;
            QtdeDetalhes = double(detalhes);
            // The total is kept in whole cents, so adding items brings no rounding error; it
            // becomes a decimal only for the dialog, 123456 being shown as 1234.56.
            Dialogo.ValorTotalGerado = double(total) / 100.0;
        }
        gravador.Grava(pagfor::Trailer(sequencia + 1, total, detalhes));
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco *&FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaGerador<remessa::Gerador_Bradesco>(FormEnvio, Dialogo);
}

// C linkage keeps the exported name unmangled, so the host can find it by name; renaming it breaks
// that lookup.
extern "C" void ex_gera_pagamento_eletronico_bradesco(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                      TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExportaGeracao(F_Enviar_Pagamento_Banco, Dialogo, &GeraPagamentoEletronicoBradesco);
}

/*
 * Generates the Citibank payment file: one PAY record for each item row, then a single TRL record
 * with the totals. It builds on GeradorRemessa directly, so it walks the item query itself and
 * keeps its own sequence and sum. The dialog's counters are updated as the records go out. The
 * entry functions check their pointers and run the generator through Executa.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Citibank.h"

#include "bankfiles/remittance/ConfereCodigoBarras.h"
#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "bankfiles/remittance/RemessaCitibank.h"
#include "bankfiles/remittance/Cnab240Registros.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

class Gerador_Citibank : public GeradorRemessa {
public:
    using GeradorRemessa::GeradorRemessa;

protected:
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item);
        VerificaCnpjCpf(item);
        VerificaModalidadePreenchida(item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
        // Modality codes have three digits here, so the comparison is with 073 and a stored 73
        // would not match. The branch is required only for type D items.
        if (item.Aparado("TIPO") == QLatin1String("D") &&
            item.Aparado("MODALIDADE_PAGAMENTO") == QLatin1String("073") &&
            item.Texto("CODIGO_FILIAL").isEmpty())
            Rejeita(item, QStringLiteral("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de "
                                         "Destino\"!"));
        VerificaDocumentoNumerico(item);
        // a slip's or a bill's typeable line (or its bar code), by its kind
        if (!item.Vazio("LINHA_DIGITAVEL_BOLETO") && !CodigoConfere(item.Aparado("LINHA_DIGITAVEL_BOLETO")))
            RejeitaCodigoBarras(item);
    }

    void GravaArquivo(GravadorRemessa &gravador) override {
        const CamposDataSet parametro(FormEnvio.Q_Parametro), pagamento(FormEnvio.Q_Pagamento),
            item(FormEnvio.Q_Arquivo);
        PrimeiroItem();
        data::TQuery &q = FormEnvio.Q_Arquivo;
        // The sequence is raised before use, so the first PAY record carries 2 and the third
        // carries 4.
        qint64 sequencia = 1, total = 0, registros = 0, quantidade = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            const cnab240::ValoresItem v =
                cnab240::CalculaValoresItemParcelas(item, DataPagamento(), Hoje(), false);
            // The record asks for the amount to pay, which the trailer sums.
            const qint64 valor = Centavos(v.bruto);
            // The amount in the record and the one added to the total are the same variable, which
            // keeps the trailer equal to the sum of the records.
            gravador.Grava(citibank::RegistroPay(parametro, pagamento, item, ++sequencia, valor));
            ItemGravado(item);
            total += valor;
            ++registros;
            QtdeDetalhes += 1;
            Dialogo.QtdeRegistrosArquivo = double(registros);
            Dialogo.ValorTotalGerado = double(total) / 100.0;
            // Each row overwrites this value, so the trailer receives the one read from the last
            // row, or zero when the query has no rows.
            quantidade = qint64(item.Numero("QTD_PAGAMENTOS"));
        }
        // The trailer counts as a detail too: after three items QtdeDetalhes has grown by four,
        // while QtdeRegistrosArquivo shows three.
        QtdeDetalhes += 1;
        gravador.Grava(citibank::RegistroTrl(quantidade, total));
        Dialogo.QtdeRegistrosControle += 1;
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoCitibank(TF_Enviar_Pagamento_Banco *&FormEnvio,
                                     TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    remessa::Gerador_Citibank gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void ex_gera_pagamento_eletronico_citibank(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                      TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaNaExportacao([&] {
        // Tested inside the lambda so that the exception is raised under ExecutaNaExportacao, like
        // those of the generation itself.
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoCitibank(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}

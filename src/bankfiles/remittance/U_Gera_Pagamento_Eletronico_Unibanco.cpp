/*
 * Generates the Unibanco payment file, with a header, a record for each item whose modality has
 * one, and a trailer, in the layout of unibanco::. Old rejection rows are cleared first,
 * VerificaItem then tests an item's modality, numbers and net value, and GravaArquivo writes the
 * records. Valores serves both the check and the writing, so the amount tested is the amount sent.
 * While writing, the dialog's counters and totals are kept in step with the rows, since the file
 * is validated against them.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Unibanco.h"

#include "bankfiles/remittance/CamposRegistro.h"
#include "bankfiles/remittance/Cnab240Registros.h"
#include "bankfiles/remittance/ConfereCodigoBarras.h"
#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "bankfiles/remittance/RemessaUnibanco.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

#include <algorithm>

namespace remessa {
namespace {

using namespace campo;

class Gerador_Unibanco : public GeradorRemessa {
public:
    using GeradorRemessa::GeradorRemessa;

protected:
    // As Banco Real, the batch's rejection rows of earlier runs go first.
    void Prepara() override {
        LimpaLogRemessa(CamposDataSet(FormEnvio.Q_Pagamento).Numero("SEQUENCIAL_PAGAMENTO"));
    }

    // Works out an item's amounts with the rules of the Real member and turns them into cents. The
    // result is filled by position, in the order gross, additions, deductions, net; swapping two
    // would still compile and send wrong amounts.
    unibanco::ValoresUnibanco Valores(const Campos &item) const {
        const cnab240::ValoresItem c =
            cnab240::CalculaValoresItem(cnab240::Membro::Real, item, DataPagamento(), Hoje());
        return {C(c.bruto), C(c.acrescimos), C(c.deducoes), C(c.liquido)};
    }

    void VerificaItem(const Campos &item) override {
        const QString mod = item.Aparado("MODALIDADE_PAGAMENTO");
        // The tests on the title's own data apply to TIPO "D" only. A row of another type goes
        // straight to the modality, document and control number checks below.
        if (item.Aparado("TIPO") == QLatin1String("D")) {
            VerificaTituloLiquidado(item);
            VerificaCnpjCpf(item);
            VerificaModalidades(item, mod);
        }
        VerificaModalidadePreenchida(item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
        VerificaDocumentoNumerico(item);
        // The control number is worked out from digits only.
        for (const auto &[coluna, texto] : unibanco::PartesControle(item))
            if (!std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
                Rejeita(item, QStringLiteral("O campo %1 (%2) precisa ser numérico para o número de controle do "
                                             "arquivo do Unibanco!")
                                  .arg(coluna, item.Aparado(coluna)));
        // Only a modality that gets a record is tested, as the others send no amount. A net of
        // zero passes; -1 cent is rejected.
        if (unibanco::TemRegistro(mod) && Valores(item).liquido < 0)
            Rejeita(item, QStringLiteral("O valor líquido do item é negativo e não pode ser enviado ao banco!"));
    }

    // Tests the fields each modality needs. The tests are independent, so one title can break
    // several rules: a modality 02 title can fail both on its bank and on its clearing option.
    void VerificaModalidades(const Campos &item, const QString &mod) {
        const QString descricao = item.Aparado("DESCRICAO_MODALIDADE");
        if (Em(mod, {"02", "03", "04"}) && item.Numero("CODIGO_BANCO_FORNECEDOR") != 409)
            Rejeita(item, QStringLiteral("Para esta modalidade ") + descricao +
                              QStringLiteral(" o banco do favorecido deve ser 409-Unibanco!"));
        if (mod == QLatin1String("02")) {
            // Empty text or text that is not a number converts to 0, which is neither 5 nor 7, so
            // a missing option is rejected like a wrong one.
            const int compensacao = item.Aparado("CODIGO_COMPENSACAO").toInt();
            if (compensacao != 5 && compensacao != 7)
                Rejeita(item, QStringLiteral("Para esta modalidade ") + descricao +
                                  QStringLiteral(" deve ser informado no campo \"Câmaras de Compensação\" a opção "
                                                 "DOC ou TED!"));
        }
        // A lone "." counts as no number, just as an empty column does, so both lead to the same
        // rejection.
        auto semNumero = [&](const char *coluna) {
            const QString t = item.Aparado(coluna);
            return t.isEmpty() || t == QLatin1String(".");
        };
        if (mod == QLatin1String("03") && semNumero("NUMERO_TITULO_BANCO"))
            Rejeita(item, QStringLiteral("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro "
                                         "de titulos à pagar!"));
        if (Em(mod, {"30", "31"}) && semNumero("NOSSO_NUMERO"))
            Rejeita(item, QStringLiteral("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"));
        // The free field is tested in two steps: a missing one gets its own message, and only a
        // filled one is looked at for a leading 5, which belongs to another modality.
        if (mod == QLatin1String("30")) {
            if (item.Vazio("CAMPO_LIVRE"))
                Rejeita(item, QStringLiteral("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de "
                                             "pagamento!"));
            else if (item.Texto("CAMPO_LIVRE").startsWith(QLatin1Char('5')))
                Rejeita(item, QStringLiteral("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" "
                                             "pois é uma cobrança sem registro!"));
        }
        // Each part of the bar code is asked for by itself, so the user learns which one is
        // missing. The whole code is compared only once the digit, the due factor, the free field
        // and the value are there, which avoids a second message about an incomplete code.
        if (mod == QLatin1String("31")) {
            if (item.Vazio("CODIGO_BANCO_FORNECEDOR"))
                Rejeita(item, QStringLiteral("É necessário informar o \"Código Banco Favorecido\" na modalidade de "
                                             "pagamento!"));
            if (item.Vazio("DIGITO_CODIGO_BARRA"))
                Rejeita(item, QStringLiteral("É necessário informar o \"Dígito do Código de Barra\" na modalidade de "
                                             "pagamento!"));
            if (item.Vazio("FATOR_VENCIMENTO"))
                Rejeita(item, QStringLiteral("É necessário informar o \"Fator de Vencimento\" na modalidade de "
                                             "pagamento!"));
            if (item.Vazio("CAMPO_LIVRE"))
                Rejeita(item, QStringLiteral("É necessário informar o \"Campo Livre\" na modalidade de pagamento!"));
            // The item view gives a slip without its value as zero.
            if (item.Centavos("VALOR_DOCUMENTO") == 0)
                Rejeita(item, QStringLiteral("É necessário informar o \"Valor Documento\" na modalidade de "
                                             "pagamento!"));
            // the record carries the whole bar code: its digit must be right
            else if (!item.Vazio("DIGITO_CODIGO_BARRA") && !item.Vazio("FATOR_VENCIMENTO") &&
                     !item.Vazio("CAMPO_LIVRE") && !BoletoDoItemConfere(item))
                RejeitaCodigoBarras(item);
        }
    }

    // Writes the file in one pass over Q_Arquivo. Two totals run side by side: totalPagar takes
    // every row, totalGerado only rows that gave a record. They differ when a skipped row has a
    // value, and the total check of ValidaArquivo is what shows it.
    void GravaArquivo(GravadorRemessa &gravador) override {
        const CamposDataSet parametro(FormEnvio.Q_Parametro), pagamento(FormEnvio.Q_Pagamento),
            item(FormEnvio.Q_Arquivo);
        PrimeiroItem();
        gravador.Grava(unibanco::Header(parametro, Hoje()));
        // Control records (header, trailer), items, every record.
        Dialogo.QtdeRegistrosControle = 1;
        Dialogo.QtdeRegistrosArquivo = 0;
        // QtdeDetalhes counts the header and the trailer too. Three items end with 5 here, 3 in
        // QtdeRegistrosArquivo and 2 in QtdeRegistrosControle, and 3 + 2 = 5 is the relation
        // ValidaArquivo tests for bank 409.
        QtdeDetalhes = 1;
        qint64 numero = 1, totalPagar = 0, totalGerado = 0;
        Dialogo.ValorTotalGerado = Dialogo.ValorTotalPagar = 0;
        QString quantidade;
        data::TQuery &q = FormEnvio.Q_Arquivo;
        for (q.First(); !q.Eof(); q.Next()) {
            // The number moves on even if the row gives no record. With three rows and one
            // skipped, the trailer is numbered 5 in a file of four lines, which ValidaArquivo
            // reports as missing lines.
            ++numero;
            Dialogo.QtdeRegistrosArquivo += 1;
            const unibanco::ValoresUnibanco v = Valores(item);
            totalPagar += v.liquido;
            Dialogo.ValorTotalPagar = double(totalPagar) / 100.0;
            const QString r = unibanco::Registro(parametro, pagamento, item, v, Hoje(), numero);
            // An empty text means the modality has no record. The row is then neither written nor
            // marked as written, but it stays in the counters and in the total to pay.
            if (!r.isEmpty()) {
                gravador.Grava(r);
                ItemGravado(item);
                totalGerado += v.liquido;
                Dialogo.ValorTotalGerado = double(totalGerado) / 100.0;
            }
            QtdeDetalhes += 1;
            // Each row overwrites the last, so the trailer gets QTD_PAGAMENTOS as the final row
            // has it. Without rows it stays empty.
            quantidade = item.Aparado("QTD_PAGAMENTOS");
        }
        // The trailer is counted before it is written because it carries its own record number. It
        // also takes totalGerado, the sum of what is really in the file.
        ++numero;
        QtdeDetalhes += 1;
        Dialogo.QtdeRegistrosControle += 1;
        gravador.Grava(unibanco::Trailer(quantidade, totalGerado, numero));
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco *&FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaGerador<remessa::Gerador_Unibanco>(FormEnvio, Dialogo);
}

extern "C" void ex_gera_pagamento_eletronico_unibanco(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                      TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExportaGeracao(F_Enviar_Pagamento_Banco, Dialogo, &GeraPagamentoEletronicoUnibanco);
}

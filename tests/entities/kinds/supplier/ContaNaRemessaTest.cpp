// Bank details the supplier register accepts are what the transfer files
// take: each accepted set, fed to the CNAB 240 writer as a transfer line,
// comes out in segment A's positions 21 to 43 (bank 3, agency 5, its digit 1,
// account 12, its digits 2) without losing a character.
#include "bankfiles/remittance/Cnab240Registros.h"
#include "entities/kinds/supplier/ContaBancaria.h"

#include <gtest/gtest.h>

namespace {

using namespace remessa;
using namespace remessa::cnab240;

// Runs each set of bank details through ConfereConta and, once accepted, through SegmentoA, then
// compares one slice of the resulting line. The remittance context and batch are built once and
// shared by the cases, while the transfer item is rebuilt for each. A failed ASSERT ends the whole
// test, so later cases don't run after one.
TEST(ContaNaRemessa, AcceptedDetailsFillSegmentA) {
    struct Caso {
        const char *banco, *agencia, *dvAgencia, *conta, *dvConta, *posicoes;
    };
    // Numbers are padded on the left with zeros and digits on the right with blanks: bank 1
    // becomes 001, agency 2290 becomes 02290, and the one-character digit 6 fills its two places
    // as "6 ". Empty digits come out as blanks, not zeros.
    const Caso casos[] = {
        {"237", "2290", "7", "0012345", "6", "2370229070000000123456 "},
        {"1", "12345", "X", "123456789012", "P1", "00112345X123456789012P1"},
        {"341", "1", "", "9", "", "34100001 000000000009  "},
        {"104", "00042", "0", "000000000001", "10", "10400042000000000000110"},
    };
    CamposMapa parametro({{"CODIGO_BANCO", 341},
                          {"CODIGO_AGENCIA", "1234"},
                          {"NUMERO_CONTA", "98765"},
                          {"CNPJ_EMPRESA", "12.457.836/0001-07"},
                          {"TIPO_INSCRICAO_EMPRESA", "02"}});
    // The payer's bank is 341 here and in parametro, so for the suppliers at other banks a mix-up
    // of the two would show in the slice.
    CamposMapa pagamento(
        {{"SEQUENCIAL_PAGAMENTO", 1}, {"DATA_PAGAMENTO", QDate(2026, 12, 28)}, {"CODIGO_BANCO", 341}});
    Contexto ctx;
    ctx.membro = Membro::Generico;
    ctx.parametro = &parametro;
    ctx.pagamento = &pagamento;
    ctx.agora = QDateTime(QDate(2026, 12, 26), QTime(9, 0));
    const CamposMapa lote({{"NUMERO_LOTE", 1}, {"MODALIDADE_PAGAMENTO", "41"}, {"FINALIDADE_DOC", 5}});
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.banco) + "/" + c.agencia + "/" + c.conta);
        ASSERT_FALSE(fornecedor::ConfereConta(c.banco, true, c.agencia, c.dvAgencia, c.conta, c.dvConta));
        CamposMapa item({{"TIPO", "D"},
                         {"VALOR_BRUTO", 10.0},
                         {"CODIGO_BANCO_FORNECEDOR", c.banco},
                         {"CODIGO_AGENCIA_FORNECEDOR", c.agencia},
                         {"DIGITO_AGENCIA_FORNECEDOR", c.dvAgencia},
                         {"CONTA_CORRENTE", c.conta},
                         {"DIGITO_CONTA_CORRENTE", c.dvConta},
                         {"RAZAO_SOCIAL_FAVORECIDO", "FORNECEDOR"},
                         {"TIPO_PESSOA_FAVORECIDO", "J"},
                         {"CNPJ_FAVORECIDO", "11.222.333/0001-81"},
                         {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2026, 12, 28)}});
        const QString r = SegmentoA(ctx, lote, item, 1, ValoresItem{10, 0, 0, 10});
        // Positions count from the start of a fixed-width line, so the width is checked before the
        // slice; mid(20, 23) is zero-based and covers 21 to 43.
        ASSERT_EQ(r.size(), 240);
        EXPECT_EQ(r.mid(20, 23).toStdString(), c.posicoes);
    }
}

} // namespace

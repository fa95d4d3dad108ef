// The Bradesco Pagfor file of the demo batch (41_remessa_bancos.sql, batch
// 10, bank 237 switched to "CNAB 500", clock 26/12/2026 09:30:15): the golden
// file read back field by field against the bank's record tables, written
// here from the layout; the bank's rejections; the validator's findings.
#include "CopiaCorrompida.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Bradesco.h"

using namespace teste;
using namespace leiaute;

namespace {

// ERP_FIXTURES_DIR has to expand to a string literal, because it is joined to the path by literal
// concatenation at compile time. The same file serves three checks below: it is read through the
// record tables, compared with what the generator writes, and corrupted for the validator.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/pagfor.REM");

// A row gives the name, the first and last column (counted from 1, both included), the kind of
// field and, as an optional fifth entry, content that holds for every record read with the table.
// All rows here have that entry, so Arquivo() adds nothing to the header. The CNPJ field has 15
// columns, hence 012457836000107 for the 14 digits 12457836000107.
const Leiaute kHeader = {
    {"registro", 1, 1, N, "0"},          {"empresa", 2, 9, N, "87654321"},   {"inscricao", 10, 10, N, "2"},
    {"cnpj", 11, 25, N, "012457836000107"}, {"razao", 26, 65, A, "FRIGORIFICO SERRA AZUL LTDA"},
    {"servico", 66, 67, N, "20"},        {"origem", 68, 68, N, "1"},          {"remessa", 69, 73, N, "110"},
    {"retorno", 74, 78, N, ""},          {"data", 79, 86, N, "20261226"},    {"hora", 87, 92, N, "093015"},
    {"brancos1", 93, 105, A, ""},        {"tipo", 106, 106, N, "0"},          {"brancos2", 107, 494, A, ""},
    {"sequencia", 495, 500, N, "1"},
};
// Rows without a fifth entry take their content from Arquivo(), so a new row of that kind needs a
// value in each detail built there. The payment date is fixed here because the six details share
// it. Moving a boundary means changing both neighbours (valor_documento ends at 204,
// valor_pagamento starts at 205) and the substr offsets in SlipWithoutValueAndUnknownModality,
// which count the same columns from 0.
const Leiaute kDetalhe = {
    {"registro", 1, 1, N, "1"},       {"tipo_inscricao", 2, 2, N},     {"inscricao", 3, 17, N},
    {"nome", 18, 47, A},              {"endereco", 48, 87, A},         {"cep", 88, 95, N},
    {"banco", 96, 98, N},             {"agencia", 99, 103, N},         {"digito_agencia", 104, 104, A},
    {"conta", 105, 117, N},           {"digito_conta", 118, 119, A},   {"seu_numero", 120, 135, A},
    {"carteira", 136, 138, N},        {"nosso_numero", 139, 150, N},   {"brancos1", 151, 165, A, ""},
    {"vencimento", 166, 173, N},      {"emissao", 174, 181, N},        {"desconto_ate", 182, 189, N},
    {"zero", 190, 190, N, "0"},       {"fator", 191, 194, N},          {"valor_documento", 195, 204, N},
    {"valor_pagamento", 205, 219, N}, {"desconto", 220, 234, N},       {"acrescimo", 235, 249, N},
    {"tipo_documento", 250, 251, N},  {"numero_documento", 252, 261, N}, {"brancos2", 262, 263, A, ""},
    {"modalidade", 264, 265, N},      {"data_pagamento", 266, 273, N, "20261228"}, {"brancos3", 274, 276, A, ""},
    {"situacao", 277, 278, N, "01"},  {"brancos4", 279, 288, A, ""},   {"rastreado", 289, 289, N},
    {"zeros", 290, 291, N, "00"},     {"hora_saldo", 292, 295, A},     {"brancos5", 296, 373, A, ""},
    {"informacao", 374, 413, A},      {"zeros2", 414, 415, N, "00"},   {"titulo", 416, 450, A},
    {"brancos6", 451, 472, A, ""},    {"origem", 473, 477, N},         {"branco7", 478, 478, A, ""},
    {"tipo_conta", 479, 479, N},      {"conta_complementar", 480, 486, N, "34567"},
    {"brancos8", 487, 494, A, ""},    {"sequencia", 495, 500, N},
};
// The record count includes the header and the trailer itself, 1 + 6 + 1 = 8, and so equals the
// trailer's own sequence. The total is the sum of valor_pagamento in cents: 152040 + 64000 +
// 389000 + 81237 + 100000 + 2500000 = 3286277. An amount changed in Arquivo() must be changed here
// and in the validator test's 32862.77 as well.
const Leiaute kTrailer = {
    {"registro", 1, 1, N, "9"},   {"registros", 2, 7, N, "8"},    {"total", 8, 24, N, "3286277"},
    {"brancos", 25, 494, A, ""},  {"sequencia", 495, 500, N, "8"},
};

// The maps are joined from left to right and a later entry replaces an earlier one: titulo says
// document kind "04", and the credit's own map turns it into "01". The item's own values must
// therefore come last. The elements point at the tables, which works because those are namespace
// constants that outlive the vector. An index is the record's sequence less one, so element 4 is
// item 1604 with sequence 5.
std::vector<Esperado> Arquivo() {
    // What every title of the batch shares.
    const Valores titulo = {{"carteira", ""},    {"nosso_numero", ""}, {"vencimento", "20261228"},
                            {"emissao", "20261201"}, {"desconto_ate", ""}, {"fator", ""},
                            {"desconto", ""},     {"acrescimo", ""},    {"tipo_documento", "04"},
                            {"numero_documento", ""}, {"rastreado", "0"}, {"hora_saldo", ""},
                            {"origem", ""},       {"tipo_conta", "0"}};
    // Holds the payee's identity and address but no bank data: items 1601 and 1605 both go to
    // account 77123, yet their two-column account digit is "45" in the credit and "4 " in the
    // slip.
    const Valores cerrado = {{"tipo_inscricao", "2"}, {"inscricao", "004252011000110"},
                             {"nome", "NUTRICAO ANIMAL CERRADO LTDA"}, {"endereco", "AV. DOS PIONEIROS, 1500"},
                             {"cep", "78740100"}};
    const Valores pantanal = {{"tipo_inscricao", "2"}, {"inscricao", "011222333000181"},
                              {"nome", "TRANSPORTES PANTANAL S.A."}, {"endereco", "RUA FERNANDO CORREA, 320"},
                              {"cep", "78005100"}};
    // Joined for the slip of another bank only. The Bradesco slip 1605 still carries its branch
    // and account, so this does not belong to slips in general.
    const Valores semConta = {{"agencia", ""}, {"digito_agencia", " "}, {"conta", ""}, {"digito_conta", " "}};
    // A CPF fills the 15 columns of a CNPJ in pieces: 529982247, four zeros, then 25. The late
    // slip shows 103000 less the rebate of 3000, giving 100000. Factors 1674 and 1668 are six
    // apart, like the due dates 28 and 22 December. Its information field is the 25-digit free
    // field, made of 2290, 09, 00012345678, 0077123 and 0, followed by the bar-code digit 1 and
    // the currency 9.
    return {
        {&kHeader, {}},
        // Credit at Bradesco: the document kind and its number, the balance time, the account kind.
        {&kDetalhe, titulo + cerrado +
                        Valores{{"banco", "237"}, {"agencia", "2290"}, {"digito_agencia", "7"}, {"conta", "77123"},
                                {"digito_conta", "45"}, {"seu_numero", "D1601"}, {"valor_documento", "152040"},
                                {"valor_pagamento", "152040"}, {"tipo_documento", "01"},
                                {"numero_documento", "551301"}, {"modalidade", "01"}, {"hora_saldo", "1030"},
                                {"informacao", ""}, {"titulo", "55130-1"}, {"tipo_conta", "1"}, {"sequencia", "2"}}},
        // Payment order to a person: the CPF as the item gives it, the branch only, the instruction.
        {&kDetalhe, titulo + Valores{{"tipo_inscricao", "1"}, {"inscricao", "529982247000025"},
                                     {"nome", "JOSE ANTONIO BRANDAO"}, {"endereco", "SITIO SAO JOAO, S/N"},
                                     {"cep", "78820000"}, {"banco", "237"}, {"agencia", "2290"},
                                     {"digito_agencia", "7"}, {"conta", ""}, {"digito_conta", " "},
                                     {"seu_numero", "D1602"}, {"valor_documento", "64000"},
                                     {"valor_pagamento", "64000"}, {"modalidade", "02"},
                                     {"informacao", "RETIRAR AG"}, {"titulo", "RECIBO 120"}, {"sequencia", "3"}}},
        // TED to Itaú: the DOC kind, purpose and account kind in the information field.
        {&kDetalhe, titulo + pantanal +
                        Valores{{"banco", "341"}, {"agencia", "912"}, {"digito_agencia", "0"}, {"conta", "456712"},
                                {"digito_conta", "8 "}, {"seu_numero", "D1603"}, {"valor_documento", "389000"},
                                {"valor_pagamento", "389000"}, {"modalidade", "03"},
                                {"informacao", "C0000000101"}, {"titulo", "CTE-91200"}, {"sequencia", "4"}}},
        // Slip of Itaú: no branch or slip number, the factor, the slip value, the free field.
        {&kDetalhe, titulo + semConta +
                        Valores{{"tipo_inscricao", "2"}, {"inscricao", "003467321000199"},
                                {"nome", "ENERGISA MATO GROSSO"}, {"endereco", "RUA VEREADOR JOAO BARBOSA CARAMURU, 184"},
                                {"cep", "78010900"}, {"banco", "341"}, {"seu_numero", "D1604"}, {"fator", "1674"},
                                {"valor_documento", "81237"}, {"valor_pagamento", "81237"}, {"modalidade", "31"},
                                {"informacao", "157001234567890123456789019"}, {"titulo", "FAT 2026/12P"},
                                {"sequencia", "5"}}},
        // Late slip of Bradesco with a rebate of 30.00 and a fine of 20.00: only the rebate is written.
        {&kDetalhe, titulo + cerrado +
                        Valores{{"banco", "237"}, {"agencia", "2290"}, {"digito_agencia", "7"}, {"conta", "77123"},
                                {"digito_conta", "4 "}, {"seu_numero", "D1605"}, {"carteira", "9"},
                                {"nosso_numero", "12345678"}, {"vencimento", "20261222"},
                                {"desconto_ate", "20261222"}, {"fator", "1668"}, {"valor_documento", "103000"},
                                {"valor_pagamento", "100000"}, {"desconto", "3000"}, {"modalidade", "31"},
                                {"informacao", "229009000123456780077123019"}, {"titulo", "DUP 4520/1"},
                                {"sequencia", "6"}}},
        // Transfer to the feedlot: no document value, kind "01", no title number.
        {&kDetalhe, titulo + Valores{{"tipo_inscricao", "2"}, {"inscricao", "045781293000120"},
                                     {"nome", "CONFINAMENTO BOA VISTA AGROPEC"},
                                     {"endereco", "ESTRADA BOA VISTA, S/N"}, {"cep", "78840000"}, {"banco", "1"},
                                     {"agencia", "3345"}, {"digito_agencia", "X"}, {"conta", "98123"},
                                     {"digito_conta", "5X"}, {"seu_numero", "T1610"}, {"emissao", "20261228"},
                                     {"desconto_ate", "20261228"}, {"valor_documento", ""},
                                     {"valor_pagamento", "2500000"}, {"tipo_documento", "01"}, {"modalidade", "03"},
                                     {"informacao", " 0000000101"}, {"titulo", ""}, {"sequencia", "7"}}},
        {&kTrailer, {}},
    };
}

} // namespace

// Needs neither the database nor the generator, hence a plain TEST. It guards the stored file
// itself: if that file were recorded again from a generator with a shifted field,
// DemoBatchWritesTheGoldenFile would still pass and this test would fail.
TEST(RemessaPagforLeiaute, TheGoldenFileFollowsTheRecordTables) {
    // The tables are held against the record width before they are used for reading, because a gap
    // between two rows would leave columns that no expected value covers.
    ConfereCobertura(kHeader, 500, "header");
    ConfereCobertura(kDetalhe, 500, "detalhe");
    ConfereCobertura(kTrailer, 500, "trailer");
    ConfereArquivo(LeBytes(kFixture).toStdString(), Arquivo(), 500, true);
}

// Every test on this fixture, the rejection cases included, runs with bank 237 set to the
// 500-column layout.
class RemessaPagfor : public RemessaBancosTeste {
protected:
    void SetUp() override {
        // Overriding SetUp hides the base version, so it has to be called by name, and before the
        // UPDATE, which changes a row that must already be there.
        RemessaBancosTeste::SetUp();
        testdb::Exec("UPDATE vorna_fin.banco SET leiaute_pagfor = 'CNAB 500', remessa_pagamento_eletronico = "
                     "'bradesco' WHERE codigo_banco = 237");
    }
};

TEST_F(RemessaPagfor, DemoBatchWritesTheGoldenFile) {
    // A fatal failure inside a helper only returns from the helper. The wrapper ends the test as
    // well, so that the log is not examined after a failed comparison.
    ASSERT_NO_FATAL_FAILURE(ConfereGolden(kPagfor, &GeraPagamentoEletronicoBradesco, kFixture));
    EXPECT_TRUE(Log().isEmpty());
}

// A slip without its value keeps neither rebate nor fine; an item of a
// modality outside the bank's table comes out short and the file is refused.
TEST_F(RemessaPagfor, SlipWithoutValueAndUnknownModality) {
    // Item 1605 is the late slip that normally shows a document value of 103000 and a rebate of
    // 3000, so a rebate left behind would be visible in its record.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET valor_documento = 0 WHERE id_titulo_pagar_modalidade = 1605");
    ASSERT_TRUE(Gera(kPagfor, &GeraPagamentoEletronicoBradesco));
    const std::vector<std::string> linhas = Registros(LeBytes(pasta.path() + "/PG261200.REM").toStdString());
    // Fatal on purpose: the checks below index the vector, and with fewer lines they would read
    // past its end.
    ASSERT_EQ(linhas.size(), 8u);
    // Offset 194 is column 195, and the 55 characters span four amounts: document value (10),
    // payment (15), rebate (15) and addition (15). Only the payment is filled, 000000000100000,
    // which is 1000.00.
    EXPECT_EQ(linhas[5].substr(194, 55), "0000000000000000000100000000000000000000000000000000000");
    // Columns 182 to 189, the rebate's limit date. It goes to zeros together with the rebate,
    // where the golden file has 20261222.
    EXPECT_EQ(linhas[5].substr(181, 8), "00000000");

    // Puts the batch back to open and without a file name so that it can be generated a second
    // time within the same test. The file of the first run is removed too, so it cannot be taken
    // for the second one's. The zero document value of item 1605 stays in force.
    testdb::Exec("UPDATE vorna_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL WHERE sequencial_pagamento = 10");
    QFile::remove(pasta.path() + "/PG261200.REM");
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '99' WHERE id_titulo_pagar_modalidade = 1603");
    // The comparison below is with the whole list of messages, so anything shown during the first
    // run has to be cleared first.
    dialogos.ClearMessages();
    // The run is expected to return true even though the file is refused. The refusal shows in the
    // message and in the batch keeping the status "A", so the return value alone does not tell the
    // two outcomes apart.
    EXPECT_TRUE(Gera(kPagfor, &GeraPagamentoEletronicoBradesco));
    EXPECT_EQ(dialogos.Texts(), QStringList{"Arquivo com erro na linha 4 (Tamanho inválido).\rTente gerá-lo novamente!"});
    EXPECT_EQ(Situacao(kPagfor), "A");
}

// A tracked slip of another bank: the tracking code instead of the item's
// key, the mark at 289, the slip's bar-code pieces in the information field.
TEST_F(RemessaPagfor, TrackedSlipOfAnotherBank) {
    // Turns the Itaú slip 1604 into modality 30 of bank 001. The free field, digit and currency
    // are set to values unlike the old ones, so that each piece can be recognised in the
    // information field.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '30', codigo_banco_fornecedor = '001', "
                 "campo_livre = '0000002900123456700017000', digito_codigo_barra = '7', moeda = '9', "
                 "codigo_rastreamento = 'DDA000998877', reconhecimento_divida = 'S', codigo_motivo_alegacao = '0' "
                 "WHERE id_titulo_pagar_modalidade = 1604");
    ASSERT_TRUE(Gera(kPagfor, &GeraPagamentoEletronicoBradesco)) << dialogos.Texts().join("\n").toStdString();
    const std::vector<std::string> linhas = Registros(LeBytes(pasta.path() + "/PG261200.REM").toStdString());
    ASSERT_EQ(linhas.size(), 8u);
    // The expectation starts from the record of the golden file and replaces what the tracking
    // changes. Payee, dates and amounts are thereby still checked against the untouched values.
    std::vector<Esperado> esperado = Arquivo();
    Valores v = esperado[4].valores;
    // The information field is the 25-digit free field, then digit 7 and currency 9, then S, a
    // blank and 0, 30 characters in all. The factor 1674 of the original slip is no longer
    // expected, while the value 81237 stays.
    v = v + Valores{{"banco", "1"}, {"seu_numero", "DDA000998877"}, {"fator", ""}, {"valor_documento", "81237"},
                    {"modalidade", "30"}, {"rastreado", "5"}, {"informacao", "000000290012345670001700079S 0"}};
    ConfereRegistro(linhas[4], kDetalhe, v, true);
}

// Takes WithParamInterface rather than TestWithParam, because the latter would bring in a second
// ::testing::Test base beside the one RemessaPagfor already has. Through RemessaPagfor each case
// also gets the layout switch in SetUp.
class RemessaPagforRejeicao : public RemessaPagfor, public ::testing::WithParamInterface<CasoBanco> {};

// A case carries its title, the SQL that spoils the demo data, and the expected findings, each
// with the message, the item and the payee's code.
TEST_P(RemessaPagforRejeicao, LogsReportsAndCancels) {
    ConfereRejeicao(kPagfor, &GeraPagamentoEletronicoBradesco, GetParam());
}

// Shared by the credit and the Bradesco slip. The TED case has a text of its own that leaves out
// the branch digit, so the two must not be merged.
const QString kConta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
const QString kLeitura = "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";

// Most cases spoil one field of an item that is otherwise accepted, so the finding can be traced
// to that field. Two cases list two findings: a missing slip number is reported for itself and as
// a bar-code reading error. The number with a sign is separate from the one with letters because
// an ordinary integer conversion would accept "+55130". NomeDoCaso is needed since gtest does not
// allow blanks in test names.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaPagforRejeicao,
    ::testing::Values(
        CasoBanco{"TED without the payee bank",
                  {Modalidade(1603, "codigo_banco_fornecedor = ' '")},
                  {{"Código banco fornecedor incorreto!", "1603", "502"}}},
        CasoBanco{"Bradesco slip without the account digit",
                  {Modalidade(1605, "digito_conta_fornecedor = NULL")},
                  {{kConta, "1605", "501"}}},
        CasoBanco{"payment order without the branch digit",
                  {Modalidade(1602, "digito_agencia_fornecedor = ''")},
                  {{"Verifique a Agencia e dígito da Agência!", "1602", "503"}}},
        CasoBanco{"credit without the account",
                  {Modalidade(1601, "conta_corrente_fornecedor = NULL")},
                  {{kConta, "1601", "501"}}},
        CasoBanco{"TED without the account digit",
                  {Modalidade(1603, "digito_conta_fornecedor = NULL")},
                  {{"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!", "1603", "502"}}},
        CasoBanco{"Bradesco slip without its portfolio",
                  {Modalidade(1605, "carteira = NULL")},
                  {{"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!", "1605",
                    "501"}}},
        CasoBanco{"Bradesco slip without its slip number",
                  {Modalidade(1605, "nosso_numero = NULL")},
                  {{"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", "1605",
                    "501"},
                   {kLeitura, "1605", "501"}}},
        CasoBanco{"document number that is not a number",
                  {"UPDATE vorna_fin.titulo_pagar SET numero_titulo = 'NF-A12/3' WHERE sequencial_titulo_pagar = 1601"},
                  {{"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                    "válido!",
                    "1601", "501"}}},
        CasoBanco{"document number with a sign",
                  {"UPDATE vorna_fin.titulo_pagar SET numero_titulo = '+55130' WHERE sequencial_titulo_pagar = 1601"},
                  {{"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                    "válido!",
                    "1601", "501"}}},
        CasoBanco{"slip of another bank with a short free field and no factor",
                  {Modalidade(1604, "campo_livre = '1234', fator_vencimento = NULL")},
                  {{kLeitura, "1604", "504"},
                   {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
                    "1604", "504"}}},
        CasoBanco{"slip without its bar-code digit",
                  {Modalidade(1604, "digito_codigo_barra = ' '")},
                  {{kLeitura, "1604", "504"}}},
        CasoBanco{"payee CNPJ with letters",
                  {Modalidade(1603, "cnpj_cpf_favorecido = '12.ABC.345/01DE-35'")},
                  {{"O CNPJ 12.ABC.345/01DE-35 do favorecido Transportes Pantanal S.A. tem letras e não cabe nos "
                    "campos numéricos do arquivo deste banco!",
                    "1603", "502"}}}),
    NomeDoCaso);

// Bank 237 "CNAB 500": lengths, header, trailer and its count, the details
// written, the total.
TEST(RemessaPagforValidador, FindingsOnCorruptedCopies) {
    const QByteArray golden = LeBytes(kFixture);
    // The amount is the trailer's 3286277 cents written as a decimal value, so the unchanged copy
    // agrees with it.
    remessa::DadosValidacao dados = DadosDoBanco(237, "CNAB 500", 32862.77);
    // Eight lines less header and trailer.
    dados.qtdeDetalhes = 6;
    const QString detalhes =
        "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
    // Each case edits the list of lines and names all findings expected from it. Dropping the
    // trailer also gives the count finding, although the six details are still there. The
    // miscounted trailer replaces six characters by six at column 495, so the line length stays
    // right. Removing index 3 takes out the TED of 3890.00, and no finding on the total is
    // expected for it. The last case is one cent off.
    ConfereAchados(golden, dados, {
        ComoGravada(),
        LinhaUmCurta(100),
        {"header of another kind",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l[0][0] = '1'; },
         {"Problemas com o Header do arquivo, tente gerá-lo novamente!"}},
        {"trailer dropped",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeLast(); },
         {"Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!", detalhes}},
        {"trailer miscounted",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.last().replace(494, 6, "000010"); },
         {"Faltando linhas no arquivo, tente gerá-lo novamente!"}},
        {"a detail missing",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeAt(3); },
         {"Faltando linhas no arquivo, tente gerá-lo novamente!", detalhes}},
        TotalDifere(32862.76),
    });
}

// The Safra file of the demo batch (41_remessa_bancos.sql, batch 11, clock
// 26/12/2026 09:30:15): the golden file read back field by field against the
// bank's record tables, written here from the layout; the modality groups;
// the rejections; the validator's findings.
#include "CopiaCorrompida.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/RemessaSafra.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Safra.h"

using namespace teste;
using namespace leiaute;

namespace {

// The unnamed namespace keeps this constant, the tables and Arquivo() private to this source, so
// the same names in the Pagfor test do not clash when both are linked into one program.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/safra.REM");

// The two names are cut to the 15 columns they have: "PAGTOS FORNECED" and "BANCO SAFRA S.A" fill
// theirs exactly. Dates have six digits with the day first, as 281226 for 28 December 2026 shows
// in the details, unlike the eight digits with the year first in the Pagfor file.
const Leiaute kHeader = {
    {"registro", 1, 1, N, "0"},        {"operacao", 2, 2, N, "1"},        {"literal", 3, 9, A, "REMESSA"},
    {"servico", 10, 11, N, "11"},      {"literal2", 12, 26, A, "PAGTOS FORNECED"},
    {"empresa", 27, 34, N, "22446688"}, {"s", 35, 35, A, "S"},            {"brancos1", 36, 37, A, ""},
    {"agencia", 38, 44, N, "51"},      {"brancos2", 45, 46, A, ""},       {"razao", 47, 76, A, "FRIGORIFICO SERRA AZUL LTDA"},
    {"banco", 77, 79, N, "422"},       {"nome_banco", 80, 94, A, "BANCO SAFRA S.A"}, {"data", 95, 100, N, "261226"},
    {"brancos3", 101, 387, A, ""},     {"s2", 388, 388, A, "S"},          {"remessa", 389, 394, N, "111"},
    {"sequencia", 395, 400, N, "1"},
};
// Columns 1 to 142, the same in the three detail tables. What follows depends on the modality,
// which is the last field here. This table and kFim must be defined before kConta, kCheque and
// kBoleto, because those are built from them at start-up, in the order of definition.
const Leiaute kComum = {
    {"registro", 1, 1, N, "1"},        {"tipo_inscricao", 2, 3, N, "02"}, {"cnpj", 4, 17, N, "12457836000107"},
    {"empresa", 18, 25, N, "22446688"}, {"brancos1", 26, 28, A, ""},      {"agencia", 29, 35, N, "51"},
    {"brancos2", 36, 37, A, ""},       {"seu_numero", 38, 62, A},         {"favorecido_doc", 63, 76, N},
    {"tipo_documento", 77, 79, A},     {"titulo", 80, 89, A},             {"um", 90, 90, N, "1"},
    {"brancos3", 91, 106, A, ""},      {"pessoa", 107, 107, A},           {"c", 108, 108, A, "C"},
    {"forma", 109, 110, N},            {"titulo_pagar", 111, 120, N},     {"vencimento", 121, 126, N},
    {"valor", 127, 139, N},            {"modalidade", 140, 142, A},
};
// Columns 361 to 383. The three detail tables place it between their own middle part, which ends
// at 360, and their own tail, which starts at 384.
const Leiaute kFim = {
    {"data_pagamento", 361, 366, N, "281226"}, {"valor_pago", 367, 379, N}, {"moeda", 380, 383, A, "R$"},
};
// Used for credits and transfers. The middle part has the payee's bank, branch, account and ISPB,
// but the branch digit sits far away at column 392, inside what is a blank stretch in the other
// two tables.
const Leiaute kConta = Junta(
    Junta(kComum, {{"banco", 143, 145, N},         {"agencia_favorecido", 146, 152, N}, {"zeros1", 153, 155, N, ""},
                   {"conta", 156, 165, N},         {"brancos4", 166, 185, A, ""},      {"agencia2", 186, 192, N, "51"},
                   {"brancos5", 193, 208, A, ""},  {"ispb", 209, 216, N},              {"brancos6", 217, 247, A, ""},
                   {"zeros2", 248, 263, N, ""},    {"nome", 264, 293, A},              {"brancos7", 294, 347, A, ""},
                   {"zeros3", 348, 360, N, ""}}),
    Junta(kFim, {{"brancos8", 384, 391, A, ""}, {"digito_agencia", 392, 392, A}, {"brancos9", 393, 394, A, ""},
                 {"sequencia", 395, 400, N}}));
// Keeps the payee's name in the same columns as the account record and expects no bank data around
// it. Even the payer's branch at 186, filled with 51 in the other two tables, is empty here.
const Leiaute kCheque = Junta(
    Junta(kComum, {{"zeros1", 143, 165, N, ""}, {"brancos4", 166, 185, A, ""}, {"zeros2", 186, 192, N, ""},
                   {"brancos5", 193, 247, A, ""}, {"zeros3", 248, 263, N, ""}, {"nome", 264, 293, A},
                   {"brancos6", 294, 347, A, ""}, {"zeros4", 348, 360, N, ""}}),
    Junta(kFim, {{"brancos7", 384, 394, A, ""}, {"sequencia", 395, 400, N}}));
// Reads columns differently from the account record: 193 to 208 hold the slip number where that
// one has blanks, and 248 to 263 a second bank code and the rebate. The 44 columns from 304 take
// the whole bar code. An expected value set under the wrong table would thus be compared with
// other data.
const Leiaute kBoleto = Junta(
    Junta(kComum, {{"banco", 143, 145, N},        {"zeros1", 146, 165, N, ""},     {"brancos4", 166, 185, A, ""},
                   {"agencia2", 186, 192, N, "51"}, {"nosso_numero", 193, 208, N}, {"brancos5", 209, 247, A, ""},
                   {"banco2", 248, 250, N},       {"desconto", 251, 263, N},       {"nome", 264, 293, A},
                   {"brancos6", 294, 303, A, ""}, {"codigo_barras", 304, 347, N},  {"acrescimo", 348, 360, N}}),
    Junta(kFim, {{"brancos7", 384, 394, A, ""}, {"sequencia", 395, 400, N}}));
// The total stands twice and must agree in both places: 389000 + 64000 + 152040 + 81237 + 230000 +
// 2500000 = 3416277, the amounts paid and not the document values. The additions come from slip
// 1705 alone and the rebates from slip 1704 alone.
const Leiaute kTrailer = {
    {"registro", 1, 1, N, "9"},            {"brancos1", 2, 124, A, ""},     {"total", 125, 139, N, "3416277"},
    {"brancos2", 140, 248, A, ""},         {"acrescimos", 249, 263, N, "5980"}, {"brancos3", 264, 345, A, ""},
    {"descontos", 346, 360, N, "1000"},    {"brancos4", 361, 364, A, ""},   {"total2", 365, 379, N, "3416277"},
    {"brancos5", 380, 394, A, ""},         {"sequencia", 395, 400, N, "8"},
};

// Unlike in the Pagfor test, each record is spelled out in full. Amounts are in cents. Slip 1704
// is 82237 less 1000, so 81237 is paid; slip 1705 is 224020 plus 5980, so 230000. The additions
// are 4600 + 6 x 230 = 5980, with six days from 22 to 28 December. Inside the bar codes the ten
// digits after the factor are 0000082237 and 0000230000. The TED shows 389000 both as value and as
// amount paid, since its rebate is already taken off.
std::vector<Esperado> Arquivo() {
    return {
        {&kHeader, {}},
        // TED to Itaú with a rebate: the amount to pay, the payee's kind, ISPB and branch digit.
        {&kConta, {{"seu_numero", "D000000000000000000001701"}, {"favorecido_doc", "11222333000181"},
                   {"tipo_documento", "DP"}, {"titulo", "CTE92010"}, {"pessoa", "2"}, {"forma", "01"},
                   {"titulo_pagar", "1701"}, {"vencimento", "281226"}, {"valor", "389000"}, {"modalidade", "TED"},
                   {"banco", "341"}, {"agencia_favorecido", "912"}, {"conta", "456712"}, {"ispb", "60701190"},
                   {"nome", "TRANSPORTES PANTANAL S.A."}, {"valor_pago", "389000"}, {"digito_agencia", "0"},
                   {"sequencia", "2"}}},
        // Credit at Safra to a person: the CPF zero-filled to 14.
        {&kConta, {{"seu_numero", "D000000000000000000001702"}, {"favorecido_doc", "52998224725"},
                   {"tipo_documento", "RC"}, {"titulo", "RECIBO 130"}, {"pessoa", "1"}, {"forma", "01"},
                   {"titulo_pagar", "1702"}, {"vencimento", "281226"}, {"valor", "64000"}, {"modalidade", "CC"},
                   {"banco", "422"}, {"agencia_favorecido", "51"}, {"conta", "445566"}, {"ispb", "58160789"},
                   {"nome", "JOSE ANTONIO BRANDAO"}, {"valor_pago", "64000"}, {"digito_agencia", "2"},
                   {"sequencia", "3"}}},
        // Cheque: no bank data.
        {&kCheque, {{"seu_numero", "D000000000000000000001703"}, {"favorecido_doc", "04252011000110"},
                    {"tipo_documento", "NF"}, {"titulo", "661204"}, {"pessoa", " "}, {"forma", "01"},
                    {"titulo_pagar", "1703"}, {"vencimento", "281226"}, {"valor", "152040"}, {"modalidade", "CHQ"},
                    {"nome", "NUTRICAO ANIMAL CERRADO LTDA"}, {"valor_pago", "152040"}, {"sequencia", "4"}}},
        // Slip with a rebate of 10.00: the document value, the slip number from its 16th character.
        {&kBoleto, {{"seu_numero", "D000000000000000000001704"}, {"favorecido_doc", "03467321000199"},
                    {"tipo_documento", "FT"}, {"titulo", "FAT 20261"}, {"pessoa", " "}, {"forma", "01"},
                    {"titulo_pagar", "1704"}, {"vencimento", "281226"}, {"valor", "82237"}, {"modalidade", "COB"},
                    {"banco", "341"}, {"nosso_numero", "1234567890"}, {"banco2", "341"}, {"desconto", "1000"},
                    {"nome", "ENERGISA MATO GROSSO"},
                    {"codigo_barras", "34196167400000822371570012345678901234567890"}, {"acrescimo", ""},
                    {"valor_pago", "81237"}, {"sequencia", "5"}}},
        // Late slip: fine 46.00 and six days at 2.30; a slip number shorter than 16 gives zeros.
        {&kBoleto, {{"seu_numero", "D000000000000000000001705"}, {"favorecido_doc", "04252011000110"},
                    {"tipo_documento", "DP"}, {"titulo", "DUP 45301"}, {"pessoa", " "}, {"forma", "01"},
                    {"titulo_pagar", "1705"}, {"vencimento", "221226"}, {"valor", "224020"}, {"modalidade", "CAB"},
                    {"banco", "1"}, {"nosso_numero", ""}, {"banco2", "1"}, {"desconto", ""},
                    {"nome", "NUTRICAO ANIMAL CERRADO LTDA"},
                    {"codigo_barras", "00196166800002300000000002900123456700017000"}, {"acrescimo", "5980"},
                    {"valor_pago", "230000"}, {"sequencia", "6"}}},
        // Transfer to the feedlot's account at BB.
        {&kConta, {{"seu_numero", "T000000000000000000001710"}, {"favorecido_doc", "45781293000120"},
                   {"tipo_documento", "01"}, {"titulo", ""}, {"pessoa", "2"}, {"forma", ""}, {"titulo_pagar", ""},
                   {"vencimento", "281226"}, {"valor", "2500000"}, {"modalidade", "TED"}, {"banco", "1"},
                   {"agencia_favorecido", "3345"}, {"conta", "98123"}, {"ispb", ""},
                   {"nome", "CONFINAMENTO BOA VISTA AGROPEC"}, {"valor_pago", "2500000"}, {"digito_agencia", "X"},
                   {"sequencia", "7"}}},
        {&kTrailer, {}},
    };
}

} // namespace

TEST(RemessaSafraLeiaute, TheGoldenFileFollowsTheRecordTables) {
    // The combined tables are checked, not kComum and kFim, which cover only part of the 400
    // columns. An overlap made while joining the pieces would show here.
    ConfereCobertura(kHeader, 400, "header");
    ConfereCobertura(kConta, 400, "conta");
    ConfereCobertura(kCheque, 400, "cheque");
    ConfereCobertura(kBoleto, 400, "boleto");
    ConfereCobertura(kTrailer, 400, "trailer");
    // Compares the stored file with the tables, without running the generator.
    // DemoBatchWritesTheGoldenFile then ties the generator to that same file.
    ConfereArquivo(LeBytes(kFixture).toStdString(), Arquivo(), 400, true);
}

// The groups by the bank's exact codes: a piece of a code is not the code.
TEST(RemessaSafraLeiaute, ModalityGroupsByExactCode) {
    using remessa::safra::Grupo;
    // " TED " shows that surrounding blanks do not matter. Boleto is also the group of whatever is
    // not recognised, the empty code included, so a new account or cheque code that is not added
    // to GrupoDaModalidade would be written as a slip.
    const std::pair<const char *, Grupo> casos[] = {
        {"CC", Grupo::Conta},   {"DOC", Grupo::Conta}, {" TED ", Grupo::Conta}, {"CHQ", Grupo::Cheque},
        {"COB", Grupo::Boleto}, {"CAB", Grupo::Boleto}, {"D", Grupo::Boleto},   {"C", Grupo::Boleto},
        {"CH", Grupo::Boleto},  {"", Grupo::Boleto},
    };
    // EXPECT lets the remaining pairs run after a mismatch, and the streamed code tells which pair
    // failed.
    for (const auto &[codigo, grupo] : casos)
        EXPECT_EQ(remessa::safra::GrupoDaModalidade(QString::fromLatin1(codigo)), grupo) << codigo;
}

// Adds nothing to the base, since the demo data already fits this bank, but gives the tests a
// suite name. The plain tests above use other suite names because gtest does not let TEST and
// TEST_F share one.
class RemessaSafra : public RemessaBancosTeste {};

TEST_F(RemessaSafra, DemoBatchWritesTheGoldenFile) {
    ConfereGolden(kSafra, &GeraPagamentoEletronicoSafra, kFixture);
}

// A slip without its document value keeps neither rebate nor additions, in
// its record and in the trailer's totals.
TEST_F(RemessaSafra, SlipWithoutDocumentValue) {
    // Slip 1705 is the one with additions, 5980 in the golden file, so their disappearance can be
    // seen both in its record and in the trailer.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET valor_documento = 0 WHERE id_titulo_pagar_modalidade = 1705");
    ASSERT_TRUE(Gera(kSafra, &GeraPagamentoEletronicoSafra));
    const std::vector<std::string> linhas = Registros(LeBytes(pasta.path() + "/PG261200.REM").toStdString());
    // Must stop the test on failure, because index 7 below would otherwise be outside the vector.
    ASSERT_EQ(linhas.size(), 8u);
    // Columns 127 to 139: with no document value the field takes the amount paid, 2300.00, in
    // place of the 2240.20 of the golden file.
    EXPECT_EQ(linhas[5].substr(126, 13), "0000000230000");
    // Offset 347 is column 348, where the additions start in the slip record.
    EXPECT_EQ(linhas[5].substr(347, 13), "0000000000000");
    // The trailer's additions fall from 5980 to zero, which shows that the total follows what was
    // written in the records and not the item's stored fine.
    EXPECT_EQ(linhas[7].substr(248, 15), "000000000000000");
    // The rebates stay at 1000, as they come from slip 1704, which this test leaves alone.
    EXPECT_EQ(linhas[7].substr(345, 15), "000000000001000");
}

using RemessaSafraRejeicao = RemessaBancoRejeicao;

// The fixture is the shared one for bank rejections; no layout switch is needed as in the Pagfor
// test, so an alias is enough.
TEST_P(RemessaSafraRejeicao, LogsReportsAndCancels) {
    ConfereRejeicao(kSafra, &GeraPagamentoEletronicoSafra, GetParam());
}

// The cases spoil four different tables: the title, the supplier, the transfer item and the
// title's payment data. The invalid CNPJ keeps its root and has 00 in place of the check digits
// 81. The transfer has no title, and its finding is expected with "0" in that position. The
// payee's CNPJ with letters has a message of its own because the record's document field is
// numeric.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaSafraRejeicao,
    ::testing::Values(
        CasoBanco{"settled title",
                  {"UPDATE vorna_fin.titulo_pagar SET data_baixa = DATE '2026-12-20' WHERE sequencial_titulo_pagar = 1703"},
                  {{"Título já está liquidado!", "1703", "501"}}},
        CasoBanco{"invalid supplier CNPJ",
                  {"UPDATE vorna_mat.fornecedor SET cgc = '11.222.333/0001-00' WHERE codigo_fornecedor = 502"},
                  {{"CNPJ 11.222.333/0001-00 está inválido!", "1701", "502"}}},
        CasoBanco{"transfer without modality",
                  {"UPDATE vorna_fin.item_pagamento_transferencia SET modalidade_pagamento = ' ' "
                   "WHERE sequencial_item_pagamento = 1710"},
                  {{"Modalidade de pagamento inválida ou não preenchida!", "0", "7"}}},
        CasoBanco{"payee CNPJ with letters",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET cnpj_cpf_favorecido = '12.ABC.345/01DE-35' "
                   "WHERE id_titulo_pagar_modalidade = 1701"},
                  {{"O CNPJ 12.ABC.345/01DE-35 do favorecido Transportes Pantanal S.A. tem letras e não cabe nos "
                    "campos numéricos do arquivo deste banco!",
                    "1701", "502"}}}),
    NomeDoCaso);

// Safra has no row of its own: "CNAB 400" checks the length and the total only.
TEST(RemessaSafraValidador, FindingsOnCorruptedCopies) {
    // The trailer's 3416277 cents as a decimal value. No number of details is set, in contrast to
    // the Pagfor test, where it feeds a finding.
    remessa::DadosValidacao dados = DadosDoBanco(422, "CNAB 400", 34162.77);
    // An empty list of findings is itself an expectation: a copy listed with {} must pass without
    // a message.
    ConfereAchados(LeBytes(kFixture), dados, {
        ComoGravada(),
        LinhaUmCurta(100),
        {"header of another kind, trailer dropped, a detail missing: not checked",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) {
             // The three changes go into one copy because a single finding from any of them would
             // already break the empty expectation. The lines that remain keep their 400 columns,
             // so the length check has nothing to report.
             l[0][0] = '1';
             l.removeLast();
             l.removeAt(2);
         },
         {}},
        TotalDifere(34162.76),
    });
}

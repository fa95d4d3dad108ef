// The Unibanco file of the demo batch (41_remessa_bancos.sql, batch 12,
// clock 26/12/2026 09:30:15): the golden file read back field by field
// against the bank's record tables, written here from the layout; the
// control number; the rejections; the validator's findings.
#include "CopiaCorrompida.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/RemessaUnibanco.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Unibanco.h"

using namespace teste;
using namespace leiaute;

namespace {

// Checks the Unibanco remittance through small position tables that L() joins into whole records
// of 320 characters. Arquivo() pairs those records with the demo batch's values, and the layout
// test reads the golden file against them, while the golden test compares the generator's output
// with the same file byte by byte. The control number and the share of the revenue are also tested
// directly, where limits and rounding are easier to reach than through a batch. The remaining
// tests alter the demo rows before a run, or alter copies of the golden file for the validator.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/unibanco.REM");

// Opens the records of type 2. k30 cannot use it: its type is 1 and the paying account is repeated
// up to position 34.
const Leiaute kInicio = {{"tipo", 1, 1, N, "2"}, {"conta_pagadora", 2, 12, N, "01234567890"}};
// Positions 51-94 of the records that are not tributes. Dates are day, month, year: 261226 would
// read the same with the year first, so it is the payment date 281226, for 28/12/2026, that pins
// the order down.
const Leiaute kMeio = {
    {"quatro", 51, 51, N, "4"},      {"zero", 52, 52, N, "0"},   {"compensacao", 53, 53, N},
    {"finalidade", 54, 54, N},       {"liquido", 55, 67, N},     {"seu_numero", 68, 82, N},
    {"hoje", 83, 88, N, "261226"},   {"pagamento", 89, 94, N, "281226"},
};
// Positions 51-67 and 83-94 of the tributes, their own 68-82 between.
const Leiaute kMeioTributo = {
    {"quatro", 51, 51, N, "4"},    {"zero", 52, 52, N, "0"},      {"compensacao", 53, 53, N},
    {"finalidade", 54, 54, N},     {"liquido", 55, 67, N},        {"tipo_contribuinte", 68, 68, N},
    {"contribuinte", 69, 82, N},   {"hoje", 83, 88, N, "261226"}, {"pagamento", 89, 94, N, "281226"},
    {"nome", 95, 124, A},          {"receita", 125, 128, A},
};
// Positions 235-260 of k01, k02 and k04. k03 and k31 spell this stretch out because they carry a
// due date at 242-247.
const Leiaute kFimTitulo = {
    {"catorze", 235, 236, N, "14"}, {"brancos_b", 237, 247, A, ""}, {"zeros_b", 248, 258, N, ""},
    {"um", 259, 260, N, "01"},
};
// The number of the record within the file, counted from the header as 1. An extra payment in the
// middle therefore shifts the numbers of the rows after it, and the trailer's as well.
const Leiaute kNumero = {{"numero", 315, 320, N}};
// The postal code has just its first five digits here; the last three go to 30-32 of the same
// record. For 78740100 that is 78740 here and 100 there.
const Leiaute kEndereco = {
    {"nome", 95, 124, A},   {"endereco", 125, 154, A}, {"cidade", 155, 169, A},
    {"uf", 170, 171, A},    {"cep", 172, 176, N},
};

// Folds the parts with Junta from left to right, starting from an empty table, so the parts must
// be given in the order of their positions.
Leiaute L(std::initializer_list<Leiaute> partes) {
    Leiaute r;
    for (const Leiaute &p : partes) r = Junta(r, p);
    return r;
}

// Numbered 1 like any other record, but with its own layout up to position 314, so it takes
// neither kInicio nor kNumero. The paying account, 01234567890, is the one that kInicio and k30
// expect again.
const Leiaute kHeader = {
    {"tipo", 1, 1, N, "0"},           {"operacao", 2, 2, N, "1"},        {"literal", 3, 9, A, "REMESSA"},
    {"servico", 10, 11, N, "08"},     {"literal2", 12, 25, A, "CONTAS A PAGAR"},
    {"conta", 26, 36, N, "01234567890"}, {"razao", 37, 66, A, "FRIGORIFICO SERRA AZUL LTDA"},
    {"banco", 67, 84, A, "409UNIBANCO"}, {"data", 85, 90, N, "261226"},   {"brancos", 91, 314, A, ""},
    {"numero", 315, 320, N, "1"},
};
// Credit to an account. The ten positions at 41-50 hold nine digits of the account and one of its
// check digit, and a second check character goes to 314: account 77123 with digit 1X gives
// 0000771231 and X. The name of the bank is cut at twenty characters, as in AGENCIA BANCO DO BRA.
const Leiaute k01 = L({kInicio,
                       {{"brancos1", 13, 29, A, ""}, {"cep_sufixo", 30, 32, A}, {"banco", 33, 36, N},
                        {"agencia", 37, 40, N}, {"conta", 41, 50, N}},
                       kMeio, kEndereco,
                       {{"brancos2", 177, 196, A, ""}, {"nome_banco", 197, 216, A}, {"zeros1", 217, 219, N, ""},
                        {"titulo", 220, 234, A}},
                       kFimTitulo,
                       {{"zero2", 261, 261, N, "0"}, {"branco3", 262, 262, A, ""}, {"controle", 263, 280, N},
                        {"pessoa", 281, 282, N}, {"documento", 283, 296, N}, {"brancos4", 297, 306, A, ""},
                        {"cep2", 307, 311, N}, {"branco5", 312, 312, A, ""}, {"digito_agencia", 313, 313, A},
                        {"digito_conta", 314, 314, A}},
                       kNumero});
// Here the account stands without its digit, 456712 at 41-50 with the 8 at 314, unlike k01, where
// the digit follows the account. finalidade_doc is a text field, so its zeros belong to the
// expected value, 00610.
const Leiaute k02 = L({kInicio,
                       {{"brancos1", 13, 32, A, ""}, {"banco", 33, 36, N}, {"agencia", 37, 40, N},
                        {"conta", 41, 50, N}},
                       kMeio,
                       {{"nome", 95, 124, A}, {"brancos2", 125, 219, A, ""}, {"titulo", 220, 234, A}},
                       kFimTitulo,
                       {{"zero2", 261, 261, N, "0"}, {"branco3", 262, 262, A, ""}, {"controle", 263, 280, N},
                        {"pessoa", 281, 282, N}, {"documento", 283, 296, N}, {"brancos4", 297, 306, A, ""},
                        {"finalidade_doc", 307, 311, A}, {"brancos5", 312, 313, A, ""}, {"digito_conta", 314, 314, A}},
                       kNumero});
// From 220 on the credit order departs from the other titles: the title's number at the bank as
// digits, the order number at 237-241 and the due date at 242-247. The item number takes 281-300,
// where k01, k02 and k04 have the kind of person and the document.
const Leiaute k03 = L({kInicio,
                       {{"brancos1", 13, 32, A, ""}, {"banco", 33, 36, N}, {"agencia", 37, 40, N},
                        {"conta", 41, 50, N}},
                       kMeio,
                       {{"nome", 95, 124, A}, {"brancos2", 125, 219, A, ""}, {"titulo_banco", 220, 234, N},
                        {"catorze", 235, 236, N, "14"}, {"ordem", 237, 241, N}, {"vencimento", 242, 247, N},
                        {"zeros_b", 248, 258, N, ""}, {"um", 259, 260, N, "01"}, {"brancos3", 261, 262, A, ""},
                        {"controle", 263, 280, N}, {"item", 281, 300, N}, {"brancos4", 301, 313, A, ""},
                        {"digito_conta", 314, 314, A}},
                       kNumero});
// Names a branch but no account, so the account part of the control number counts as zeros: 0409,
// 0123 and ten zeros make the 040901230000000000 used in Arquivo().
const Leiaute k04 = L({kInicio,
                       {{"brancos1", 13, 29, A, ""}, {"cep_sufixo", 30, 32, A}, {"banco", 33, 36, N},
                        {"agencia", 37, 40, N}, {"zeros1", 41, 50, N, ""}},
                       kMeio, kEndereco,
                       {{"brancos2", 177, 219, A, ""}, {"titulo", 220, 234, A}},
                       kFimTitulo,
                       {{"brancos3", 261, 262, A, ""}, {"controle", 263, 280, N}, {"pessoa", 281, 282, N},
                        {"documento", 283, 296, N}, {"brancos4", 297, 314, A, ""}},
                       kNumero});
// End of the tribute amounts in k05 and k06, with a 1 at 237. k07 has a 2 there and its blanks
// begin two positions earlier, so it spells these positions out.
const Leiaute kTributoFim = {
    {"brancos3", 176, 234, A, ""}, {"catorze", 235, 236, N, "14"}, {"um2", 237, 237, N, "1"},
};
// In tributes the item number is at 248-258, a stretch that the title records fill with zeros.
const Leiaute kTributoControle = {
    {"item", 248, 258, N},        {"um", 259, 260, N, "01"},    {"brancos5", 261, 262, A, ""},
    {"controle", 263, 280, N},    {"brancos6", 281, 314, A, ""},
};
// The share at 46-50 is counted in ten-thousandths of the gross revenue at 33-45: 50.00 of
// 100000.00 is expected as 5.
const Leiaute k05 = L({kInicio,
                       {{"brancos1", 13, 32, A, ""}, {"receita_bruta", 33, 45, N}, {"participacao", 46, 50, N}},
                       kMeioTributo,
                       {{"exercicio", 129, 136, N}, {"valor", 137, 149, N}, {"multa", 150, 162, N},
                        {"mora", 163, 175, N}},
                       kTributoFim, {{"brancos4", 238, 247, A, ""}}, kTributoControle, kNumero});
// The reference has seventeen digits and position 50 stays blank. In the control number that blank
// counts as a zero: 12345678901234567 becomes 123456789012345670 before the amount is added. The
// due date at 240-247 has the year first, 20261228, while exercicio in the same record has the day
// first, 30112026.
const Leiaute k06 = L({kInicio,
                       {{"brancos1", 13, 32, A, ""}, {"referencia", 33, 49, N}, {"branco2", 50, 50, A, ""}},
                       kMeioTributo,
                       {{"exercicio", 129, 136, N}, {"valor", 137, 149, N}, {"multa", 150, 162, N},
                        {"mora", 163, 175, N}},
                       kTributoFim, {{"brancos4", 238, 239, A, ""}, {"vencimento", 240, 247, N}}, kTributoControle,
                       kNumero});
// The period is month and year in six positions, 112026, so the amounts begin at 135, two
// positions earlier than in k05 and k06. They are the gross, deductions and additions in place of
// value, penalty and interest.
const Leiaute k07 = L({kInicio, {{"brancos1", 13, 50, A, ""}}, kMeioTributo,
                       {{"exercicio", 129, 134, N}, {"bruto", 135, 147, N}, {"deducoes", 148, 160, N},
                        {"acrescimos", 161, 173, N}, {"brancos3", 174, 234, A, ""}, {"catorze", 235, 236, N, "14"},
                        {"dois", 237, 237, N, "2"}, {"brancos4", 238, 247, A, ""}},
                       kTributoControle, kNumero});
// Shares no piece with the others, since even the item number and the payment date sit elsewhere,
// at 44-68 and 84-89. It has neither a payee's name nor a control number, so the row in Arquivo()
// gives little more than numbers and amounts.
const Leiaute k30 = {
    {"tipo", 1, 1, N, "1"},            {"conta1", 2, 12, N, "01234567890"}, {"conta2", 13, 23, N, "01234567890"},
    {"conta3", 24, 34, N, "01234567890"}, {"um", 35, 36, N, "01"},         {"brancos1", 37, 43, A, ""},
    {"seu_numero", 44, 68, N},         {"catorze", 69, 70, N, "14"},       {"um2", 71, 72, N, "01"},
    {"nosso_numero", 73, 83, N},       {"pagamento", 84, 89, N, "281226"}, {"documento", 90, 102, N},
    {"mora", 103, 115, N},             {"zeros", 116, 128, N, ""},         {"deducoes", 129, 141, N},
    {"liquido", 142, 154, N},          {"acrescimos", 155, 167, N},        {"brancos2", 168, 314, A, ""},
    {"numero", 315, 320, N},
};
// The bar code is spread over 125-168 in its own order: bank 3 digits, currency 1, check digit 1,
// factor 4, amount 10 and free field 25, together 44. Branch and account are at 281-300, yet the
// control number takes only the bank: 0341 and fourteen zeros.
const Leiaute k31 = L({kInicio,
                       {{"brancos1", 13, 32, A, ""}, {"banco", 33, 36, N}, {"brancos2", 37, 50, A, ""}},
                       kMeio,
                       {{"nome", 95, 124, A}, {"cb_banco", 125, 127, N}, {"cb_moeda", 128, 128, N, "9"},
                        {"cb_digito", 129, 129, N}, {"cb_fator", 130, 133, N}, {"cb_valor", 134, 143, N},
                        {"cb_campo_livre", 144, 168, A}, {"brancos3", 169, 196, A, ""}, {"nosso_numero", 197, 216, A},
                        {"brancos4", 217, 219, A, ""}, {"titulo", 220, 234, A}, {"catorze", 235, 236, N, "14"},
                        {"brancos5", 237, 241, A, ""}, {"vencimento", 242, 247, N}, {"zeros_b", 248, 258, N, ""},
                        {"um", 259, 260, N, "01"}, {"brancos6", 261, 262, A, ""}, {"controle", 263, 280, N},
                        {"agencia", 281, 285, N}, {"conta", 286, 300, N}, {"brancos7", 301, 314, A, ""}},
                       kNumero});
// quantidade counts the ten payments, registros those plus header and trailer. The total is the
// sum of the net amounts in cents, 4586287 for 45862.87, so a changed amount in the demo batch has
// to be carried over to this table and to the validator test.
const Leiaute kTrailer = {
    {"tipo", 1, 1, N, "9"},          {"quantidade", 2, 7, N, "10"},  {"total", 8, 20, N, "4586287"},
    {"registros", 21, 26, N, "12"},  {"brancos", 27, 314, A, ""},    {"numero", 315, 320, N, "12"},
};

// Expected records in file order, one for each of the items 1801 to 1810 between header and
// trailer. The comments beside the rows give the control number as (A + V) × T, where A is bank,
// branch and account in 4, 4 and 10 digits.
std::vector<Esperado> Arquivo() {
    // Used by the first credit alone. The credit order pays the same supplier, but k03 has no
    // documento field, so its row gives the name by itself.
    const Valores cerrado = {{"nome", "NUTRICAO ANIMAL CERRADO LTDA"}, {"documento", "04252011000110"}};
    // Common to k05 and k06. The k07 row repeats the taxpayer instead of taking this block,
    // because its table has no multa or mora.
    const Valores serraAzul = {{"contribuinte", "12457836000107"}, {"nome", "FRIGORIFICO SERRA AZUL LTDA"},
                               {"compensacao", "1"}, {"finalidade", "1"}, {"multa", ""}, {"mora", ""}};
    // The amounts expected are the net ones: 1520.40 less 5.00 of charges is 151540, and that is
    // also what enters the control number. Values at 263-280 have eighteen digits, so a changed
    // account, amount or clearing code means working the product out again.
    return {
        {&kHeader, {}},
        // Credit with 5.00 of charges: net 1515.40; the digit "1X" gives nine digits, "1", and "X" at 314.
        {&k01, cerrado + Valores{{"cep_sufixo", "100"}, {"banco", "409"}, {"agencia", "123"}, {"conta", "0000771231"},
                                 {"compensacao", "1"}, {"finalidade", "1"}, {"liquido", "151540"},
                                 {"seu_numero", "1801"}, {"endereco", "AV. DOS PIONEIROS, 1500"},
                                 {"cidade", "RONDONOPOLIS"}, {"uf", "MT"}, {"cep", "78740"},
                                 {"nome_banco", "AGENCIA UNIBANCO - U"}, {"titulo", "88120-1"},
                                 // (040901230000771231 + 151540) × 1
                                 {"controle", "040901230000922771"}, {"pessoa", "02"}, {"cep2", "78740"},
                                 {"digito_agencia", "4"}, {"digito_conta", "X"}, {"numero", "2"}}},
        // TED: purpose 1 gives 00610; (040901230000456712 + 389000) × 7.
        {&k02, {{"banco", "409"}, {"agencia", "123"}, {"conta", "456712"}, {"compensacao", "7"},
                {"finalidade", "1"}, {"liquido", "389000"}, {"seu_numero", "1802"},
                {"nome", "TRANSPORTES PANTANAL S.A."}, {"titulo", "CTE-93010"}, {"controle", "286308610005919984"},
                {"pessoa", "02"}, {"documento", "11222333000181"}, {"finalidade_doc", "00610"},
                {"digito_conta", "8"}, {"numero", "3"}}},
        // Credit order of Unibanco: 77445, the title's bank number; (040901230000088123 + 230000) × 5.
        {&k03, Valores{{"nome", "NUTRICAO ANIMAL CERRADO LTDA"}, {"banco", "409"}, {"agencia", "123"}, {"conta", "88123"}, {"compensacao", "5"},
                                 {"finalidade", "0"}, {"liquido", "230000"}, {"seu_numero", "1803"},
                                 {"titulo_banco", "987654"}, {"ordem", "77445"}, {"vencimento", "281226"},
                                 {"controle", "204506150001590615"}, {"item", "1803"}, {"digito_conta", "2"},
                                 {"numero", "4"}}},
        // Payment to a person: (040901230000000000 + 64000) × 3.
        {&k04, {{"cep_sufixo", "000"}, {"banco", "409"}, {"agencia", "123"}, {"compensacao", "3"},
                {"finalidade", "1"}, {"liquido", "64000"}, {"seu_numero", "1804"}, {"nome", "JOSE ANTONIO BRANDAO"},
                {"endereco", "SITIO SAO JOAO, S/N"}, {"cidade", "JACIARA"}, {"uf", "MT"}, {"cep", "78820"},
                {"titulo", "RECIBO 140"}, {"controle", "122703690000192000"}, {"pessoa", "01"},
                {"documento", "52998224725"}, {"numero", "5"}}},
        // Simplified regime: 50.00 of 100000.00 is a share of 5; the control number from the value alone.
        {&k05, serraAzul + Valores{{"receita_bruta", "10000000"}, {"participacao", "5"}, {"liquido", "5000"},
                                   {"tipo_contribuinte", "2"}, {"receita", "6106"}, {"exercicio", "30112026"},
                                   {"valor", "5000"}, {"item", "1805"}, {"controle", "5000"}, {"numero", "6"}}},
        // Tribute with its reference: kind 1 written as 2; (123456789012345670 + 187510) × 1.
        {&k06, serraAzul + Valores{{"referencia", "12345678901234567"}, {"liquido", "187510"},
                                   {"tipo_contribuinte", "2"}, {"receita", "0561"}, {"exercicio", "30112026"},
                                   {"valor", "187510"}, {"vencimento", "20261228"}, {"item", "1806"},
                                   {"controle", "123456789012533180"}, {"numero", "7"}}},
        // Tribute by document kind: gross, deductions and additions.
        {&k07, Valores{{"contribuinte", "12457836000107"}, {"nome", "FRIGORIFICO SERRA AZUL LTDA"},
                       {"compensacao", "1"}, {"finalidade", "1"}, {"liquido", "963000"}, {"tipo_contribuinte", "1"},
                       {"receita", "2100"}, {"exercicio", "112026"}, {"bruto", "963000"}, {"deducoes", ""},
                       {"acrescimos", ""}, {"item", "1807"}, {"controle", "963000"}, {"numero", "8"}}},
        // Slip of the bank: record type 1, the paying account three times.
        {&k30, {{"seu_numero", "1808"}, {"nosso_numero", "12345678901"}, {"documento", "81237"}, {"mora", ""},
                {"deducoes", ""}, {"liquido", "81237"}, {"acrescimos", ""}, {"numero", "9"}}},
        // Slip of Itaú: the bar code's pieces at 125-168; (034100000000000000 + 15000) × 1.
        {&k31, {{"banco", "341"}, {"compensacao", "1"}, {"finalidade", "1"}, {"liquido", "15000"},
                {"seu_numero", "1809"}, {"nome", "ENERGISA MATO GROSSO"}, {"cb_banco", "341"}, {"cb_digito", "2"},
                {"cb_fator", "9999"}, {"cb_valor", "15000"}, {"cb_campo_livre", "1570012345678901234567890"},
                {"nosso_numero", "157/00123456-7"}, {"titulo", "FAT 2026/12V"}, {"vencimento", "281226"},
                {"controle", "034100000000015000"}, {"agencia", "912"}, {"conta", "456712"}, {"numero", "10"}}},
        // Transfer to the feedlot's account at BB: the digit "5X".
        {&k01, {{"cep_sufixo", "000"}, {"banco", "1"}, {"agencia", "3345"}, {"conta", "0000981235"},
                {"compensacao", "1"}, {"finalidade", "1"}, {"liquido", "2500000"}, {"seu_numero", "1810"},
                {"nome", "CONFINAMENTO BOA VISTA AGROPEC"}, {"endereco", "ESTRADA BOA VISTA, S/N"},
                {"cidade", "CAMPO VERDE"}, {"uf", "MT"}, {"cep", "78840"}, {"nome_banco", "AGENCIA BANCO DO BRA"},
                {"titulo", ""}, {"controle", "000133450003481235"}, {"pessoa", "02"},
                {"documento", "45781293000120"}, {"cep2", "78840"}, {"digito_agencia", "X"}, {"digito_conta", "X"},
                {"numero", "11"}}},
        {&kTrailer, {}},
    };
}

} // namespace

// Reads the stored golden file without a database or a run of the generator, so a wrong field is
// reported against the tables even when the generator agrees with the file.
TEST(RemessaUnibancoLeiaute, TheGoldenFileFollowsTheRecordTables) {
    // The tables come with names because their first field is "tipo" in each of them and could not
    // tell one from another in a failure message.
    const std::pair<const Leiaute *, const char *> tabelas[] = {
        {&kHeader, "header"}, {&k01, "01"}, {&k02, "02"}, {&k03, "03"}, {&k04, "04"}, {&k05, "05"},
        {&k06, "06"},         {&k07, "07"}, {&k30, "30"}, {&k31, "31"}, {&kTrailer, "trailer"},
    };
    for (const auto &[l, nome] : tabelas) ConfereCobertura(*l, 320, nome);
    // The length passed is 320 for this bank. A fixture that cannot be opened gets here as empty
    // text, since LeBytes reports no error.
    ConfereArquivo(LeBytes(kFixture).toStdString(), Arquivo(), 320, true);
}

// (A + V) × T, the last 18 digits.
TEST(RemessaUnibancoLeiaute, ControlNumber) {
    // The first row is (100 + 50) × 5 = 750, filled with zeros to eighteen digits. In the fourth,
    // the sum 1000009999999999998 times 9 is 9000089999999999982, and the leading 9 is dropped.
    // The thirty-digit products do not fit in 64 bits, so an implementation with plain integers
    // would fail them.
    const struct {
        const char *a, *v, *t, *esperado;
    } casos[] = {
        {"100", "50", "5", "000000000000000750"},
        {"100", "50", "0", "000000000000000000"},
        {"", "5000", "3", "000000000000000000"},
        {"999999999999999999", "9999999999999", "9", "000089999999999982"},
        // A product of thirty digits keeps its last eighteen.
        {"99999999999999999999999999999", "0", "9", "999999999999999991"},
        {"12345678901234567890123456789", "1", "9", "111111011111111110"},
        {"12A", "50", "5", ""},
        {"100", "-50", "5", ""},
        {"100", "50", "", ""},
    };
    // The loop shares one test, so the three inputs are printed to tell which row failed, and
    // EXPECT lets the remaining rows run.
    for (const auto &c : casos)
        EXPECT_EQ(remessa::unibanco::NumeroControle(c.a, c.v, c.t), QString::fromLatin1(c.esperado))
            << c.a << " " << c.v << " " << c.t;
}

// net ÷ revenue × 10000, halves to the even neighbour; no revenue, no share.
TEST(RemessaUnibancoLeiaute, ShareOfTheRevenue) {
    // Both arguments are in cents: 50.00 of 100000.00 is 0.0005, or 5 ten-thousandths.
    EXPECT_EQ(remessa::unibanco::Participacao(5000, 10000000), 5);
    EXPECT_EQ(remessa::unibanco::Participacao(250, 10000000), 0);  // 0.25
    // This tie and the next belong together. Rounding halves up would give 3 here, and cutting the
    // fraction off would give 7 for 7.5; only rounding to the even neighbour gives both 2 and 8.
    EXPECT_EQ(remessa::unibanco::Participacao(5000, 20000000), 2); // 2.5 to 2
    EXPECT_EQ(remessa::unibanco::Participacao(15000, 20000000), 8); // 7.5 to 8
    // A revenue of zero must be caught before the division.
    EXPECT_EQ(remessa::unibanco::Participacao(5000, 0), 0);
}

class RemessaUnibanco : public RemessaBancosTeste {};

// The defaults of ConfereGolden fit this bank: the file PG261200.REM and the message ending in "
// gerado !". The batch must also end as sent, with E/PG261200.
TEST_F(RemessaUnibanco, DemoBatchWritesTheGoldenFile) {
    ConfereGolden(kUnibanco, &GeraPagamentoEletronicoUnibanco, kFixture);
}

// The batch's rejection rows of an earlier run are emptied first; the other
// batches' rows stay.
TEST_F(RemessaUnibanco, EmptiesOnlyTheBatchsEarlierRejections) {
    // One old row for this batch, 12, and one for batch 5. Both have to be there: with the first
    // alone, a run that emptied the whole table would pass as well.
    testdb::Exec("INSERT INTO vorna_fin.log_remessa_pagfor (id_execucao_remessa, sequencial_pagamento, "
                 "sequencial_titulo_pagar, codigo_fornecedor, observacao) VALUES "
                 "(NULL, 12, 1801, 501, 'antiga do lote'), (NULL, 5, 1101, 501, 'de outro lote')");
    // The run has to end normally; an aborted one could leave rejection rows of its own in the log
    // and blur the comparison.
    ASSERT_TRUE(Gera(kUnibanco, &GeraPagamentoEletronicoUnibanco));
    // The comparison is with the whole log, so it shows at once that batch 12's old row is gone,
    // that batch 5's is kept and that a good run adds none. The keys are strings because Log()
    // casts them to text.
    EXPECT_EQ(Log(), (QList<QVariantList>{{"de outro lote", "1101", "501"}}));
}

// The simplified-regime tribute no longer depends on the items before it:
// written first, it has the control number it has after a credit.
TEST_F(RemessaUnibanco, SimplifiedTributeControlNumberIndependentOfOrder) {
    // Turns the first item of the batch, a credit until now, into a simplified-regime tribute. No
    // credit comes before it in the file any more, while item 1805, the batch's own tribute of
    // this kind, still follows other payments. Comparing the two shows whether anything is carried
    // over from earlier records.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '05', "
                 "valor_receita_bruta_acumulada = 100000.00, id_contribuinte = '12.457.836/0001-07', "
                 "nome_contribuinte = 'Frigorífico Serra Azul Ltda', codigo_receita_tributo = '6106', "
                 "exercicio = '30112026' WHERE id_titulo_pagar_modalidade = 1801");
    ASSERT_TRUE(Gera(kUnibanco, &GeraPagamentoEletronicoUnibanco)) << dialogos.Texts().join("\n").toStdString();
    const std::vector<std::string> linhas = Registros(LeBytes(pasta.path() + "/PG261200.REM").toStdString());
    // ASSERT and not EXPECT, because the lines below index into the list. The count stays at 12,
    // since the item changes its record and not its presence.
    ASSERT_EQ(linhas.size(), 12u);
    // 1515.40 × 1: no credit's account in it.
    EXPECT_EQ(linhas[1].substr(262, 18), "000000000000151540");
    // Index 5 is the sixth record, item 1805. substr counts from 0, so offset 262 is position 263
    // of the table, the start of the control number; likewise offset 45 further down is position
    // 46, the share.
    EXPECT_EQ(linhas[5].substr(262, 18), "000000000000005000");
    // 1515.40 of 100000.00: 151.54 ten-thousandths, 152.
    EXPECT_EQ(linhas[1].substr(45, 5), "00152");
}

// An item of a modality without a record: no file under the batch's name,
// the batch unsent.
TEST_F(RemessaUnibanco, ModalityWithoutRecordSendsNothing) {
    // Item 1804 is in the middle of the batch, so records before it may already have been produced
    // when the problem is met. The file must not remain all the same.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '41' "
                 "WHERE id_titulo_pagar_modalidade = 1804");
    // Gera returns false when the generator leaves through EAbort; another exception would pass
    // through and fail the test by itself.
    EXPECT_FALSE(Gera(kUnibanco, &GeraPagamentoEletronicoUnibanco));
    // ASSERT guards the index in the next line. ConfereRejeicao does not serve here, because it
    // expects the message "Envio do arquivo cancelado !" and this case ends with a different one.
    ASSERT_EQ(dialogos.Texts().size(), 1);
    // Only the beginning is compared, up to the first item listed, so the rest of the message may
    // change without breaking the test.
    EXPECT_TRUE(dialogos.Texts()[0].startsWith("Os itens abaixo não foram gravados no arquivo:\rD1804"))
        << dialogos.Texts()[0].toStdString();
    // Arquivos() lists hidden files too, so a leftover working file in the folder would be noticed
    // as well.
    EXPECT_TRUE(Arquivos().isEmpty());
    // Still A, without a file name after it, which leaves the batch ready to be sent again once
    // the item is corrected.
    EXPECT_EQ(Situacao(kUnibanco), "A");
}

using RemessaUnibancoRejeicao = RemessaBancoRejeicao;

// Each case starts from a database that SetUp has reset and filled again, so the changes do not
// add up from case to case.
TEST_P(RemessaUnibancoRejeicao, LogsReportsAndCancels) {
    ConfereRejeicao(kUnibanco, &GeraPagamentoEletronicoUnibanco, GetParam());
}

// Several messages for one title show that the checks go on after the first finding: a slip
// lacking bank, digit and factor gets three rows, and their order matters because the log is
// compared in order of insertion. Modalidade() changes the payment row of an item; the cases that
// touch the title itself use a written UPDATE. Names must stay different after NomeDoCaso has
// replaced spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaUnibancoRejeicao,
    ::testing::Values(
        CasoBanco{"TED to another bank through clearing 3",
                  {Modalidade(1802, "codigo_banco_fornecedor = '341', codigo_compensacao = '3'")},
                  {{"Para esta modalidade DOC/TED o banco do favorecido deve ser 409-Unibanco!", "1802", "502"},
                   {"Para esta modalidade DOC/TED deve ser informado no campo \"Câmaras de Compensação\" a opção DOC "
                    "ou TED!",
                    "1802", "502"}}},
        CasoBanco{"payment to a person at another bank",
                  {Modalidade(1804, "codigo_banco_fornecedor = '237'")},
                  {{"Para esta modalidade Pagamento a pessoa o banco do favorecido deve ser 409-Unibanco!", "1804",
                    "503"}}},
        CasoBanco{"credit order without its number",
                  {"UPDATE vorna_fin.titulo_pagar SET numero_titulo_banco = '.' WHERE sequencial_titulo_pagar = 1803"},
                  {{"É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!",
                    "1803", "501"}}},
        CasoBanco{"slip of the bank without its number",
                  {Modalidade(1808, "nosso_numero = NULL")},
                  {{"É necessário informar o \"Nosso Número\" na modalidade de pagamento!", "1808", "504"}}},
        CasoBanco{"slip of the bank without its free field",
                  {Modalidade(1808, "campo_livre = ''")},
                  {{"É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!", "1808",
                    "504"}}},
        CasoBanco{"slip of the bank without registration",
                  {Modalidade(1808, "campo_livre = '5123456789012345678901234'")},
                  {{"Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem "
                    "registro!",
                    "1808", "504"}}},
        CasoBanco{"slip of another bank without its bank, digit and factor",
                  {Modalidade(1809, "codigo_banco_fornecedor = NULL, digito_codigo_barra = NULL, fator_vencimento = NULL")},
                  {{"É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!", "1809", "504"},
                   {"É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!", "1809",
                    "504"},
                   {"É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!", "1809", "504"}}},
        CasoBanco{"slip of another bank without free field and value",
                  {Modalidade(1809, "campo_livre = NULL, valor_documento = NULL")},
                  {{"É necessário informar o \"Campo Livre\" na modalidade de pagamento!", "1809", "504"},
                   {"É necessário informar o \"Valor Documento\" na modalidade de pagamento!", "1809", "504"}}},
        CasoBanco{"account that is not a number",
                  {Modalidade(1801, "conta_corrente_fornecedor = '77-123'")},
                  {{"O campo CONTA_CORRENTE (77-123) precisa ser numérico para o número de controle do arquivo do "
                    "Unibanco!",
                    "1801", "501"}}},
        CasoBanco{"clearing code that is not a number",
                  {Modalidade(1806, "codigo_compensacao = 'X'")},
                  {{"O campo CODIGO_COMPENSACAO (X) precisa ser numérico para o número de controle do arquivo do "
                    "Unibanco!",
                    "1806", "505"}}},
        CasoBanco{"settled title",
                  {"UPDATE vorna_fin.titulo_pagar SET data_baixa = DATE '2026-12-20' WHERE sequencial_titulo_pagar = 1807"},
                  {{"Título já está liquidado!", "1807", "505"}}},
        CasoBanco{"payee CNPJ with letters",
                  {Modalidade(1802, "cnpj_cpf_favorecido = '12.ABC.345/01DE-35'")},
                  {{"O CNPJ 12.ABC.345/01DE-35 do favorecido Transportes Pantanal S.A. tem letras e não cabe nos "
                    "campos numéricos do arquivo deste banco!",
                    "1802", "502"}}}),
    NomeDoCaso);

// Bank 409: length, header, trailer and its number, the counters, the totals.
TEST(RemessaUnibancoValidador, FindingsOnCorruptedCopies) {
    // The same sum as the trailer's 4586287, here in currency units instead of cents.
    remessa::DadosValidacao dados = DadosDoBanco(409, "CNAB 320", 45862.87);
    // The two control records are the file header and the trailer; this layout has no lotes.
    dados.qtdeRegistrosControle = 2;
    // For this bank the value here is 10, the payments between header and trailer, and
    // qtdeDetalhes is 12, the whole file. In the Santander test the two are the other way round,
    // 32 for the file and 14 for the details, so the numbers cannot be copied from one bank to
    // another.
    dados.qtdeRegistrosArquivo = 10;
    dados.qtdeDetalhes = 12;
    ConfereAchados(LeBytes(kFixture), dados, {
        ComoGravada(),
        LinhaUmCurta(100),
        {"header numbered 2",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l[0].replace(314, 6, "000002"); },
         {"Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"}},
        {"trailer dropped",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeLast(); },
         {"Problemas com o registro Trailler(linha 11)! Tente gerá-lo novamente!"}},
        {"a record missing",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeAt(4); },
         {"Faltando linhas no arquivo, tente gerá-lo novamente!"}},
        {"counters apart",
         [](QList<QByteArray> &, remessa::DadosValidacao &d) { d.qtdeDetalhes = 11; },
         {"A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!"}},
        TotalDifere(45862.86),
    });
}

// The Santander CNAB 240 file of the demo batch (41_remessa_bancos.sql,
// batch 8, clock 26/12/2026 09:30:15): the golden file read back field by
// field against the bank's record tables, written here from the layout; the
// bank's own rejections; the validator's findings.
#include "CopiaCorrompida.h"
#include "Impressao.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Santander.h"

using namespace teste;
using namespace leiaute;

namespace {

// Checks the Santander remittance from two sides that meet in one golden file. The record tables
// and Arquivo() state what the records must hold, and the layout test reads the golden file
// against them without running the generator. The golden test then runs the generator on the demo
// batch and compares bytes. After the golden file is regenerated, the tables are what shows
// whether its contents are right. The rejection cases spoil the demo batch with SQL before the
// run, and the validator test works on altered copies of the golden file.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/cnab240_santander.TXT");

// ---- Record tables ------------------------------------------------------------

// Positions 18-102 of both headers: agreement 033 + 2271 + identification 12345678.
const Leiaute kEmpresa = {
    {"tipo_inscricao", 18, 18, N, "2"}, {"cnpj", 19, 32, N, "12457836000107"},
    {"convenio", 33, 52, N, "332271000012345678"}, {"agencia", 53, 57, N, "2271"}, {"dv_agencia", 58, 58, N, "1"},
    {"conta", 59, 70, N, "13001234"}, {"dv_conta", 71, 71, N, "5"}, {"branco", 72, 72, A, ""},
    {"empresa", 73, 102, A, "FRIGORIFICO SERRA AZUL LTDA"},
};
// Junta takes two tables at a time, hence the nesting: positions 1-17, then kEmpresa, then
// 103-240. kEmpresa has to stand above both headers, because these constants are initialised in
// the order of their definitions. Date and hour come from the fixed clock: 26/12/2026 09:30:15
// gives 26122026 and 093015.
const Leiaute kHeaderArquivo = Junta(
    Junta({{"banco", 1, 3, N, "033"}, {"lote", 4, 7, N, "0000"}, {"registro", 8, 8, N, "0"},
           {"brancos1", 9, 17, A, ""}},
          kEmpresa),
    {{"nome_banco", 103, 132, A, "Banco Santander"}, {"brancos2", 133, 142, A, ""}, {"remessa", 143, 143, N, "1"},
     {"data", 144, 151, N, "26122026"}, {"hora", 152, 157, N, "093015"}, {"numero", 158, 163, N, "108"},
     {"versao", 164, 166, N, "060"}, {"densidade", 167, 171, N, ""}, {"brancos3", 172, 240, A, ""}});
// Fields listed without a value (lote, servico, forma, versao) change from one lote to the next,
// and the lote lambda in Arquivo() supplies them. The postal code is split, 78700 at 213-217 and
// 005 at 218-220.
const Leiaute kHeaderLote = Junta(
    Junta({{"banco", 1, 3, N, "033"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "1"}, {"operacao", 9, 9, A, "C"},
           {"servico", 10, 11, N}, {"forma", 12, 13, N}, {"versao", 14, 16, N}, {"branco", 17, 17, A, ""}},
          kEmpresa),
    {{"brancos1", 103, 142, A, ""}, {"endereco", 143, 172, A, "RODOVIA BR-163, KM 12"},
     {"numero", 173, 177, N, "00000"}, {"complemento", 178, 192, A, ""}, {"cidade", 193, 212, A, "RONDONOPOLIS"},
     {"cep", 213, 217, N, "78700"}, {"sufixo_cep", 218, 220, N, "005"}, {"uf", 221, 222, A, "MT"},
     {"brancos2", 223, 240, A, ""}});
// Puts the common positions 1-14 in front of a segment's own table, so resto has to begin at 15.
// The segment letter is fixed here, while lote and sequencial stay open for det to fill.
Leiaute Segmento(const char *s, const Leiaute &resto) {
    return Junta({{"banco", 1, 3, N, "033"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "3"}, {"sequencial", 9, 13, N},
                  {"segmento", 14, 14, A, s}},
                 resto);
}
// The name has thirty positions, so "Confinamento Boa Vista Agropecuária S.A." is expected as
// CONFINAMENTO BOA VISTA AGROPEC. The payment date, 28/12/2026, differs from the clock's
// 26/12/2026, so a file carrying the day of the run here would not match.
const Leiaute kA = Segmento("A", {
    {"movimento", 15, 17, N, "000"}, {"camara", 18, 20, N},          {"banco_favorecido", 21, 23, N},
    {"agencia", 24, 28, N},          {"branco1", 29, 29, A, ""},     {"conta", 30, 41, N},
    {"dv_conta1", 42, 42, A},        {"dv_conta2", 43, 43, A},       {"favorecido", 44, 73, A},
    {"seu_numero", 74, 93, A},       {"data", 94, 101, N, "28122026"}, {"moeda", 102, 104, A, "BRL"},
    {"qtde_moeda", 105, 119, N, ""}, {"valor", 120, 134, N},         {"nosso_numero", 135, 154, N, ""},
    {"data_real", 155, 162, N, ""},  {"valor_real", 163, 177, N},    {"informacao", 178, 217, A, ""},
    {"brancos", 218, 229, A, ""},    {"aviso", 230, 230, N, "0"},    {"ocorrencias", 231, 240, A, ""},
});
// Follows segment A with the payee's address and segment N with that of the tribute rows, which is
// why the address fields are left open. The street number stays inside the address text, as in
// "AV. DOS PIONEIROS, 1500". The hour is written without seconds, 0930.
const Leiaute kB = Segmento("B", {
    {"brancos1", 15, 17, A, ""},     {"tipo_inscricao", 18, 18, N},  {"inscricao", 19, 32, N},
    {"endereco", 33, 62, A},         {"numero", 63, 67, A, ""},      {"complemento", 68, 82, A, ""},
    {"bairro", 83, 97, A},           {"cidade", 98, 117, A},         {"cep", 118, 125, N},
    {"uf", 126, 127, A},             {"vencimento", 128, 135, N, "28122026"}, {"valor", 136, 150, N},
    {"abatimento", 151, 165, N, ""}, {"desconto", 166, 180, N, ""},  {"mora", 181, 195, N, ""},
    {"multa", 196, 210, N, ""},      {"hora", 211, 214, N, "0930"},  {"brancos2", 215, 225, A, ""},
    {"codigo", 226, 229, N, "0183"}, {"zero", 230, 230, N, "0"},     {"brancos3", 231, 240, A, ""},
});
// The batch has a single credit order, so its amount (64000 for 640.00) and its number 1403 stand
// in the table itself. A second order would need them moved to its row in Arquivo(). The agreement
// identification appears in two widths, twenty positions at 156-175 and nine at 176-184.
const Leiaute kI = Segmento("I", {
    {"movimento", 15, 17, N, "000"}, {"brancos1", 18, 32, A, ""},
    {"empresa", 33, 72, A, "FRIGORIFICO SERRA AZUL LTDA"}, {"texto", 73, 112, A, "OCT identificada"},
    {"valor", 113, 127, N, "64000"}, {"data", 128, 135, N, "28122026"}, {"seu_numero", 136, 155, A, "1403"},
    {"identificacao", 156, 175, N, "12345678"}, {"convenio", 176, 184, N, "012345678"},
    {"brancos2", 185, 240, A, ""},
});
// The bar code carries the amount: after 341, 9, 1 and 1674 come the ten digits 0000081237, the
// same 812.37 expected in valor_titulo, valor_pago and valor_liquido. Changing the demo slip means
// changing them together.
const Leiaute kJ = Segmento("J", {
    {"movimento", 15, 17, N, "000"}, {"codigo_barras", 18, 61, N, "34191167400000812371570012345678901234567890"},
    {"favorecido", 62, 91, A, "Energisa Mato Grosso"}, {"vencimento", 92, 99, N, "28122026"},
    {"valor_titulo", 100, 114, N, "81237"}, {"descontos", 115, 129, N, ""}, {"acrescimos", 130, 144, N, ""},
    {"data_pagamento", 145, 152, N, "28122026"}, {"valor_pago", 153, 167, N, "81237"},
    {"valor_liquido", 168, 182, N, "81237"}, {"seu_numero", 183, 202, A, "1404"},
    {"identificacao", 203, 222, N, "12345678"}, {"brancos", 223, 240, A, ""},
});
// Has the letter J like kJ but another layout from position 15 on; the 52 at 18-19 tells the two
// apart. The payee's name is expected in capitals here, whereas kJ has it as typed.
const Leiaute kJ52 = Segmento("J", {
    {"branco", 15, 15, A, ""}, {"movimento", 16, 17, N, "00"}, {"identificador", 18, 19, N, "52"},
    {"tipo_pagador", 20, 20, N, "2"}, {"pagador", 21, 35, N, ""}, {"nome_pagador", 36, 75, A, ""},
    {"tipo_favorecido", 76, 76, N, "2"}, {"favorecido", 77, 91, N, "3467321000199"},
    {"nome_favorecido", 92, 131, A, "ENERGISA MATO GROSSO"}, {"tipo_sacador", 132, 132, N, "2"},
    {"sacador", 133, 147, N, ""}, {"nome_sacador", 148, 187, A, ""}, {"brancos", 188, 240, A, ""},
});
// Digits 5 to 15 of the bar code, 00000048690, are the 486.90 expected at 108-122.
const Leiaute kO = Segmento("O", {
    {"movimento", 15, 17, N, "000"}, {"codigo_barras", 18, 61, N, "83600000004869000481009012345678901234567890"},
    {"contribuinte", 62, 91, A, "Energisa Mato Grosso"}, {"vencimento", 92, 99, N, "28122026"},
    {"data_pagamento", 100, 107, N, "28122026"}, {"valor", 108, 122, N, "48690"}, {"seu_numero", 123, 142, A, "1407"},
    {"identificacao", 143, 162, N, "12345678"}, {"brancos", 163, 240, A, ""},
});
// The taxpayer's name as typed (Windows-1252).
const char *const kContribuinte = "Frigor\xED" "fico Serra Azul";
// Positions 15-132, shared by the tribute layouts. In kContribuinte above, \xED and "fico" are
// separate literals because a hex escape would otherwise take the f as one more digit.
const Leiaute kNComum = {
    {"movimento", 15, 17, N, "000"}, {"seu_numero", 18, 37, A}, {"identificacao", 38, 57, N, "12345678"},
    {"contribuinte", 58, 87, A, kContribuinte}, {"data_pagamento", 88, 95, N, "28122026"}, {"valor", 96, 110, N},
    {"receita", 111, 116, A}, {"tipo_contribuinte", 117, 118, N}, {"contribuinte_id", 119, 132, N, "12457836000107"},
};
// Builds a whole N record: Segmento gives 1-14, kNComum 15-132 and the closing blanks 231-240, so
// parte has to fill exactly 133-230.
Leiaute Tributo(const Leiaute &parte) {
    return Segmento("N", Junta(Junta(kNComum, parte), {{"brancos9", 231, 240, A, ""}}));
}
// The 16 at 133-134 repeats the forma of the header of lote 5, as the 26 of kNVeiculo does for
// lote 6. With no penalty or interest, principal equals the 187510 paid.
const Leiaute kNDarf = Tributo({
    {"identificador", 133, 134, N, "16"}, {"periodo", 135, 142, N, "28122026"}, {"referencia", 143, 159, N, ""},
    {"principal", 160, 174, N, "187510"}, {"multa", 175, 189, N, ""}, {"juros", 190, 204, N, ""},
    {"vencimento", 205, 212, N, "28122026"}, {"brancos", 213, 230, A, ""},
});
// The RENAVAM is expected twice: the nine positions at 139-147 hold its first nine digits,
// 123456789, and the twelve at 164-175 the full 1234567890.
const Leiaute kNVeiculo = Tributo({
    {"identificador", 133, 134, N, "26"}, {"exercicio", 135, 138, N, "2026"}, {"renavam", 139, 147, N, "123456789"},
    {"uf", 148, 149, A, "MT"}, {"municipio", 150, 154, N, "9077"}, {"placa", 155, 161, A, "QBX1C23"},
    {"opcao", 162, 162, N, "5"}, {"licenciamento", 163, 163, N, "1"}, {"novo_renavam", 164, 175, N, "1234567890"},
    {"brancos", 176, 230, A, ""},
});
// registros counts the lote's own header and trailer along with its segments: two segments give 4,
// one gives 3.
const Leiaute kTrailerLote = {
    {"banco", 1, 3, N, "033"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "5"}, {"brancos1", 9, 17, A, ""},
    {"registros", 18, 23, N}, {"valor", 24, 41, N}, {"zeros", 42, 65, N, ""}, {"brancos2", 66, 240, A, ""},
};
// Six lotes of 4 records and two of 3 make 30; the file's header and trailer bring the count to
// 32. A payment added to the demo batch changes these totals too.
const Leiaute kTrailerArquivo = {
    {"banco", 1, 3, N, "033"}, {"lote", 4, 7, N, "9999"}, {"registro", 8, 8, N, "9"}, {"brancos1", 9, 17, A, ""},
    {"lotes", 18, 23, N, "8"}, {"registros", 24, 29, N, "32"}, {"brancos2", 30, 240, A, ""},
};

// Lists the expected records in file order, each as a table plus the values that the table leaves
// open. The lambdas write the lote number into headers, segments and trailers, so a moved lote
// must be renumbered in all its rows.
std::vector<Esperado> Arquivo() {
    // The version goes with the kind of lote: 031 for transfers with segments A and B, 010 for
    // bills and tributes, 030 for slips and credit orders.
    auto lote = [](int n, const char *servico, const char *forma, const char *versao) {
        return Esperado{&kHeaderLote,
                        {{"lote", std::to_string(n)}, {"servico", servico}, {"forma", forma}, {"versao", versao}}};
    };
    // The sequence restarts at 1 in each lote. The row takes the address of l, so pass one of the
    // tables above and not a temporary such as the result of Segmento().
    auto det = [](const Leiaute &l, int lote, int seq, Valores v) {
        return Esperado{&l, v + Valores{{"lote", std::to_string(lote)}, {"sequencial", std::to_string(seq)}}};
    };
    // The lote total follows the gross amount of segment A: lote 2 closes with 389000, not with
    // the net 387750 of its segment B.
    auto fim = [](int lote, const char *registros, const char *valor) {
        return Esperado{&kTrailerLote, {{"lote", std::to_string(lote)}, {"registros", registros}, {"valor", valor}}};
    };
    // Address block of the B record in both tribute lotes; each row adds its own amount with +.
    const Valores receita = {{"tipo_inscricao", "2"}, {"inscricao", "00394460005887"},
                             {"endereco", "ESPLANADA DOS MINISTERIOS, BL"}, {"bairro", "ZONA CIVICO-ADM"},
                             {"cidade", "BRASILIA"}, {"cep", "70048900"}, {"uf", "DF"}};
    return {
        {&kHeaderArquivo, {}},
        lote(1, "20", "01", "031"),
        det(kA, 1, 1, {{"camara", "000"}, {"banco_favorecido", "33"}, {"agencia", "2271"}, {"conta", "13009876"},
                       {"dv_conta1", "4"}, {"dv_conta2", ""}, {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"},
                       {"seu_numero", "1401"}, {"valor", "152040"}, {"valor_real", "152040"}}),
        det(kB, 1, 2, {{"tipo_inscricao", "2"}, {"inscricao", "04252011000110"},
                       {"endereco", "AV. DOS PIONEIROS, 1500"}, {"bairro", "VILA AURORA"}, {"cidade", "RONDONOPOLIS"},
                       {"cep", "78740100"}, {"uf", "MT"}, {"valor", "152040"}}),
        fim(1, "4", "152040"),
        // 2: TED with 12.50 of expenses: A pays the gross value, B shows the net 3877.50.
        lote(2, "20", "03", "031"),
        det(kA, 2, 1, {{"camara", "018"}, {"banco_favorecido", "341"}, {"agencia", "912"}, {"conta", "456712"},
                       {"dv_conta1", "8"}, {"dv_conta2", ""}, {"favorecido", "TRANSPORTES PANTANAL S.A."},
                       {"seu_numero", "1402"}, {"valor", "389000"}, {"valor_real", "389000"}}),
        det(kB, 2, 2, {{"tipo_inscricao", "2"}, {"inscricao", "11222333000181"},
                       {"endereco", "RUA FERNANDO CORREA, 320"}, {"bairro", "CENTRO"}, {"cidade", "CUIABA"},
                       {"cep", "78005100"}, {"uf", "MT"}, {"valor", "387750"}}),
        fim(2, "4", "389000"),
        // 3: the transfer, service type 98; a two-character account digit.
        lote(3, "98", "03", "031"),
        det(kA, 3, 1, {{"camara", "018"}, {"banco_favorecido", "1"}, {"agencia", "3345"}, {"conta", "98123"},
                       {"dv_conta1", "5"}, {"dv_conta2", "X"}, {"favorecido", "CONFINAMENTO BOA VISTA AGROPEC"},
                       {"seu_numero", "1410"}, {"valor", "2500000"}, {"valor_real", "2500000"}}),
        det(kB, 3, 2, {{"tipo_inscricao", "2"}, {"inscricao", "45781293000120"}, {"endereco", "ESTRADA BOA VISTA, S/N"},
                       {"bairro", "ZONA RURAL"}, {"cidade", "CAMPO VERDE"}, {"cep", "78840000"}, {"uf", "MT"},
                       {"valor", "2500000"}}),
        fim(3, "4", "2500000"),
        lote(4, "22", "11", "010"),
        det(kO, 4, 1, {}),
        fim(4, "3", "48690"),
        // 5: DARF: N and the taxpayer's B.
        lote(5, "22", "16", "010"),
        det(kNDarf, 5, 1, {{"seu_numero", "1405"}, {"valor", "187510"}, {"receita", "0561"}, {"tipo_contribuinte", "1"}}),
        det(kB, 5, 2, receita + Valores{{"valor", "187510"}}),
        fim(5, "4", "187510"),
        // 6: vehicle licence: "1" before the new RENAVAM, the plate with its letters.
        lote(6, "22", "26", "010"),
        det(kNVeiculo, 6, 1, {{"seu_numero", "1406"}, {"valor", "18050"}, {"receita", "3"}, {"tipo_contribuinte", "2"}}),
        det(kB, 6, 2, receita + Valores{{"valor", "18050"}}),
        fim(6, "4", "18050"),
        // 7: slip by its bar code as read; J-52 under the settings' bank code.
        lote(7, "20", "31", "030"),
        det(kJ, 7, 1, {}),
        det(kJ52, 7, 2, {}),
        fim(7, "4", "81237"),
        // 8: credit order (35): one segment I.
        lote(8, "20", "35", "030"),
        det(kI, 8, 1, {}),
        fim(8, "3", "64000"),
        {&kTrailerArquivo, {}},
    };
}

} // namespace

// Works on the stored golden file alone, with no database and no generator, so it still judges the
// contents when the golden file has just been rewritten.
TEST(RemessaSantanderLeiaute, TheGoldenFileFollowsTheRecordTables) {
    for (const Leiaute *l : {&kHeaderArquivo, &kHeaderLote, &kA, &kB, &kI, &kJ, &kJ52, &kO, &kNDarf, &kNVeiculo,
                             &kTrailerLote, &kTrailerArquivo})
        ConfereCobertura(*l, 240, l->at(0).nome);
    // LeBytes returns an empty array when the file cannot be opened, so a wrong fixtures path
    // arrives here as empty text, without an error of its own.
    ConfereArquivo(LeBytes(kFixture).toStdString(), Arquivo(), 240, false);
}

class RemessaSantander : public RemessaBancosTeste {};

// The name and the end of the message are passed because the defaults of ConfereGolden do not fit:
// they are PG261200.REM and " gerado !", with a space before the mark.
TEST_F(RemessaSantander, DemoBatchWritesTheGoldenFile) {
    ConfereGolden(kSantander, &GeraPagamentoEletronicoSantander, kFixture, "PG261200.TXT", " gerado!");
}

// ---- Rejections -----------------------------------------------------------------

using RemessaSantanderRejeicao = RemessaBancoRejeicao;

// SetUp resets the database and reloads the demo rows for each case, so one case's UPDATE does not
// reach the next.
TEST_P(RemessaSantanderRejeicao, LogsReportsAndCancels) {
    ConfereRejeicao(kSantander, &GeraPagamentoEletronicoSantander, GetParam());
}

// Rows are compared with the log in the order of insertion, the keys as text. Case names must stay
// distinct once NomeDoCaso has turned spaces and punctuation into underscores. The slip case
// alters just the fifth digit of 1404's bar code, from 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaSantanderRejeicao,
    ::testing::Values(
        CasoBanco{"title without modality",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = NULL "
                   "WHERE id_titulo_pagar_modalidade = 1401"},
                  {{"Modalidade/Lançamento de pagamento inválida ou não preenchida!", "1401", "501"},
                   {"Modalidade de pagamento inválida ou não preenchida!", "1401", "501"}}},
        CasoBanco{"title without service type",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET finalidade_doc = NULL "
                   "WHERE id_titulo_pagar_modalidade = 1402"},
                  {{"\"Tipo de Serviço\" inválido ou não preenchido!", "1402", "502"}}},
        CasoBanco{"bill of modality 13 without typeable line",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '13' "
                   "WHERE id_titulo_pagar_modalidade = 1407"},
                  {{"\"Pagamento\" obriga que seja informado a linha digitável do boleto!", "1407", "504"},
                   {"Modalidade de pagamento 13 não é enviada no arquivo deste banco!", "1407", "504"}}},
        CasoBanco{"slip whose bar code fails its check digit",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET codigo_barra_boleto = "
                   "'34193167400000812371570012345678901234567890' WHERE id_titulo_pagar_modalidade = 1404"},
                  {{"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!", "1404",
                    "504"}}},
        // An item of a modality without segments would get no record (and no lote header).
        CasoBanco{"modality the bank does not take",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '41' "
                   "WHERE id_titulo_pagar_modalidade = 1402"},
                  {{"Modalidade de pagamento 41 não é enviada no arquivo deste banco!", "1402", "502"}}}),
    NomeDoCaso);

// Length and total are the checks of bank 33.
TEST(RemessaSantanderValidador, FindingsOnCorruptedCopies) {
    const QByteArray golden = LeBytes(kFixture);
    // The total is the sum of the gross amounts, with the TED at 3890.00 and not at its net
    // 3877.50.
    remessa::DadosValidacao dados = DadosDoBanco(33, "CNAB 240", 34405.27);
    dados.qtdeRegistrosArquivo = 32;
    // Eight lote headers, eight lote trailers and the file's own pair make 18; with the 14
    // segments they give the 32 records.
    dados.qtdeRegistrosControle = 18;
    dados.qtdeDetalhes = 14;
    ConfereAchados(golden, dados, {
        ComoGravada(),
        LinhaUmCurta(20),
        {"headers, trailer and counts are not its checks",
         [](QList<QByteArray> &l, remessa::DadosValidacao &d) {
             // Index 0 is the file header, so index 1 is the header of lote 1. Even with the file
             // trailer gone as well and 3 details declared for 14, no finding is expected.
             l.removeAt(1);
             l.removeLast();
             d.qtdeDetalhes = 3;
         },
         {}},
        TotalDifere(34405.26),
    });
}

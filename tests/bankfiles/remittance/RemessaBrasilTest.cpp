// The Banco do Brasil CNAB 240 file of the demo batch (41_remessa_bancos.sql,
// batch 6, clock 26/12/2026 09:30:15): the golden file read back field by
// field against the bank's record tables, written here from the layout; the
// bank's own rejections; the validator's findings.
#include "CopiaCorrompida.h"
#include "Impressao.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/Cnab240Brasil.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Brasil.h"
#include "bankfiles/remittance/ValidaArquivoRemessa.h"


using namespace teste;
using namespace leiaute;
using remessa::CamposMapa;

namespace {

// Holds one bank's remittance file against expectations typed in by hand. The tables give the
// fields their positions, kind and fixed values; Arquivo() strings them into the records of the
// demo batch and adds the values that vary. The first test reads the stored file against that list
// without running the generator. The database tests run the generator and compare its output with
// the same stored file, or spoil the demo data and expect a refusal. The last test gives damaged
// copies of that file to the validator. A change of layout therefore touches both the tables and
// the stored file.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/cnab240_brasil.REM");

// ---- Record tables ------------------------------------------------------------

// Positions 18-102 of both headers: the feedlot (company 7) and its account 3345-X / 98123-5X.
const Leiaute kEmpresa = {
    {"tipo_inscricao", 18, 18, N, "2"}, {"cnpj", 19, 32, N, "45781293000120"},
    {"convenio", 33, 52, A, "0001234560126"}, {"agencia", 53, 57, N, "3345"}, {"dv_agencia", 58, 58, A, "X"},
    {"conta", 59, 70, N, "98123"}, {"dv_conta1", 71, 71, A, "5"}, {"dv_conta2", 72, 72, A, "X"},
    {"empresa", 73, 102, A, "CONFINAMENTO BOA VISTA AGROPEC"},
};
// Three pieces that meet at 17/18 and at 102/103. Constants of this file are initialised in the
// order they are written, so kEmpresa has to stay above both headers that take it in.
const Leiaute kHeaderArquivo = Junta(
    Junta({{"banco", 1, 3, N, "001"}, {"lote", 4, 7, N, "0000"}, {"registro", 8, 8, N, "0"},
           {"brancos1", 9, 17, A, ""}},
          kEmpresa),
    {{"nome_banco", 103, 132, A, "BANCO DO BRASIL"}, {"brancos2", 133, 142, A, ""}, {"remessa", 143, 143, N, "1"},
     {"data", 144, 151, N, "26122026"}, {"hora", 152, 157, N, "093015"}, {"numero", 158, 163, N, "106"},
     {"versao", 164, 166, N, "030"}, {"densidade", 167, 171, N, ""}, {"brancos3", 172, 225, A, ""},
     {"zeros", 226, 228, N, ""}, {"brancos4", 229, 240, A, ""}});
// lote, servico and forma have no value here because they change from lote to lote; the lote
// lambda in Arquivo() supplies them.
const Leiaute kHeaderLote = Junta(
    Junta({{"banco", 1, 3, N, "001"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "1"}, {"operacao", 9, 9, A, "C"},
           {"servico", 10, 11, N}, {"forma", 12, 13, N}, {"versao", 14, 16, N, "020"}, {"branco", 17, 17, A, ""}},
          kEmpresa),
    {{"brancos1", 103, 142, A, ""}, {"endereco", 143, 172, A, "ESTRADA BOA VISTA, S/N"},
     {"brancos2", 173, 192, A, ""}, {"cidade", 193, 212, A, "CAMPO VERDE"}, {"cep", 213, 217, N, "78840"},
     {"sufixo_cep", 218, 220, N, ""}, {"uf", 221, 222, A, "MT"}, {"brancos3", 223, 240, A, ""}});
// Puts the 14 leading positions shared by the detail records in front of resto, which therefore
// has to start at 15. The letter is fixed here, while lote and sequencial stay open for det to
// fill.
Leiaute Segmento(const char *s, const Leiaute &resto) {
    return Junta({{"banco", 1, 3, N, "001"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "3"}, {"sequencial", 9, 13, N},
                  {"segmento", 14, 14, A, s}},
                 resto);
}
// Amounts are whole cents without a separator: 152040 in 120-134 is 1520.40. The digits of agency
// and account have fields of their own, of kind A because a digit can be X, as in agency 3345-X.
const Leiaute kA = Segmento("A", {
    {"movimento", 15, 17, N, "000"}, {"camara", 18, 20, N},          {"banco_favorecido", 21, 23, N},
    {"agencia", 24, 28, N},          {"dv_agencia", 29, 29, A},      {"conta", 30, 41, N},
    {"dv_conta1", 42, 42, A},        {"dv_conta2", 43, 43, A, ""},   {"favorecido", 44, 73, A},
    {"seu_numero", 74, 93, A},       {"data_pagamento", 94, 101, N, "28122026"}, {"moeda", 102, 104, A, "BRL"},
    {"qtde_moeda", 105, 119, N, ""}, {"valor", 120, 134, N},         {"nosso_numero", 135, 154, A, ""},
    {"data_real", 155, 162, N, ""},  {"valor_real", 163, 177, N, ""}, {"brancos", 178, 229, A, ""},
    {"aviso", 230, 230, N, "0"},     {"ocorrencias", 231, 240, A, ""},
});
// Goes with the A record just before it: names the payee and repeats the amount in 136-150, so
// both values in Arquivo() have to change together. bairro is 15 wide, which cuts the district of
// lote 3 to DISTRITO INDUST.
const Leiaute kB = Segmento("B", {
    {"brancos1", 15, 17, A, ""},     {"tipo_inscricao", 18, 18, N},  {"inscricao", 19, 32, N},
    {"endereco", 33, 62, A},         {"brancos2", 63, 82, A, ""},    {"bairro", 83, 97, A},
    {"cidade", 98, 117, A},          {"cep", 118, 122, N},           {"sufixo_cep", 123, 125, A},
    {"uf", 126, 127, A},             {"vencimento", 128, 135, N, "28122026"}, {"valor", 136, 150, N},
    {"abatimento", 151, 165, N, ""}, {"descontos", 166, 180, N, ""}, {"mora", 181, 195, N, ""},
    {"multa", 196, 210, N, ""},      {"brancos3", 211, 240, A, ""},
});
// With nothing deducted, valor_nominal plus acrescimos gives valor_pagamento: 2240.20 + 59.80 =
// 2300.00 for the second slip of lote 8. vencimento has no fixed value because a slip may be paid
// after its due date.
const Leiaute kJ = Segmento("J", {
    {"movimento", 15, 17, N, "000"}, {"codigo_barras", 18, 61, N},   {"favorecido", 62, 91, A},
    {"vencimento", 92, 99, N},       {"valor_nominal", 100, 114, N}, {"descontos", 115, 129, N, ""},
    {"acrescimos", 130, 144, N},     {"data_pagamento", 145, 152, N, "28122026"},
    {"valor_pagamento", 153, 167, N}, {"zeros", 168, 182, N, ""},    {"seu_numero", 183, 202, A},
    {"nosso_numero", 203, 222, A},   {"moeda", 223, 224, N, "09"},   {"brancos", 225, 240, A, ""},
});
// By its letter in 14 this is a J record too; the 52 in 18-19, where the plain J begins its bar
// code, tells the two apart. It follows its slip under the next sequence number. The registration
// fields are 15 wide, one more than the 14 digits of a CNPJ.
const Leiaute kJ52 = Segmento("J", {
    {"branco", 15, 15, A, ""},       {"movimento", 16, 17, N, "00"}, {"identificador", 18, 19, N, "52"},
    {"tipo_pagador", 20, 20, N, "2"}, {"pagador", 21, 35, N, "12457836000107"},
    {"nome_pagador", 36, 75, A, "CONFINAMENTO BOA VISTA"}, {"tipo_favorecido", 76, 76, N, "2"},
    {"favorecido", 77, 91, N},       {"nome_favorecido", 92, 131, A}, {"tipo_sacador", 132, 132, N, "2"},
    {"sacador", 133, 147, N, ""},    {"nome_sacador", 148, 187, A, ""}, {"brancos", 188, 240, A, ""},
});
// The batch has a single record of this kind, so its values sit in the table and Arquivo() adds
// just lote and sequencial. The amount is also inside the bar code: characters 5 to 15 are
// 00000421055, the same 4210.55 as in 108-122.
const Leiaute kO = Segmento("O", {
    {"movimento", 15, 17, N, "000"}, {"codigo_barras", 18, 61, A, "85870000042105502702026120745781293000120117"},
    {"favorecido", 62, 91, A, "CAIXA ECONOMICA FEDERAL - FGTS"}, {"vencimento", 92, 99, N, "28122026"},
    {"data_pagamento", 100, 107, N, "28122026"}, {"valor", 108, 122, N, "421055"},
    {"seu_numero", 123, 142, A, "1206"}, {"nosso_numero", 143, 162, A, ""}, {"brancos", 163, 240, A, ""},
});
// Second half of the FGTS payment, right after its O record. It has no amount field, so the lote
// total comes from the O alone. id_fgts starts with the 14 digits of the contributor's CNPJ,
// followed by 11.
const Leiaute kW = Segmento("W", {
    {"complementar", 15, 15, N, "1"}, {"uso", 16, 16, N, "1"},       {"informacoes", 17, 176, A, ""},
    {"tributo", 177, 178, N, "01"},  {"receita", 179, 184, A, "0115"}, {"tipo_contribuinte", 185, 186, A, "1"},
    {"contribuinte", 187, 200, A, "45781293000120"}, {"id_fgts", 201, 216, A, "4578129300012011"},
    {"lacre", 217, 225, N, "987654321"}, {"dv_lacre", 226, 227, N, "03"}, {"brancos", 228, 240, A, ""},
});
// Positions 15-132, the same for the three tax records. It is no whole record: Tributo() adds what
// comes before and after. valor is asked again as principal by each variant, since the demo taxes
// carry neither fine nor interest.
const Leiaute kNComum = {
    {"movimento", 15, 17, N, "000"}, {"seu_numero", 18, 37, A},      {"brancos1", 38, 57, A, ""},
    {"contribuinte", 58, 87, A, "CONFINAMENTO BOA VISTA"}, {"data_pagamento", 88, 95, N, "28122026"},
    {"valor", 96, 110, N},           {"receita", 111, 116, N},       {"tipo_contribuinte", 117, 118, N, "1"},
    {"contribuinte_id", 119, 132, N, "45781293000120"},
};
// parte has to fill exactly 133-230: the common piece ends at 132 and the closing blanks begin at
// 231.
Leiaute Tributo(const Leiaute &parte) {
    return Segmento("N", Junta(Junta(kNComum, parte), {{"brancos9", 231, 240, A, ""}}));
}
// identificador repeats the forma of the lote header, 16 for this tax; the two variants below do
// the same with 18 and 22.
const Leiaute kNDarf = Tributo({
    {"identificador", 133, 134, A, "16"}, {"periodo", 135, 142, N, "30112026"}, {"referencia", 143, 159, N, ""},
    {"principal", 160, 174, N},      {"multa", 175, 189, N, ""},     {"juros", 190, 204, N, ""},
    {"vencimento", 205, 212, N, "28122026"}, {"brancos", 213, 230, A, ""},
});
// percentual keeps two decimals: 1500.00 of 30000.00 is 5 %, written 500. The extra fields push
// principal to 165, five positions further than in the DARF.
const Leiaute kNSimples = Tributo({
    {"identificador", 133, 134, A, "18"}, {"periodo", 135, 142, N, "30112026"},
    {"receita_bruta", 143, 157, N},  {"percentual", 158, 164, N},    {"principal", 165, 179, N},
    {"multa", 180, 194, N, ""},      {"juros", 195, 209, N, ""},     {"brancos", 210, 230, A, ""},
});
// juros comes before multa here, the reverse of the two tables above, and both are 14 wide instead
// of 15. The reference is month and year without a day: 112026.
const Leiaute kNGare = Tributo({
    {"identificador", 133, 134, N, "22"}, {"vencimento", 135, 142, N, "28122026"},
    {"inscricao_estadual", 143, 154, N, "132456789"}, {"divida_ativa", 155, 167, N, ""},
    {"referencia", 168, 173, N, "112026"}, {"parcela", 174, 186, N, ""}, {"principal", 187, 201, N},
    {"juros", 202, 215, N, ""},      {"multa", 216, 229, N, ""},     {"branco", 230, 230, A, ""},
});
// registros counts the lote's own header and trailer, so two details give 4. valor does not add
// the amount that B repeats: lote 2 is 3890.00 + 6200.00 = 10090.00, from its two A records.
const Leiaute kTrailerLote = {
    {"banco", 1, 3, N, "001"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "5"}, {"brancos1", 9, 17, A, ""},
    {"registros", 18, 23, N}, {"valor", 24, 41, N}, {"zeros", 42, 59, N, ""}, {"aviso", 60, 65, A},
    {"brancos2", 66, 240, A, ""},
};
// Totals of the whole file: 17 details, a header and a trailer for each of the 8 lotes, and the
// file's own two records make 35. A payment added to Arquivo() changes these figures as well as
// its lote trailer.
const Leiaute kTrailerArquivo = {
    {"banco", 1, 3, N, "001"}, {"lote", 4, 7, N, "9999"}, {"registro", 8, 8, N, "9"}, {"brancos1", 9, 17, A, ""},
    {"lotes", 18, 23, N, "8"}, {"registros", 24, 29, N, "35"}, {"zeros", 30, 35, N, ""},
    {"brancos2", 36, 240, A, ""},
};

// Lists the records in the order they stand in the file. An entry pairs a table with the values
// that table leaves open, and holds the table's address instead of a copy.
std::vector<Esperado> Arquivo() {
    // The lote number is typed in, not counted, so it has to agree with the det and fim calls that
    // follow. servico and forma are text to keep a leading zero, as in 01.
    auto lote = [](int n, const char *servico, const char *forma) {
        return Esperado{&kHeaderLote, {{"lote", std::to_string(n)}, {"servico", servico}, {"forma", forma}}};
    };
    // The address of l is kept, so pass one of the named tables, not one built inside the call.
    // seq rises through a lote and starts again at 1 in the next: lote 2 runs from 1 to 4 over two
    // pairs of A and B.
    auto det = [](const Leiaute &l, int lote, int seq, Valores v) {
        return Esperado{&l, v + Valores{{"lote", std::to_string(lote)}, {"sequencial", std::to_string(seq)}}};
    };
    // registros and valor are given as literals instead of being summed from the det calls, so a
    // changed detail needs its trailer changed by hand. aviso is passed for the slip lote alone,
    // which asks for six zeros in 60-65.
    auto fim = [](int lote, const char *registros, const char *valor, const char *aviso = "") {
        return Esperado{&kTrailerLote,
                        {{"lote", std::to_string(lote)}, {"registros", registros}, {"valor", valor}, {"aviso", aviso}}};
    };
    // The payee's part of a B record. valor is left out because it belongs to the payment, and is
    // added at the point of use.
    const Valores cerrado = {{"tipo_inscricao", "2"}, {"inscricao", "04252011000110"},
                             {"endereco", "AV. DOS PIONEIROS, 1500"}, {"bairro", "VILA AURORA"},
                             {"cidade", "RONDONOPOLIS"}, {"cep", "78740"}, {"sufixo_cep", "100"}, {"uf", "MT"}};
    // The lote trailers add up to the total given to the validator below: 1520.40 + 10090.00 +
    // 25000.00 + 4210.55 + 2875.10 + 1500.00 + 980.00 + 3112.37 = 49288.42. Lote 8 counts what is
    // paid, 812.37 + 2300.00, not the nominal 2240.20.
    return {
        {&kHeaderArquivo, {}},
        // 1: credit at BB itself: clearing code 000.
        lote(1, "20", "01"),
        det(kA, 1, 1, {{"camara", "000"}, {"banco_favorecido", "1"}, {"agencia", "3345"}, {"dv_agencia", "X"},
                       {"conta", "55012"}, {"dv_conta1", "3"}, {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"},
                       {"seu_numero", "1201"}, {"valor", "152040"}}),
        det(kB, 1, 2, cerrado + Valores{{"valor", "152040"}}),
        fim(1, "4", "152040"),
        // 2: TEDs with clearing code 018: under 5000.00 sent as a DOC (700), above as a TED;
        // no agency digit for modality 03.
        lote(2, "20", "03"),
        det(kA, 2, 1, {{"camara", "700"}, {"banco_favorecido", "341"}, {"agencia", "912"}, {"dv_agencia", ""},
                       {"conta", "456712"}, {"dv_conta1", "8"}, {"favorecido", "TRANSPORTES PANTANAL S.A."},
                       {"seu_numero", "1202"}, {"valor", "389000"}}),
        det(kB, 2, 2, {{"tipo_inscricao", "2"}, {"inscricao", "11222333000181"},
                       {"endereco", "RUA FERNANDO CORREA, 320"}, {"bairro", "CENTRO"}, {"cidade", "CUIABA"},
                       {"cep", "78005"}, {"sufixo_cep", "100"}, {"uf", "MT"}, {"valor", "389000"}}),
        det(kA, 2, 3, {{"camara", "018"}, {"banco_favorecido", "237"}, {"agencia", "2290"}, {"dv_agencia", ""},
                       {"conta", "88123"}, {"dv_conta1", "1"}, {"favorecido", "JOSE ANTONIO BRANDAO"},
                       {"seu_numero", "1203"}, {"valor", "620000"}}),
        det(kB, 2, 4, {{"tipo_inscricao", "1"}, {"inscricao", "52998224725"}, {"endereco", "SITIO SAO JOAO, S/N"},
                       {"bairro", "ZONA RURAL"}, {"cidade", "JACIARA"}, {"cep", "78820"}, {"sufixo_cep", "000"},
                       {"uf", "MT"}, {"valor", "620000"}}),
        fim(2, "6", "1009000"),
        // 3: the transfer to the company's account at Caixa, service type 98.
        lote(3, "98", "03"),
        det(kA, 3, 1, {{"camara", "018"}, {"banco_favorecido", "104"}, {"agencia", "567"}, {"dv_agencia", ""},
                       {"conta", "1002003"}, {"dv_conta1", "4"}, {"favorecido", "FRIGORIFICO SERRA AZUL LTDA"},
                       {"seu_numero", "1210"}, {"valor", "2500000"}}),
        det(kB, 3, 2, {{"tipo_inscricao", "2"}, {"inscricao", "12457836000107"},
                       {"endereco", "RODOVIA BR-163, KM 12"}, {"bairro", "DISTRITO INDUST"},
                       {"cidade", "RONDONOPOLIS"}, {"cep", "78700"}, {"sufixo_cep", "005"}, {"uf", "MT"},
                       {"valor", "2500000"}}),
        fim(3, "4", "2500000"),
        // 4: FGTS: O and its W.
        lote(4, "22", "11"),
        det(kO, 4, 1, {}),
        det(kW, 4, 2, {}),
        fim(4, "4", "421055"),
        // 5-7: DARF, DARF Simples (1500.00 of 30000.00: 5.00 %), GARE.
        lote(5, "22", "16"),
        det(kNDarf, 5, 1, {{"seu_numero", "1207"}, {"valor", "287510"}, {"receita", "2089"}, {"principal", "287510"}}),
        fim(5, "3", "287510"),
        lote(6, "22", "18"),
        det(kNSimples, 6, 1, {{"seu_numero", "1208"}, {"valor", "150000"}, {"receita", "6106"},
                              {"receita_bruta", "3000000"}, {"percentual", "500"}, {"principal", "150000"}}),
        fim(6, "3", "150000"),
        lote(7, "22", "22"),
        det(kNGare, 7, 1, {{"seu_numero", "1209"}, {"valor", "98000"}, {"receita", ""}, {"principal", "98000"}}),
        fim(7, "3", "98000"),
        // 8: slips in service type 98. The second carries no value: its bar code
        // is rebuilt with due factor 1668 (22/12/2026), 2300.00 and check digit 6;
        // six days late, fine 46.00 and interest 13.80 make a nominal 2240.20.
        lote(8, "98", "31"),
        det(kJ, 8, 1, {{"codigo_barras", "34191167400000812371570012345678901234567890"},
                       {"favorecido", "ENERGISA MATO GROSSO"}, {"vencimento", "28122026"},
                       {"valor_nominal", "81237"}, {"acrescimos", ""}, {"valor_pagamento", "81237"},
                       {"seu_numero", "1204"}, {"nosso_numero", "157/00123456-7"}}),
        det(kJ52, 8, 2, {{"favorecido", "3467321000199"}, {"nome_favorecido", "ENERGISA MATO GROSSO"}}),
        det(kJ, 8, 3, {{"codigo_barras", "00196166800002300000000002900123456700017000"},
                       {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}, {"vencimento", "22122026"},
                       {"valor_nominal", "224020"}, {"acrescimos", "5980"}, {"valor_pagamento", "230000"},
                       {"seu_numero", "1205"}, {"nosso_numero", "29001234567"}}),
        det(kJ52, 8, 4, {{"favorecido", "4252011000110"}, {"nome_favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}}),
        fim(8, "6", "311237", "000000"),
        {&kTrailerArquivo, {}},
    };
}

} // namespace

TEST(RemessaBrasilLeiaute, TheGoldenFileFollowsTheRecordTables) {
    // The tables are checked before the file, so that a mistyped position is reported as a fault
    // of the table. The list is kept by hand: a new table has to be added here too.
    for (const Leiaute *l : {&kHeaderArquivo, &kHeaderLote, &kA, &kB, &kJ, &kJ52, &kO, &kW, &kNDarf, &kNSimples,
                             &kNGare, &kTrailerLote, &kTrailerArquivo})
        ConfereCobertura(*l, 240, l->at(0).nome);
    // Only the stored bytes take part, neither database nor generator. A failure here points to
    // the stored file or the tables, not to the code that writes remittances.
    ConfereArquivo(LeBytes(kFixture).toStdString(), Arquivo(), 240, true);
}

// Adds nothing to the common fixture; it gives this bank's tests a suite name of their own.
class RemessaBrasil : public RemessaBancosTeste {};

TEST_F(RemessaBrasil, DemoBatchWritesTheGoldenFile) {
    // The stored file has been read against the tables above, so a match with it carries those
    // field checks over to what the generator writes.
    ConfereGolden(kBrasil, &GeraPagamentoEletronicoBrasil, kFixture);
}

// ---- Rejections -----------------------------------------------------------------

namespace {


// Expected in two slip cases below: one breaks the check digit, the other takes away the free
// field, which yields this message on top of its own.
const QString kCodigoBarras =
    QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");

} // namespace

using RemessaBrasilRejeicao = RemessaBancoRejeicao;

// The suite is an alias of the fixture shared by the banks. googletest uses the name as written
// here, so each bank has its own suite over the same code.
TEST_P(RemessaBrasilRejeicao, LogsReportsAndCancels) {
    ConfereRejeicao(kBrasil, &GeraPagamentoEletronicoBrasil, GetParam());
}

// A case holds its title, the statements that spoil the demo data, and the findings expected as
// message, item key and supplier code: changing supplier 502 is reported on item 1202. Each
// statement aims at a single key, so a finding can be traced to one cause. googletest wants
// parameter names that are unique and without blanks, which is what NomeDoCaso has to make of the
// titles.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaBrasilRejeicao,
    ::testing::Values(
        CasoBanco{"salary card outside a salary lote",
                   {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '04' "
                    "WHERE id_titulo_pagar_modalidade = 1201"},
                   {{"Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!",
                     "1201", "501"}}},
        CasoBanco{"savings credit in a supplier lote",
                   {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '05' "
                    "WHERE id_titulo_pagar_modalidade = 1201"},
                   {{"Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de "
                     "fornecedor)!",
                     "1201", "501"}}},
        CasoBanco{"slip outside service type 98",
                   {"UPDATE vorna_fin.titulo_pagar_modalidade SET finalidade_doc = 20 "
                    "WHERE id_titulo_pagar_modalidade = 1204"},
                   {{"Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!",
                     "1204", "504"}}},
        // Without its free field the slip's bar code cannot be checked either.
        CasoBanco{"slip without its free field",
                   {"UPDATE vorna_fin.titulo_pagar_modalidade SET campo_livre = NULL "
                    "WHERE id_titulo_pagar_modalidade = 1204"},
                   {{"Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo "
                     "Livre)!",
                     "1204", "504"},
                    {kCodigoBarras, "1204", "504"}}},
        CasoBanco{"slip whose bar code fails its check digit",
                   {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_codigo_barra = '3' "
                    "WHERE id_titulo_pagar_modalidade = 1204"},
                   {{kCodigoBarras, "1204", "504"}}},
        // The CNPJ check follows the setting as in the other banks.
        CasoBanco{"supplier CNPJ with wrong check digits",
                   {"UPDATE vorna_mat.fornecedor SET cgc = '11.222.333/0001-00' WHERE codigo_fornecedor = 502"},
                   {{"CNPJ 11.222.333/0001-00 está inválido!", "1202", "502"}}},
        CasoBanco{"modality the bank does not take",
                   {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '45' "
                    "WHERE id_titulo_pagar_modalidade = 1203"},
                   {{"Modalidade de pagamento 45 não é enviada no arquivo deste banco!", "1203", "503"}}}),
    NomeDoCaso);

// The CNPJ check is off with an empty setting.
TEST_F(RemessaBrasil, AnEmptyCnpjSettingLeavesTheCheckOff) {
    // The demo CNPJ ends in 0001-81, so 00 gives wrong check digits. It is the same change that
    // the supplier CNPJ case above expects to be refused.
    testdb::Exec("UPDATE vorna_mat.fornecedor SET cgc = '11.222.333/0001-00' WHERE codigo_fornecedor = 502");
    // The setting becomes NULL, not another value, and has to be so before the generator runs.
    testdb::Exec("UPDATE vorna.config_vorna SET validar_cnpj_cpf = NULL");
    // With EXPECT instead of ASSERT the batch status is still compared when the run itself fails,
    // which shows how far it got.
    EXPECT_TRUE(Gera(kBrasil, &GeraPagamentoEletronicoBrasil));
    EXPECT_EQ(Situacao(kBrasil), "E/PG261200");
}

TEST(RemessaBrasilValidador, FindingsOnCorruptedCopies) {
    const QByteArray golden = LeBytes(kFixture);
    // 1 is the bank code, written 001 in the file, and the total is the sum of the lote trailers.
    remessa::DadosValidacao dados = DadosDoBanco(1, "CNAB 240", 49288.42);
    // The three counts have to fit each other and the file: 18 control records, two of the file
    // and two for each of 8 lotes, plus 17 details make 35.
    dados.qtdeRegistrosArquivo = 35;
    dados.qtdeRegistrosControle = 18;
    dados.qtdeDetalhes = 17;
    // A case changes either the lines or the figures they are compared with. Indexes start at 0:
    // l[1][7] is position 8 of the second line, the record type of the first lote header, turned
    // from 1 into 3. The miscounted detail leaves the lines alone and lowers 17 to 16; the last
    // case asks for a total one cent lower.
    ConfereAchados(golden, dados, {
        ComoGravada(),
        LinhaUmCurta(20),
        {"lote header of another record type",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l[1][7] = '3'; },
         {"Problemas com o Header do Lote, tente gerá-lo novamente!"}},
        {"file trailer dropped",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeLast(); },
         {"Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!"}},
        {"a detail miscounted",
         [](QList<QByteArray> &, remessa::DadosValidacao &d) { d.qtdeDetalhes = 16; },
         {"A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade "
          "gerada!"}},
        TotalDifere(49288.41),
    });
}

// The Itaú CNAB 240 file of the demo batch (41_remessa_bancos.sql, batch 5,
// clock 26/12/2026 09:30:15): the golden file read back field by field
// against the bank's record tables, written here from the layout; the bank's
// own rejections; its amounts.
#include "CopiaCorrompida.h"
#include "Impressao.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/Cnab240Itau.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Itau.h"
#include "bankfiles/remittance/ValidaArquivoRemessa.h"


using namespace teste;
using namespace leiaute;
using remessa::CamposMapa;

namespace {

// ---- Record tables ------------------------------------------------------------

const Leiaute kEmpresa = {
    {"tipo_inscricao", 18, 18, N, "2"}, {"cnpj", 19, 32, N, "12457836000107"}, {"brancos_e", 33, 52, A, ""},
    {"agencia", 53, 57, N, "912"},      {"branco_a", 58, 58, A, ""},          {"conta", 59, 70, N, "45678"},
    {"branco_c", 71, 71, A, ""},        {"dac", 72, 72, N, "9"},
    {"empresa", 73, 102, A, "FRIGORIFICO SERRA AZUL LTDA"},
};
// Columns are 1-based and inclusive, N marks a numeric field and A a text one. A fifth value fixes
// what the column holds in all records using the table, and a field without one gets its value
// from the row built in Arquivo(). kEmpresa fills columns 18 to 102 here and in the lote header,
// so a change to it moves both tables.
const Leiaute kHeaderArquivo = Junta(
    Junta({{"banco", 1, 3, N, "341"}, {"lote", 4, 7, N, "0000"}, {"registro", 8, 8, N, "0"},
           {"brancos1", 9, 14, A, ""}, {"versao", 15, 17, N, "080"}},
          kEmpresa),
    {{"nome_banco", 103, 132, A, "BANCO ITAU SA"}, {"brancos2", 133, 142, A, ""}, {"remessa", 143, 143, N, "1"},
     {"data", 144, 151, N, "26122026"}, {"hora", 152, 157, N, "093015"}, {"zeros1", 158, 166, N, ""},
     {"zeros2", 167, 171, N, ""}, {"brancos3", 172, 240, A, ""}});
// The version sits one column earlier than in the file header (14 to 16 instead of 15 to 17) and
// column 17 is blank, so both tables still meet kEmpresa at column 18. Lote, servico and forma
// have no value here because they differ from lote to lote.
const Leiaute kHeaderLote = Junta(
    Junta({{"banco", 1, 3, N, "341"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "1"}, {"operacao", 9, 9, A, "C"},
           {"servico", 10, 11, N}, {"forma", 12, 13, N}, {"versao", 14, 16, N, "040"}, {"branco", 17, 17, A, ""}},
          kEmpresa),
    {{"brancos1", 103, 142, A, ""}, {"endereco", 143, 172, A, "RODOVIA BR-163, KM 12"},
     {"numero", 173, 177, N, "00000"}, {"complemento", 178, 192, A, ""}, {"cidade", 193, 212, A, "RONDONOPOLIS"},
     {"cep", 213, 217, N, "78700"}, {"sufixo_cep", 218, 220, N, "005"}, {"uf", 221, 222, A, "MT"},
     {"brancos2", 223, 240, A, ""}});
// The first 13 columns shared by the detail records. The lote and the sequence number stay open
// for det() to supply in each row.
const Leiaute kDetalhe = {{"banco", 1, 3, N, "341"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "3"},
                          {"sequencial", 9, 13, N}};
// Puts the segment letter in column 14, so resto has to start at column 15 and run to 240 without
// a gap.
Leiaute Segmento(const char *s, const Leiaute &resto) {
    return Junta(Junta(kDetalhe, {{"segmento", 14, 14, A, s}}), resto);
}
// The 23 columns of favorecido_banco are kept as one text field because their inner split depends
// on the payee's bank. Lote 1 expects "34100912 000000012345 6", with blanks around the account,
// while lote 7 expects "23702290 00000007712345", with a two-character digit stuck to the account.
// Comparing the whole text also checks those blanks.
const Leiaute kA = Segmento("A", {
    {"movimento", 15, 17, N, "000"}, {"camara", 18, 20, N},          {"favorecido_banco", 21, 43, A},
    {"favorecido", 44, 73, A},       {"seu_numero", 74, 93, A},      {"data_pagamento", 94, 101, N, "28122026"},
    {"moeda", 102, 104, A, "009"},   {"ispb", 105, 119, N},          {"valor", 120, 134, N},
    {"nosso_numero", 135, 154, A, ""}, {"data_efetiva", 155, 162, N, ""}, {"valor_efetivo", 163, 177, N, ""},
    {"finalidade", 178, 197, A, ""}, {"documento", 198, 203, N, ""}, {"inscricao", 204, 217, N},
    {"brancos", 218, 229, A, ""},    {"aviso", 230, 230, N, "0"},    {"ocorrencias", 231, 240, A, ""},
});
// The wide email_chave field has two uses: the payee's e-mail for slips and credits, or the PIX
// key. In the expected rows tipo_chave tells them apart, being blank for an e-mail and "03" for
// the CPF key of lote 9.
const Leiaute kB = Segmento("B", {
    {"tipo_chave", 15, 17, A},       {"tipo_inscricao", 18, 18, N},  {"inscricao", 19, 32, N},
    {"endereco", 33, 62, A},         {"brancos1", 63, 82, A, ""},    {"bairro", 83, 97, A},
    {"cidade", 98, 117, A},          {"cep", 118, 125, N},           {"uf", 126, 127, A},
    {"email_chave", 128, 227, A},    {"brancos2", 228, 240, A, ""},
});
// The amounts have to agree within the record: title value less discounts plus additions gives the
// payment value. The second slip of lote 6 shows it, with 103000 - 3000 + 0 = 100000 cents.
const Leiaute kJ = Segmento("J", {
    {"movimento", 15, 17, N, "000"}, {"codigo_barras", 18, 61, N},   {"favorecido", 62, 91, A},
    {"vencimento", 92, 99, N},       {"valor_titulo", 100, 114, N},  {"descontos", 115, 129, N},
    {"acrescimos", 130, 144, N},     {"data_pagamento", 145, 152, N, "28122026"},
    {"valor_pagamento", 153, 167, N}, {"zeros", 168, 182, N, ""},    {"seu_numero", 183, 202, A},
    {"brancos", 203, 240, A, ""},
});
// This record has the same letter and movement as kJ; the "52" in columns 18 and 19, where kJ
// starts its bar code, tells it apart. Registration numbers take 15 columns here against 14 in the
// B record, and the expected rows write them without the leading zero, as in "3467321000199" for
// 03467321000199.
const Leiaute kJ52 = Segmento("J", {
    {"movimento", 15, 17, N, "000"}, {"identificador", 18, 19, N, "52"},
    {"tipo_pagador", 20, 20, N, "2"}, {"pagador", 21, 35, N, "12457836000107"},
    {"nome_pagador", 36, 75, A, "FRIGORIFICO SERRA AZUL LTDA"}, {"tipo_favorecido", 76, 76, N},
    {"favorecido", 77, 91, N},       {"nome_favorecido", 92, 131, A}, {"tipo_sacador", 132, 132, N, "2"},
    {"sacador", 133, 147, N, ""},    {"nome_sacador", 148, 187, A, ""}, {"brancos", 188, 240, A, ""},
});
// The typeable line is a text field of 48 columns, the full length of a utility bill's line with
// its check digits, unlike the 44-digit numeric bar code of kJ. The record states the amount
// twice, expected and paid, and the trailer of this kind of lote totals both.
const Leiaute kO = Segmento("O", {
    {"movimento", 15, 17, N, "000"}, {"linha_digitavel", 18, 65, A}, {"contribuinte", 66, 95, A},
    {"vencimento", 96, 103, N},      {"moeda", 104, 106, A, "REA"},  {"valor_previsto", 107, 121, N},
    {"valor_pago", 122, 136, N},     {"data_pagamento", 137, 144, N, "28122026"}, {"zeros", 145, 159, N, ""},
    {"brancos1", 160, 174, A, ""},   {"seu_numero", 175, 194, A},    {"brancos2", 195, 240, A, ""},
});
// Columns 15 to 19, shared by the tribute records. The tributo code decides how columns 20 to 165
// are to be read, so each tribute has its own body table.
const Leiaute kNInicio = {{"movimento", 15, 17, N, "000"}, {"tributo", 18, 19, N}};
// Columns 166 to 240, also the same for the tribute records, whichever body comes before them.
const Leiaute kNFim = {{"contribuinte", 166, 195, A}, {"seu_numero", 196, 215, A}, {"brancos9", 216, 240, A, ""}};
// Wraps a tribute body between the common start and end. The body must cover exactly columns 20 to
// 165, or the finished table has a gap or an overlap.
Leiaute Tributo(const Leiaute &corpo) {
    return Segmento("N", Junta(Junta(kNInicio, corpo), kNFim));
}
// The collected amount is the sum of the three amounts before it. The demo row has only the INSS
// value, so valor_inss and arrecadado are both 963000.
const Leiaute kNGps = Tributo({
    {"pagamento_inss", 20, 23, N},   {"competencia", 24, 29, N},     {"contribuinte_id", 30, 43, N},
    {"valor_inss", 44, 57, N},       {"outras", 58, 71, N},          {"atualizacao", 72, 85, N, ""},
    {"arrecadado", 86, 99, N},       {"data_pagamento", 100, 107, N, "28122026"}, {"brancos", 108, 165, A, ""},
});
// The fine is fixed as empty in the table, while interest is left to the row, which also expects
// it empty. With neither of them, principal and total are both 187510 in lote 3.
const Leiaute kNDarf = Tributo({
    {"receita", 20, 23, A},          {"tipo_contribuinte", 24, 24, N}, {"contribuinte_id", 25, 38, N},
    {"periodo", 39, 46, N},          {"referencia", 47, 63, N},      {"principal", 64, 77, N},
    {"multa", 78, 91, N, ""},        {"juros", 92, 105, N},          {"total", 106, 119, N},
    {"vencimento", 120, 127, N},     {"data_pagamento", 128, 135, N, "28122026"}, {"brancos", 136, 165, A, ""},
});
// Interest comes before the fine in this body, the reverse of the DARF body, so the two tables
// can't share their amount columns even though columns 20 to 38 agree.
const Leiaute kNGare = Tributo({
    {"receita", 20, 23, A},          {"tipo_contribuinte", 24, 24, N}, {"contribuinte_id", 25, 38, N},
    {"inscricao_estadual", 39, 50, N}, {"divida_ativa", 51, 63, N},  {"referencia", 64, 69, N},
    {"parcela", 70, 82, N},          {"receita_valor", 83, 96, N},   {"juros", 97, 110, N},
    {"multa", 111, 124, N},          {"total", 125, 138, N},         {"vencimento", 139, 146, N},
    {"data_pagamento", 147, 154, N, "28122026"}, {"brancos", 155, 165, A, ""},
});
// The address keeps the same columns as in kB, but the registration columns 15 to 32 are blank and
// the e-mail area gives way to the 39 columns of gare. Lote 5 fills those with the phone padded to
// 11 characters and 28 zeros; the DARF and GPS rows leave them empty.
const Leiaute kBTributo = Segmento("B", {
    {"brancos1", 15, 32, A, ""},     {"endereco", 33, 62, A},        {"brancos2", 63, 82, A, ""},
    {"bairro", 83, 97, A},           {"cidade", 98, 117, A},         {"cep", 118, 125, N},
    {"uf", 126, 127, A},             {"gare", 128, 166, A},          {"brancos3", 167, 240, A, ""},
});
// The record count includes the lote's own header and trailer: lote 1 has two details and expects
// 4, lote 6 has six and expects 8. The value is the sum of the payments in cents, so lote 6
// expects 81237 + 100000 = 181237.
const Leiaute kTrailerLote = {
    {"banco", 1, 3, N, "341"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "5"}, {"brancos1", 9, 17, A, ""},
    {"registros", 18, 23, N}, {"valor", 24, 41, N}, {"zeros", 42, 59, N, ""}, {"brancos2", 60, 240, A, ""},
};
// Differs from kTrailerLote from column 42 on, where a 15-column paid total replaces the zeros.
const Leiaute kTrailerLoteO = {
    {"banco", 1, 3, N, "341"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "5"}, {"brancos1", 9, 17, A, ""},
    {"registros", 18, 23, N}, {"valor", 24, 41, N}, {"valor_pago", 42, 56, N}, {"brancos2", 57, 240, A, ""},
};
// Has four 14-column sums in place of the single 18-column value. What goes into segundo depends
// on the tribute: the GPS lote repeats its total there, while the DARF and GARE lotes leave it
// empty.
const Leiaute kTrailerLoteN = {
    {"banco", 1, 3, N, "341"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "5"}, {"brancos1", 9, 17, A, ""},
    {"registros", 18, 23, N}, {"principal", 24, 37, N}, {"segundo", 38, 51, N}, {"acrescimos", 52, 65, N},
    {"total", 66, 79, N}, {"brancos2", 80, 240, A, ""},
};
// The counts cover the whole demo batch: nine lotes, and 41 records made of 2 for the file, 18
// lote headers and trailers and 21 details. A payment added to the demo rows changes these values
// and the golden file together.
const Leiaute kTrailerArquivo = {
    {"banco", 1, 3, N, "341"}, {"lote", 4, 7, N, "9999"}, {"registro", 8, 8, N, "9"}, {"brancos1", 9, 17, A, ""},
    {"lotes", 18, 23, N, "9"}, {"registros", 24, 29, N, "41"}, {"brancos2", 30, 240, A, ""},
};

// ---- Expected values, worked out from the demo rows ---------------------------

const Valores kCerradoB = {{"tipo_inscricao", "2"}, {"inscricao", "04252011000110"},
                           {"endereco", "AV. DOS PIONEIROS, 1500"}, {"bairro", "VILA AURORA"},
                           {"cidade", "RONDONOPOLIS"}, {"cep", "78740100"}, {"uf", "MT"},
                           {"email_chave", "COBRANCA@CERRADONUTRICAO.COM.BR"}, {"tipo_chave", ""}};
// Kept apart from the registration number because the B record of the GARE uses this address with
// a table that has no registration field. The street is cut at the 30 columns of its field.
const Valores kEnergisaEndereco = {{"endereco", "RUA VEREADOR JOAO BARBOSA CARA"}, {"bairro", "BANDEIRANTES"},
                                   {"cidade", "CUIABA"}, {"cep", "78010900"}, {"uf", "MT"}};
// The address completed for the ordinary B record of the slip in lote 6.
const Valores kEnergisaB = kEnergisaEndereco + Valores{{"tipo_inscricao", "2"}, {"inscricao", "03467321000199"}};
// Shared by the DARF and GPS lotes. The district ends at "ZONA CIVICO-ADM" because its field has
// 15 columns.
const Valores kReceitaB = {{"endereco", "ESPLANADA DOS MINISTERIOS, BL"}, {"bairro", "ZONA CIVICO-ADM"},
                           {"cidade", "BRASILIA"}, {"cep", "70048900"}, {"uf", "DF"}, {"gare", ""}};
// For the A records that are not PIX. Lote 9 gives its own camara and ispb instead of adding
// these.
const Valores kAComum = {{"camara", "000"}, {"ispb", ""}};

// Builds the expected file, one entry per line and in file order, so position matters as much as
// content. Each entry keeps a pointer to its record table, which is why the tables are constants
// of the namespace: a table built on the spot would be gone by the time the comparison reads it.
std::vector<Esperado> Arquivo() {
    auto lote = [](int n, const char *servico, const char *forma) {
        return Esperado{&kHeaderLote, {{"lote", std::to_string(n)}, {"servico", servico}, {"forma", forma}}};
    };
    // The sequence restarts at 1 in each lote and runs on across payments and segment types: the
    // two slips of lote 6 take 1 to 3 and 4 to 6. The table is taken by reference because its
    // address is stored in the result.
    auto det = [](const Leiaute &l, int lote, int seq, Valores v) {
        return Esperado{&l, v + Valores{{"lote", std::to_string(lote)}, {"sequencial", std::to_string(seq)}}};
    };
    // The trailer table is a parameter because utility bills, tributes and the other payments
    // close their lotes with different records.
    auto fim = [](const Leiaute &l, int lote, Valores v) {
        return Esperado{&l, v + Valores{{"lote", std::to_string(lote)}}};
    };
    // Amounts are in cents, so "152040" is 1520.40. The nine lotes add up to 4797522, the 47975.22
    // that the validator test passes as the batch total; changing an amount here means changing it
    // there too.
    return {
        {&kHeaderArquivo, {}},
        // 1: credit at Itaú itself: agency in four, seven zeros, the account in five and its digit.
        lote(1, "20", "01"),
        det(kA, 1, 1, kAComum + Valores{{"favorecido_banco", "34100912 000000012345 6"},
                                        {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}, {"seu_numero", "1101"},
                                        {"valor", "152040"}, {"inscricao", "04252011000110"}}),
        det(kB, 1, 2, kCerradoB),
        fim(kTrailerLote, 1, {{"registros", "4"}, {"valor", "152040"}}),
        // 2: utility bill by its typeable line; the taxpayer's name as typed.
        lote(2, "22", "13"),
        det(kO, 2, 1, {{"linha_digitavel", "836000000049869000481000901234567898012345678903"},
                       {"contribuinte", "Energisa Mato Grosso"}, {"vencimento", "28122026"},
                       {"valor_previsto", "48690"}, {"valor_pago", "48690"}, {"seu_numero", "1106"}}),
        fim(kTrailerLoteO, 2, {{"registros", "3"}, {"valor", "48690"}, {"valor_pago", "48690"}}),
        // 3: DARF (tribute 02) and the taxpayer's address.
        lote(3, "22", "16"),
        det(kNDarf, 3, 1, {{"tributo", "02"}, {"receita", "0561"}, {"tipo_contribuinte", "2"},
                           {"contribuinte_id", "12457836000107"}, {"periodo", "30112026"}, {"referencia", ""},
                           {"principal", "187510"}, {"juros", ""}, {"total", "187510"}, {"vencimento", "28122026"},
                           {"contribuinte", "FRIGORIFICO SERRA AZUL LTDA"}, {"seu_numero", "1107"}}),
        det(kBTributo, 3, 2, kReceitaB),
        fim(kTrailerLoteN, 3, {{"registros", "4"}, {"principal", "187510"}, {"segundo", ""},
                               {"acrescimos", ""}, {"total", "187510"}}),
        // 4: GPS (tribute 01): its trailer repeats the total.
        lote(4, "22", "17"),
        det(kNGps, 4, 1, {{"tributo", "01"}, {"pagamento_inss", ""}, {"competencia", "112026"},
                          {"contribuinte_id", "12457836000107"}, {"valor_inss", "963000"}, {"outras", ""},
                          {"arrecadado", "963000"}, {"contribuinte", "FRIGORIFICO SERRA AZUL LTDA"},
                          {"seu_numero", "1108"}}),
        det(kBTributo, 4, 2, kReceitaB),
        fim(kTrailerLoteN, 4, {{"registros", "4"}, {"principal", "963000"}, {"segundo", "963000"},
                               {"acrescimos", ""}, {"total", "963000"}}),
        // 5: GARE (tribute 05): its B carries the phone, additions and fees.
        lote(5, "22", "22"),
        det(kNGare, 5, 1, {{"tributo", "05"}, {"receita", "0462"}, {"tipo_contribuinte", "2"},
                           {"contribuinte_id", "12457836000107"}, {"inscricao_estadual", "132456789"},
                           {"divida_ativa", ""}, {"referencia", "112026"}, {"parcela", ""},
                           {"receita_valor", "312045"}, {"juros", ""}, {"multa", ""}, {"total", "312045"},
                           {"vencimento", "28122026"}, {"contribuinte", "FRIGORIFICO SERRA AZUL LTDA"},
                           {"seu_numero", "1109"}}),
        det(kBTributo, 5, 2, kEnergisaEndereco + Valores{{"gare", "6533165000 " + std::string(28, '0')}}),
        fim(kTrailerLoteN, 5, {{"registros", "4"}, {"principal", "312045"}, {"segundo", ""},
                               {"acrescimos", ""}, {"total", "312045"}}),
        // 6: slips. The second has a rebate of 30.00: title value 1030.00, paid 1000.00.
        lote(6, "20", "31"),
        det(kJ, 6, 1, {{"codigo_barras", "34191167400000812371570012345678901234567890"},
                       {"favorecido", "ENERGISA MATO GROSSO"}, {"vencimento", "28122026"},
                       {"valor_titulo", "81237"}, {"descontos", ""}, {"acrescimos", ""},
                       {"valor_pagamento", "81237"}, {"seu_numero", "1104"}}),
        det(kJ52, 6, 2, {{"tipo_favorecido", "2"}, {"favorecido", "3467321000199"},
                         {"nome_favorecido", "ENERGISA MATO GROSSO"}}),
        det(kB, 6, 3, kEnergisaB + Valores{{"email_chave", "FINANCEIRO@ENERGISA.COM.BR"}, {"tipo_chave", ""}}),
        det(kJ, 6, 4, {{"codigo_barras", "00199167400001030000000002900123456700017000"},
                       {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}, {"vencimento", "28122026"},
                       {"valor_titulo", "103000"}, {"descontos", "3000"}, {"acrescimos", ""},
                       {"valor_pagamento", "100000"}, {"seu_numero", "1105"}}),
        det(kJ52, 6, 5, {{"tipo_favorecido", "2"}, {"favorecido", "4252011000110"},
                         {"nome_favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}}),
        det(kB, 6, 6, kCerradoB),
        fim(kTrailerLote, 6, {{"registros", "8"}, {"valor", "181237"}}),
        // 7: TED to Bradesco: agency in five, account in twelve, a two-character digit.
        lote(7, "20", "41"),
        det(kA, 7, 1, kAComum + Valores{{"favorecido_banco", "23702290 00000007712345"},
                                        {"favorecido", "TRANSPORTES PANTANAL S.A."}, {"seu_numero", "1102"},
                                        {"valor", "389000"}, {"inscricao", "11222333000181"}}),
        det(kB, 7, 2, {{"tipo_chave", ""}, {"tipo_inscricao", "2"}, {"inscricao", "11222333000181"},
                       {"endereco", "RUA FERNANDO CORREA, 320"}, {"bairro", "CENTRO"}, {"cidade", "CUIABA"},
                       {"cep", "78005100"}, {"uf", "MT"}, {"email_chave", ""}}),
        fim(kTrailerLote, 7, {{"registros", "4"}, {"valor", "389000"}}),
        // 8: the transfer to the feedlot's own account (service type 98).
        lote(8, "98", "43"),
        det(kA, 8, 1, kAComum + Valores{{"favorecido_banco", "00103345 0000000981235X"},
                                        {"favorecido", "CONFINAMENTO BOA VISTA AGROPEC"}, {"seu_numero", "1110"},
                                        {"valor", "2500000"}, {"inscricao", "45781293000120"}}),
        det(kB, 8, 2, {{"tipo_chave", ""}, {"tipo_inscricao", "2"}, {"inscricao", "45781293000120"},
                       {"endereco", "ESTRADA BOA VISTA, S/N"}, {"bairro", "ZONA RURAL"}, {"cidade", "CAMPO VERDE"},
                       {"cep", "78840000"}, {"uf", "MT"}, {"email_chave", ""}}),
        fim(kTrailerLote, 8, {{"registros", "4"}, {"valor", "2500000"}}),
        // 9: PIX by key: "009" and no account in A; the ISPB of bank 1; the key in B.
        lote(9, "20", "45"),
        det(kA, 9, 1, {{"camara", "009"}, {"favorecido_banco", ""}, {"favorecido", "JOSE ANTONIO BRANDAO"},
                       {"seu_numero", "1103"}, {"ispb", "000000000400000"}, {"valor", "64000"},
                       {"inscricao", "52998224725"}}),
        det(kB, 9, 2, {{"tipo_chave", "03"}, {"tipo_inscricao", "1"}, {"inscricao", "52998224725"},
                       {"endereco", "SITIO SAO JOAO, S/N"}, {"bairro", "ZONA RURAL"}, {"cidade", "JACIARA"},
                       {"cep", "78820000"}, {"uf", "MT"}, {"email_chave", "52998224725"}}),
        fim(kTrailerLote, 9, {{"registros", "4"}, {"valor", "64000"}}),
        {&kTrailerArquivo, {}},
    };
}

// Three tests read this file: one checks it against the tables, one compares the generator's
// output with it, and one corrupts copies of it. ERP_FIXTURES_DIR has to be defined by the build
// as a string literal, since it is joined to the path at compile time.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/cnab240_itau.REM");

} // namespace

// Reads only the stored file, with no generator or database involved. Together with
// DemoBatchWritesTheGoldenFile it ties the generator to the layout, so a golden file replaced
// after a change in the generator must still pass here.
TEST(RemessaItauLeiaute, TheGoldenFileFollowsTheRecordTables) {
    // The tables are checked for covering the 240 columns before they are used, since a column
    // missing from a table would go uncompared. The partial tables are not listed; they are
    // checked as part of the full ones they are joined into.
    for (const Leiaute *l : {&kHeaderArquivo, &kHeaderLote, &kA, &kB, &kJ, &kJ52, &kO, &kNGps, &kNDarf, &kNGare,
                             &kBTributo, &kTrailerLote, &kTrailerLoteO, &kTrailerLoteN, &kTrailerArquivo})
        ConfereCobertura(*l, 240, l->at(0).nome);
    ConfereArquivo(LeBytes(kFixture).toStdString(), Arquivo(), 240, false);
}

// Adds nothing to the base fixture; it gives the Itaú tests a suite name of their own.
class RemessaItau : public RemessaBancosTeste {};

TEST_F(RemessaItau, DemoBatchWritesTheGoldenFile) {
    // A fatal assertion inside a helper only leaves the helper, so this macro is needed to end the
    // test before the counter is read after a failed comparison.
    ASSERT_NO_FATAL_FAILURE(ConfereGolden(kItau, &GeraPagamentoEletronicoItau, kFixture));
    // Only the paying account's counter advanced.
    EXPECT_EQ(testdb::Scalar("SELECT sequencial_paga_eletronico FROM vorna_fin.parametro_pagamento_eletronico "
                             "WHERE sequencial_conta_corrente = 5")
                  .toString(),
              "1");
}

// ---- Rejections -----------------------------------------------------------------

namespace {


// The bank's own check reports this text, and the cases expect it for a title but not for a
// transfer.
const QString kModalidadeItau = QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!");
// The common check's text. A title without modality is expected to produce both messages, a
// transfer only this one.
const QString kModalidadeComum = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");

} // namespace

using RemessaItauRejeicao = RemessaBancoRejeicao;

TEST_P(RemessaItauRejeicao, LogsReportsAndCancels) {
    // The case carries the SQL that spoils the demo batch and the messages expected from it; the
    // generator is the same one that writes the golden file.
    ConfereRejeicao(kItau, &GeraPagamentoEletronicoItau, GetParam());
}

// Each case damages one row of an otherwise valid batch, so its list shows what that damage alone
// causes. The second value of an expected message is the id of the title's modality row, or "0"
// for a transfer. The lengths 78 and 33 are one more than the 77 and 32 columns the fields have,
// and a typeable line of two blanks counts as not filled in. Names come from NomeDoCaso and must
// be unique for googletest.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaItauRejeicao,
    ::testing::Values(
        // A title item without modality is named by the bank's check and by the common one.
        CasoBanco{"title without modality",
                 {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = NULL "
                  "WHERE id_titulo_pagar_modalidade = 1101"},
                 {{kModalidadeItau, "1101", "501"}, {kModalidadeComum, "1101", "501"}}},
        CasoBanco{"transfer without modality",
                 {"UPDATE vorna_fin.item_pagamento_transferencia SET modalidade_pagamento = NULL "
                  "WHERE sequencial_item_pagamento = 1110"},
                 {{kModalidadeComum, "0", "7"}}},
        CasoBanco{"title without service type",
                 {"UPDATE vorna_fin.titulo_pagar_modalidade SET finalidade_doc = NULL "
                  "WHERE id_titulo_pagar_modalidade = 1102"},
                 {{"\"Tipo de Serviço\" inválido ou não preenchido!", "1102", "502"}}},
        CasoBanco{"transfer without service type",
                 {"UPDATE vorna_fin.item_pagamento_transferencia SET finalidade_doc = NULL "
                  "WHERE sequencial_item_pagamento = 1110"},
                 {{"Finalidade do pagamento não preenchida: o item não entra em nenhum lote do arquivo!", "0",
                   "7"}}},
        CasoBanco{"utility bill without typeable line",
                 {"UPDATE vorna_fin.titulo_pagar_modalidade SET linha_digitavel_boleto = '  ' "
                  "WHERE id_titulo_pagar_modalidade = 1106"},
                 {{"\"Pagamento\" obriga que seja informado a linha digitável do boleto!", "1106", "504"}}},
        CasoBanco{"slip whose bar code fails its check digit",
                 {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_codigo_barra = '3' "
                  "WHERE id_titulo_pagar_modalidade = 1104"},
                 {{"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
                   "1104", "504"}}},
        CasoBanco{"modality the bank does not take",
                 {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '11' "
                  "WHERE id_titulo_pagar_modalidade = 1101"},
                 {{"Modalidade de pagamento 11 não é enviada no arquivo deste banco!", "1101", "501"}}},
        CasoBanco{"payee CNPJ with letters",
                 {"UPDATE vorna_fin.titulo_pagar_modalidade SET cnpj_cpf_favorecido = '12.ABC.345/01DE-35' "
                  "WHERE id_titulo_pagar_modalidade = 1102"},
                 {{"O CNPJ 12.ABC.345/01DE-35 do favorecido Transportes Pantanal S.A. tem letras e não cabe nos "
                   "campos numéricos do arquivo deste banco!",
                   "1102", "502"}}},
        CasoBanco{"PIX QR code and key longer than their fields",
                 {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '47', "
                  "pix_qrcode = repeat('Q', 78), chave_pix = repeat('k', 33) "
                  "WHERE id_titulo_pagar_modalidade = 1103"},
                 {{"O campo PIX_QRCODE tem 78 caracteres, mais que os 77 que o arquivo do banco aceita!", "1103",
                   "503"},
                  {"O campo CHAVE_PIX tem 33 caracteres, mais que os 32 que o arquivo do banco aceita!", "1103",
                   "503"}}}),
    NomeDoCaso);

// A PIX by QR code gets A, B, J with no bar code and J-52 with the code and key;
// its value reaches the lote trailer once.
TEST(RemessaItauRegistros, PixByQrCode) {
    // The maps stand in for database rows, so the record functions can be called directly with a
    // payment that the demo batch does not have.
    CamposMapa parametro({{"TIPO_INSCRICAO_EMPRESA", "02"}, {"CNPJ_EMPRESA", "12457836000107"}});
    CamposMapa pagamento({{"DATA_PAGAMENTO", QDate(2026, 12, 28)}});
    remessa::cnab240::Contexto ctx;
    // The context holds addresses, not copies, so the maps must outlive it.
    ctx.parametro = &parametro;
    ctx.pagamento = &pagamento;
    CamposMapa lote({{"NUMERO_LOTE", 3}, {"MODALIDADE_PAGAMENTO", "47"}, {"FINALIDADE_DOC", 20}});
    CamposMapa item({{"TIPO", "D"}, {"SEQUENCIAL_ITEM_PAGAMENTO", 77}, {"VALOR_BRUTO", 250.0},
                     {"CODIGO_ISPB", "60701190"}, {"RAZAO_SOCIAL_FAVORECIDO", "Posto Serra"},
                     {"PIX_QRCODE", "00020126580014br.gov.bcb.pix"}, {"CHAVE_PIX", "posto@serra.com"},
                     {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_FAVORECIDO", "04252011000110"}});
    // The dates are the demo batch's payment date and the day of its clock.
    const auto v = remessa::itau::CalculaValores(item, QDate(2026, 12, 28), QDate(2026, 12, 26));
    // Passed on to RegistrosDoItem, which advances it. After four records it is 4, not 5, so it
    // ends on the last number used and a caller has to step it before the next item.
    int seq = 1;
    const QStringList r = remessa::itau::RegistrosDoItem(ctx, lote, item, seq, v);
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(seq, 4);
    for (const QString &l : r)
        EXPECT_EQ(l.size(), 240) << l.toStdString();
    // mid() counts from 0, so column 14 of the layout is position 13. The slice covers the segment
    // letter, the movement "000" and the camara, which is also "000" here.
    EXPECT_EQ(r[0].mid(13, 7), "A000000"); // not the PIX-key "009"
    // The item's eight-digit ISPB comes first, followed by the same seven digits "0400000" that
    // the golden file has for lote 9.
    EXPECT_EQ(r[0].mid(104, 15), "607011900400000");
    // 250.00 becomes 25000 cents, filled with zeros to 15 columns.
    EXPECT_EQ(r[0].mid(119, 15), "000000000025000");
    // The numeric bar code field must hold 44 zeros, not blanks, when the payment has no bar code.
    EXPECT_EQ(r[2].mid(17, 44), QString(44, '0'));
    EXPECT_EQ(r[2].mid(99, 15), "000000000025000");
    // The QR code takes columns 132 to 208 and the key 209 to 240, where the ordinary J-52 has the
    // sacador fields and blanks. Both fill their fields from the left, and trimmed() removes the
    // padding.
    EXPECT_EQ(r[3].mid(131, 77).trimmed(), "00020126580014br.gov.bcb.pix");
    EXPECT_EQ(r[3].mid(208, 32).trimmed(), "posto@serra.com");
    // Both the A and the J record carry the 250.00, so summing the records would give 50000.
    EXPECT_EQ(remessa::itau::ValorDoLote("47", v), 25000);
}

// The tribute bodies not in the demo batch: DARF Simples' share of the
// revenue, IPVA with its discounts in the trailer, DPVAT without.
TEST(RemessaItauRegistros, SimplesAndVehicleTributes) {
    // Left empty, since the tribute records are built here without any company data.
    CamposMapa parametro;
    CamposMapa pagamento({{"DATA_PAGAMENTO", QDate(2026, 12, 28)}});
    remessa::cnab240::Contexto ctx;
    ctx.parametro = &parametro;
    ctx.pagamento = &pagamento;
    CamposMapa simples({{"TIPO", "D"}, {"VALOR_BRUTO", 1500.0}, {"VALOR_RECEITA_BRUTA_ACUMULADA", 30000.0},
                        {"CODIGO_RECEITA_TRIBUTO", "6106"}, {"TIPO_CONTRIBUINTE", "2"}});
    const auto vs = remessa::itau::CalculaValores(simples, QDate(2026, 12, 28), QDate(2026, 12, 26));
    const QString n = remessa::itau::SegmentoN(ctx, CamposMapa({{"NUMERO_LOTE", 1}, {"MODALIDADE_PAGAMENTO", "18"}}),
                                               simples, 1, vs);
    ASSERT_EQ(n.size(), 240);
    EXPECT_EQ(n.mid(17, 2), "03");
    // The thirteen digits are two numbers: 003000000 is the revenue of 30000.00 in nine columns,
    // and 0500 is 5.00 percent in four, from 1500.00 / 30000.00.
    EXPECT_EQ(n.mid(46, 13), "0030000000500");
    // With no revenue there is nothing to divide by, and both numbers must come out as zeros. The
    // same vs is passed again, so the revenue is read from the item when the record is built.
    simples.Define("VALOR_RECEITA_BRUTA_ACUMULADA", 0.0);
    EXPECT_EQ(remessa::itau::SegmentoN(ctx, CamposMapa({{"NUMERO_LOTE", 1}, {"MODALIDADE_PAGAMENTO", "18"}}),
                                       simples, 1, vs)
                  .mid(46, 13),
              "0000000000000");

    CamposMapa ipva({{"TIPO", "D"}, {"VALOR_BRUTO", 900.0}, {"PLACA", "QBX1234"}, {"RENAVAM", "123456789"},
                     {"ABATIMENTO", 45.0}, {"UNIDADE_FEDERATIVA", "MT"}});
    const auto vi = remessa::itau::CalculaValores(ipva, QDate(2026, 12, 28), QDate(2026, 12, 26));
    const QString ni = remessa::itau::SegmentoN(ctx, CamposMapa({{"NUMERO_LOTE", 1}, {"MODALIDADE_PAGAMENTO", "25"}}),
                                                ipva, 1, vi);
    ASSERT_EQ(ni.size(), 240);
    EXPECT_EQ(ni.mid(17, 2), "07");
    EXPECT_EQ(ni.mid(58, 7), "0001234"); // the plate's digits
    // Two 14-column amounts: 945.00, which is the 900.00 of the item plus the rebate of 45.00, and
    // then the rebate itself. VALOR_BRUTO is therefore the amount after the rebate, as with the
    // slip of 1030.00 paid as 1000.00.
    EXPECT_EQ(ni.mid(66, 28), "0000000009450000000000004500");
    // Lote sums in cents, with the values of the IPVA item above: 945.00 first and the rebate of
    // 45.00 last.
    remessa::itau::SomasLote somas{94500, 0, 4500};
    // Both modalities get the same sums, so only the modality decides whether the rebate reaches
    // the second amount of the trailer (25) or zeros do (27).
    for (const auto &[mod, segundo] : {std::pair{"25", "00000000004500"}, std::pair{"27", "00000000000000"}}) {
        SCOPED_TRACE(mod);
        const QString t = remessa::itau::TrailerLote(ctx, CamposMapa({{"NUMERO_LOTE", 1}, {"MODALIDADE_PAGAMENTO", mod}}),
                                                     3, somas);
        ASSERT_EQ(t.size(), 240);
        // Columns 24 to 51, the principal and segundo fields of kTrailerLoteN.
        EXPECT_EQ(t.mid(23, 28), QString("00000000094500") + segundo);
    }
}

// The validator's findings on corrupted copies of the golden file (bank 341:
// lengths, headers, trailer, details, total).
TEST(RemessaItauValidador, FindingsOnCorruptedCopies) {
    const QByteArray golden = LeBytes(kFixture);
    // The total is the sum of the nine lote trailers in the golden file, in reais. TotalDifere
    // passes one cent less to show that even that difference is reported.
    remessa::DadosValidacao dados = DadosDoBanco(341, "CNAB 240", 47975.22);
    // The three counts belong together: 20 control records and 21 details make 41. Changes to the
    // demo batch have to keep that sum.
    dados.qtdeRegistrosArquivo = 41;
    dados.qtdeRegistrosControle = 20; // file header and trailer, nine lote headers and trailers
    dados.qtdeDetalhes = 21;
    ConfereAchados(golden, dados, {
        ComoGravada(),
        LinhaUmCurta(20),
        {"file header of another bank",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l[0].replace(0, 3, "237"); },
         {"Problemas com o Header do arquivo, tente gerá-lo novamente!"}},
        {"lote header dropped",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeAt(1); },
         {"Problemas com o Header do Lote, tente gerá-lo novamente!"}},
        {"file trailer dropped",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeLast(); },
         {"Problemas com o registro Trailler(linha 40)! Tente gerá-lo novamente!"}},
        {"a detail miscounted",
         [](QList<QByteArray> &, remessa::DadosValidacao &d) { d.qtdeDetalhes = 20; },
         {"A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!"}},
        TotalDifere(47975.21),
    });
}

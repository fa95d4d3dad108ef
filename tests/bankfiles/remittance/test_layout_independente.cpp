// The golden remittance files read back against the CNAB 240 record tables,
// written here field by field from the layout and not from the writers:
// every record of each member's demo batch (db/demo/40_remessa.sql, clock
// 26/12/2026 09:30:15) is identified by its type (8) and segment (14) and
// every field's slice is compared with the value worked out by hand from the
// batch's rows. A value shorter than its field is filled as the layout fills
// it: numbers with zeros on the left, texts with blanks on the right.
#include "Impressao.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Cnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Real.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace leiaute;

// Bank, lote, record type, sequence number and segment: filled in by the
// reader from the file's structure.
const char *const kEstrutura[] = {"banco", "lote", "sequencial"};

// ---- Record layouts ----------------------------------------------------------

const Leiaute kHeaderArquivo = {
    {"banco", 1, 3, N},          {"lote", 4, 7, N, "0000"},     {"registro", 8, 8, N, "0"},
    {"brancos1", 9, 17, A, ""},  {"tipo_inscricao", 18, 18, N}, {"inscricao", 19, 32, N},
    {"convenio", 33, 52, A},     {"agencia", 53, 57, N},        {"dv_agencia", 58, 58, A},
    {"conta", 59, 70, N},        {"dv_conta1", 71, 71, A},      {"dv_conta2", 72, 72, A},
    {"empresa", 73, 102, A},     {"nome_banco", 103, 132, A},   {"brancos2", 133, 142, A, ""},
    {"remessa", 143, 143, N, "1"}, {"data_geracao", 144, 151, N, "26122026"},
    {"hora_geracao", 152, 157, N, "093015"}, {"numero", 158, 163, N}, {"versao", 164, 166, N},
    {"densidade", 167, 171, N},  {"pix", 172, 191, A},          {"brancos3", 192, 240, A, ""},
};

// The lote number and the service data vary per lote, so those fields carry no fixed text here and
// get their values from Esperadas(). Where the fixed text is empty the filler follows the field
// kind: blanks for A, zeros for N. The street number and complement are fixed blanks because the
// batch's address text holds the number itself, as in "RODOVIA BR-163, KM 12".
const Leiaute kHeaderLote = {
    {"banco", 1, 3, N},           {"lote", 4, 7, N},             {"registro", 8, 8, N, "1"},
    {"operacao", 9, 9, A, "C"},   {"servico", 10, 11, N},        {"forma", 12, 13, N},
    {"versao", 14, 16, N},        {"branco", 17, 17, A, ""},     {"tipo_inscricao", 18, 18, N},
    {"inscricao", 19, 32, N},     {"convenio", 33, 52, A},       {"agencia", 53, 57, N},
    {"dv_agencia", 58, 58, A},    {"conta", 59, 70, N},          {"dv_conta1", 71, 71, A},
    {"dv_conta2", 72, 72, A},     {"empresa", 73, 102, A},       {"brancos1", 103, 142, A, ""},
    {"endereco", 143, 172, A},    {"numero", 173, 177, A, ""},   {"complemento", 178, 192, A, ""},
    {"cidade", 193, 212, A},      {"cep", 213, 217, N},          {"complemento_cep", 218, 220, N},
    {"uf", 221, 222, A},          {"indicativo", 223, 224, A},   {"brancos2", 225, 240, A, ""},
};

// The record count takes in the lote's own header and trailer, so a lote with one A and one B
// expects 4. The total is in cents over 18 positions: 152040 stands for 1520.40 and is filled with
// zeros on the left.
const Leiaute kTrailerLote = {
    {"banco", 1, 3, N},         {"lote", 4, 7, N},           {"registro", 8, 8, N, "5"},
    {"brancos1", 9, 17, A, ""}, {"registros", 18, 23, N},    {"valor", 24, 41, N},
    {"zeros1", 42, 59, N, ""},  {"zeros2", 60, 65, N, ""},   {"brancos2", 66, 240, A, ""},
};

// Its record count covers the whole file, with the file header and this trailer included. Lote
// 9999 is a fixed marker, not a continuation of the numbering, while the lotes field holds the
// real number of lotes.
const Leiaute kTrailerArquivo = {
    {"banco", 1, 3, N},         {"lote", 4, 7, N, "9999"},   {"registro", 8, 8, N, "9"},
    {"brancos1", 9, 17, A, ""}, {"lotes", 18, 23, N},        {"registros", 24, 29, N},
    {"zeros", 30, 35, N, ""},   {"brancos2", 36, 240, A, ""},
};

// This table starts at position 15, so Detalhe() has to supply positions 1 to 14, among them the
// sequence number and the segment letter at 14 that KindOf() looks up. Payment amount and
// reference sit at 120-134 and 74-93. The real date and real amount are fixed zeros, since a
// remittance reports nothing as paid yet.
const Leiaute kSegA = Detalhe("A", {
    {"movimento", 15, 15, N, "0"},   {"instrucao", 16, 17, N, "00"},  {"camara", 18, 20, N},
    {"banco_favorecido", 21, 23, N}, {"agencia", 24, 28, N},          {"dv_agencia", 29, 29, A},
    {"conta", 30, 41, N},            {"dv_conta1", 42, 42, A},        {"dv_conta2", 43, 43, A},
    {"favorecido", 44, 73, A},       {"seu_numero", 74, 93, A},       {"data_pagamento", 94, 101, N},
    {"moeda", 102, 104, A, "BRL"},   {"qtde_moeda", 105, 119, N, ""}, {"valor_pagamento", 120, 134, N},
    {"nosso_numero", 135, 154, A, ""}, {"data_real", 155, 162, N, ""}, {"valor_real", 163, 177, N, ""},
    {"informacao", 178, 217, A},     {"comp_servico", 218, 219, A},   {"finalidade", 220, 224, A},
    {"tipo_conta", 225, 226, A},     {"brancos1", 227, 229, A, ""},   {"aviso", 230, 230, N, "0"},
    {"brancos2", 231, 240, A, ""},
});

// Here the complement of the postal code is a text field, while the lote header has it as a
// number. Values such as "100" or "000" fill all three positions, so both kinds give the same
// bytes. The last field differs per member: six zeros then blanks in Generico(), all blanks in
// Real() and Bradesco().
const Leiaute kSegB = Detalhe("B", {
    {"tipo_chave", 15, 17, A},       {"tipo_inscricao", 18, 18, N},   {"inscricao", 19, 32, N},
    {"endereco", 33, 62, A},         {"numero", 63, 67, A, ""},       {"complemento", 68, 82, A, ""},
    {"bairro", 83, 97, A},           {"cidade", 98, 117, A},          {"cep", 118, 122, N},
    {"complemento_cep", 123, 125, A}, {"uf", 126, 127, A},            {"vencimento", 128, 135, N},
    {"valor_documento", 136, 150, N}, {"abatimento", 151, 165, N},    {"desconto", 166, 180, N},
    {"mora", 181, 195, N},           {"multa", 196, 210, N},          {"brancos1", 211, 225, A, ""},
    {"zero", 226, 226, N, "0"},      {"final", 227, 240, A},
});

// Bradesco's PIX items (45, 47): PIX information and key instead of the address and amounts.
const Leiaute kSegBPix = Detalhe("B", {
    {"tipo_chave", 15, 17, A},       {"tipo_inscricao", 18, 18, N},   {"inscricao", 19, 32, N},
    {"endereco", 33, 62, A},         {"informacao", 63, 127, A},      {"chave", 128, 226, A},
    {"brancos", 227, 240, A, ""},
});

// Nominal and paid amounts are separate fields, tied by discount and additions. For the late slip
// the nominal 224020 plus additions 5980 gives the paid 230000. The bar code is numeric, so an
// empty expected value means 44 zeros, which is how the PIX item's J is described.
const Leiaute kSegJ = Detalhe("J", {
    {"movimento", 15, 15, N, "0"},   {"instrucao", 16, 17, N, "00"},  {"codigo_barras", 18, 61, N},
    {"favorecido", 62, 91, A},       {"vencimento", 92, 99, N},       {"valor_nominal", 100, 114, N},
    {"desconto", 115, 129, N},       {"acrescimo", 130, 144, N},      {"data_pagamento", 145, 152, N},
    {"valor_pagamento", 153, 167, N}, {"qtde_moeda", 168, 182, N, ""}, {"seu_numero", 183, 202, A},
    {"nosso_numero", 203, 222, A},   {"codigo_moeda", 223, 224, A},   {"brancos1", 225, 230, A, ""},
    {"brancos2", 231, 240, A, ""},
});

// This record also has J at position 14. What sets it apart is the blank at 15, where an ordinary
// J has movement 0, and the 52 at 18-19. Documents take 15 positions here against 14 in segment B,
// so the same number gets one more zero on the left.
const Leiaute kSegJ52 = Detalhe("J", {
    {"branco", 15, 15, A, ""},       {"movimento", 16, 17, N},        {"identificador", 18, 19, N, "52"},
    {"tipo_pagador", 20, 20, N},     {"pagador", 21, 35, N},          {"nome_pagador", 36, 75, A},
    {"tipo_favorecido", 76, 76, N},  {"favorecido", 77, 91, N},       {"nome_favorecido", 92, 131, A},
    {"tipo_sacador", 132, 132, N},   {"sacador", 133, 147, N},        {"nome_sacador", 148, 187, A},
    {"brancos", 188, 240, A, ""},
});

// The part shared by the three tribute forms, positions 15 to 134. The table joined after it must
// begin at 135, or EveryLayoutCoversTheWholeRecord reports the gap or overlap.
const Leiaute kNComum = {
    {"movimento", 15, 15, N, "0"},   {"instrucao", 16, 17, N, "00"},  {"seu_numero", 18, 37, A},
    {"brancos1", 38, 57, A, ""},     {"contribuinte", 58, 87, A},     {"data_pagamento", 88, 95, N},
    {"valor", 96, 110, N},           {"receita", 111, 116, A},        {"tipo_contribuinte", 117, 118, N},
    {"id_contribuinte", 119, 132, N}, {"identificador", 133, 134, A},
};
// The closing blanks shared by the N tables. Each tribute's own part therefore has to end at
// position 230.
const Leiaute kNFim = {{"brancos9", 231, 240, A, ""}};

// The reference is a text field of 17 positions, so a short value is filled with blanks. Real()
// expects zeros there and has to spell out all 17 of them, while the other two members give an
// empty text for blanks.
const Leiaute kSegNDarf = Detalhe("N", Junta(Junta(kNComum, {
    {"periodo", 135, 142, N},        {"referencia", 143, 159, A},     {"principal", 160, 174, N},
    {"multa", 175, 189, N},          {"juros", 190, 204, N},          {"vencimento", 205, 212, N},
    {"brancos2", 213, 230, A, ""},
}), kNFim));

// The period has six digits, month and year, as in 112026, where the other two tribute forms carry
// a full eight-digit date at the same starting position.
const Leiaute kSegNGps = Detalhe("N", Junta(Junta(kNComum, {
    {"competencia", 135, 140, N},    {"principal", 141, 155, N},      {"outras", 156, 170, N},
    {"zeros", 171, 185, N, ""},      {"brancos2", 186, 230, A, ""},
}), kNFim));

// The percentage has two implied decimals over seven positions: 1.50 percent is given as 150 and
// appears as 0000150.
const Leiaute kSegNSimples = Detalhe("N", Junta(Junta(kNComum, {
    {"periodo", 135, 142, N},        {"receita_bruta", 143, 157, N},  {"percentual", 158, 164, N},
    {"principal", 165, 179, N},      {"multa", 180, 194, N},          {"juros", 195, 209, N},
    {"brancos2", 210, 230, A, ""},
}), kNFim));

// Unlike in segment J, the bar code is a text field here, so a code shorter than 44 characters
// would be filled with blanks on the right instead of zeros on the left.
const Leiaute kSegO = Detalhe("O", {
    {"movimento", 15, 15, N, "0"},   {"instrucao", 16, 17, N, "00"},  {"codigo_barras", 18, 61, A},
    {"favorecido", 62, 91, A},       {"vencimento", 92, 99, N},       {"data_pagamento", 100, 107, N},
    {"valor", 108, 122, N},          {"seu_numero", 123, 142, A},     {"nosso_numero", 143, 162, A},
    {"brancos1", 163, 230, A, ""},   {"brancos2", 231, 240, A, ""},
});

// Positions 15 to 178, common to both W forms, which differ from 179 on. The same seal is thus
// expected at 217-227 in one form and at 179-189 in the other.
const Leiaute kWComum = {
    {"complementar", 15, 15, N, "1"}, {"uso", 16, 16, N, "1"},        {"informacao1", 17, 96, A, ""},
    {"informacao2", 97, 176, A, ""}, {"tributo", 177, 178, N, "01"},
};
// Banco Real and Bradesco: the FGTS identification.
const Leiaute kSegWFgts = Detalhe("W", Junta(kWComum, {
    {"receita", 179, 184, A},        {"tipo_contribuinte", 185, 186, A}, {"id_contribuinte", 187, 200, A},
    {"id_fgts", 201, 216, A},        {"lacre", 217, 225, N},          {"dv_lacre", 226, 227, N},
    {"brancos", 228, 240, A, ""},
}));
// Generic: the social-connectivity seal alone.
const Leiaute kSegWLacre = Detalhe("W", Junta(kWComum, {
    {"lacre", 179, 187, N},          {"dv_lacre", 188, 189, N},       {"brancos", 190, 240, A, ""},
}));

// The list that the coverage test walks. A new layout has to be added here as well, or nothing
// checks that its positions are complete. It holds pointers to the tables because NomeRegistro()
// and KindOf() recognise several layouts by address, which a copy would not match.
const Leiaute *const kLeiautes[] = {&kHeaderArquivo, &kHeaderLote, &kTrailerLote, &kTrailerArquivo,
                                    &kSegA,          &kSegB,       &kSegBPix,     &kSegJ,
                                    &kSegJ52,        &kSegNDarf,   &kSegNGps,     &kSegNSimples,
                                    &kSegO,          &kSegWFgts,   &kSegWLacre};

// ---- Expected values of the demo batches ---------------------------------------

struct Linha {
    // Must point at one of the tables above and not at a copy, since the record names and some
    // record kinds are found by comparing this address.
    const Leiaute *leiaute;
    // The values particular to this record. Bank, lote and sequence number are left out, as
    // Esperadas() adds them from the record's place in the file.
    Valores valores;
};
// One lote as worked out by hand. The members are filled by position in the braces of Generico(),
// Real() and Bradesco(), so a change of their order has to be carried through all three.
struct Lote {
    const char *servico, *forma, *versao, *indicativo;
    // Counts the lote header and trailer besides the details. It is written by hand and not taken
    // from the size of detalhes, so adding a detail means raising it too.
    int registros;
    const char *valor; // cents
    std::vector<Linha> detalhes;
};
struct Membro {
    // The file name serves both to open the golden file and to label failures. The bank code is
    // put on every expected record.
    const char *arquivo, *banco;
    Valores header;      // file header
    Valores headerLote;  // the part every lote header shares
    std::vector<Lote> lotes;
    // Records in the whole file. In Generico() the nine lotes have 4+4+4+3+3+3+6+4+4 = 35 records,
    // and the file header and trailer make 37.
    int registros;
};

// The company of the three batches (company 1).
const Valores kEmpresa = {{"tipo_inscricao", "2"}, {"inscricao", "12457836000107"},
                          {"empresa", "FRIGORIFICO SERRA AZUL LTDA"}};
// Kept apart from kEmpresa because the file header has no address fields: it is added to the lote
// headers alone. The postal code is split as the layout splits it, five digits and a complement of
// three.
const Valores kEnderecoEmpresa = {{"endereco", "RODOVIA BR-163, KM 12"}, {"cidade", "RONDONOPOLIS"},
                                  {"cep", "78700"}, {"complemento_cep", "005"}, {"uf", "MT"}};

// Payees: registration data of segment B, name and document of J-52.
const Valores kCerrado = {{"tipo_inscricao", "2"}, {"inscricao", "04252011000110"},
                          {"endereco", "AV. DOS PIONEIROS, 1500"}, {"bairro", "VILA AURORA"},
                          {"cidade", "RONDONOPOLIS"}, {"cep", "78740"}, {"complemento_cep", "100"}, {"uf", "MT"}};
const Valores kPantanal = {{"tipo_inscricao", "2"}, {"inscricao", "11222333000181"},
                           {"endereco", "RUA FERNANDO CORREA, 320"}, {"bairro", "CENTRO"}, {"cidade", "CUIABA"},
                           {"cep", "78005"}, {"complemento_cep", "100"}, {"uf", "MT"}};
// A payee who is a natural person: registration type 1 and an 11-digit document, which the
// 14-position numeric field fills with three zeros on the left.
const Valores kBrandao = {{"tipo_inscricao", "1"}, {"inscricao", "52998224725"},
                          {"endereco", "SITIO SAO JOAO, S/N"}, {"bairro", "ZONA RURAL"}, {"cidade", "JACIARA"},
                          {"cep", "78820"}, {"complemento_cep", "000"}, {"uf", "MT"}};
const Valores kBoaVista = {{"tipo_inscricao", "2"}, {"inscricao", "45781293000120"},
                           {"endereco", "ESTRADA BOA VISTA, S/N"}, {"bairro", "ZONA RURAL"},
                           {"cidade", "CAMPO VERDE"}, {"cep", "78840"}, {"complemento_cep", "000"}, {"uf", "MT"}};

// Payees' accounts of segment A.
const Valores kContaCerrado = {{"banco_favorecido", "237"}, {"agencia", "2290"}, {"dv_agencia", "7"},
                               {"conta", "77123"}, {"dv_conta1", "4"}, {"dv_conta2", ""},
                               {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}};
// The clearing code is part of this account because the three members agree on 018. kContaCerrado
// leaves it out, and each member states its own next to the amount.
const Valores kContaPantanal = {{"camara", "018"}, {"banco_favorecido", "341"}, {"agencia", "912"},
                                {"dv_agencia", "0"}, {"conta", "456712"}, {"dv_conta1", "8"}, {"dv_conta2", ""},
                                {"favorecido", "TRANSPORTES PANTANAL S.A."}};
// The transfer to the feedlot's own account: name cut to 30, two-character digit.
const Valores kContaBoaVista = {{"camara", "018"}, {"banco_favorecido", "1"}, {"agencia", "3345"},
                                {"dv_agencia", "X"}, {"conta", "98123"}, {"dv_conta1", "5"}, {"dv_conta2", "X"},
                                {"favorecido", "CONFINAMENTO BOA VISTA AGROPEC"}};

// Defaults for the last fields of segment A. Values joined later with + have to win over these:
// Bradesco() starts from them and then sets the purpose and account kind of its TED lotes, and the
// information field of its PIX item.
const Valores kSemInformacao = {{"informacao", ""}, {"comp_servico", ""}, {"finalidade", ""}, {"tipo_conta", ""}};
// Empty values in numeric fields, so zeros are expected and not blanks. The first test below
// overrides two of them with Altera().
const Valores kBZerados = {{"abatimento", ""}, {"desconto", ""}, {"mora", ""}, {"multa", ""}};

// J-52: the payer of the slips is the company; no drawer.
const Valores kJ52Pagador = {{"movimento", "00"}, {"tipo_pagador", "2"}, {"pagador", "12457836000107"},
                             {"nome_pagador", "FRIGORIFICO SERRA AZUL LTDA"}, {"tipo_sacador", "2"},
                             {"sacador", ""}, {"nome_sacador", ""}};
// The payee's document has 13 digits here because its leading zero is dropped. The numeric field
// of 15 positions puts it back, with one more in front.
const Valores kJ52Energisa = kJ52Pagador + Valores{{"tipo_favorecido", "2"}, {"favorecido", "3467321000199"},
                                                   {"nome_favorecido", "ENERGISA MATO GROSSO"}};
// The same payee as kCerrado. Its document is written without the leading zero, which makes no
// difference once the numeric field is filled.
const Valores kJ52Cerrado = kJ52Pagador + Valores{{"tipo_favorecido", "2"}, {"favorecido", "4252011000110"},
                                                  {"nome_favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}};

// Slips. Item 4 carries its document value: its own check digit 1 (modulo 11
// over the other 43 digits), factor 1674 and 812.37. Item 5 has none: due
// 22/12/2026, factor 1668 (1000 from 22/02/2025 on), gross 2300.00 and the
// computed check digit 6 (modulo 11).
const Valores kJEnergisa = {{"codigo_barras", "34191167400000812371570012345678901234567890"},
                            {"favorecido", "ENERGISA MATO GROSSO"}, {"vencimento", "28122026"},
                            {"valor_nominal", "81237"}, {"desconto", ""}, {"acrescimo", ""},
                            {"data_pagamento", "28122026"}};
// 6 days late: interest 6 x 2.30 = 13.80, fine 46.00, additions 59.80, nominal 2240.20.
const Valores kJSerra = {{"codigo_barras", "00196166800002300000000002900123456700017000"},
                         {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}, {"vencimento", "22122026"},
                         {"valor_nominal", "224020"}, {"desconto", ""}, {"acrescimo", "5980"},
                         {"data_pagamento", "28122026"}};

// FGTS with bar code.
const Valores kOFgts = {{"codigo_barras", "85800000042105502702026120712457836000107117"},
                        {"favorecido", "CAIXA ECONOMICA FEDERAL - FGTS"}, {"vencimento", "28122026"},
                        {"data_pagamento", "28122026"}, {"valor", "421055"}, {"nosso_numero", ""}};
// The seal and its two check digits are the same values that Generico() states for its shorter W
// form, so the two forms differ in position and in the identification fields around the seal.
const Valores kWFgts = {{"receita", "0115"}, {"tipo_contribuinte", "1"}, {"id_contribuinte", "12457836000107"},
                        {"id_fgts", "1245783600010711"}, {"lacre", "123456789"}, {"dv_lacre", "07"}};

// Tributes.
const Valores kNDarf = {{"contribuinte", "FRIGORIFICO SERRA AZUL LTDA"}, {"data_pagamento", "28122026"},
                        {"valor", "187510"}, {"receita", "0561"}, {"tipo_contribuinte", "1"},
                        {"id_contribuinte", "12457836000107"}, {"identificador", "16"}, {"periodo", "30112026"},
                        {"principal", "187510"}, {"multa", ""}, {"juros", ""}, {"vencimento", "28122026"}};
// The other-entities amount is missing on purpose, as the members differ: Generico() and
// Bradesco() expect 96300 and Real() expects zeros. The paid value equals the principal of 963000
// in all three.
const Valores kNGps = {{"contribuinte", "FRIGORIFICO SERRA AZUL LTDA"}, {"data_pagamento", "28122026"},
                       {"valor", "963000"}, {"receita", "2100"}, {"tipo_contribuinte", "1"},
                       {"id_contribuinte", "12457836000107"}, {"identificador", "17"}, {"competencia", "112026"},
                       {"principal", "963000"}};
// 150.00 over an accumulated revenue of 10000.00: 1.50 percent.
const Valores kNSimples = {{"contribuinte", "CONFINAMENTO BOA VISTA"}, {"data_pagamento", "28122026"},
                           {"valor", "15000"}, {"receita", "6106"}, {"tipo_contribuinte", "1"},
                           {"id_contribuinte", "45781293000120"}, {"identificador", "18"}, {"periodo", "30112026"},
                           {"receita_bruta", "1000000"}, {"percentual", "150"}, {"principal", "15000"},
                           {"multa", ""}, {"juros", ""}};

// The item's reference under the one name shared by the A, J, N and O tables, so the same call
// serves all four although the field sits at different positions. B, J-52 and W have no such
// field.
Valores Ref(const char *seu) { return {{"seu_numero", seu}}; }

// Generic CNAB 240 through Caixa (batch 1, payment number 101).
Membro Generico() {
    // What every segment A of this member has in common. The other last fields of A are stated per
    // item here, because kSemInformacao is not used.
    const Valores a = {{"data_pagamento", "28122026"}, {"informacao", ""}};
    // The common part of segment B. The document value is left to each item, where it repeats the
    // amount of the A before it.
    const Valores b = Valores{{"tipo_chave", ""}, {"vencimento", "28122026"}, {"final", "000000"}} + kBZerados;
    // The order of the lotes is part of the expectation: Esperadas() numbers them by position and
    // compares record by record. Each total is the sum of the paid amounts, so the slip lote has
    // 81237 + 230000 = 311237. J-52 records add to its count of 6 but not to its total.
    return {
        "cnab240_generico.REM", "104",
        kEmpresa + Valores{{"convenio", "567890123456"}, {"agencia", "567"}, {"dv_agencia", "3"},
                           {"conta", "1002003"}, {"dv_conta1", "4"}, {"dv_conta2", ""},
                           {"nome_banco", "CAIXA ECONOMICA FEDERAL"}, {"numero", "101"}, {"versao", "089"},
                           {"densidade", "1600"}, {"pix", ""}},
        kEmpresa + kEnderecoEmpresa +
            Valores{{"convenio", "567890123"}, {"agencia", "567"}, {"dv_agencia", "3"}, {"conta", "1002003"},
                    {"dv_conta1", "4"}, {"dv_conta2", ""}},
        {
            {"20", "01", "045", "01", 4, "152040",
             {{&kSegA, a + kContaCerrado + Ref("D101") + Valores{{"camara", ""}, {"valor_pagamento", "152040"},
                                                                  {"comp_servico", "00"}, {"finalidade", "00020"},
                                                                  {"tipo_conta", ""}}},
              {&kSegB, b + kCerrado + Valores{{"valor_documento", "152040"}}}}},
            {"20", "05", "045", "01", 4, "64000",
             {{&kSegA, a + Ref("D103") +
                           Valores{{"camara", ""}, {"banco_favorecido", "104"}, {"agencia", "567"},
                                   {"dv_agencia", "3"}, {"conta", "300456"}, {"dv_conta1", "1"}, {"dv_conta2", ""},
                                   {"favorecido", "JOSE ANTONIO BRANDAO"}, {"valor_pagamento", "64000"},
                                   {"comp_servico", "00"}, {"finalidade", "00020"}, {"tipo_conta", ""}}},
              {&kSegB, b + kBrandao + Valores{{"valor_documento", "64000"}}}}},
            {"22", "11", "012", "", 4, "421055",
             {{&kSegO, kOFgts + Ref("D106")}, {&kSegWLacre, {{"lacre", "123456789"}, {"dv_lacre", "07"}}}}},
            {"22", "16", "012", "", 3, "187510", {{&kSegNDarf, kNDarf + Ref("D107") + Valores{{"referencia", ""}}}}},
            {"22", "17", "012", "", 3, "963000", {{&kSegNGps, kNGps + Ref("D108") + Valores{{"outras", "96300"}}}}},
            {"22", "18", "012", "", 3, "15000", {{&kSegNSimples, kNSimples + Ref("D109")}}},
            {"20", "31", "040", "", 6, "311237",
             {{&kSegJ, kJEnergisa + Ref("D104") +
                           Valores{{"valor_pagamento", "81237"}, {"nosso_numero", ""}, {"codigo_moeda", "09"}}},
              {&kSegJ52, kJ52Energisa},
              {&kSegJ, kJSerra + Ref("D105") +
                           Valores{{"valor_pagamento", "230000"}, {"nosso_numero", ""}, {"codigo_moeda", "09"}}},
              {&kSegJ52, kJ52Cerrado}}},
            {"20", "41", "045", "01", 4, "389000",
             {{&kSegA, a + kContaPantanal + Ref("D102") +
                           Valores{{"valor_pagamento", "389000"}, {"comp_servico", "01"}, {"finalidade", "00020"},
                                   {"tipo_conta", "PP"}}},
              {&kSegB, b + kPantanal + Valores{{"valor_documento", "389000"}}}}},
            // The transfer between own accounts: service type 98, a lote of its own.
            {"98", "41", "045", "01", 4, "2500000",
             {{&kSegA, a + kContaBoaVista + Ref("T110") +
                           Valores{{"valor_pagamento", "2500000"}, {"comp_servico", "01"}, {"finalidade", "00098"},
                                   {"tipo_conta", "CC"}}},
              {&kSegB, b + kBoaVista + Valores{{"valor_documento", "2500000"}}}}},
        },
        37};
}

// Banco Real (batch 2, payment number 102): net values, the item key alone as reference.
Membro Real() {
    // Every segment A here ends with empty information, service, purpose and account kind fields,
    // so the items state no more than account, reference, clearing code and amount.
    const Valores a = kSemInformacao + Valores{{"data_pagamento", "28122026"}};
    // Unlike in the other two members, the due date and document value of B are expected as zeros,
    // so the items add nothing but the payee's registration data.
    const Valores b = Valores{{"tipo_chave", ""}, {"vencimento", ""}, {"valor_documento", ""}, {"final", ""}} +
                      kBZerados;
    // Agreement, branch and account are the same in the file header and the lote headers, so one
    // set serves both. Generico() cannot share them, as its agreement code is longer in the file
    // header.
    const Valores agencia = {{"convenio", "12340456789PG"}, {"agencia", "1234"}, {"dv_agencia", "5"},
                             {"conta", "456789"}, {"dv_conta1", "1"}, {"dv_conta2", ""}};
    // The slip lote has no J-52 records and its total adds the nominal amounts: 81237 + 224020 =
    // 305257, although the late slip's paid field shows 230000. That is also why the structure
    // test reads positions 100-114 of segment J for this bank.
    return {
        "cnab240_real.REM", "356",
        kEmpresa + agencia + Valores{{"nome_banco", "ABN AMRO REAL S.A."}, {"numero", "102"}, {"versao", "040"},
                                     {"densidade", ""}, {"pix", ""}},
        kEmpresa + kEnderecoEmpresa + agencia,
        {
            {"20", "01", "030", "", 4, "152040",
             {{&kSegA, a + kContaCerrado + Ref("201") + Valores{{"camara", ""}, {"valor_pagamento", "152040"}}},
              {&kSegB, b + kCerrado}}},
            {"22", "11", "010", "", 4, "421055",
             {{&kSegO, kOFgts + Ref("206")}, {&kSegWFgts, kWFgts}}},
            {"22", "16", "010", "", 3, "187510",
             {{&kSegNDarf, kNDarf + Ref("207") + Valores{{"referencia", "00000000000000000"}}}}},
            {"22", "17", "010", "", 3, "963000", {{&kSegNGps, kNGps + Ref("208") + Valores{{"outras", ""}}}}},
            {"22", "18", "010", "", 3, "15000", {{&kSegNSimples, kNSimples + Ref("209")}}},
            // The slip read without its document value is paid at its amount to pay.
            {"20", "31", "030", "", 4, "305257",
             {{&kSegJ, kJEnergisa + Ref("204") +
                           Valores{{"valor_pagamento", "81237"}, {"nosso_numero", "157/00123456-7"},
                                   {"codigo_moeda", ""}}},
              {&kSegJ, kJSerra + Ref("205") +
                           Valores{{"valor_pagamento", "230000"}, {"nosso_numero", "29001234567"},
                                   {"codigo_moeda", ""}}}}},
            // Item 2 has 12.50 of expenses: net 3877.50.
            {"20", "41", "030", "", 4, "387750",
             {{&kSegA, a + kContaPantanal + Ref("202") + Valores{{"valor_pagamento", "387750"}}},
              {&kSegB, b + kPantanal}}},
            {"98", "41", "030", "", 4, "2500000",
             {{&kSegA, a + kContaBoaVista + Ref("210") + Valores{{"valor_pagamento", "2500000"}}},
              {&kSegB, b + kBoaVista}}},
            // PIX without a payee account: everything of the account is empty.
            {"20", "45", "030", "", 4, "64000",
             {{&kSegA, a + Ref("203") +
                           Valores{{"camara", ""}, {"banco_favorecido", "1"}, {"agencia", ""}, {"dv_agencia", ""},
                                   {"conta", ""}, {"dv_conta1", ""}, {"dv_conta2", ""},
                                   {"favorecido", "JOSE ANTONIO BRANDAO"}, {"valor_pagamento", "64000"}}},
              {&kSegB, b + kBrandao}}},
        },
        35};
}

// Bradesco CNAB 240 (batch 3, payment number 103, a PIX remittance).
Membro Bradesco() {
    // The empty defaults hold for the first lote. The two TED lotes replace purpose and account
    // kind, and the PIX item replaces the information field.
    const Valores a = kSemInformacao + Valores{{"data_pagamento", "28122026"}};
    const Valores b = Valores{{"tipo_chave", ""}, {"vencimento", "28122026"}, {"final", ""}} + kBZerados;
    const Valores agencia = {{"agencia", "2290"}, {"dv_agencia", "7"}, {"conta", "23456"}, {"dv_conta1", "0"},
                             {"dv_conta2", ""}, {"convenio", "123456789"}};
    // Fields common to the two real slips. The J that goes with the PIX item does not use this
    // set, because its currency code is 00 instead of 09.
    const Valores j = {{"nosso_numero", ""}, {"codigo_moeda", "09"}};
    // The same 24 characters are expected in the information field of both A and B of the PIX
    // item. The fields are 40 and 65 positions wide, and the rest of each is blank.
    const char *const pix = "000529982247250000000001"; // CPF in 14, ISPB of bank 1, account kind 01
    // In the PIX lote some numeric fields of A and J-52 are expected blank. Their blanks are
    // written out to the full width, since a shorter value would be filled with zeros. Its A and
    // its J both show 64000, yet the lote total counts the payment once.
    return {
        "cnab240_bradesco.REM", "237",
        kEmpresa + agencia + Valores{{"nome_banco", "BANCO BRADESCO"}, {"numero", "103"}, {"versao", "089"},
                                     {"densidade", "1600"}, {"pix", "PIX"}},
        kEmpresa + kEnderecoEmpresa + agencia,
        {
            {"20", "01", "045", "01", 4, "152040",
             {{&kSegA, a + kContaCerrado + Ref("D301") + Valores{{"camara", "000"}, {"valor_pagamento", "152040"}}},
              {&kSegB, b + kCerrado + Valores{{"valor_documento", "152040"}}}}},
            {"22", "11", "012", "01", 4, "421055", {{&kSegO, kOFgts + Ref("D306")}, {&kSegWFgts, kWFgts}}},
            {"22", "16", "012", "01", 3, "187510",
             {{&kSegNDarf, kNDarf + Ref("D307") + Valores{{"referencia", ""}}}}},
            {"22", "17", "012", "01", 3, "963000",
             {{&kSegNGps, kNGps + Ref("D308") + Valores{{"outras", "96300"}}}}},
            {"22", "18", "012", "01", 3, "15000", {{&kSegNSimples, kNSimples + Ref("D309")}}},
            {"20", "31", "040", "01", 6, "311237",
             {{&kSegJ, kJEnergisa + Ref("D304") + j + Valores{{"valor_pagamento", "81237"}}},
              {&kSegJ52, kJ52Energisa},
              {&kSegJ, kJSerra + Ref("D305") + j + Valores{{"valor_pagamento", "230000"}}},
              {&kSegJ52, kJ52Cerrado}}},
            {"20", "41", "045", "01", 4, "389000",
             {{&kSegA, a + kContaPantanal + Ref("D302") +
                           Valores{{"valor_pagamento", "389000"}, {"finalidade", "00020"}, {"tipo_conta", "PP"}}},
              {&kSegB, b + kPantanal + Valores{{"valor_documento", "389000"}}}}},
            {"98", "41", "045", "01", 4, "2500000",
             {{&kSegA, a + kContaBoaVista + Ref("T310") +
                           Valores{{"valor_pagamento", "2500000"}, {"finalidade", "00098"}, {"tipo_conta", "CC"}}},
              {&kSegB, b + kBoaVista + Valores{{"valor_documento", "2500000"}}}}},
            // PIX (45): no account in A, the key in B, then J with 44 zeros and J-52 "01".
            {"20", "45", "045", "01", 6, "64000",
             {{&kSegA, a + Ref("D303") +
                           Valores{{"camara", "009"}, {"banco_favorecido", "   "}, {"agencia", "     "},
                                   {"dv_agencia", ""}, {"conta", "            "}, {"dv_conta1", ""},
                                   {"dv_conta2", ""}, {"favorecido", "JOSE ANTONIO BRANDAO"},
                                   {"valor_pagamento", "64000"}, {"informacao", pix}}},
              {&kSegBPix, {{"tipo_chave", "03"}, {"tipo_inscricao", "1"}, {"inscricao", "52998224725"},
                           {"endereco", "SITIO SAO JOAO, S/N"}, {"informacao", pix}, {"chave", "52998224725"}}},
              {&kSegJ, Ref("D303") + Valores{{"codigo_barras", ""}, {"favorecido", "JOSE ANTONIO BRANDAO"},
                                             {"vencimento", "28122026"}, {"valor_nominal", "64000"},
                                             {"desconto", ""}, {"acrescimo", ""}, {"data_pagamento", "28122026"},
                                             {"valor_pagamento", "64000"}, {"nosso_numero", ""},
                                             {"codigo_moeda", "00"}}},
              {&kSegJ52, {{"movimento", "01"}, {"tipo_pagador", "2"}, {"pagador", ""}, {"nome_pagador", ""},
                          {"tipo_favorecido", "1"}, {"favorecido", "52998224725"},
                          {"nome_favorecido", "JOSE ANTONIO BRANDAO"}, {"tipo_sacador", " "},
                          {"sacador", "               "}, {"nome_sacador", ""}}}}},
        },
        39};
}

// ---- Reading the files -----------------------------------------------------------

QByteArray Golden(const char *nome) {
    // A file that cannot be opened gives an empty array, which the first check of ConfereArquivo()
    // turns into a failure, so a missing golden file does not pass unnoticed.
    QFile f(QStringLiteral(ERP_FIXTURES_DIR "/remittance/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Readable names for failure messages, found by the table's address. The null result means an
// ordinary segment, for which Confere() builds a name from the segment letter.
const char *NomeRegistro(const Leiaute *l) {
    if (l == &kHeaderArquivo) return "file header";
    if (l == &kHeaderLote) return "lote header";
    if (l == &kTrailerLote) return "lote trailer";
    if (l == &kTrailerArquivo) return "file trailer";
    if (l == &kSegJ52) return "J-52";
    if (l == &kSegBPix) return "B (PIX)";
    return nullptr;
}

// The record kind a line shows: type at 8, segment at 14 (J-52 by its "52" at 18-19).
std::string Identifica(const std::string &r) {
    // Positions up to 19 are read below, so a shorter record is refused before any indexing.
    if (r.size() < 19) return "?";
    switch (r[7]) {
    case '0': return "0";
    case '1': return "1";
    case '5': return "5";
    case '9': return "9";
    case '3':
        // The blank at position 15 is needed besides the 52: an ordinary J has its bar code at 18,
        // and a code that begins with 52 would otherwise pass for a J-52. Indexes count from 0, so
        // r[14] is position 15 and compare(17, 2) covers 18-19.
        if (r[13] == 'J' && r[14] == ' ' && r.compare(17, 2, "52") == 0) return "J-52";
        // The letter alone does not tell the two B tables, the three N tables or the two W tables
        // apart. Which of them applies is settled by the expected record, and a mismatch shows up
        // in the field comparison.
        return std::string(1, r[13]);
    }
    return "?";
}
// The counterpart of Identifica() on the expected side; both must return the same texts for the
// same kind. J-52 has to be tested before the search for the segment field, which would give a
// plain J for it.
std::string KindOf(const Leiaute *l) {
    if (l == &kHeaderArquivo) return "0";
    if (l == &kHeaderLote) return "1";
    if (l == &kTrailerLote) return "5";
    if (l == &kTrailerArquivo) return "9";
    if (l == &kSegJ52) return "J-52";
    for (const Campo &c : *l)
        if (std::string(c.nome) == "segmento") return c.fixo;
    return "?";
}

// Checks one record against its layout and values; the structural fields come in `valores` too.
void Confere(int numero, const std::string &r, const Leiaute &l, const Valores &valores) {
    const std::string registro = NomeRegistro(&l) ? NomeRegistro(&l) : "segment " + KindOf(&l);
    SCOPED_TRACE("line " + std::to_string(numero) + " (" + registro + ")");
    // Stops this record before its fields are compared with a table for another kind, which would
    // bury the cause under many failures. It leaves Confere() alone, so the records after it are
    // still checked.
    ASSERT_EQ(KindOf(&l), Identifica(r));
    // Every alphanumeric field of these members is upper case.
    ConfereRegistro(r, l, valores, true);
}

// The file's records as they are expected, in order, with the structural fields filled in.
std::vector<Linha> Esperadas(const Membro &m) {
    // Builds the flat list in file order: file header, then per lote its header, details and
    // trailer, then the file trailer. ConfereArquivo() pairs it with the file's lines by index, so
    // this order has to match the file exactly.
    std::vector<Linha> r;
    const Valores banco = {{"banco", m.banco}};
    r.push_back({&kHeaderArquivo, banco + m.header});
    int numero = 0;
    for (const Lote &l : m.lotes) {
        // The first lote is number 1, and the number goes on its header, details and trailer
        // alike. The file header and trailer have fixed lote numbers in their own tables and take
        // just the bank.
        const Valores lote = banco + Valores{{"lote", std::to_string(++numero)}};
        r.push_back({&kHeaderLote, lote + m.headerLote +
                                       Valores{{"servico", l.servico}, {"forma", l.forma}, {"versao", l.versao},
                                               {"indicativo", l.indicativo}}});
        // Declared inside the loop so that it starts again in each lote. Every detail takes a
        // number, the B, J-52 and W records too: the slip lote with two J and two J-52 runs from 1
        // to 4.
        int sequencial = 0;
        for (const Linha &d : l.detalhes)
            r.push_back({d.leiaute, lote + d.valores + Valores{{"sequencial", std::to_string(++sequencial)}}});
        // Count and total come from the hand-written lote and are not recomputed from the details,
        // so the tables state the trailer on their own.
        r.push_back({&kTrailerLote, lote + Valores{{"registros", std::to_string(l.registros)}, {"valor", l.valor}}});
    }
    // The number of lotes is taken from the list, but the number of records is the hand-written
    // one. A member whose lotes change in size needs that figure adjusted.
    r.push_back({&kTrailerArquivo, banco + Valores{{"lotes", std::to_string(m.lotes.size())},
                                                   {"registros", std::to_string(m.registros)}}});
    return r;
}


// Every line of `bytes` against the records `m` expects.
void ConfereArquivo(const QByteArray &bytes, const Membro &m) {
    ASSERT_FALSE(bytes.isEmpty());
    // The final record must be terminated as well. The loop below depends on it, because it looks
    // for a CR LF from the start of every record.
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // Lines of 240 characters ending in CR LF, in Windows-1252.
    std::vector<std::string> linhas;
    qsizetype inicio = 0;
    while (inicio < bytes.size()) {
        const qsizetype fim = bytes.indexOf("\r\n", inicio);
        ASSERT_GE(fim, 0) << "last line without CR LF";
        linhas.emplace_back(bytes.constData() + inicio, fim - inicio);
        // Steps over both terminator bytes. Two terminators in a row therefore yield an empty
        // record, which then fails the length check instead of being dropped.
        inicio = fim + 2;
    }
    for (size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].size(), 240u) << "line " << i + 1;
        // The bytes are taken as unsigned so that accented characters, which lie above 0x7F, do
        // not become negative where char is signed, both in the test and in the hexadecimal
        // output.
        for (unsigned char b : linhas[i])
            if (!ByteWindows1252(b)) {
                ADD_FAILURE() << "line " << i + 1 << ": byte 0x" << std::hex << int(b)
                              << " is no Windows-1252 text";
                // One report per record is enough; the next record is still examined.
                break;
            }
    }
    const std::vector<Linha> esperadas = Esperadas(m);
    // Ends the comparison when the counts differ, since the loop below indexes both lists with the
    // same counter and one record more or less would shift every pair after it.
    ASSERT_EQ(linhas.size(), esperadas.size());
    // Records of another length were reported above and are passed over here, as their fields
    // would not lie where the tables say.
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() == 240) Confere(int(i + 1), linhas[i], *esperadas[i].leiaute, esperadas[i].valores);
}

} // namespace

// The tables themselves: each layout covers positions 1 to 240 once, in order.
TEST(LayoutIndependente, EveryLayoutCoversTheWholeRecord) {
    for (const Leiaute *l : kLeiautes) {
        int proxima = 1;
        for (const Campo &c : *l) {
            // One comparison finds both gaps and overlaps. After a field ending at 17 the next
            // must start at 18: a start at 19 leaves a hole and one at 17 covers a position twice.
            EXPECT_EQ(c.ini, proxima) << KindOf(l) << " " << c.nome;
            EXPECT_LE(c.ini, c.fim) << c.nome;
            // A null fixed text marks a field whose value comes from the batch. An empty one is
            // still fixed, meaning zeros or blanks, and passes the width check with length 0.
            if (c.fixo) {
                EXPECT_LE(strlen(c.fixo), size_t(c.fim - c.ini + 1)) << c.nome;
            }
            proxima = c.fim + 1;
        }
        // The next free position after a complete record: the last field ends at 240, which leaves
        // 241.
        EXPECT_EQ(proxima, 241) << KindOf(l);
        for (const char *e : kEstrutura) {
            bool tem = false;
            for (const Campo &c : *l) tem = tem || std::string(c.nome) == e;
            // The four header and trailer tables are exempt because they have no sequence number.
            // Every detail table must have all three fields, as Esperadas() supplies a value for
            // each of them.
            if (l != &kHeaderArquivo && l != &kTrailerArquivo && l != &kHeaderLote && l != &kTrailerLote) {
                EXPECT_TRUE(tem) << KindOf(l) << " lacks " << e;
            }
        }
    }
}

TEST(LayoutIndependente, GoldenFilesFollowTheRecordTables) {
    for (const Membro &m : {Generico(), Real(), Bradesco()}) {
        // Names the file in each failure. A fatal check inside ConfereArquivo() returns from that
        // function alone, so the remaining members are still compared.
        SCOPED_TRACE(m.arquivo);
        ConfereArquivo(Golden(m.arquivo), m);
    }
}

namespace {

// Changes the values of one detail record (lote and detail counted from 0).
void Altera(Membro &m, size_t lote, size_t detalhe, const Valores &v) {
    // A wrong index throws instead of reaching outside the lists, and the test fails at once. The
    // details count B, J-52 and W records too, so the second slip is detail 2 where J-52 records
    // are present and detail 1 in Real().
    Linha &l = m.lotes.at(lote).detalhes.at(detalhe);
    // The new values stand on the right because they have to replace those of the same name; the
    // other fields of the record stay as they were.
    l.valores = l.valores + v;
}

using GeraMembro = void (*)(TF_Enviar_Pagamento_Banco *&, TF_Enviar_Pagamento_Banco_Senha *);

} // namespace

// The demo batch gives no item an abatement or a discount; here item 1 gets
// expenses 5.00, abatement 10.00 and a 10 percent discount still valid on the
// payment date (deductions 10.00 + 152.04), and the late slip (item 5) an
// abatement of 3.00. The files are the demo files with these amounts.
class LayoutIndependenteValores : public teste::RemessaTeste {};

TEST_F(LayoutIndependenteValores, AbatementsAndDiscountsGoWhereTheTablesSay) {
    // The three keys are the same item in the three batches, one batch per member. Ten percent of
    // 1520.40 is 152.04.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET despesas = 5, abatimento = 10, desconto = 10, "
                 "tipo_desconto = 'P', data_desconto = DATE '2026-12-30' "
                 "WHERE sequencial_titulo_pagar IN (101, 201, 301)");
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET abatimento = 3 "
                 "WHERE sequencial_titulo_pagar IN (105, 205, 305)");

    // Bradesco and generic: gross values paid; B and J show the deductions.
    Membro generico = Generico(), bradesco = Bradesco();
    // The slip lote sits at a different place in the two members: Generico() has the extra lote of
    // form 05 before it, which makes its index 6 instead of 5.
    for (auto [m, loteJ] : {std::pair{&generico, size_t(6)}, std::pair{&bradesco, size_t(5)}}) {
        // The discount field of B is expected with both deductions, 10.00 + 152.04 = 162.04, while
        // the abatement field shows the 10.00 by itself.
        Altera(*m, 0, 1, {{"abatimento", "1000"}, {"desconto", "16204"}});
        // The nominal amount rises by the abatement so that the paid one stays the same: 2243.20 -
        // 3.00 + 59.80 = 2300.00. For this reason neither the paid field nor the lote total is
        // changed here.
        Altera(*m, loteJ, 2, {{"desconto", "300"}, {"valor_nominal", "224320"}});
    }
    // Real: item 1 net 1520.40 - 5.00 + 162.04 = 1677.44; the slip's
    // additions are the fine and the interest (no expenses), net 2243.20.
    Membro real = Real();
    Altera(real, 0, 0, {{"valor_pagamento", "167744"}});
    Altera(real, 0, 1, {{"abatimento", "1000"}, {"desconto", "16204"}});
    // The lote holds this one payment, so its trailer total has to follow the amount set in
    // segment A.
    real.lotes[0].valor = "167744";
    Altera(real, 5, 1, {{"desconto", "300"}, {"valor_nominal", "224320"}});
    // The total adds nominal amounts, so it follows the late slip: 81237 + 224320 = 305557, which
    // is 300 more than in the demo file.
    real.lotes[5].valor = "305557";

    const struct {
        int pagamento;
        GeraMembro gera;
        const Membro *esperado;
    } casos[] = {{teste::kGenerico, &GeraPagamentoEletronicoCnab240, &generico},
                 {teste::kReal, &GeraPagamentoEletronicoReal, &real},
                 {teste::kBradesco, &GeraPagamentoEletronicoBradescoCnab240, &bradesco}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esperado->arquivo);
        // Read anew in each round, because the files of the earlier rounds are still in the list.
        // What remains after taking these names away is the file just generated.
        const QStringList antes = Arquivos();
        ASSERT_TRUE(Gera(c.pagamento, c.gera)) << dialogos.Texts().join("\n").toStdString();
        QStringList novos = Arquivos();
        for (const QString &a : antes) novos.removeAll(a);
        // Exactly one new file is expected per generation. The check also has to come before
        // first(), which needs a list that is not empty.
        ASSERT_EQ(novos.size(), 1);
        QFile f(pasta.path() + "/" + novos.first());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ConfereArquivo(f.readAll(), *c.esperado);
    }
}

// Item 2 sent as a DOC (modality 03) instead of a TED: a lote of its own
// before the modality 11 one, and the DOC's own clearing code, purpose and
// account kind in segment A.
TEST_F(LayoutIndependenteValores, ADocHasALoteOfItsOwn) {
    // The item is switched in the batches of Generico() and Bradesco(), the two members in the
    // table below. The batch of Real() is left as it is and is not generated here.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '03' "
                 "WHERE id_titulo_pagar_modalidade IN (102, 302)");
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET modalidade_pagamento = '03' "
                 "WHERE sequencial_titulo_pagar IN (102, 302)");
    // Each case owns its expected member by value, since the loop rearranges the lotes in place.
    struct Caso {
        int pagamento;
        GeraMembro gera;
        Membro esperado;
        size_t loteTed, loteDoc; // the supplier TED lote of the demo file; where the DOC lote goes
        Valores docA;
    };
    // Generico() expects the same clearing code, service and purpose as for the TED and drops the
    // account kind. Bradesco() expects the reverse: it keeps PP, changes the clearing code to 700
    // and the service to 20, and leaves the purpose blank.
    Caso casos[] = {
        {teste::kGenerico, &GeraPagamentoEletronicoCnab240, Generico(), 7, 1,
         {{"seu_numero", "D102"}, {"camara", "018"}, {"comp_servico", "01"}, {"finalidade", "00020"},
          {"tipo_conta", ""}}},
        {teste::kBradesco, &GeraPagamentoEletronicoBradescoCnab240, Bradesco(), 6, 1,
         {{"seu_numero", "D302"}, {"camara", "700"}, {"comp_servico", "20"}, {"finalidade", ""},
          {"tipo_conta", "PP"}}},
    };
    for (Caso &c : casos) {
        Membro &m = c.esperado;
        SCOPED_TRACE(m.arquivo);
        // The TED was alone in its lote: the lote becomes the DOC's, moved up.
        Lote doc = m.lotes.at(c.loteTed);
        doc.forma = "03";
        // Detail 0 is the segment A. The B after it keeps the demo values, since payee, due date
        // and amount do not depend on the modality.
        doc.detalhes[0].valores = doc.detalhes[0].valores + c.docA;
        // The lote was copied beforehand, because erasing destroys the element. The target index 1
        // lies before the erased one, so the removal does not shift it and the DOC lands right
        // after the first lote.
        m.lotes.erase(m.lotes.begin() + c.loteTed);
        m.lotes.insert(m.lotes.begin() + c.loteDoc, doc);

        const QStringList antes = Arquivos();
        ASSERT_TRUE(Gera(c.pagamento, c.gera)) << dialogos.Texts().join("\n").toStdString();
        QStringList novos = Arquivos();
        for (const QString &a : antes) novos.removeAll(a);
        ASSERT_EQ(novos.size(), 1);
        QFile f(pasta.path() + "/" + novos.first());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Lote count, record count and amounts are those of the demo file. What the move changes
        // is the numbering, which Esperadas() derives afresh from the new order.
        ConfereArquivo(f.readAll(), m);
    }
}

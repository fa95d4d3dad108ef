// The HSBC CNAB 240 file of the demo batch (41_remessa_bancos.sql, batch 7,
// clock 26/12/2026 09:30:15): the golden file read back field by field
// against the bank's record tables, written here from the layout; the bank's
// own rejections; the validator's findings.
#include "CopiaCorrompida.h"
#include "Impressao.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Hsbc.h"

using namespace teste;
using namespace leiaute;

namespace {

// Describes the stored file of one bank record by record and uses it as the reference for the
// generator and the validator. The tables hold positions and fixed values, and Arquivo() puts them
// in file order with the values of each payment. The first test compares that list with the stored
// bytes alone. The database tests compare a fresh run with the same bytes, or break one demo item
// and expect a refusal. The validator test alters copies of the lines or the expected figures and
// looks for the matching message.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/cnab240_hsbc.REM");

// ---- Record tables ------------------------------------------------------------

// Positions 18-102 of both headers: company 1, client code 4512, account 1180 / 0123456-78
// written as 01234567 and digit 8.
const Leiaute kEmpresa = {
    {"tipo_inscricao", 18, 18, N, "2"}, {"cnpj", 19, 32, N, "12457836000107"}, {"cliente", 33, 38, N, "4512"},
    {"brancos_e", 39, 52, A, ""},       {"agencia", 53, 57, N, "1180"},        {"branco_a", 58, 58, A, ""},
    {"conta", 59, 70, N, "1234567"},    {"dac", 71, 71, A, "8"},              {"branco_c", 72, 72, A, ""},
    {"empresa", 73, 102, A, "FRIGORIFICO SERRA AZUL LTDA"},
};
// The company block fills 18-102 between the two pieces given here. It has to be defined above
// this constant, since constants of one file are initialised in the order they are written.
const Leiaute kHeaderArquivo = Junta(
    Junta({{"banco", 1, 3, N, "399"}, {"lote", 4, 7, N, "0000"}, {"registro", 8, 8, N, "0"},
           {"brancos1", 9, 17, A, ""}},
          kEmpresa),
    {{"nome_banco", 103, 132, A, "HSBC BANK BRASIL S.A."}, {"brancos2", 133, 142, A, ""},
     {"remessa", 143, 143, N, "1"}, {"data", 144, 151, N, "26122026"}, {"hora", 152, 157, N, "093015"},
     {"numero", 158, 163, N, "107"}, {"versao", 164, 166, N, "020"}, {"densidade", 167, 171, N, "01600"},
     {"aplicacao", 172, 174, A, "CPG"}, {"ano", 175, 177, A, "Y2K"}, {"brancos3", 178, 240, A, ""}});
// The fields without a value, lote, servico and forma, are what sets one lote header apart from
// another; the lote lambda in Arquivo() gives them. The postal code is split into 78700 and 005.
const Leiaute kHeaderLote = Junta(
    Junta({{"banco", 1, 3, N, "399"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "1"}, {"operacao", 9, 9, A, "C"},
           {"servico", 10, 11, N}, {"forma", 12, 13, N}, {"versao", 14, 16, N, "020"}, {"branco", 17, 17, A, ""}},
          kEmpresa),
    {{"brancos1", 103, 142, A, ""}, {"endereco", 143, 172, A, "RODOVIA BR-163, KM 12"},
     {"brancos2", 173, 192, A, ""}, {"cidade", 193, 212, A, "RONDONOPOLIS"}, {"cep", 213, 217, N, "78700"},
     {"sufixo_cep", 218, 220, N, "005"}, {"uf", 221, 222, A, "MT"}, {"aviso", 223, 223, A, "N"},
     {"brancos3", 224, 240, A, ""}});
// Adds the 14 positions common to the detail records, so the lists passed as resto begin at 15.
// lote and numero stay open and are filled by det.
Leiaute Segmento(const char *s, const Leiaute &resto) {
    return Junta({{"banco", 1, 3, N, "399"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "3"}, {"numero", 9, 13, N},
                  {"segmento", 14, 14, A, s}},
                 resto);
}
// There is one position for the account digit, 42, and a blank after it. An account with two digit
// characters therefore gives the first to conta and the last to dac: 98123-5X becomes 981235 and
// X. valor is 13 wide and starts at 122, after blanks.
const Leiaute kA = Segmento("A", {
    {"movimento", 15, 17, N, "000"}, {"camara", 18, 20, A},          {"banco_favorecido", 21, 23, N},
    {"agencia", 24, 28, N},          {"branco1", 29, 29, A, ""},     {"conta", 30, 41, N},
    {"dac", 42, 42, A},              {"branco2", 43, 43, A, ""},     {"favorecido", 44, 73, A},
    {"seu_numero", 74, 89, A},       {"brancos1", 90, 93, A, ""},    {"data", 94, 101, N, "28122026"},
    {"moeda", 102, 104, A, "R$"},    {"brancos2", 105, 121, A, ""},  {"valor", 122, 134, N},
    {"aviso", 135, 135, A, "N"},     {"brancos3", 136, 229, A, ""},  {"zero", 230, 230, N, "0"},
    {"brancos4", 231, 240, A, ""},
});
// Identifies the payee of the A record before it and carries no amount: 128-240 are blank.
// Expenses taken off a payment thus show in A alone.
const Leiaute kB = Segmento("B", {
    {"brancos1", 15, 17, A, ""},     {"tipo_inscricao", 18, 18, N},  {"inscricao", 19, 32, N},
    {"endereco", 33, 62, A},         {"brancos2", 63, 82, A, ""},    {"bairro", 83, 97, A},
    {"cidade", 98, 117, A},          {"cep", 118, 122, A},           {"sufixo_cep", 123, 125, A},
    {"uf", 126, 127, A},             {"brancos3", 128, 240, A, ""},
});
// Third detail of the INSS lote, after A and B. It has no seu_numero; its place and the payee's
// registration number tie it to the payment. competencia is month and year: 122026.
const Leiaute kD = Segmento("D", {
    {"brancos1", 15, 39, A, ""},     {"inscricao", 40, 53, N},       {"codigo_pagamento", 54, 57, N},
    {"competencia", 58, 63, N},      {"valor_inss", 64, 78, N},      {"outras", 79, 93, N, ""},
    {"atualizacao", 94, 108, N},     {"brancos2", 109, 240, A, ""},
});
// The amount fields are 13 wide, each after two blanks. The title value less descontos plus
// acrescimos gives what is paid: 1230.00 - 30.00 + 0 = 1200.00.
const Leiaute kJ = Segmento("J", {
    {"movimento", 15, 17, N, "000"}, {"codigo_barras", 18, 61, A},   {"favorecido", 62, 91, A},
    {"vencimento", 92, 99, N},       {"brancos1", 100, 101, A, ""},  {"valor_titulo", 102, 114, N},
    {"brancos2", 115, 116, A, ""},   {"descontos", 117, 129, N},     {"brancos3", 130, 131, A, ""},
    {"acrescimos", 132, 144, N},     {"data_pagamento", 145, 152, N, "28122026"}, {"brancos4", 153, 154, A, ""},
    {"valor_pagamento", 155, 167, N}, {"brancos5", 168, 169, A, ""}, {"zeros", 170, 182, N, ""},
    {"seu_numero", 183, 202, A},     {"brancos6", 203, 224, A, ""},  {"aviso", 225, 225, A, "N"},
    {"brancos7", 226, 240, A, ""},
});
// resto is left open because its content depends on the lote: the slip lote has zeros in part of
// it, see fim. registros includes the lote's own header and trailer.
const Leiaute kTrailerLote = {
    {"banco", 1, 3, N, "399"}, {"lote", 4, 7, N}, {"registro", 8, 8, N, "5"}, {"brancos1", 9, 17, A, ""},
    {"registros", 18, 23, N}, {"brancos2", 24, 26, A, ""}, {"valor", 27, 41, N}, {"resto", 42, 240, A},
};
// 26 records are 12 details, a header and a trailer for each of the 6 lotes, and the file's own
// two. The same figures go to the validator in the last test.
const Leiaute kTrailerArquivo = {
    {"banco", 1, 3, N, "399"}, {"lote", 4, 7, N, "9999"}, {"registro", 8, 8, N, "9"}, {"brancos1", 9, 17, A, ""},
    {"lotes", 18, 23, N, "6"}, {"registros", 24, 29, N, "26"}, {"brancos2", 30, 240, A, ""},
};

// Entries stand in file order. Each holds the address of its table and the values which that table
// leaves open, so the tables must outlive the list.
std::vector<Esperado> Arquivo() {
    // n is written by hand and has to match the det and fim calls of the same lote.
    auto lote = [](int n, const char *servico, const char *forma) {
        return Esperado{&kHeaderLote, {{"lote", std::to_string(n)}, {"servico", servico}, {"forma", forma}}};
    };
    // numero is 1 in each detail, also in the B and D that follow an A: in this file it does not
    // rise within the lote. l is kept by address, so it must be a named table and not a temporary.
    auto det = [](const Leiaute &l, int lote, Valores v) {
        return Esperado{&l, v + Valores{{"lote", std::to_string(lote)}, {"numero", "1"}}};
    };
    // For slips resto is a blank and 15 zeros, which puts the zeros in 43-57, since the field
    // begins at 42. Both figures are typed in, so they have to follow a change in the details.
    auto fim = [](int lote, const char *registros, const char *valor, bool boleto = false) {
        return Esperado{&kTrailerLote, {{"lote", std::to_string(lote)}, {"registros", registros}, {"valor", valor},
                                        {"resto", boleto ? " " + std::string(15, '0') : ""}}};
    };
    // The lote trailers do not always repeat what is paid. Lote 2 sums the 3877.50 left after the
    // expenses of 12.50, but lote 5 sums the title value of 1230.00 and not the 1200.00 paid,
    // which is also the amount inside the slip's bar code. Names are cut to the field: the feedlot
    // ends in AGROPEC at 30 characters.
    return {
        {&kHeaderArquivo, {}},
        // 1: credit at HSBC: the account takes the first digit character, the digit the last.
        lote(1, "20", "01"),
        det(kA, 1, {{"camara", "000"}, {"banco_favorecido", "399"}, {"agencia", "1180"}, {"conta", "6543211"},
                    {"dac", "2"}, {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"}, {"seu_numero", "1301"},
                    {"valor", "152040"}}),
        det(kB, 1, {{"tipo_inscricao", "2"}, {"inscricao", "04252011000110"}, {"endereco", "AV. DOS PIONEIROS, 1500"},
                    {"bairro", "VILA AURORA"}, {"cidade", "RONDONOPOLIS"}, {"cep", "78740"}, {"sufixo_cep", "100"},
                    {"uf", "MT"}}),
        fim(1, "4", "152040"),
        // 2: DOC with 12.50 of expenses: A pays 3890.00 less them.
        lote(2, "20", "03"),
        det(kA, 2, {{"camara", "700"}, {"banco_favorecido", "341"}, {"agencia", "912"}, {"conta", "456712"},
                    {"dac", "8"}, {"favorecido", "TRANSPORTES PANTANAL S.A."}, {"seu_numero", "1302"},
                    {"valor", "387750"}}),
        det(kB, 2, {{"tipo_inscricao", "2"}, {"inscricao", "11222333000181"},
                    {"endereco", "RUA FERNANDO CORREA, 320"}, {"bairro", "CENTRO"}, {"cidade", "CUIABA"},
                    {"cep", "78005"}, {"sufixo_cep", "100"}, {"uf", "MT"}}),
        fim(2, "4", "387750"),
        // 3: the transfer to the feedlot's account at BB (service type 98).
        lote(3, "98", "03"),
        det(kA, 3, {{"camara", "700"}, {"banco_favorecido", "1"}, {"agencia", "3345"}, {"conta", "981235"},
                    {"dac", "X"}, {"favorecido", "CONFINAMENTO BOA VISTA AGROPEC"}, {"seu_numero", "1310"},
                    {"valor", "2500000"}}),
        det(kB, 3, {{"tipo_inscricao", "2"}, {"inscricao", "45781293000120"}, {"endereco", "ESTRADA BOA VISTA, S/N"},
                    {"bairro", "ZONA RURAL"}, {"cidade", "CAMPO VERDE"}, {"cep", "78840"}, {"sufixo_cep", "000"},
                    {"uf", "MT"}}),
        fim(3, "4", "2500000"),
        // 4: payment order: no agency, the account of ones.
        lote(4, "20", "07"),
        det(kA, 4, {{"camara", "000"}, {"banco_favorecido", "399"}, {"agencia", ""}, {"conta", "111111111111"},
                    {"dac", "1"}, {"favorecido", "JOSE ANTONIO BRANDAO"}, {"seu_numero", "1303"}, {"valor", "64000"}}),
        det(kB, 4, {{"tipo_inscricao", "1"}, {"inscricao", "52998224725"}, {"endereco", "SITIO SAO JOAO, S/N"},
                    {"bairro", "ZONA RURAL"}, {"cidade", "JACIARA"}, {"cep", "78820"}, {"sufixo_cep", "000"},
                    {"uf", "MT"}}),
        fim(4, "4", "64000"),
        // 5: slip of HSBC with a rebate of 30.00: title value 1230.00, the document's 1200.00 paid.
        lote(5, "01", "31"),
        det(kJ, 5, {{"codigo_barras", "39999167400001200001570012345678901234567890"},
                    {"favorecido", "ENERGISA MATO GROSSO"}, {"vencimento", "28122026"}, {"valor_titulo", "123000"},
                    {"descontos", "3000"}, {"acrescimos", ""}, {"valor_pagamento", "120000"}, {"seu_numero", "1304"}}),
        fim(5, "3", "123000", true),
        // 6: INSS (34): A without account, B, and D with the payment code and competence.
        lote(6, "20", "34"),
        det(kA, 6, {{"camara", ""}, {"banco_favorecido", "399"}, {"agencia", ""}, {"conta", ""}, {"dac", "0"},
                    {"favorecido", "RECEITA FEDERAL DO BRASIL"}, {"seu_numero", "1305"}, {"valor", "963000"}}),
        det(kB, 6, {{"tipo_inscricao", "2"}, {"inscricao", "00394460005887"},
                    {"endereco", "ESPLANADA DOS MINISTERIOS, BL"}, {"bairro", "ZONA CIVICO-ADM"},
                    {"cidade", "BRASILIA"}, {"cep", "70048"}, {"sufixo_cep", "900"}, {"uf", "DF"}}),
        det(kD, 6, {{"inscricao", "00394460005887"}, {"codigo_pagamento", "2100"}, {"competencia", "122026"},
                    {"valor_inss", "963000"}, {"atualizacao", ""}}),
        fim(6, "5", "963000"),
        {&kTrailerArquivo, {}},
    };
}

} // namespace

TEST(RemessaHsbcLeiaute, TheGoldenFileFollowsTheRecordTables) {
    // Checks the tables themselves against the record length of 240 before they are used on the
    // file. A table added later has to be named here as well.
    for (const Leiaute *l : {&kHeaderArquivo, &kHeaderLote, &kA, &kB, &kD, &kJ, &kTrailerLote, &kTrailerArquivo})
        ConfereCobertura(*l, 240, l->at(0).nome);
    // Reads the stored file only, so it needs no database and a failure cannot come from the
    // generator.
    ConfereArquivo(LeBytes(kFixture).toStdString(), Arquivo(), 240, true);
}

// Nothing of its own: setup comes from the common fixture, and the name groups this bank's tests.
class RemessaHsbc : public RemessaBancosTeste {};

TEST_F(RemessaHsbc, DemoBatchWritesTheGoldenFile) {
    // Together with the field checks above this covers the generator: its output has to match a
    // file already read against the tables.
    ConfereGolden(kHsbc, &GeraPagamentoEletronicoHsbc, kFixture);
}

// ---- Rejections -----------------------------------------------------------------

namespace {
// Expected for a credit without the account digit and for a DOC with a blank account. The message
// names the agency and account fields together, so it does not tell which one is missing.
const QString kConta =
    QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
}

using RemessaHsbcRejeicao = RemessaBancoRejeicao;

// The alias gives the shared fixture a name of its own for this bank, under which googletest
// registers the cases below.
TEST_P(RemessaHsbcRejeicao, LogsReportsAndCancels) {
    ConfereRejeicao(kHsbc, &GeraPagamentoEletronicoHsbc, GetParam());
}

// Each case starts from an item that the stored file shows to be accepted and takes away what its
// way of paying needs. Values of one or two blanks are used beside NULL, so a field of blanks has
// to count as missing too. The cheque case changes two columns, because item 1301 is a credit and
// must first become a cheque. As test names have to be unique, two titles must not come out the
// same from NomeDoCaso.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaHsbcRejeicao,
    ::testing::Values(
        CasoBanco{"DOC without the payee's bank",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = ' ' "
                   "WHERE id_titulo_pagar_modalidade = 1302"},
                  {{"Código banco fornecedor incorreto!", "1302", "502"}}},
        CasoBanco{"credit at HSBC without the account digit",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_conta_fornecedor = NULL "
                   "WHERE id_titulo_pagar_modalidade = 1301"},
                  {{kConta, "1301", "501"}}},
        CasoBanco{"cheque without agency",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '02', "
                   "codigo_agencia_fornecedor = NULL WHERE id_titulo_pagar_modalidade = 1301"},
                  {{"Verifique a Agencia e dígito da Agência!", "1301", "501"}}},
        CasoBanco{"DOC without account",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET conta_corrente_fornecedor = '  ' "
                   "WHERE id_titulo_pagar_modalidade = 1302"},
                  {{kConta, "1302", "502"}}},
        CasoBanco{"HSBC slip without wallet",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET carteira = NULL WHERE id_titulo_pagar_modalidade = 1304"},
                  {{"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!", "1304",
                    "504"}}},
        CasoBanco{"HSBC slip without its number",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET nosso_numero = NULL WHERE id_titulo_pagar_modalidade = 1304"},
                  {{"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!", "1304",
                    "504"}}},
        CasoBanco{"slip whose bar code fails its check digit",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_codigo_barra = '3' "
                   "WHERE id_titulo_pagar_modalidade = 1304"},
                  {{"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!", "1304",
                    "504"}}},
        // An item in no lote would be left out of the file: refused instead.
        CasoBanco{"item without purpose",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET finalidade_doc = NULL "
                   "WHERE id_titulo_pagar_modalidade = 1303"},
                  {{"Finalidade do pagamento não preenchida: o item não entra em nenhum lote do arquivo!", "1303",
                    "503"}}}),
    NomeDoCaso);

TEST(RemessaHsbcValidador, FindingsOnCorruptedCopies) {
    const QByteArray golden = LeBytes(kFixture);
    // The total is not the sum of the lote trailers, which is 41897.90. It takes the DOC at
    // 3890.00 before expenses and the slip at the 1200.00 paid: 1520.40 + 3890.00 + 25000.00 +
    // 640.00 + 1200.00 + 9630.00 = 41880.40.
    remessa::DadosValidacao dados = DadosDoBanco(399, "CNAB 240", 41880.40);
    // 14 control records, two of the file and two for each of 6 lotes, and 12 details make the 26.
    dados.qtdeRegistrosArquivo = 26;
    dados.qtdeRegistrosControle = 14;
    dados.qtdeDetalhes = 12;
    // The other bank's code replaces three bytes with three, so the header keeps its length and
    // only its content is wrong. The miscounted detail changes the figure, 12 to 11, and leaves
    // the lines as they are. The last case asks for one cent less than the right total, which
    // shows that the comparison is exact to the cent.
    ConfereAchados(golden, dados, {
        ComoGravada(),
        LinhaUmCurta(20),
        {"file header of another bank",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l[0].replace(0, 3, "341"); },
         {"Problemas com o Header do arquivo, tente gerá-lo novamente!"}},
        {"file trailer dropped",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeLast(); },
         {"Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!"}},
        {"a detail miscounted",
         [](QList<QByteArray> &, remessa::DadosValidacao &d) { d.qtdeDetalhes = 11; },
         {"A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!"}},
        TotalDifere(41880.39),
    });
}

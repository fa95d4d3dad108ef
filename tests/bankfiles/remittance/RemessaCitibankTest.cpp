// The Citibank file of the demo batch (41_remessa_bancos.sql, batch 9,
// clock 26/12/2026 09:30:15): the golden file read back field by field
// against the bank's record tables, written here from the layout; the
// bank's own rejection; the validator's findings.
#include "CopiaCorrompida.h"
#include "Impressao.h"
#include "LeiauteCampos.h"
#include "RemessaTeste.h"

#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Citibank.h"

using namespace teste;
using namespace leiaute;

namespace {

// Checks a remittance made of flat payment records and one trailer, with no lotes and no file
// header. The two tables and Arquivo() describe the stored file, which the first test reads line
// by line. The database tests then compare the generator's output with that same file, or spoil
// one demo item and expect the run to be refused. Damaged copies of the file finally go to the
// validator.
const QString kFixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/citibank.REM");

// One record of 600 positions serves each way of paying, so the fields that do not apply are asked
// for as well. Dates are year, month, day with two digits each: 261228 is 28/12/2026. The payee's
// account stands in 324-338 for another bank, but in 434-443 when it is at Citibank.
const Leiaute kPay = {
    {"registro", 1, 3, A, "PAY"},     {"leiaute", 4, 6, N, "076"},       {"conta", 7, 16, N, "12345678"},
    {"data", 17, 22, N, "261228"},    {"camara", 23, 25, N},             {"seu_numero", 26, 40, N},
    {"sequencia", 41, 48, N},         {"inscricao", 49, 62, N},          {"moeda", 63, 65, A, "BRL"},
    {"brancos1", 66, 75, A, ""},      {"valor", 76, 90, N},              {"zeros1", 91, 96, N, ""},
    {"brancos2", 97, 156, A, ""},     {"zeros2", 157, 162, N, ""},       {"tipo_documento", 163, 164, N},
    {"fixo", 165, 166, N, "01"},      {"favorecido", 167, 246, A},       {"endereco", 247, 276, A},
    {"cidade", 277, 291, A},          {"uf", 292, 293, A},               {"cep", 294, 301, N},
    {"zeros3", 302, 312, N, ""},      {"banco", 313, 315, N},            {"agencia", 316, 319, N},
    {"brancos3", 320, 323, A, ""},    {"conta_favorecido", 324, 338, N}, {"branco4", 339, 339, A, ""},
    {"fixo2", 340, 341, N, "01"},     {"brancos5", 342, 388, A, ""},     {"zeros4", 389, 433, N, ""},
    {"conta_citibank", 434, 443, N},  {"indicador", 444, 445, N},        {"filial", 446, 448, N},
    {"linha_digitavel", 449, 498, N}, {"brancos6", 499, 600, A, ""},
};
// Only 100 positions long. quantidade counts the PAY records without the trailer itself, and total
// is their sum in cents: 3890.00 + 1520.40 + 640.00 + 1000.00 + 25000.00 = 32050.40.
const Leiaute kTrl = {
    {"registro", 1, 3, A, "TRL"}, {"quantidade", 4, 18, N, "5"}, {"total", 19, 33, N, "3205040"},
    {"zeros", 34, 48, N, ""},     {"quantidade2", 49, 63, N, "5"}, {"brancos", 64, 100, A, ""},
};

// sequencia begins at 2 and rises by one to 6. The digits of the slip's line end in 1674 and
// 0000103000, due factor and amount: 1030.00 less the rebate of 30.00 gives the 1000.00 asked in
// valor. favorecido is 80 wide and takes the feedlot's full name, while endereco stops at 30 and
// cuts the slip's street to RUA VEREADOR JOAO BARBOSA CARA.
std::vector<Esperado> Arquivo() {
    // Fields 434-498 for payments that do not go to a Citibank account or branch. The slip adds
    // its own linha_digitavel to the right of this list, and that value is the one that has to
    // count.
    const Valores outroBanco = {{"conta_citibank", ""}, {"indicador", "00"}, {"filial", ""}, {"linha_digitavel", ""}};
    const Valores pantanal = {{"inscricao", "11222333000181"}, {"favorecido", "TRANSPORTES PANTANAL S.A."},
                              {"endereco", "RUA FERNANDO CORREA, 320"}, {"cidade", "CUIABA"}, {"uf", "MT"},
                              {"cep", "78005100"}};
    // Title items by their keys, then the transfer.
    return {
        // A TED to Itaú: bank, agency and account in 313-338.
        {&kPay, Valores{{"camara", "018"}, {"seu_numero", "1501"}, {"sequencia", "2"}, {"valor", "389000"},
                        {"tipo_documento", "1"}, {"banco", "341"}, {"agencia", "912"}, {"conta_favorecido", "456712"}} +
                    pantanal + outroBanco},
        // The payee at Citibank: no bank, agency or account in 313-338, the account at 434.
        {&kPay, {{"camara", "000"}, {"seu_numero", "1502"}, {"sequencia", "3"}, {"inscricao", "04252011000110"},
                 {"valor", "152040"}, {"tipo_documento", "3"}, {"favorecido", "NUTRICAO ANIMAL CERRADO LTDA"},
                 {"endereco", "AV. DOS PIONEIROS, 1500"}, {"cidade", "RONDONOPOLIS"}, {"uf", "MT"},
                 {"cep", "78740100"}, {"banco", ""}, {"agencia", ""}, {"conta_favorecido", ""},
                 {"conta_citibank", "22334455"}, {"indicador", "01"}, {"filial", ""}, {"linha_digitavel", ""}}},
        // Administrative cheque for branch 12.
        {&kPay, {{"camara", "000"}, {"seu_numero", "1503"}, {"sequencia", "4"}, {"inscricao", "52998224725"},
                 {"valor", "64000"}, {"tipo_documento", "5"}, {"favorecido", "JOSE ANTONIO BRANDAO"},
                 {"endereco", "SITIO SAO JOAO, S/N"}, {"cidade", "JACIARA"}, {"uf", "MT"}, {"cep", "78820000"},
                 {"banco", ""}, {"agencia", ""}, {"conta_favorecido", ""}, {"conta_citibank", ""},
                 {"indicador", "01"}, {"filial", "12"}, {"linha_digitavel", ""}}},
        // The slip with a rebate of 30.00: the amount to pay, 1000.00, is asked.
        {&kPay, Valores{{"camara", "000"}, {"seu_numero", "1504"}, {"sequencia", "5"},
                        {"inscricao", "03467321000199"}, {"valor", "100000"}, {"tipo_documento", "1"},
                        {"favorecido", "ENERGISA MATO GROSSO"}, {"endereco", "RUA VEREADOR JOAO BARBOSA CARA"},
                        {"cidade", "CUIABA"}, {"uf", "MT"}, {"cep", "78010900"}, {"banco", "341"}, {"agencia", ""},
                        {"conta_favorecido", ""}} +
                    outroBanco + Valores{{"linha_digitavel", "34191570071234567890312345678903316740000103000"}}},
        // The transfer to the feedlot's account at BB.
        {&kPay, Valores{{"camara", "018"}, {"seu_numero", "1510"}, {"sequencia", "6"},
                        {"inscricao", "45781293000120"}, {"valor", "2500000"}, {"tipo_documento", "1"},
                        {"favorecido", "CONFINAMENTO BOA VISTA AGROPECUARIA S.A."},
                        {"endereco", "ESTRADA BOA VISTA, S/N"}, {"cidade", "CAMPO VERDE"}, {"uf", "MT"},
                        {"cep", "78840000"}, {"banco", "1"}, {"agencia", "3345"}, {"conta_favorecido", "98123"}} +
                    outroBanco},
        {&kTrl, {}},
    };
}

} // namespace

TEST(RemessaCitibankLeiaute, TheGoldenFileFollowsTheRecordTables) {
    ConfereCobertura(kPay, 600, "PAY");
    ConfereCobertura(kTrl, 100, "TRL");
    const std::vector<std::string> linhas = Registros(LeBytes(kFixture).toStdString());
    const std::vector<Esperado> esperado = Arquivo();
    // ASSERT, because the loop takes esperado by the line index: with more lines than expected
    // records it would read past the end.
    ASSERT_EQ(linhas.size(), esperado.size());
    // The loop is written out because the records have two lengths, while ConfereArquivo takes a
    // single one for the whole file.
    for (size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        // The last line is the trailer with 100 characters; the lines before it need 600.
        EXPECT_EQ(linhas[i].size(), i + 1 < linhas.size() ? 600u : 100u);
        ConfereRegistro(linhas[i], *esperado[i].leiaute, esperado[i].valores, true);
    }
}

// Empty on purpose of naming: the tests run on the common fixture under this bank's suite name.
class RemessaCitibank : public RemessaBancosTeste {};

TEST_F(RemessaCitibank, DemoBatchWritesTheGoldenFile) {
    ConfereGolden(kCitibank, &GeraPagamentoEletronicoCitibank, kFixture);
}

using RemessaCitibankRejeicao = RemessaBancoRejeicao;

TEST_P(RemessaCitibankRejeicao, LogsReportsAndCancels) {
    // The case comes from the list below; just the batch and the generator differ from the other
    // banks.
    ConfereRejeicao(kCitibank, &GeraPagamentoEletronicoCitibank, GetParam());
}

// Both cases hit a field this record cannot do without: the destination branch in 446-448, and the
// payee's registration in 49-62, which is numeric and cannot take the letters of the altered CNPJ.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaCitibankRejeicao,
    ::testing::Values(
        CasoBanco{"administrative cheque without its branch",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET codigo_filial = NULL "
                   "WHERE id_titulo_pagar_modalidade = 1503"},
                  {{"Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!", "1503",
                    "503"}}},
        CasoBanco{"payee CNPJ with letters",
                  {"UPDATE vorna_fin.titulo_pagar_modalidade SET cnpj_cpf_favorecido = '12.ABC.345/01DE-35' "
                   "WHERE id_titulo_pagar_modalidade = 1501"},
                  {{"O CNPJ 12.ABC.345/01DE-35 do favorecido Transportes Pantanal S.A. tem letras e não cabe nos "
                    "campos numéricos do arquivo deste banco!",
                    "1501", "502"}}}),
    NomeDoCaso);

// An empty CNPJ setting leaves the check off instead of stopping the run.
TEST_F(RemessaCitibank, AnEmptyCnpjSettingLeavesTheCheckOff) {
    // The check digits 81 become 00, so the run can succeed only if the check is really skipped.
    testdb::Exec("UPDATE vorna_mat.fornecedor SET cgc = '11.222.333/0001-00' WHERE codigo_fornecedor = 502");
    testdb::Exec("UPDATE vorna.config_vorna SET validar_cnpj_cpf = NULL");
    EXPECT_TRUE(Gera(kCitibank, &GeraPagamentoEletronicoCitibank));
    EXPECT_EQ(Situacao(kCitibank), "E/PG261200");
}

// Bank 745: lengths of PAY and TRL, the trailer's count and the total.
TEST(RemessaCitibankValidador, FindingsOnCorruptedCopies) {
    const QByteArray golden = LeBytes(kFixture);
    // No record counts are set here, unlike for the CNAB 240 files; the number of payments stands
    // in the trailer.
    remessa::DadosValidacao dados = DadosDoBanco(745, "CNAB 600", 32050.40);
    ConfereAchados(golden, dados, {
        ComoGravada(),
        {"a PAY record short",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l[1].remove(20, 1); },
         {"Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!"}},
        {"trailer dropped",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeLast(); },
         {"Problemas com o registro Trailler(linha 5)! Tente gerá-lo novamente!"}},
        {"a record missing",
         [](QList<QByteArray> &l, remessa::DadosValidacao &) { l.removeAt(0); },
         {"Faltando linhas no arquivo, tente gerá-lo novamente!"}},
        TotalDifere(32050.39),
    });
}

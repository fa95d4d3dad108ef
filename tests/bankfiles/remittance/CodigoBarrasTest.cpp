// Bar codes and typeable lines by the rule of their kind, and every layout
// refusing an item whose code fails its check digit: one rejection row
// naming the item and the bar code, no file, the batch still to send.
#include "RemessaTeste.h"

#include "bankfiles/remittance/ConfereCodigoBarras.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Bradesco.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Brasil.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Citibank.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Cnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Itau.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Real.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Safra.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Santander.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Unibanco.h"

using namespace teste;

namespace {

// Codes whose digits were worked out apart from the library (FEBRABAN rules).
const QString kBoleto = "34191167400000812371570012345678901234567890";       // slip, digit 1
// Three fields, each closed by a mod 10 digit, then the general digit and 14 digits of due date
// factor and value. Field 1 is 341915700: doubling every other digit from the right and adding the
// digits of the products gives 33, and 40 - 33 = 7.
const QString kLinhaBoleto = "34191570071234567890312345678903316740000103000"; // slip line, digits 7 3 3, general 3
// The third digit, 6, picks the modulus and the fourth is the check digit. The other 43 digits,
// weighted 2 and 1 in turn from the right, sum to 160, already a multiple of 10, hence 0.
const QString kConta10 = "83600000004869000481009012345678901234567890";      // bill, kind 6: mod 10, digit 0
// The code of kConta10 cut into four blocks of 11, each followed by its own mod 10 digit:
// 83600000004 sums to 21 and takes 9, 01234567890 sums to 47 and takes 3. The general digit stays
// in fourth place inside block 1.
const QString kLinhaConta10 = "836000000049869000481000901234567898012345678903";
// Weights 2 to 9 repeat from the right over the 43 digits other than the fourth: the sum is 565,
// the remainder by 11 is 4, and 11 - 4 = 7.
const QString kConta11 = "85870000042105502702026120745781293000120117";      // FGTS, kind 8: mod 11, digit 7

// A slip has one check for its code and another for its typeable line, while ArrecadacaoConfere
// takes both the 44-digit code and the 48-digit line of a bill. Every code goes through all four
// checks, so a code accepted by the check of another kind fails the test too.
TEST(ConfereCodigoBarras, EachKindByItsOwnRule) {
    // The last column is true exactly where one of the other three is; a new row has to keep to
    // that. Several refused rows are an accepted code with one digit changed, so that only the
    // digit under test can explain the refusal.
    struct Caso {
        QString codigo;
        bool boleto, arrecadacao, linha, qualquer;
    } casos[] = {
        {kBoleto, true, false, false, true},
        {"34192167400000812371570012345678901234567890", false, false, false, false}, // general digit 2
        {kLinhaBoleto, false, false, true, true},
        {"34191570071234567890312345678903316740000103001", false, false, false, false}, // value changed
        {"34191570081234567890312345678903316740000103000", false, false, false, false}, // field 1 digit
        {"34191570071234567890312345678903326740000103000", false, false, false, false}, // general digit
        {kConta10, false, true, false, true},
        {"83640000004869000481009012345678901234567890", false, false, false, false}, // digit 4
        {kLinhaConta10, false, true, false, true},
        {"836000000041869000481000901234567898012345678903", false, false, false, false}, // block 1 digit
        {"836000000049869000481000901234567898012345678900", false, false, false, false}, // block 4 digit
        {kConta11, false, true, false, true},
        {"85800000042105502702026120745781293000120117", false, false, false, false}, // mod 11 digit 0 is 7
        // the same digits read by the other modulus
        {"85700000042105502702026120745781293000120117", false, false, false, false},
        // value kind 5 does not exist
        {"83500000004869000481009012345678901234567890", false, false, false, false},
        {"8360000000486900048100901234567890123456789", false, false, false, false},  // 43 digits
        {"8360000000486900048100901234567890123456789X", false, false, false, false}, // a letter
        {"", false, false, false, false},
        {"00000000000000000000000000000000000000000000", false, false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        EXPECT_EQ(remessa::BoletoConfere(c.codigo), c.boleto);
        EXPECT_EQ(remessa::ArrecadacaoConfere(c.codigo), c.arrecadacao);
        EXPECT_EQ(remessa::LinhaBoletoConfere(c.codigo), c.linha);
        EXPECT_EQ(remessa::CodigoConfere(c.codigo), c.qualquer);
    }
}

using Gera = void (*)(TF_Enviar_Pagamento_Banco *&, TF_Enviar_Pagamento_Banco_Senha *);

// One batch spoilt in one item, and the item and supplier that its single rejection row must name.
// The message is not part of the case, being the same for all of them.
struct CasoCodigo {
    const char *nome;
    int lote;
    // A plain function pointer, so that one table can hold the generators of all the layouts.
    Gera gera;
    // SQL statements that spoil the demo rows; their order matters where a case first switches the
    // bank's layout and then changes the item.
    QStringList preparo;
    QString titulo, fornecedor;
};

// GoogleTest takes only ASCII letters, digits and underscores in a parameter's name, and the names
// must be unique: "Safra slip" becomes Safra_slip. Two cases whose names differ in punctuation
// alone would collide.
std::string NomeCasoCodigo(const ::testing::TestParamInfo<CasoCodigo> &i) {
    std::string n = i.param.nome;
    // The cast to unsigned char is needed because isalnum is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// The first base brings the batch helpers and the second GetParam; TEST_P needs both in one
// fixture.
class CodigoBarrasRecusado : public RemessaBancosTeste, public ::testing::WithParamInterface<CasoCodigo> {};

TEST_P(CodigoBarrasRecusado, OneRowNamingTheItemAndTheBarCode) {
    const CasoCodigo &c = GetParam();
    ConfereRejeicao(c.lote, c.gera, {c.nome, c.preparo, {{remessa::MsgCodigoBarras, c.titulo, c.fornecedor}}});
}

// Only builds the statement: the refused cases list it in preparo and the accepted ones hand it to
// testdb::Exec. An empty code is allowed and stands for a slip without one.
QString CodigoBoleto(int id, const QString &codigo) {
    return Modalidade(id, "codigo_barra_boleto = '" + codigo + "'");
}
// For the cases whose layout is tested through the typeable line, Itau and Citibank; the code
// column is left as it is.
QString LinhaDigitavel(int id, const QString &linha) {
    return Modalidade(id, "linha_digitavel_boleto = '" + linha + "'");
}
// Comes first in each Pagfor case, putting bank 237 on the CNAB 500 layout before the item is
// changed.
const QString kCnab500 = "UPDATE vorna_fin.banco SET leiaute_pagfor = 'CNAB 500', remessa_pagamento_eletronico = "
                         "'bradesco' WHERE codigo_banco = 237";
// The FGTS bill of the CNAB 240 demo batches with its general digit 1 instead of 0.
const QString kFgtsErrado = "85810000042105502702026120712457836000107117";

// In each case the id given to the statement is also the expected title, so the two must change
// together; the supplier is not set by the case and has to agree with the demo rows. Cases on the
// same layout spoil different things, such as a wrong digit, a code of 43 digits, a value kind of
// 5 or an empty code.
INSTANTIATE_TEST_SUITE_P(
    Leiautes, CodigoBarrasRecusado,
    ::testing::Values(
        // segment O: a bill or tribute by its value kind
        CasoCodigo{"generic CNAB 240 bill", kGenerico, &GeraPagamentoEletronicoCnab240,
                   {CodigoBoleto(106, kFgtsErrado)}, "106", "506"},
        CasoCodigo{"Banco Real bill", kReal, &GeraPagamentoEletronicoReal, {CodigoBoleto(206, kFgtsErrado)}, "206",
                   "506"},
        CasoCodigo{"Bradesco CNAB 240 bill", kBradesco, &GeraPagamentoEletronicoBradescoCnab240,
                   {CodigoBoleto(306, kFgtsErrado)}, "306", "506"},
        CasoCodigo{"Banco do Brasil bill mod 11", kBrasil, &GeraPagamentoEletronicoBrasil,
                   {CodigoBoleto(1206, "85800000042105502702026120745781293000120117")}, "1206", "506"},
        CasoCodigo{"Banco do Brasil bill cut short", kBrasil, &GeraPagamentoEletronicoBrasil,
                   {CodigoBoleto(1206, "8587000004210550270202612074578129300012011")}, "1206", "506"},
        CasoCodigo{"Santander bill mod 10", kSantander, &GeraPagamentoEletronicoSantander,
                   {CodigoBoleto(1407, "83640000004869000481009012345678901234567890")}, "1407", "504"},
        CasoCodigo{"Santander bill of no value kind", kSantander, &GeraPagamentoEletronicoSantander,
                   {CodigoBoleto(1407, "83500000004869000481009012345678901234567890")}, "1407", "504"},
        CasoCodigo{"Itau bill line general digit", kItau, &GeraPagamentoEletronicoItau,
                   {LinhaDigitavel(1106, "836400000049869000481009012345678901234567890123")}, "1106", "504"},
        CasoCodigo{"Itau bill line block digit", kItau, &GeraPagamentoEletronicoItau,
                   {LinhaDigitavel(1106, "836000000049869000481000901234567898012345678900")}, "1106", "504"},
        // slips rebuilt from the item's columns
        CasoCodigo{"Pagfor slip of Bradesco", kPagfor, &GeraPagamentoEletronicoBradesco,
                   {kCnab500, Modalidade(1605, "digito_codigo_barra = '3'")}, "1605", "501"},
        CasoCodigo{"Pagfor slip of another bank", kPagfor, &GeraPagamentoEletronicoBradesco,
                   {kCnab500, Modalidade(1604, "digito_codigo_barra = '2'")}, "1604", "504"},
        CasoCodigo{"Pagfor tracked slip of another bank", kPagfor, &GeraPagamentoEletronicoBradesco,
                   {kCnab500, Modalidade(1604, "modalidade_pagamento = '30', codigo_rastreamento = 'DDA1', "
                                               "digito_codigo_barra = '2'")},
                   "1604", "504"},
        CasoCodigo{"Unibanco slip of another bank", kUnibanco, &GeraPagamentoEletronicoUnibanco,
                   {Modalidade(1809, "digito_codigo_barra = '7'")}, "1809", "504"},
        // codes written as read
        CasoCodigo{"Safra slip", kSafra, &GeraPagamentoEletronicoSafra,
                   {CodigoBoleto(1704, "34191167400000822371570012345678901234567890")}, "1704", "504"},
        CasoCodigo{"Safra bill", kSafra, &GeraPagamentoEletronicoSafra,
                   {CodigoBoleto(1705, "83640000004869000481009012345678901234567890")}, "1705", "501"},
        CasoCodigo{"Safra slip without its code", kSafra, &GeraPagamentoEletronicoSafra,
                   {CodigoBoleto(1705, "")}, "1705", "501"},
        CasoCodigo{"Citibank slip line", kCitibank, &GeraPagamentoEletronicoCitibank,
                   {LinhaDigitavel(1504, "34191570011234567890112345678901116740000103000")}, "1504", "504"},
        CasoCodigo{"Citibank bill line", kCitibank, &GeraPagamentoEletronicoCitibank,
                   {LinhaDigitavel(1504, "836000000041869000481000901234567898012345678903")}, "1504", "504"}),
    NomeCasoCodigo);

// A bill's code and a bill's line are as good as a slip's where the layout
// writes the code as read.
class CodigoBarrasAceito : public RemessaBancosTeste {};

// Item 1705 is also the one refused above with a mod 10 bill of wrong digit; here it gets a valid
// mod 11 bill, so the pair shows that the digit decides and not the kind of document.
TEST_F(CodigoBarrasAceito, SafraTakesABillByItsOwnRule) {
    testdb::Exec(CodigoBoleto(1705, kConta11));
    EXPECT_TRUE(Gera(kSafra, &GeraPagamentoEletronicoSafra)) << dialogos.Texts().join("\n").toStdString();
    // Success alone would not show a rejection row written along the way, so the log is checked as
    // well.
    EXPECT_TRUE(Log().isEmpty());
}

// The refused line for this item differs from kLinhaConta10 in one place, the digit of block 1: 1
// there, 9 here.
TEST_F(CodigoBarrasAceito, CitibankTakesABillsLineByItsOwnRule) {
    testdb::Exec(LinhaDigitavel(1504, kLinhaConta10));
    EXPECT_TRUE(Gera(kCitibank, &GeraPagamentoEletronicoCitibank)) << dialogos.Texts().join("\n").toStdString();
    EXPECT_TRUE(Log().isEmpty());
}

} // namespace

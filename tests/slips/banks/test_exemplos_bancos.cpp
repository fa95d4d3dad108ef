// One worked slip per bank, as the bank reads it: the 44-digit bar code, the
// typeable line, the printed slip number and the agency/beneficiary box.
//
// The data are the common test slip (agency 0057-1, outpost 05, account
// 12345-6, beneficiary 1234567-8, agreement 123456, slip number 1234,
// portfolio 09, 123,45 due on 28/12/2026, due factor 1674) with a bank's own
// fields where the case sets them. Where the values come from:
// - 001: the worked example of Banco do Brasil's published slip layout
//   (typeable line 00190.50095 40144.816069 06809.350314 3 37370000000100);
//   the agency digit of 1606 (3), the account digit of 06809350 (0) and the
//   slip-number digit of 05009401448 (1) by the bank's published digit rule
//   (weights 9 down to 2 from the right, the remainder, 10 written X);
// - 237: the worked example of Bradesco's published slip layout (typeable line
//   23793.38128 60007.827136 95000.063305 9 75520000370000);
// - 341: the worked example of Itaú's published slip layout (agency 0057,
//   account 12345, portfolio 110, slip number 12345678, digit 8; the
//   account's DAC 7 is what the bar code and the beneficiary box carry);
// - 033: the worked example of Santander's published bar-code layout (code
//   0282033, slip number 566612457800, digit 2, portfolio 101);
// - 748: the worked example of Sicredi's published slip layout (cooperative
//   0165, outpost 02, beneficiary 00623, slip number 07/200003-1);
// - 021: a real Banestes slip's number, 69240101-68 (first digit weights 2 to
//   9, the second over the number and the first digit, weights 2 to 9);
// - every other value was built here from the bank's published rule and the
//   FEBRABAN bar-code and typeable-line rules (not a bank's own example):
//   104 with Caixa's SIGCB number 14000000000009237 and beneficiary 123456,
//   whose digit is 0; 329 and 457 with the account of seven digits the bar
//   code carries; 756 with the client code as its bar code carries it
//   (2345678: weights 3197 over cooperative, client code and number give 8).
#include "slips/banks/gbRegras.h"

#include "slips/SlipsFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const bool registradas = (gbRegistrarClassesBanco(), true);

} // namespace

TEST(gbExemplosPorBanco, CodigoLinhaNossoNumeroEAgencia) {
    struct Caso {
        const char *banco;
        std::function<void(TgbTitulo &)> dados;
        const char *codigo, *linha, *nossoNumero, *agencia;
    } casos[] = {
        {"001", [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.CodigoAgencia = "1606";
             t.Cedente.ContaBancaria.DigitoAgencia = "3";
             t.Cedente.CodigoCedente = "06809350";
             t.Cedente.DigitoCodigoCedente = "0";
             t.Cedente.CodigoConvenio = "050094";
             t.NossoNumero = "05009401448";
             t.Carteira = "31";
             t.DataVencimento = QDate(1997, 10, 7).addDays(3737);
             t.ValorDocumento = data::Currency::FromCents(100);
         },
         "00193373700000001000500940144816060680935031", "00190.50095 40144.816069 06809.350314 3 37370000000100",
         "05009401448-1", "1606-3/06809350-0"},
        {"004", [](TgbTitulo &) {},
         "00496167400000123450057001234560001234309000", "00490.05705 01234.560009 12343.090002 6 16740000012345",
         "0001234-3", "0057-1/1234567-8"},
        {"021", [](TgbTitulo &t) {
             t.NossoNumero = "69240101";
         },
         "02191167400000123456924010100000123456402166", "02196.92407 10100.000123 34564.021664 1 16740000012345",
         "69240101-68", "0057/00001234567-8"},
        {"033", [](TgbTitulo &t) {
             t.Cedente.CodigoCedente = "0282033";
             t.NossoNumero = "566612457800";
             t.Carteira = "101";
         },
         "03393167400000123459028203356661245780020101", "03399.02827 03356.661243 57800.201014 3 16740000012345",
         "566612457800-2", "0057/0282033"},
        {"094", [](TgbTitulo &) {},
         "09493167400000123450000012345670000001234093", "09490.00004 12345.670009 00012.340931 3 16740000012345",
         "0000001234-4", "0057-1/1234567-8"},
        {"104", [](TgbTitulo &t) {
             t.Cedente.CodigoCedente = "123456";
             t.Cedente.DigitoCodigoCedente = "0";
             t.NossoNumero = "14000000000009237";
         },
         "10494167400000123451234560000100040000092376", "10491.23456 60000.100044 00000.923763 4 16740000012345",
         "14000000000009237-7", "0057/123456-0"},
        {"212", [](TgbTitulo &) {},
         "21291167400000123450057009012345600000012347", "21290.05704 09012.345600 00000.123471 1 16740000012345",
         "00571/009/0000001234-7", "00571/012345678"},
        {"224", [](TgbTitulo &) {},
         "22493167400000123450057009012345600000012347", "22490.05709 09012.345600 00000.123471 3 16740000012345",
         "0057/009/0000001234-7", "0057/0012345678"},
        {"237", [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.CodigoAgencia = "3381";
             t.Cedente.ContaBancaria.NumeroConta = "0000633";
             t.NossoNumero = "00078271395";
             t.Carteira = "26";
             t.DataVencimento = QDate(1997, 10, 7).addDays(7552);
             t.ValorDocumento = data::Currency::FromCents(370000);
         },
         "23799755200003700003381260007827139500006330", "23793.38128 60007.827136 95000.063305 9 75520000370000",
         "26/00078271395-5", "3381-1/1234567-8"},
        {"246", [](TgbTitulo &) {},
         "24694167400000123450057009012345600000012347", "24690.05702 09012.345600 00000.123471 4 16740000012345",
         "00571/009/0000001234-7", "00571/012345678"},
        {"275", [](TgbTitulo &) {},
         "27591167400000123450057001234560000000001234", "27590.05701 01234.560009 00000.012344 1 16740000012345",
         "000000000001234-3", "0057/0012345-6"},
        {"329", [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.NumeroConta = "0012345";
         },
         "32995167400000123450057090000000123400123450", "32990.05706 90000.000126 34001.234508 5 16740000012345",
         "00000001234-6", "0057-1/0012345-6"},
        {"341", [](TgbTitulo &t) {
             t.NossoNumero = "12345678";
             t.Carteira = "110";
         },
         "34194167400000123451101234567880057123457000", "34191.10121 34567.880058 71234.570001 4 16740000012345",
         "110/12345678-8", "0057/12345-7"},
        {"347", [](TgbTitulo &) {},
         "34795167400000123450057123456720000000001234", "34790.05716 23456.720004 00000.012344 5 16740000012345",
         "0000000001234", "0057.1234567.2"},
        {"356", [](TgbTitulo &) {},
         "35691167400000123450057001234530000000001234", "35690.05709 01234.530002 00000.012344 1 16740000012345",
         "0001234", "0057/0012345-3"},
        {"399", [](TgbTitulo &) {},
         "39996167400000123450000001234300571234506001", "39990.00007 01234.300570 12345.060011 6 16740000012345",
         "0000001234-3", "0057/12345-06"},
        {"409", [](TgbTitulo &) {},
         "40999167400000123450426122800571000000123434", "40990.42618 22800.571006 00001.234343 9 16740000012345",
         "1/00000012343/4", "0057-1/234567-8"},
        {"422", [](TgbTitulo &) {},
         "42295167400000123457000570001234560000123432", "42297.00051 70001.234569 00001.234327 5 16740000012345",
         "00001234-3", "00057/01234567-8"},
        {"453", [](TgbTitulo &) {},
         "45397167400000123450057017654321200012343000", "45390.05704 17654.321201 00123.430001 7 16740000012345",
         "0001234-3", "0057 03.0012345-6"},
        {"457", [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.NumeroConta = "0012345";
         },
         "45797167400000123450057090000000123400123450", "45790.05705 90000.000126 34001.234508 7 16740000012345",
         "09/00000001234-6", "0057-1/0012345-6"},
        {"479", [](TgbTitulo &) {},
         "47996167400000123450012345670000000000123438", "47990.01237 45670.000004 00001.234384 6 16740000012345",
         "          1234-3", "0057/1234567"},
        {"604", [](TgbTitulo &) {},
         "60494167400000123450057009012345600000012347", "60490.05702 09012.345600 00000.123471 4 16740000012345",
         "00571/009/0000001234-7", "00571/012345678"},
        {"643", [](TgbTitulo &) {},
         "64395167400000123450057009012345600000012347", "64390.05700 09012.345600 00000.123471 5 16740000012345",
         "0057/009/00000012347", "0057/1234567"},
        {"653", [](TgbTitulo &) {},
         "65395167400000123453000000001234000077770000", "65393.00001 00001.234004 00777.700006 5 16740000012345",
         "00001234", "0057/001234567-8"},
        {"707", [](TgbTitulo &) {},
         "70795167400000123450057009012345600000012347", "70790.05703 09012.345600 00000.123471 5 16740000012345",
         "00571/009/0000001234-7", "0057-1/1234567-8"},
        {"745", [](TgbTitulo &) {},
         "74591167400000123453009000123456000000012343", "74593.00906 00123.456006 00000.123430 1 16740000012345",
         "0000001234-3", "0057/000123456"},
        {"748", [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.CodigoAgencia = "0165";
             t.Cedente.ContaBancaria.PostoAgencia = "02";
             t.Cedente.CodigoCedente = "00623";
             t.NossoNumero = "07200003";
             t.Carteira = "1";
         },
         "74892167400000123451107200003101650200623108", "74891.10721 00003.101656 02006.231084 2 16740000012345",
         "07/200003-1", "0165.02.00623"},
        {"756", [](TgbTitulo &) {},
         "75692167400000123459005709234567800012348001", "75699.00579 09234.567809 00123.480014 2 16740000012345",
         "0001234-8", "0057/2345678"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        TgbTitulo t;
        slipstest::PreencheTitulo(t, c.banco);
        c.dados(t);
        const auto codigo = t.CodigoBarra();
        EXPECT_EQ(codigo->Codigo(), c.codigo);
        EXPECT_EQ(codigo->LinhaDigitavel(), c.linha);
        QString ag, nn, cart, esp, uso;
        t.FormatarBoleto(ag, nn, cart, esp, uso);
        EXPECT_EQ(nn, c.nossoNumero);
        EXPECT_EQ(ag, c.agencia);
    }
}

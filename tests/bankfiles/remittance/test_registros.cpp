// Record layouts of the CNAB 240 files, checked field by field against the
// record tables (positions counted from 1).
#include "bankfiles/remittance/Cnab240Registros.h"
#include "bankfiles/remittance/ChaveItemRemessa.h"
#include "frame/U_Rotinas_Formatacao.h"

#include "Impressao.h"

#include <gtest/gtest.h>

using namespace remessa;
using namespace remessa::cnab240;

namespace {

// Positions count from 1 and both ends belong to the field, so Pos(r, 4, 8) is r.mid(3, 5). A
// record that ends too early gives a shorter or empty string rather than an error, so many tests
// assert the length of 240 before they read any field.
QString Pos(const QString &r, int de, int ate) {
    return r.mid(de - 1, ate - de + 1);
}

// The values are raw: accents, lower case, punctuation and short numbers. The expected records
// show what the writers make of them, such as "mt" written as MT, "4x" as 4X and the CNPJ reduced
// to its 14 digits. A test that needs another value replaces it with Define on its own Arquivo.
CamposMapa Parametro() {
    return CamposMapa({{"CODIGO_BANCO", 341},
                       {"BANCO", "Banco Itaú"},
                       {"CODIGO_AGENCIA", "1234"},
                       {"DIGITO_AGENCIA", "5"},
                       {"NUMERO_CONTA", "98765"},
                       {"DIGITO_CONTA", "4x"},
                       {"CODIGO_CONVENIO_PAGAMENTO", "12345678901"},
                       {"TIPO_INSCRICAO_EMPRESA", "02"},
                       {"CNPJ_EMPRESA", "12.457.836/0001-07"},
                       {"RAZAO_SOCIAL_EMPRESA", "Frigorífico Serra Azul Ltda"},
                       {"ENDERECO", "Rodovia BR-163, km 12"},
                       {"CIDADE", "Rondonópolis"},
                       {"CEP", "78700"},
                       {"COMPLEMENTO_CEP", "5"},
                       {"UF", "mt"},
                       {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "40"},
                       {"DENSIDADE_GRAVACAO_PAGFOR", "1600"}});
}

// The payment date, 28/12/2026, differs from the clock set in Arquivo::ctx, 26/12/2026, and from
// both due dates in Item, 20/12 and 18/12. A record that takes the wrong one of these dates
// therefore fails its comparison.
CamposMapa Pagamento() {
    return CamposMapa({{"SEQUENCIAL_PAGAMENTO", 55},
                       {"DATA_PAGAMENTO", QDate(2026, 12, 28)},
                       {"NUMERO_PAGAMENTO", 321},
                       {"RAZAO_SOCIAL_EMPRESA", "Frigorífico Serra Azul Ltda"},
                       {"REMESSA_PIX", 1},
                       {"CODIGO_BANCO", 341},
                       {"LEIAUTE_PAGFOR", "CNAB 240"}});
}

struct Arquivo {
    CamposMapa parametro = Parametro();
    CamposMapa pagamento = Pagamento();
    // The context holds the addresses of this object's two maps, so the Arquivo has to outlive it.
    // Since the maps are not copied here, a Define on parametro or pagamento shows in the next
    // record built.
    Contexto ctx(Membro m) {
        Contexto c;
        c.membro = m;
        c.parametro = &parametro;
        c.pagamento = &pagamento;
        // A fixed clock keeps the records repeatable. The file header writes it at 144 to 157 as
        // 26122026 and 093015.
        c.agora = QDateTime(QDate(2026, 12, 26), QTime(9, 30, 15));
        return c;
    }
};

// numero becomes positions 4 to 7 of the lote's records, so Lote("01", 1, 3) gives 0003 there. The
// modality decides the layout version of the lote header and which segments are written for the
// items.
CamposMapa Lote(const char *mod, int fin, int numero = 1) {
    return CamposMapa(
        {{"NUMERO_LOTE", numero}, {"MODALIDADE_PAGAMENTO", mod}, {"FINALIDADE_DOC", fin}, {"QTDE_LOTES", 3}});
}

} // namespace

// The parameters describe bank 341, and only the generic record follows them for the bank code and
// name; the other two members write their own. Real also builds its agreement field from the
// agency and account, 1234 and 0098765 followed by PG, and leaves the density at zeros and the PIX
// mark blank.
TEST(Cnab240Registros, FileHeaderPerMember) {
    Arquivo a;
    struct Caso {
        Membro m;
        const char *banco, *convenio, *nomeBanco, *versao, *densidade, *pix;
    } casos[] = {
        {Membro::Real, "356", "12340098765PG       ", "ABN AMRO REAL S.A.            ", "040", "00000",
         "   "},
        {Membro::Bradesco, "237", "12345678901         ", "BANCO BRADESCO                ", "089", "01600",
         "PIX"},
        {Membro::Generico, "341", "12345678901         ", "BANCO ITAU                    ", "040", "01600",
         "PIX"},
    };
    for (const Caso &c : casos) {
        const QString r = HeaderArquivo(a.ctx(c.m));
        // A wrong length shifts the fields after it, so the test stops here instead of reporting a
        // row of misleading differences.
        ASSERT_EQ(r.size(), 240) << r.toStdString();
        EXPECT_EQ(Pos(r, 1, 3), c.banco);
        EXPECT_EQ(Pos(r, 4, 8), "00000");
        // One digit for the kind of registration, "02" shortened to 2, then the 14 digits of the
        // CNPJ without punctuation.
        EXPECT_EQ(Pos(r, 18, 32), "212457836000107");
        EXPECT_EQ(Pos(r, 33, 52), c.convenio);
        // Agency in five digits (01234), its check digit (5), the account in twelve digits
        // (000000098765) and the account's check digit in two places (4X, raised from "4x").
        EXPECT_EQ(Pos(r, 53, 72), "0123450000000987654X");
        EXPECT_EQ(Pos(r, 71, 72), "4X");
        EXPECT_EQ(Pos(r, 73, 102), "FRIGORIFICO SERRA AZUL LTDA   ");
        EXPECT_EQ(Pos(r, 103, 132), c.nomeBanco);
        // The leading 1 is followed by the date and time of the context's clock, not by the
        // payment date.
        EXPECT_EQ(Pos(r, 143, 157), "126122026093015");
        EXPECT_EQ(Pos(r, 158, 163), "000321");
        EXPECT_EQ(Pos(r, 164, 166), c.versao);
        EXPECT_EQ(Pos(r, 167, 171), c.densidade);
        EXPECT_EQ(Pos(r, 172, 174), c.pix);
    }
}

// The account digit has two places, 71 and 72, and is written from the left. "4x" fills both; a
// single 7 must stay in 71 and not move to 72, or the bank would read another field.
TEST(Cnab240Registros, OneCharacterAccountDigitLeavesPosition72Blank) {
    Arquivo a;
    a.parametro.Define("DIGITO_CONTA", "7");
    const QString r = HeaderArquivo(a.ctx(Membro::Bradesco));
    EXPECT_EQ(Pos(r, 71, 72), "7 ");
}

// The layout version depends on both the member and the modality: modality 01 gives 030 in Real,
// while the transfer modalities 41 and 05 give 045 in the other two. The payment form at 223 is 01
// for all three Bradesco cases, is filled for the generic modality 05 but not for 31 or 16, and
// stays blank in Real.
TEST(Cnab240Registros, LoteHeaderVersionAndPaymentForm) {
    Arquivo a;
    struct Caso {
        Membro m;
        const char *mod;
        const char *versao, *forma;
    } casos[] = {
        {Membro::Real, "11", "010", "  "},     {Membro::Real, "01", "030", "  "},
        {Membro::Real, "26", "010", "  "},     {Membro::Bradesco, "41", "045", "01"},
        {Membro::Bradesco, "31", "040", "01"}, {Membro::Bradesco, "22", "012", "01"},
        {Membro::Generico, "05", "045", "01"}, {Membro::Generico, "31", "040", "  "},
        {Membro::Generico, "16", "012", "  "},
    };
    for (const Caso &c : casos) {
        const QString r = HeaderLote(a.ctx(c.m), Lote(c.mod, 1, 2));
        ASSERT_EQ(r.size(), 240) << c.mod;
        // Lote number 0002, record type 1 and operation C. The number comes from the third
        // argument of Lote.
        EXPECT_EQ(Pos(r, 4, 9), "00021C");
        EXPECT_EQ(Pos(r, 10, 13), QStringLiteral("01") + c.mod);
        EXPECT_EQ(Pos(r, 14, 16), c.versao) << c.mod;
        EXPECT_EQ(Pos(r, 223, 224), c.forma) << c.mod;
        EXPECT_EQ(Pos(r, 143, 172), "RODOVIA BR-163, KM 12         ");
        // City in 20 places, postal code 78700, its complement "5" zero-filled to 005, and the
        // state in upper case.
        EXPECT_EQ(Pos(r, 193, 222), "RONDONOPOLIS        78700005MT");
    }
    // Agreement code of the lote: Bradesco keeps 9 characters, generic zero-fills them.
    EXPECT_EQ(Pos(HeaderLote(a.ctx(Membro::Bradesco), Lote("01", 1)), 33, 52), "123456789           ");
    // A code shorter than nine characters shows the filling: 777 becomes 000000777, and the rest
    // of the 20 places stays blank. The long code used before could not show it.
    a.parametro.Define("CODIGO_CONVENIO_PAGAMENTO", "777");
    EXPECT_EQ(Pos(HeaderLote(a.ctx(Membro::Generico), Lote("01", 1)), 33, 52), "000000777           ");
}

// For bank 41 the generic lote header takes its version from VERSAO_LEIAUTE_ARQUIVO_PAGFOR,
// whatever the modality in these cases. Modality 41 is the telling one: it gives 040 here but 045
// under the rule by modality.
TEST(Cnab240Registros, GenericBank041TakesTheLayoutVersionOfTheBank) {
    Arquivo a;
    a.parametro.Define("CODIGO_BANCO", 41);
    EXPECT_EQ(Pos(HeaderLote(a.ctx(Membro::Generico), Lote("41", 1)), 14, 16), "040");
    EXPECT_EQ(Pos(HeaderLote(a.ctx(Membro::Generico), Lote("31", 1)), 14, 16), "040");
    // The two-digit setting is zero-filled to three places, 87 to 087.
    a.parametro.Define("VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "87");
    EXPECT_EQ(Pos(HeaderLote(a.ctx(Membro::Generico), Lote("01", 1)), 14, 16), "087");
    // With the setting still at 87, another bank goes back to the version by modality, 045. The
    // exception is tied to the bank code and not to the setting being filled.
    a.parametro.Define("CODIGO_BANCO", 104);
    EXPECT_EQ(Pos(HeaderLote(a.ctx(Membro::Generico), Lote("01", 1)), 14, 16), "045");
}

TEST(Cnab240Registros, Trailers) {
    Arquivo a;
    // Lote 3 with 8 records and a total of 1234.565. The half cent rounds up, so the total is
    // written as 123457 cents in 18 digits.
    const QString l = TrailerLote(a.ctx(Membro::Bradesco), Lote("01", 1, 3), 8, 1234.565);
    ASSERT_EQ(l.size(), 240);
    EXPECT_EQ(Pos(l, 1, 23), "23700035         000008");
    EXPECT_EQ(Pos(l, 24, 41), "000000000000123457");
    EXPECT_EQ(Pos(l, 42, 65), QString(24, '0'));
    // A null count of lotes is written as six zeros at 18 to 23, and the record count 1 follows at
    // 24 to 29. The lote number and record type of a file trailer are all nines.
    const QString f = TrailerArquivo(a.ctx(Membro::Real), QVariant(), 1);
    ASSERT_EQ(f.size(), 240);
    EXPECT_EQ(Pos(f, 1, 35), "35699999         000000000001000000");
}

// The fill routines widen a text and do not cut it: "123" asked for in two places stays "123". A
// value too long for its field therefore lengthens the whole record, which the file validation
// later reports by line number. Valor puts a minus sign in front of the full width, so five places
// become six characters, and an invalid date is written as 30/12/1899.
TEST(Cnab240Registros, AmountsAndFillRoutines) {
    EXPECT_EQ(CompletaZeros("123", 2), "123");
    EXPECT_EQ(CompletaEspacos("ab", 4), "ab  ");
    EXPECT_EQ(Valor(0.285, 5), "00029");
    EXPECT_EQ(Valor(-1.5, 5), "-00150");
    EXPECT_EQ(Data(QDate()), "30121899");
}

// Amounts become cents once, from the decimal they stand for.
TEST(RemessaComum, CentsAreRoundedOnceFromTheDecimalValue) {
    // The result is valor times multiplicador over divisor, turned into cents with one rounding,
    // halves away from zero. For a percentage the multiplier is the gross amount in cents and the
    // divisor 10000, a hundred for the percent and a hundred for the cents: 1.5 x 10033 / 10000 =
    // 1.50495, which is 150 cents.
    const struct {
        double valor;
        qint64 multiplicador, divisor, centavos;
    } casos[] = {
        {10.075, 1, 1, 1008},       // the double lies just below 10.075
        {0.285, 1, 1, 29},          {-1.005, 1, 1, -101},     {1520.40, 1, 1, 152040},
        {1.5, 10033, 10000, 150},   // 1.5 % of 100.33 = 1.50495
        {10.0, 50000, 10000, 5000}, // 10 % of 500.00
        {0.333, 3, 1, 100},         // a daily rate of 0.333 over three days = 0.999
        {2.5, -2, 1, -500},         {12345678901.23, 1, 1, 1234567890123},
    };
    for (const auto &c : casos) {
        // Names the failing amount, since the expectation in the loop shows the expression and not
        // the row.
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Centavos(c.valor, c.multiplicador, c.divisor), c.centavos);
    }
    // Exact amounts read from the database's text: no rounding before the cents.
    EXPECT_EQ(Centavos(data::Currency::Parse("1.5"), 10033, 10000), 150);
    // The same half as the double in the first row of the table, now from text: 10.075 gives 1008
    // either way.
    EXPECT_EQ(Centavos(data::Currency::Parse("10.075")), 1008);
    // Halves go away from zero for negative amounts too, so -0.005 is one cent and not zero.
    EXPECT_EQ(Centavos(data::Currency::Parse("-0.005")), -1);
    // Four decimals are kept up to the conversion: 12345678901234.56 cents round to ...35.
    EXPECT_EQ(Centavos(data::Currency::Parse("123456789012.3456")), 12345678901235);
    CamposMapa exato({{"VALOR", QVariant::fromValue(data::Currency::Parse("0.0050"))}, {"TEXTO", "2.345"}});
    // The map converts whatever kind of value it holds: a Currency, or a text such as "2.345",
    // which gives 234.5 and so 235. A name that is not in the map counts as zero and raises no
    // error.
    EXPECT_EQ(exato.Centavos("VALOR"), 1);
    EXPECT_EQ(exato.Centavos("TEXTO"), 235);
    EXPECT_EQ(exato.Centavos("NADA"), 0);
    // ValorCentavos takes whole cents and only fills with zeros. As in Valor, the minus sign comes
    // in addition to the width, so -7 in three places has four characters.
    EXPECT_EQ(ValorCentavos(30549, 18), "000000000000030549");
    EXPECT_EQ(ValorCentavos(-7, 3), "-007");
}

// The factor counts days from 07/10/1997 and has four digits. It reaches 9999 on 21/02/2025 and
// starts again at 1000 the next day; 28/12/2026 lies 674 days after the restart, hence 1674. A
// factor alone no longer tells the date, as the same number can stand for two days.
TEST(Cnab240Registros, DueDateFactorRestartsAt1000) {
    EXPECT_EQ(FatorVencimento(QDate(1997, 10, 7)), 0);
    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 21)), 9999);
    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 22)), 1000);
    EXPECT_EQ(FatorVencimento(QDate(2026, 12, 28)), 1674);
}

// The reference sent to the bank is the item's number, led by a letter for its kind unless the
// third argument turns that off, in 20 places from the left. Blanks around the number are removed
// first. Reading it back must give the same kind and number.
TEST(Cnab240Registros, ItemReferenceRoundTrip) {
    EXPECT_EQ(CampoSeuNumero("D", "1234"), "D1234               ");
    EXPECT_EQ(CampoSeuNumero("T", " 77 ", false), "77                  ");
    auto c = LeSeuNumero("T77                 ");
    // The assertion guards the dereferences below, as the result is an optional.
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->tipo, TipoItem::Transferencia);
    EXPECT_EQ(c->sequencial, 77);
    // Without a letter the number is taken as a title's, which suits files whose references carry
    // the bare number. A blank field gives no result, not a zero key.
    EXPECT_EQ(LeSeuNumero("1234")->tipo, TipoItem::Titulo);
    EXPECT_FALSE(LeSeuNumero("    ").has_value());
}

// ------------------------------------------------------------ segments

namespace {

// A complete title item of 100.00 with supplier, account and due dates. Entries in extra are
// applied last and replace a base value of the same name, so a test lists only what it changes.
// The gross value here has to be kept in step with the V passed beside it, because the segments
// receive both.
CamposMapa Item(std::initializer_list<std::pair<const char *, QVariant>> extra = {}) {
    CamposMapa c({{"TIPO", "D"},
                  {"SEQUENCIAL_ITEM_PAGAMENTO", 1234},
                  {"SEQUENCIAL_TITULO_PAGAR", 77},
                  {"VALOR_BRUTO", 100.0},
                  {"CODIGO_BANCO_FORNECEDOR", "341"},
                  {"CODIGO_AGENCIA_FORNECEDOR", "912"},
                  {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                  {"CONTA_CORRENTE", "456712"},
                  {"DIGITO_CONTA_CORRENTE", " 8X "},
                  {"RAZAO_SOCIAL_FAVORECIDO", "Transportes Pantanal S.A."},
                  {"TIPO_PESSOA_FAVORECIDO", "J"},
                  {"CNPJ_FAVORECIDO", "11.222.333/0001-81"},
                  {"ENDERECO_FORNECEDOR", "Rua Fernando Corrêa, 320"},
                  {"BAIRRO_FORNECEDOR", "Centro"},
                  {"CIDADE_FORNECEDOR", "Cuiabá"},
                  {"CEP_FORNECEDOR", "78005-100"},
                  {"UF_FORNECEDOR", "mt"},
                  {"DATA_VENCIMENTO_SEM_FORMATO", QDate(2026, 12, 20)},
                  {"DATA_VENCIMENTO_ORIGINAL", QDate(2026, 12, 18)},
                  {"FINALIDADE_DOC", 5},
                  {"COMP_TIPO_SERVICO", "1"},
                  {"CODIGO_COMPENSACAO", "18"}});
    for (const auto &e : extra)
        c.Define(e.first, e.second);
    return c;
}

// Builds the amounts without CalculaValoresItem, so the segment tests do not depend on that
// calculation. With the defaults the net equals the gross; V(100, 2.5, 1) has a net of 98.50, the
// amount expected in Real's segment A.
ValoresItem V(double bruto, double acrescimos = 0, double deducoes = 0) {
    return {bruto, acrescimos, deducoes, bruto - acrescimos + deducoes};
}

} // namespace

// The four characters that vary most are at the end: the purpose code 5 is written as 00005 at 220
// to 224, or as 05 at 218 to 219 for Bradesco's modality 03. Account types "02" and "12" give PP
// and "1" gives CC at 225 to 226, but modality 01 and Real leave that place blank.
TEST(Cnab240Segmentos, SegmentAByMember) {
    Arquivo a;
    struct Caso {
        Membro m;
        const char *mod, *tipoConta;
        const char *camara, *pagamento, *valor, *tail218_226;
    } casos[] = {
        {Membro::Generico, "41", "12", "018", "28122026", "000000000010000", "0100005PP"},
        {Membro::Generico, "41", "1", "018", "28122026", "000000000010000", "0100005CC"},
        {Membro::Generico, "01", "02", "018", "28122026", "000000000010000", "0100005  "},
        {Membro::Bradesco, "41", "1", "018", "28122026", "000000000010000", "  00005CC"},
        {Membro::Bradesco, "03", "02", "700", "28122026", "000000000010000", "05     PP"},
        // Real pays the net value on the item's due date.
        {Membro::Real, "41", "1", "018", "20122026", "000000000009850", "         "},
    };
    for (const Caso &c : casos) {
        CamposMapa item = Item({{"TIPO_CONTA_TITULO_PAGAR", c.tipoConta}});
        const QString r = SegmentoA(a.ctx(c.m), Lote(c.mod, 5, 2), item, 3, V(100, 2.5, 1));
        ASSERT_EQ(r.size(), 240) << c.mod;
        // Lote 0002, record type 3, the record's sequence 00003 within the lote, segment A and
        // three zeros.
        EXPECT_EQ(Pos(r, 1, 17), CodigoBanco(a.ctx(c.m)) + "000230000" + "3A000");
        EXPECT_EQ(Pos(r, 18, 20), c.camara) << int(c.m) << c.mod;
        // Supplier bank 341, agency 00912 with digit 0, account 000000456712 and the digit 8X,
        // whose surrounding blanks are gone.
        EXPECT_EQ(Pos(r, 21, 43), "3410091200000004567128X");
        EXPECT_EQ(Pos(r, 44, 73), "TRANSPORTES PANTANAL S.A.     ");
        // The reference is the item's key, 1234, not the title's key, 77. Real writes it without
        // the letter, so a reader of its files must not expect one.
        EXPECT_EQ(Pos(r, 74, 93), c.m == Membro::Real ? "1234                " : "D1234               ");
        EXPECT_EQ(Pos(r, 94, 104), QString(c.pagamento) + "BRL");
        EXPECT_EQ(Pos(r, 120, 134), c.valor);
        EXPECT_EQ(Pos(r, 218, 226), c.tail218_226) << int(c.m) << c.mod << c.tipoConta;
        EXPECT_EQ(Pos(r, 230, 230), "0");
    }
}

// A supplier at Bradesco itself needs no clearing, so modalities 41 and 03 give 000; "0237" counts
// as the same bank. For other banks 03 gives 700, and 41 and 44 give 018. The PIX modalities 45
// and 47 give 009 whichever the bank, so that rule has to come before the test of the bank.
TEST(Cnab240Segmentos, BradescoClearingCodeBySupplierBank) {
    Arquivo a;
    struct Caso {
        const char *banco, *mod, *codigo;
    } casos[] = {{"341", "03", "700"}, {"341", "41", "018"},  {"341", "44", "018"}, {"341", "01", "000"},
                 {"237", "41", "000"}, {"0237", "03", "000"}, {"237", "45", "009"}, {"104", "47", "009"}};
    for (const Caso &c : casos)
        EXPECT_EQ(Pos(SegmentoA(a.ctx(Membro::Bradesco), Lote(c.mod, 1),
                                Item({{"CODIGO_BANCO_FORNECEDOR", c.banco}}), 1, V(1)),
                      18, 20),
                  c.codigo)
            << c.banco << "/" << c.mod;
}

TEST(Cnab240Segmentos, BradescoPixItemCarriesKeyInsteadOfAccount) {
    Arquivo a;
    CamposMapa item = Item({{"INFORMACAO_PIX", "52998224725000000000000001"},
                            {"TIPO_CHAVE", "03"},
                            {"CHAVE_PIX", "52998224725"}});
    const QString ra = SegmentoA(a.ctx(Membro::Bradesco), Lote("45", 1), item, 1, V(640));
    // Bank, agency, account and digits, 23 places in all, stay blank although the item has an
    // account, because the key identifies the receiver.
    EXPECT_EQ(Pos(ra, 21, 43), QString(23, ' '));
    EXPECT_EQ(Pos(ra, 178, 217), QString("52998224725000000000000001").leftJustified(40));
    const QString rb = SegmentoB(a.ctx(Membro::Bradesco), Lote("45", 1), item, 2, V(640));
    ASSERT_EQ(rb.size(), 240);
    // Segment B starts with the kind of key and then carries the PIX information in 65 places and
    // the key itself in 99.
    EXPECT_EQ(Pos(rb, 15, 17), "03 ");
    EXPECT_EQ(Pos(rb, 63, 127), QString("52998224725000000000000001").leftJustified(65));
    EXPECT_EQ(Pos(rb, 128, 226), QString("52998224725").leftJustified(99));
    // PIX items go on with J (44 zeros for the bar code) and J-52 (identifier "01").
    EXPECT_EQ(SegmentosDaModalidade(Membro::Bradesco, "45", item), (QStringList{"A", "B", "J", "J52"}));
    const QString rj = SegmentoJ(a.ctx(Membro::Bradesco), Lote("45", 1), item, 3, V(640));
    EXPECT_EQ(Pos(rj, 18, 61), QString(44, '0'));
    const QString r52 = SegmentoJ52(a.ctx(Membro::Bradesco), Lote("45", 1), item, 4);
    // Identifier 01 before the 52 marks the PIX form of this record; a slip has 00 in the same
    // place, as the test of segment J shows.
    EXPECT_EQ(Pos(r52, 15, 19), " 0152");
    EXPECT_EQ(Pos(r52, 132, 240), QString(109, ' '));
}

// The generic record carries due date and gross value where Real writes 23 zeros, and Real carries
// the fine, 2.00, where the generic one writes zeros.
TEST(Cnab240Segmentos, SegmentBFieldsByMember) {
    Arquivo a;
    CamposMapa item = Item({{"ABATIMENTO", 3.0}, {"VALOR_MORA", 1.25}, {"MULTA", 2.0}});
    const QString g = SegmentoB(a.ctx(Membro::Generico), Lote("01", 1), item, 2, V(100, 3.25, 4));
    ASSERT_EQ(g.size(), 240);
    EXPECT_EQ(Pos(g, 15, 32), "   211222333000181");
    EXPECT_EQ(Pos(g, 33, 62), "RUA FERNANDO CORREA, 320      ");
    EXPECT_EQ(Pos(g, 83, 127), "CENTRO         CUIABA              78005100MT");
    EXPECT_EQ(Pos(g, 128, 150), "20122026000000000010000");
    // Three amounts of 15 digits: the rebate 3.00 and the interest 1.25 come from the item, while
    // the middle one, 4.00, is the deductions figure passed in V.
    EXPECT_EQ(Pos(g, 151, 195), "000000000000300000000000000400000000000000125");
    EXPECT_EQ(Pos(g, 196, 240), QString(15, '0') + QString(15, ' ') + "0" + "000000" + QString(8, ' '));
    const QString r = SegmentoB(a.ctx(Membro::Real), Lote("01", 1), item, 2, V(100, 3.25, 4));
    EXPECT_EQ(Pos(r, 128, 150), QString(23, '0'));
    EXPECT_EQ(Pos(r, 196, 210), "000000000000200");
    EXPECT_EQ(Pos(r, 227, 240), QString(14, ' '));
}

TEST(Cnab240Segmentos, SlipBarCodeKeepsOrRebuildsItsCheckDigit) {
    // A slip of Itaú: bank 341, currency 9, check digit 1, factor 1674, 812.37, free field.
    CamposMapa comValor = Item({{"VALOR_DOCUMENTO", 812.37},
                                {"DIGITO_CODIGO_BARRA", "1"},
                                {"FATOR_VENCIMENTO", "1674"},
                                {"CAMPO_LIVRE", "1570012345678901234567890"}});
    // With a document value present the slip's own digit, factor and value are kept: 812.37 is
    // written and the 900 in V is ignored. The 44 digits are bank 341, currency 9, digit 1, factor
    // 1674, ten digits of value and the free field of 25.
    EXPECT_EQ(CodigoBarrasSegmentoJ(Membro::Bradesco, comValor, V(900)),
              "34191167400000812371570012345678901234567890");

    // Without a document value: the gross value, the factor of the original due
    // date (after 21/02/2025 the factor restarted at 1000) and a check digit
    // computed over the rebuilt code, which the bank's check accepts.
    for (const QDate venc :
         {QDate(2024, 5, 10), QDate(2025, 2, 21), QDate(2025, 2, 22), QDate(2026, 12, 22)}) {
        // The four dates give the factors 9712, 9999, 1000 and 1668, so both sides of the restart
        // are covered.
        CamposMapa semValor = Item({{"VALOR_DOCUMENTO", 0},
                                    {"CODIGO_BANCO_FORNECEDOR", "001"},
                                    {"DATA_VENCIMENTO_ORIGINAL", venc},
                                    {"CAMPO_LIVRE", "0000002900123456700017000"}});
        const QString codigo = CodigoBarrasSegmentoJ(Membro::Generico, semValor, V(2348.30));
        ASSERT_EQ(codigo.size(), 44);
        // Offsets here count from zero: bank at 0, currency at 3, check digit at 4, factor at 5
        // and value at 9.
        EXPECT_EQ(codigo.mid(5, 4), QString::number(FatorVencimento(venc)).rightJustified(4, '0'));
        EXPECT_EQ(codigo.mid(9, 10), "0000234830");
        EXPECT_TRUE(ValidaCodigoBarras(codigo)) << codigo.toStdString();
    }
}

TEST(Cnab240Segmentos, SegmentJAmountsAndJ52Parties) {
    Arquivo a;
    CamposMapa item = Item({{"VALOR_DOCUMENTO", 100.0},
                            {"DIGITO_CODIGO_BARRA", "1"},
                            {"FATOR_VENCIMENTO", "1674"},
                            {"CAMPO_LIVRE", "1570012345678901234567890"},
                            {"CODIGO_INDICE", 9},
                            {"NOSSO_NUMERO", "157/00123456-7"},
                            {"RAZAO_SOCIAL_PAGADOR", "Frigorífico Serra Azul Ltda"},
                            {"TIPO_PESSOA_PAGADOR", "J"},
                            {"CNPJ_CPF_PAGADOR", "12.457.836/0001-07"}});
    const QString j = SegmentoJ(a.ctx(Membro::Generico), Lote("31", 1), item, 5, V(100, 2.5, 1));
    ASSERT_EQ(j.size(), 240);
    EXPECT_EQ(Pos(j, 92, 99), "18122026");
    // Net 98.50, deductions 1.00 and additions 2.50, in that order.
    EXPECT_EQ(Pos(j, 100, 144), "000000000009850000000000000100000000000000250");
    EXPECT_EQ(Pos(j, 145, 167), "28122026000000000010000");
    // The generic record writes the index code 9 as 09 and leaves the bank's own number blank;
    // Real does the reverse. The two also take different due dates, 18/12 and 20/12.
    EXPECT_EQ(Pos(j, 183, 224), "D1234" + QString(15 + 20, ' ') + "09");
    const QString jr = SegmentoJ(a.ctx(Membro::Real), Lote("31", 1), item, 5, V(100, 2.5, 1));
    EXPECT_EQ(Pos(jr, 92, 99), "20122026");
    EXPECT_EQ(Pos(jr, 183, 224),
              QString("1234").leftJustified(20) + QString("157/00123456-7").leftJustified(20) + "  ");

    const QString r52 = SegmentoJ52(a.ctx(Membro::Generico), Lote("31", 1), item, 6);
    ASSERT_EQ(r52.size(), 240);
    // A blank, identifier 00, record 52, the payer's kind 2 and the CNPJ, filled to 15 digits with
    // a leading zero.
    EXPECT_EQ(Pos(r52, 15, 35), " 00522012457836000107");
    EXPECT_EQ(Pos(r52, 36, 75), QString("FRIGORIFICO SERRA AZUL LTDA").leftJustified(40));
    // An empty drawer: kind 2, zero document, blank name.
    EXPECT_EQ(Pos(r52, 132, 187), "2" + QString(15, '0') + QString(40, ' '));
    // Real writes J alone; Bradesco and generic J and J-52.
    EXPECT_EQ(SegmentosDaModalidade(Membro::Real, "31", item), QStringList{"J"});
    EXPECT_EQ(SegmentosDaModalidade(Membro::Generico, "30", item), (QStringList{"J", "J52"}));
}

TEST(Cnab240Segmentos, TributeSegments) {
    Arquivo a;
    CamposMapa item = Item({{"CODIGO_RECEITA_TRIBUTO", "6106"},
                            {"TIPO_CONTRIBUINTE", "1"},
                            {"ID_CONTRIBUINTE", "45.781.293/0001-20"},
                            {"NOME_CONTRIBUINTE", "Confinamento Boa Vista"},
                            {"EXERCICIO", "30112026"},
                            {"VALOR_RECEITA_BRUTA_ACUMULADA", 10000.0},
                            {"MULTA", 0.0},
                            {"VALOR_MORA", 0.0},
                            {"VALOR_OUTRAS_ENTIDADES", 0.0},
                            {"NUMERO_PARCELA_NOTIFICACAO", "12.345/6789-0"},
                            {"INSCRICAO_ESTADUAL_TRIBUTO", "13.123.456-7"},
                            {"CODIGO_DIVIDA_ATIVA", "99"},
                            {"PLACA", "QBX-1A23"},
                            {"RENAVAM", "00987654321"},
                            {"UNIDADE_FEDERATIVA", "MT"},
                            {"CODIGO_MUNICIPIO", "9067"}});
    // DARF Simples: 150.00 of 10000.00 is 1.50 percent.
    const QString das = SegmentoN(a.ctx(Membro::Generico), Lote("18", 1), item, 1, V(150));
    ASSERT_EQ(das.size(), 240);
    // Revenue code in six places, contributor kind 01, the 14 digits of its registration and the
    // tribute's modality 18.
    EXPECT_EQ(Pos(das, 111, 134), "6106  0145781293000120"
                                  "18");
    EXPECT_EQ(Pos(das, 143, 164), "000000001000000"
                                  "0000150");
    // GARE: the notification number keeps its digits only.
    const QString gare = SegmentoN(a.ctx(Membro::Bradesco), Lote("22", 1), item, 1, V(150));
    ASSERT_EQ(gare.size(), 240);
    // Punctuation removed and then filled to 13 digits: 12.345/6789-0 becomes 0001234567890. The
    // state registration below follows the same steps in 12 places.
    EXPECT_EQ(Pos(gare, 174, 186), "0001234567890");
    EXPECT_EQ(Pos(gare, 143, 154), "000131234567");
    // Real's vehicle tribute 26 writes "1" at 163.
    const QString ipva = SegmentoN(a.ctx(Membro::Real), Lote("26", 1), item, 1, V(150));
    ASSERT_EQ(ipva.size(), 240);
    EXPECT_EQ(Pos(ipva, 135, 163), "3011"
                                   "009876543"
                                   "MT"
                                   "09067"
                                   "0000123"
                                   "1"
                                   "1");
    // Each tribute segment is a whole record in every member.
    for (const char *mod : {"16", "17", "18", "21", "22", "23", "24", "25", "19"})
        for (Membro m : {Membro::Real, Membro::Bradesco, Membro::Generico})
            EXPECT_EQ(SegmentoN(a.ctx(m), Lote(mod, 1), item, 1, V(150)).size(), 240) << mod;
}

TEST(Cnab240Segmentos, FgtsWritesOThenW) {
    Arquivo a;
    CamposMapa item = Item({{"PAGAMENTO_FGTS", 1},
                            {"CODIGO_BARRA_BOLETO", "85800000042105502702026120712457836000107117"},
                            {"DATA_VENCIMENTO_BOLETO", QDate(2026, 12, 28)},
                            {"DATA_PAGAMENTO_BOLETO", QDate(2026, 12, 28)},
                            {"CODIGO_RECEITA_TRIBUTO", "0115"},
                            {"TIPO_CONTRIBUINTE", "1"},
                            {"ID_CONTRIBUINTE", "12.457.836/0001-07"},
                            {"ID_FGTS", "1245783600010711"},
                            {"NUMERO_LACRE_CONECT_SOCIAL", "123456789"},
                            {"DIGITO_LACRE_CONECT_SOCIAL", "7"}});
    // RegistrosDoItem takes the sequence by reference. On entry it is the number of the first
    // record; on return it is the last number used, here 5 after O as 4 and W as 5. The caller
    // adds one before the next item.
    int seq = 4;
    const QStringList r = RegistrosDoItem(a.ctx(Membro::Bradesco), Lote("11", 1), item, seq, V(4210.55));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(seq, 5);
    EXPECT_EQ(Pos(r[0], 9, 14), "00004O");
    EXPECT_EQ(Pos(r[1], 1, 16), "2370001300005W11");
    EXPECT_EQ(Pos(r[1], 177, 240), "010115  1 12457836000107"
                                   "1245783600010711"
                                   "123456789"
                                   "07" +
                                       QString(13, ' '));
    // The generic W goes straight from 01 to the seal number and its two-digit check, where
    // Bradesco's first writes revenue code, contributor and FGTS identifier.
    EXPECT_EQ(Pos(SegmentoW(a.ctx(Membro::Generico), Lote("11", 1), item, 5), 177, 190), "0112345678907 ");
    // Without the FGTS mark the same modality needs the bar-code record O alone.
    item.Define("PAGAMENTO_FGTS", 0);
    EXPECT_EQ(SegmentosDaModalidade(Membro::Real, "11", item), QStringList{"O"});
}

TEST(Cnab240Segmentos, ItemAmounts) {
    const QDate pagamento(2026, 12, 28), hoje(2026, 12, 26);
    // Bradesco and generic: a percentage discount of 10 on 500.00 deducts 50.00 until its date.
    CamposMapa desconto = Item({{"VALOR_BRUTO", 500.0},
                                {"DESCONTO", 10.0},
                                {"TIPO_DESCONTO", "P"},
                                {"DATA_DESCONTO1", QDate(2026, 12, 28)}});
    EXPECT_DOUBLE_EQ(CalculaValoresItem(Membro::Generico, desconto, pagamento, hoje).deducoes, 50.0);
    // 27/12 is after today, 26/12, but before the payment, 28/12. The discount is gone, so the
    // payment date decides and not the day the file is made.
    desconto.Define("DATA_DESCONTO1", QDate(2026, 12, 27));
    EXPECT_DOUBLE_EQ(CalculaValoresItem(Membro::Bradesco, desconto, pagamento, hoje).deducoes, 0.0);
    // A discount without a limit date is not granted.
    desconto.Define("DATA_DESCONTO1", QVariant());
    EXPECT_DOUBLE_EQ(CalculaValoresItem(Membro::Bradesco, desconto, pagamento, hoje).deducoes, 0.0);

    // Real, overdue: with expenses only the fine joins them; without, fine and interest.
    CamposMapa atraso = Item(
        {{"DIAS_ATRASO", 3}, {"DESPESAS", 5.0}, {"MULTA", 2.0}, {"VALOR_MORA", 1.0}, {"MORA_DIARIA", 0.5}});
    // 5.00 of expenses and 2.00 of fine; the interest of 1.00 stays out. Without expenses the sum
    // is 2.00 and 1.00. The daily rate of 0.5 over three days is not added to either.
    EXPECT_DOUBLE_EQ(CalculaValoresItem(Membro::Real, atraso, pagamento, hoje).acrescimos, 7.0);
    atraso.Define("DESPESAS", 0.0);
    EXPECT_DOUBLE_EQ(CalculaValoresItem(Membro::Real, atraso, pagamento, hoje).acrescimos, 3.0);
    // Bradesco adds every charge.
    atraso.Define("DESPESAS", 5.0);
    atraso.Define("TAXA_BOLETO", 1.5);
    // 5.00 expenses, 2.00 fine, 1.00 interest and 1.50 slip fee.
    EXPECT_DOUBLE_EQ(CalculaValoresItem(Membro::Bradesco, atraso, pagamento, hoje).acrescimos, 9.5);
    // A percentage discount is taken in whole cents before it joins the
    // amounts: 1.5 % of 100.33 deducts 1.50, and the item pays 101.83 (Real)
    // exactly, so three of them sum to 305.49 and not 305.50.
    CamposMapa pct = Item({{"VALOR_BRUTO", 100.33},
                           {"DESCONTO", 1.5},
                           {"TIPO_DESCONTO", "P"},
                           {"DATA_DESCONTO1", QDate(2026, 12, 28)}});
    for (Membro m : {Membro::Real, Membro::Bradesco, Membro::Generico}) {
        const ValoresItem v = CalculaValoresItem(m, pct, pagamento, hoje);
        EXPECT_EQ(Centavos(v.deducoes), 150);
        if (m == Membro::Real) EXPECT_EQ(Valor(v.liquido, 15), "000000000010183");
    }

    // Transfers carry their value alone.
    atraso.Define("TIPO", "T");
    // The charges are still in the map, so the zeros show that the kind T makes the calculation
    // pass them over.
    const ValoresItem t = CalculaValoresItem(Membro::Real, atraso, pagamento, hoje);
    EXPECT_EQ(t.acrescimos + t.deducoes, 0.0);
    EXPECT_EQ(t.liquido, 100.0);
}

TEST(Cnab240Segmentos, ThreeItemsOfALoteCountEightRecords) {
    Arquivo a;
    CamposMapa lote = Lote("01", 1);
    int total = 1; // the trailer
    total += 1;    // the lote header
    // seq lives across the items because records are numbered through the whole lote. Each item of
    // modality 01 gives A and B, so six records join the header and the trailer.
    for (int i = 0, seq = 0; i < 3; ++i) {
        ++seq;
        total += int(RegistrosDoItem(a.ctx(Membro::Generico), lote, Item(), seq, V(1)).size());
    }
    EXPECT_EQ(total, 8);
    EXPECT_EQ(Pos(TrailerLote(a.ctx(Membro::Generico), lote, total, 3), 18, 23), "000008");
}

TEST(RemessaComum, RecordsAreWrittenInWindows1252) {
    // The cedilla, the euro sign and the dash each have one byte in Windows-1252, which keeps a
    // record at one byte per position. A character outside the set becomes a question mark and
    // still takes one place.
    const QByteArray b = CodificaWindows1252(QString::fromUtf8("Aç€–Ā"));
    EXPECT_EQ(b, QByteArray("A\xE7\x80\x96?"));
    EXPECT_EQ(DecodificaWindows1252(QByteArray("A\xE7\x80\x96")), QString::fromUtf8("Aç€–"));
    // Names pass through accent removal before they reach the file.
    EXPECT_EQ(Texto(QString::fromUtf8("Açougue São João"), 20), "ACOUGUE SAO JOAO    ");
}

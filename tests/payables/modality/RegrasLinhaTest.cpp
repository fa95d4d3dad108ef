// The checks of a modality line before it is posted and the PIX key rules.
#include "payables/modality/RegrasLinha.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace modalidade;
using data::Currency;

namespace {

// The expected messages hold accented letters in UTF-8. Read as Latin-1, an "á" would become two
// characters and the comparison with the rule's text would fail.
QString U(const char *t) { return QString::fromUtf8(t); }
Currency R(const char *t) { return Currency::Parse(QString::fromLatin1(t)); }

// A line starts with the paying bank, the modality and a VALOR of 100.00, the amount Contexto()
// gives the title. The entries of mais are written last, so {"VALOR", "40.01"} replaces the
// 100.00.
QVariantMap Linha(int banco, const char *modalidade, std::initializer_list<std::pair<const char *, QVariant>> mais = {}) {
    QVariantMap l{{"CODIGO_BANCO_MODALIDADE", banco}, {"MODALIDADE_PAGAMENTO", QString::fromLatin1(modalidade)},
                  {"VALOR", "100.00"}};
    for (const auto &[k, v] : mais) l[QString::fromLatin1(k)] = v;
    return l;
}

// An insertion on a title whose four amounts are equal, so a test that changes one of them sees
// the effect of that one alone. It is returned by value: each test alters its own copy.
ContextoLinha Contexto() {
    ContextoLinha c;
    c.validarDocumento = true;
    c.insercao = true;
    c.valorTitulo = c.valorAberto = c.valorAtualizado = c.valorLiquido = R("100.00");
    return c;
}

// A payee who fails the check digits: the bank decides whether it is checked.
TEST(ConfereLinha, PayeeDocumentAndPixByPayingBank) {
    // Wrong in the last digit only. Over 123456789 the first sum is 210, remainder 1, digit 0; the
    // second is 255, remainder 2, digit 9. The number would have to end in 09.
    const std::pair<const char *, QVariant> cpfRuim{"CNPJ_CPF_FAVORECIDO", "12345678900"};
    const std::pair<const char *, QVariant> nome{"RAZAO_SOCIAL_FAVORECIDO", "Fulano"};
    // Bank 341 with modality 01 is tried without this entry and still expects the CPF message, so
    // a missing person kind does not switch the check off there.
    const std::pair<const char *, QVariant> pessoaF{"TIPO_PESSOA_FAVORECIDO", "F"};
    // The same bad payee is sent through several banks; what changes the outcome is the bank, its
    // modality and, at 399, FINALIDADE_DOC (22 passes, 20 is refused). The two CNPJ rows differ in
    // the last digit: the second sum is 142, remainder 10, so 1 is right and 0 is not.
    struct Caso {
        QVariantMap linha;
        const char *mensagem;   // nullptr: passes
    } casos[] = {
        {Linha(399, "01", {cpfRuim, nome, pessoaF, {"FINALIDADE_DOC", "22"}}), nullptr},
        {Linha(399, "01", {cpfRuim, nome, pessoaF, {"FINALIDADE_DOC", "20"}}), "CPF do Favorecido inválido !"},
        {Linha(1, "17", {cpfRuim, nome, pessoaF}), nullptr},
        {Linha(1, "03", {cpfRuim, nome, pessoaF}), "CPF do Favorecido inválido !"},
        {Linha(275, "25", {cpfRuim, nome}), nullptr},
        {Linha(409, "06", {cpfRuim, nome}), nullptr},
        {Linha(409, "01", {{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "33000167000100"}}),
         "CNPJ do Favorecido inválido !"},
        {Linha(409, "01", {{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "33000167000101"}}), nullptr},
        {Linha(409, "01", {}), nullptr},   // no payee at all: nothing checked
        {Linha(341, "19", {cpfRuim, nome}), nullptr},
        {Linha(341, "01", {cpfRuim, nome}), "CPF do Favorecido inválido !"},
        {Linha(104, "01", {cpfRuim, nome}), nullptr},
        // PIX: a key kind without its key, e-mail without "@", CPF/CNPJ length
        {Linha(237, "45", {{"TIPO_CHAVE", "01"}}), "O tipo de chave está marcado, necessário informar a chave pix."},
        {Linha(341, "45", {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "fulano.exemplo.com"}, {"FINALIDADE_DOC", "20"}}),
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
        {Linha(237, "45", {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}, {"FINALIDADE_DOC", "1"}}),
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
        {Linha(237, "45", {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "52998224725"}}),
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
         "45.\r\nFavor Verificar!"},
        {Linha(341, "45", {{"CHAVE_PIX", "52998224725"}, {"FINALIDADE_DOC", "20"}}),
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor "
         "Verificar!"},
        {Linha(237, "47", {{"FINALIDADE_DOC", "1"}}),
         "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
         "Verificar!"},
        {Linha(341, "47", {{"PIX_QRCODE", "000201"}}),
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        {Linha(341, "47", {{"PIX_QRCODE", "000201"}, {"FINALIDADE_DOC", "20"}}), nullptr},
        {Linha(237, "45", {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "fulano@exemplo.com"}, {"FINALIDADE_DOC", "1"}}), nullptr},
        // PIX of another bank is left to that bank's own checks
        {Linha(1, "45", {{"TIPO_CHAVE", "01"}}), nullptr},
    };
    for (const Caso &c : casos) {
        // Several rows share a bank and modality, 237/45 for one, so the trace narrows a failure
        // down and the message compared tells which row it was.
        SCOPED_TRACE(c.linha.value("CODIGO_BANCO_MODALIDADE").toString().toStdString() + "/" +
                     c.linha.value("MODALIDADE_PAGAMENTO").toString().toStdString());
        const Conferencia r = ConfereBancoModalidade(c.linha, Contexto());
        if (c.mensagem) {
            // ASSERT leaves the test here, before the next line would read through an empty
            // optional.
            ASSERT_TRUE(r.recusa.has_value());
            EXPECT_EQ(r.recusa->mensagem, U(c.mensagem));
        } else {
            // The streamed text is evaluated only when the expectation fails, which is when recusa
            // holds a value to read.
            EXPECT_FALSE(r.recusa.has_value()) << r.recusa->mensagem.toStdString();
        }
    }
    // the account kind takes its two-digit form
    const Conferencia p = ConfereBancoModalidade(
        Linha(237, "47", {{"PIX_QRCODE", "000201"}, {"FINALIDADE_DOC", "1"}, {"TIPO_CONTA", "2"}}), Contexto());
    // The line was given "2"; the converted field comes back in valores, beside the verdict.
    EXPECT_EQ(p.valores.value("TIPO_CONTA").toString(), "02");
    // the setting off: no document check
    ContextoLinha semCheck = Contexto();
    // The table refuses this payee at bank 1, modality 03, so the pass below can come only from
    // this flag.
    semCheck.validarDocumento = false;
    EXPECT_FALSE(ConfereBancoModalidade(Linha(1, "03", {cpfRuim, nome}), semCheck).recusa.has_value());
}

// The sum tested is what is already posted plus the line's VALOR, less the old value when editing,
// against the net value: 60.00 + 40.00 = 100.00 passes and 60.00 + 40.01 does not.
TEST(ConfereLinha, TotalAgainstTheTitle) {
    ContextoLinha c = Contexto();
    c.totalLancado = R("60.00");
    c.valorLiquido = R("100.00");
    // exactly the net value passes, one cent more is refused
    EXPECT_FALSE(ConfereRestoDaLinha(Linha(1, "01", {{"VALOR", "40.00"}}), c).recusa);
    const Conferencia r = ConfereRestoDaLinha(Linha(1, "01", {{"VALOR", "40.01"}}), c);
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(r.recusa->mensagem, U("O valor a pagar não pode ser maior que o valor do título!"));
    // A refusal also names a control, so the name is part of what callers receive and a renamed
    // edit has to be changed here too.
    EXPECT_EQ(r.recusa->foco, "DBEdit1");
    // an edit counts the line's new value in place of its old one
    c.insercao = false;
    // The 60.00 posted is this line's own old value: 60.00 - 60.00 + 100.00 = 100.00. Without
    // taking it off, the sum would be 160.00 and the edit refused.
    c.valorAntigo = R("60.00");
    EXPECT_FALSE(ConfereRestoDaLinha(Linha(1, "01", {{"VALOR", "100.00"}}), c).recusa);
    EXPECT_TRUE(ConfereRestoDaLinha(Linha(1, "01", {{"VALOR", "100.01"}}), c).recusa);
}

TEST(ConfereLinha, SlipValueSameBankRulesAndRequiredSlipFields) {
    ContextoLinha c = Contexto();
    // The open and updated values differ on purpose of the rows below: a slip of 95.50 passes, so
    // the updated value is the one compared, to the cent. The net value stays 100.00, which keeps
    // the lines' VALOR within the total rule.
    c.valorAberto = R("90.00");
    c.valorAtualizado = R("95.50");
    // The row without a bank is built by hand because Linha() puts one in. The two rows of 756/11
    // show the order of the checks: with nothing filled the bar code is asked for first, and once
    // it is there the due date.
    struct Caso {
        QVariantMap linha;
        const char *mensagem;
    } casos[] = {
        {Linha(341, "31", {{"VALOR_DOCUMENTO", "95.50"}, {"CODIGO_BANCO_FORNECEDOR", "1"}}), nullptr},
        {Linha(341, "31", {{"VALOR_DOCUMENTO", "95.51"}, {"CODIGO_BANCO_FORNECEDOR", "1"}}),
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"},
        {Linha(33, "31", {{"VALOR_DOCUMENTO", "95.51"}, {"CODIGO_BANCO_FORNECEDOR", "33"}}), nullptr},
        {Linha(237, "31", {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"CONTA_CORRENTE_FORNECEDOR", "1234-5"}}),
         "Atenção! A Conta Corrente informada(1234-5) possui caracteres especiais. Verifique o cadastro de Entidades!"},
        {QVariantMap{{"VALOR", "1.00"}, {"MODALIDADE_PAGAMENTO", "01"}}, "É necessário informar o Banco! "},
        {Linha(399, "01", {{"CODIGO_BANCO_FORNECEDOR", "341"}}),
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        {Linha(399, "01", {{"CODIGO_BANCO_FORNECEDOR", "399"}}), nullptr},
        {Linha(399, "31", {{"CODIGO_BANCO_FORNECEDOR", "399"}}),
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        {Linha(409, "03", {{"CODIGO_BANCO_FORNECEDOR", "1"}}),
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        {Linha(756, "11", {{"CODIGO_BARRA_BOLETO", "8"}}),
         "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."},
        {Linha(756, "11", {}), "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
    };
    for (const Caso &k : casos) {
        // A null message cannot be streamed as text, so a passing row gets a word of its own.
        SCOPED_TRACE(k.mensagem ? k.mensagem : "passes");
        const Conferencia r = ConfereRestoDaLinha(k.linha, c);
        if (k.mensagem) {
            ASSERT_TRUE(r.recusa);
            EXPECT_EQ(r.recusa->mensagem, U(k.mensagem));
        } else {
            EXPECT_FALSE(r.recusa) << r.recusa->mensagem.toStdString();
        }
    }
    // Bradesco CNAB 240 bills need their dates; the paying bank fills an empty slip bank
    ContextoLinha b = c;
    // Set on a copy, because the checks on c further down expect the layout it already had.
    b.leiautePagfor = "CNAB 240";
    const Conferencia d = ConfereRestoDaLinha(
        Linha(237, "11", {{"CODIGO_BARRA_BOLETO", "8"}, {"DATA_VENCIMENTO_BOLETO", QDate(2025, 3, 1)}}), b);
    ASSERT_TRUE(d.recusa);
    EXPECT_EQ(d.recusa->mensagem, U("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
    const Conferencia ok = ConfereRestoDaLinha(Linha(237, "11", {{"CODIGO_BARRA_BOLETO", "8"},
                                                                  {"DATA_VENCIMENTO_BOLETO", QDate(2025, 3, 1)},
                                                                  {"DATA_PAGAMENTO_BOLETO", QDate(2025, 3, 1)}}),
                                               b);
    EXPECT_FALSE(ok.recusa);
    EXPECT_EQ(ok.valores.value("CODIGO_BANCO").toInt(), 237);
    // Santander drops a bar code the form does not use; Sicoob drops the GPS fields
    const Conferencia s = ConfereRestoDaLinha(Linha(33, "01", {{"CODIGO_BARRA_BOLETO", "123"}}), c);
    // A key present with a null value means "clear this field"; an absent key means "leave it".
    // value() gives a null variant in both cases, so contains() is what tells them apart.
    EXPECT_TRUE(s.valores.contains("CODIGO_BARRA_BOLETO") && s.valores.value("CODIGO_BARRA_BOLETO").isNull());
    EXPECT_FALSE(ConfereRestoDaLinha(Linha(33, "31", {{"CODIGO_BARRA_BOLETO", "123"}}), c).valores.contains("CODIGO_BARRA_BOLETO"));
    const Conferencia g = ConfereRestoDaLinha(Linha(756, "01", {{"NUMERO_REFERENCIA_TRIBUTO", "9"}}), c);
    EXPECT_TRUE(g.valores.contains("NUMERO_REFERENCIA_TRIBUTO"));
    // With modality 16 the tax reference stays untouched, while 01 at the same bank lists it among
    // the changes.
    EXPECT_FALSE(ConfereRestoDaLinha(Linha(756, "16", {}), c).valores.contains("NUMERO_REFERENCIA_TRIBUTO"));
}

// Bradesco's agency and account digit: modulus 11 by 2..7 from the right,
// remainder 1 gives "P" (a stored "P" stays what the bank printed).
TEST(ConfereLinha, BradescoDigitsKeepP) {
    EXPECT_EQ(DigitoBradesco("6"), "P");          // 6 x 2 = 12, remainder 1
    EXPECT_EQ(DigitoBradesco("5"), "1");          // 10: 11 - 10
    // A sum of 0 leaves remainder 0, which gives "0" and not 11 - 0 = 11.
    EXPECT_EQ(DigitoBradesco("0"), "0");
    // Leading zeros add nothing to the sum, so a number padded to its full width keeps its digit.
    EXPECT_EQ(DigitoBradesco("0000011"), "6");    // 1x3 + 1x2 = 5: 11 - 5
    ContextoLinha c = Contexto();
    // The paying bank here is 341: it is the supplier's bank, 237, that brings in these digit
    // rules.
    const Conferencia r = ConfereRestoDaLinha(
        Linha(341, "31", {{"CODIGO_BANCO_FORNECEDOR", "237"}, {"CODIGO_AGENCIA_FORNECEDOR", "6"},
                          {"CONTA_CORRENTE_FORNECEDOR", "11"}, {"DIGITO_AGENCIA_FORNECEDOR", "P"}}),
        c);
    ASSERT_FALSE(r.recusa);
    EXPECT_EQ(r.valores.value("DIGITO_AGENCIA_FORNECEDOR").toString(), "P");
    // The line came without an account digit, so this one was worked out: 1x3 + 1x2 = 5, and 11 -
    // 5 = 6.
    EXPECT_EQ(r.valores.value("DIGITO_CONTA_FORNECEDOR").toString(), "6");
}

// The filter says whether a key press is accepted and may rewrite the text already typed, which it
// takes by reference.
TEST(ChavePix, FilterExitAndLengths) {
    QString texto;
    EXPECT_TRUE(FiltraTeclaChave("01", texto, '6'));
    // The filter does not append the key itself, so the test plays the edit control and puts in
    // the "6" just accepted.
    texto = "6";
    EXPECT_TRUE(FiltraTeclaChave("01", texto, '5'));
    EXPECT_EQ(texto, "+556");   // the prefix once the first digit is there
    EXPECT_FALSE(FiltraTeclaChave("01", texto, 'a'));
    EXPECT_FALSE(FiltraTeclaChave("03", texto, '.'));
    // Backspace arrives as character 8 and has to pass, or a digits-only key could not be
    // corrected.
    EXPECT_TRUE(FiltraTeclaChave("03", texto, QChar(8)));
    EXPECT_TRUE(FiltraTeclaChave("02", texto, '@'));
    // "+55" and eleven digits, as in +5565999990000, make 14.
    EXPECT_EQ(TamanhoMaximoChave("01"), 14);
    EXPECT_EQ(TamanhoMaximoChave("02"), 77);
    EXPECT_EQ(TamanhoMaximoChave("03"), 14);
    EXPECT_EQ(TamanhoMaximoChave("04"), 40);
    EXPECT_EQ(TamanhoMaximoChave(""), 40);
    EXPECT_TRUE(ConfereChavePix("03", "123456789012").contains("11 ou 14"));
    EXPECT_TRUE(ConfereChavePix("03", "52998224725").isEmpty());     // no check digit test
    // Repeated digits pass as well: for this kind the length alone is judged, 11 or 14.
    EXPECT_TRUE(ConfereChavePix("03", "11111111111111").isEmpty());
    EXPECT_TRUE(ConfereChavePix("02", "sem-arroba").contains("E-mail"));
    // An empty key is no format error here; ConfereBancoModalidade is where a kind without its key
    // is refused.
    EXPECT_TRUE(ConfereChavePix("02", "").isEmpty());
    // stored as the key is registered, nothing upper-cased
    EXPECT_EQ(NormalizaChavePix("02", " Fulano@Exemplo.com "), "fulano@exemplo.com");
    EXPECT_EQ(NormalizaChavePix("04", "123E4567-E89B-12D3-A456-426614174000"), "123e4567-e89b-12d3-a456-426614174000");
    EXPECT_EQ(NormalizaChavePix("01", "65999990000"), "+5565999990000");
    // A number that already has the prefix is left alone, so normalizing a stored key again does
    // not add a second +55.
    EXPECT_EQ(NormalizaChavePix("01", "+5565999990000"), "+5565999990000");
    EXPECT_EQ(NormalizaChavePix("03", "529.982.247-25"), "52998224725");
}

TEST(ChavePix, BanrisulSaveChecks) {
    // These lines carry CODIGO_COMPENSACAO in place of the bank code, so Linha() does not fit
    // them.
    auto l = [](const char *compensacao, const char *modalidade, const char *tipo, const char *chave) {
        return QVariantMap{{"CODIGO_COMPENSACAO", compensacao}, {"MODALIDADE_PAGAMENTO", modalidade},
                           {"TIPO_CHAVE", tipo}, {"CHAVE_PIX", chave}};
    };
    EXPECT_FALSE(ConfereBanrisulPix(l("009", "45", "05", "")));   // paid to the bank data
    // The same line with kind 03 needs its key, unlike kind 05 above. The result is an optional
    // refusal, empty when the line may be saved.
    auto r = ConfereBanrisulPix(l("009", "45", "03", ""));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->mensagem.contains("\"CHAVE PIX\""));
    EXPECT_EQ(r->titulo, U(".:: Opção Não Disponível ::."));
    r = ConfereBanrisulPix(l("009", "01", "", ""));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, U("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
    r = ConfereBanrisulPix(l("009", "45", "", ""));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->mensagem.contains("\"Tipo PIX\""));
    // With 700 and modality 03 the empty PIX fields are no obstacle.
    EXPECT_FALSE(ConfereBanrisulPix(l("700", "03", "", "")));
}

} // namespace

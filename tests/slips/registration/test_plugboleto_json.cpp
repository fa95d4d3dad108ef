// The slip JSON of the registration service: the members by kind over a
// fixture row, the messages made from the remark, the print request and the
// string helpers.
#include "frame/FrameFixture.h"
#include "slips/registration/U_PlugBoletoJson.h"

#include "PlugBoletoFixture.h"
#include "platform/data/Data.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <memory>

using plugboletotest::Consulta;

namespace {

// QJsonDocument holds only an object or an array at its top, so the value is wrapped in a
// one-element array and the two brackets are cut off again: 42 becomes [42] and then 42. Undefined
// is caught first, because inside an array it would turn into null and a member that was not
// written would look like one written as null.
QString Json(const QJsonValue &v) {
    if (v.isUndefined()) return "(ausente)";
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

class PlugBoletoJson : public frametest::DataBaseFixture {};

} // namespace

// Spot checks at both ends of the list and at entries whose kind or empty column matters. An empty
// column name marks a member that no column of the query feeds.
TEST(PlugBoletoMapeamento, FiftyEightMembersInTheServiceOrderAndThePrintKind) {
    const TMapeamento &m = MapeamentoBoleto();
    // Asserted, not just expected, because the table below reads entries up to index 57.
    ASSERT_EQ(m.size(), 58);
    const struct {
        int i;
        const char *coluna, *membro;
        TJSONTipoCampo tipo;
    } casos[] = {{0, "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
                 {13, "SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
                 {22, "VALOR", "TituloValor", tpMoney},
                 {25, "", "TituloCodDesconto", tpString},
                 {38, "DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
                 {39, "", "TituloCodBaixaDevolucao", tpString},
                 {57, "", "TituloTipoCobranca", tpString}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.membro);
        EXPECT_EQ(m.at(c.i).NomeColunaDataSet(), c.coluna);
        EXPECT_EQ(m.at(c.i).NomeColunaAPI(), c.membro);
        EXPECT_EQ(m.at(c.i).TipoDoCampoJSON(), c.tipo);
    }
    ASSERT_EQ(MapeamentoImpressao().size(), 1);
    EXPECT_EQ(MapeamentoImpressao().at(0).NomeColunaAPI(), "TipoImpressao");
    EXPECT_EQ(MapeamentoImpressao().at(0).TipoDoCampoJSON(), tpInteger);
}

// The row has nine columns for 58 members, and their names are in lower case while the mapping has
// VALOR or SacadoEnderecoPais, so the lookup must ignore case.
TEST_F(PlugBoletoJson, EveryMemberByKindFromAFixtureRow) {
    auto t = Consulta(QString::fromUtf8(
        "SELECT 'ÁGUA Ácida \"Ltda\" C:\\usuarios \\u0022'::varchar AS nome_cliente, 1234.5::numeric(15,2) AS valor, "
        "date '2026-12-14' AS data_vencimento, '12345678000190'::varchar AS cnpj_cliente, "
        "'0341'::varchar AS codigo_banco, 2.5::numeric(7,4) AS multa, 30::numeric(4) AS dias_protesto, "
        "'(11) 5555'::varchar AS sacadotelefone, 'Brasil'::varchar AS sacadoenderecopais"));
    // With no remark dataset no TituloMensagem member is added, which keeps the count at exactly
    // the size of the mapping.
    const QJsonObject o = MontarBoletos(*t, MapeamentoBoleto(), nullptr).at(0).toObject();
    EXPECT_EQ(o.size(), 58);
    const struct {
        const char *membro, *json;
    } casos[] = {
        {"SacadoNome", R"("AGUA Acida \"Ltda\" C:\\usuarios \\u0022")"},
        {"TituloValor", R"("1234.50")"},
        {"TituloDataVencimento", R"("14/12/2026")"},
        {"SacadoCPFCNPJ", R"("12345678000190")"},
        {"CedenteContaCodigoBanco", R"("0341")"},
        {"TituloValorMultaTaxa", R"("2,5")"},
        {"TituloPrazoProtesto", R"("30")"},
        {"SacadoTelefone", R"("(11) 5555")"},
        {"SacadoCelular", R"("")"},
        {"SacadoEnderecoPais", R"("Brasil")"},
        {"TituloCodDesconto", R"("")"},
        {"TituloTipoCobranca", R"("")"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.membro);
        EXPECT_EQ(Json(o.value(c.membro)), QString::fromUtf8(c.json));
    }
    // "Á" is the one letter replaced; the rest of the text goes as typed.
    auto s = Consulta(QString::fromUtf8("SELECT 'Éclair São' AS nome_cliente, 7::integer AS valor"));
    const QJsonObject p = MontarBoletos(*s, MapeamentoBoleto(), nullptr).at(0).toObject();
    EXPECT_EQ(p.value("SacadoNome").toString(), QString::fromUtf8("Éclair São"));
    EXPECT_FALSE(p.contains("TituloValor")); // an integer amount writes nothing
    // One less than the mapping: the skipped amount is the only member lost, and the absent
    // columns still give theirs.
    EXPECT_EQ(p.size(), 57);
}

TEST_F(PlugBoletoJson, KindsFoundAndMissing) {
    // Each entry is column, member and kind. The FALTA_ columns are not in the query, so they show
    // the default of each kind; the _VAZIA ones are there but null.
    const TMapeamento m{{"N_INT", "nInt", tpNumeric},   {"N_FLT", "nFlt", tpNumeric},   {"N_TXT", "nTxt", tpNumeric},
                        {"I", "i", tpInteger},          {"B", "b", tpBoolean},          {"D", "d", tpDate},
                        {"D_VAZIA", "dVazia", tpDate},  {"DT", "dt", tpDateTime},       {"DT_VAZIA", "dtVazia", tpDateTime},
                        {"M_TXT", "mTxt", tpMoney},     {"FALTA_S", "s", tpString},     {"FALTA_N", "n", tpNumeric},
                        {"FALTA_I", "fi", tpInteger},   {"FALTA_B", "fb", tpBoolean},   {"FALTA_D", "fd", tpDate},
                        {"FALTA_DT", "fdt", tpDateTime}, {"FALTA_M", "fm", tpMoney},    {"", "semColuna", tpBoolean}};
    auto t = Consulta("SELECT 42::bigint AS n_int, 1234.567::numeric(15,3) AS n_flt, 'x'::varchar AS n_txt, "
                      "7::integer AS i, true AS b, date '2026-01-05' AS d, NULL::date AS d_vazia, "
                      "timestamp '2026-01-05 08:09:10.123' AS dt, NULL::timestamp AS dt_vazia, 'y'::varchar AS m_txt");
    const QJsonObject boleto = MontarBoletos(*t, m, nullptr).at(0).toObject();
    // MontarBoletos has gone through the rows, so the cursor is put back before MontarImpressao,
    // which builds one object from the current row.
    t->First();
    const QJsonObject impressao = MontarImpressao(*t, m, {});
    // The two builders agree except in three places: a fractional number is quoted text in the
    // slip but a plain number in the print request, the milliseconds follow a point in one and a
    // colon in the other, and a missing money column gives 0 in one and no member in the other.
    // Text under a numeric or money kind is left out by both.
    const struct {
        const char *membro, *boleto, *impressao;
    } casos[] = {
        {"nInt", "42", "42"},
        {"nFlt", R"("1234.567")", "1234.567"},
        {"nTxt", "(ausente)", "(ausente)"},
        {"i", "7", "7"},
        {"b", "true", "true"},
        {"d", R"("05-01-2026")", R"("05-01-2026")"},
        {"dVazia", "null", "null"},
        {"dt", R"("05-01-2026T08:09:10.123")", R"("05-01-2026T08:09:10:123")"},
        {"dtVazia", "null", "null"},
        {"mTxt", "(ausente)", "(ausente)"},
        {"s", R"("")", R"("")"},
        {"n", "0", "0"},
        {"fi", "0", "0"},
        {"fb", "false", "false"},
        {"fd", "null", "null"},
        {"fdt", "null", "null"},
        {"fm", "0", "(ausente)"},
        {"semColuna", "false", "false"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.membro);
        EXPECT_EQ(Json(boleto.value(c.membro)), c.boleto);
        EXPECT_EQ(Json(impressao.value(c.membro)), c.impressao);
    }
}

TEST(PlugBoletoMensagens, SentencesBecomeAtMostEightFoldedLines) {
    // The full stop is the 71st character, so the cut to 70 removes it and leaves only the
    // letters.
    const QString longa = QString(70, 'a') + ".";
    // Only text closed by a full stop becomes a message, so the tail "Obrigado" is dropped in the
    // first case and nothing is left in the fourth. Line breaks and outer blanks vanish, accents
    // are folded, and a character with no plain counterpart, such as the euro sign, becomes a
    // question mark.
    const struct {
        const char *nome;
        QString observacao;
        QStringList mensagens;
    } casos[] = {
        {"two sentences and a tail", QString::fromUtf8("Não receber após 30 dias.\r\n Juros de mora.  Obrigado"),
         {"Nao receber apos 30 dias.", "Juros de mora."}},
        {"a 71-character sentence cut to 70", longa, {QString(70, 'a')}},
        {"blanks", "   \r\n ", {}},
        {"no full stop", "Obrigado", {}},
        {"best fit", QString::fromUtf8("Ação Çedilha ü ñ º € ½."), {"Acao Cedilha u n o ? ?."}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Empty entries of the returned list are ignored here; only the text and its order count.
        QStringList naoVazias;
        for (const QString &l : MensagensBoleto(c.observacao))
            if (!l.isEmpty()) naoVazias << l;
        EXPECT_EQ(naoVazias, c.mensagens);
    }
    // Nine complete sentences, one more than the limit: the ninth is dropped without an error.
    QString nove;
    for (int i = 1; i <= 9; ++i) nove += QString("Frase %1. ").arg(i);
    const QStringList oito = MensagensBoleto(nove);
    ASSERT_EQ(oito.size(), 8);
    EXPECT_EQ(oito.last(), "Frase 8.");
}

TEST_F(PlugBoletoJson, MessagesFromTheRemarkWithItsTags) {
    // The two titles are opposites: the first has protest days and no abatement, the second an
    // abatement and no protest days, so each tag is seen both filled and empty.
    auto t = Consulta("SELECT 8201::numeric(12) AS sequencial_titulo_receber, 12.5::numeric(15,2) AS valor_multa, "
                      "10::numeric(4) AS dias_protesto, 0::numeric(15,2) AS desconto_abatimento "
                      "UNION ALL SELECT 8202, 3, 0, 4.5");
    auto obs = Consulta(QString::fromUtf8(
        "SELECT 'Multa de R$ <valor_multa> após o vencimento. <dias protesto>.<valor abatimento>. Fim' "
        "AS observacao_boleto"));
    // Tags are replaced per title before the text is split at full stops. A tag whose value is
    // zero becomes nothing, but the full stop after it stays and makes a message of its own, ".":
    // the third for the first title, the second for the other. "Fim" has no full stop, so there is
    // no fourth message.
    const QJsonArray a = MontarBoletos(*t, MapeamentoBoleto(), obs.get());
    ASSERT_EQ(a.size(), 2);
    const QJsonObject p = a.at(0).toObject(), s = a.at(1).toObject();
    EXPECT_EQ(p.value("TituloMensagem01").toString(), "Multa de R$ 12,50 apos o vencimento.");
    EXPECT_EQ(p.value("TituloMensagem02").toString(), "Sujeito a Protesto apos 10 dias do Vencimento.");
    EXPECT_EQ(p.value("TituloMensagem03").toString(), ".");
    EXPECT_FALSE(p.contains("TituloMensagem04"));
    EXPECT_EQ(s.value("TituloMensagem01").toString(), "Multa de R$ 3,00 apos o vencimento.");
    EXPECT_EQ(s.value("TituloMensagem02").toString(), ".");
    EXPECT_EQ(s.value("TituloMensagem03").toString(), "Conceder Abatimento de R$4,50 sobre o Valor do Titulo.");
    auto branca = Consulta("SELECT '   '::varchar AS observacao_boleto");
    // The dataset is passed again without First(), so MontarBoletos has to start from the first
    // row by itself. A remark of blanks adds no message members.
    const QJsonObject b = MontarBoletos(*t, MapeamentoBoleto(), branca.get()).at(0).toObject();
    EXPECT_EQ(b.size(), 58);
}

TEST_F(PlugBoletoJson, PrintRequestTakesTheKindAndTheIds) {
    auto com = Consulta("SELECT 3::numeric(2) AS tipo_impressao_plugboleto");
    com->First();
    // QJsonObject keeps its keys sorted, so Boletos comes before TipoImpressao whatever the order
    // of insertion, and the text can be compared whole.
    EXPECT_EQ(MontarJsonImpressao(*com, MapeamentoImpressao(), {"abc", "d-1"}),
              R"({"Boletos":["abc","d-1"],"TipoImpressao":3})");
    auto sem = Consulta("SELECT 1 AS outra");
    sem->First();
    // A row without the print kind column still gives the member, as 0, the default of the integer
    // kind.
    EXPECT_EQ(MontarJsonImpressao(*sem, MapeamentoImpressao(), {"x"}), R"({"Boletos":["x"],"TipoImpressao":0})");
    EXPECT_EQ(MontarJsonBoleto(nullptr, MapeamentoBoleto(), nullptr), "");
}

TEST(PlugBoletoTextos, HexAndStringHelpers) {
    const struct {
        const char *nome;
        QString entrada, saida;
    } replace[] = {
        {"c cedilla", "a\\u00E7o", QString::fromUtf8("aço")},
        {"euro", "\\u20ac", QString::fromUtf8("€")},
        {"a literal \\u ends", "C:\\usuarios\\u", "C:\\usuarios\\u"},
        {"one pass only", "\\u005Cu0041", "\\u0041"},
        {"short escape kept", "\\u00E", "\\u00E"},
    };
    for (const auto &c : replace) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TFMXUtils::ReplaceHexToString(c.entrada), c.saida);
    }
    // Codes have two digits when they fit and four otherwise: 41, 0A, E7, 20AC. HexToString below
    // is given groups of four, so this output is not in the form it takes.
    EXPECT_EQ(TFMXUtils::StringToHex(QString::fromUtf8("A\nç€")), "410AE720AC");
    EXPECT_EQ(TFMXUtils::HexToString("00E7"), QString::fromUtf8("ç"));
    EXPECT_EQ(TFMXUtils::HexToString("zz12"), "");
    EXPECT_EQ(TFMXUtils::ReplaceCommaText(R"(a"b"c)"), "abc");
    EXPECT_EQ(TFMXUtils::RemoveAcento(QString::fromUtf8("ãç ÁÉÍÓÚ ß")), "ac AEIOU ?");
    // Two decimals, a point and no thousands separator. 0.015 rounds to 0.02, and -0.005 rounds to
    // zero, which must not keep its minus sign.
    const struct {
        const char *texto, *servico;
    } valores[] = {{"1234.5", "1234.50"}, {"0", "0.00"}, {"-0.005", "0.00"}, {"0.015", "0.02"}, {"-12.3", "-12.30"},
                   {"1000000", "1000000.00"}};
    for (const auto &v : valores) {
        SCOPED_TRACE(v.texto);
        EXPECT_EQ(TextoDecimalServico(data::Currency::Parse(v.texto)), v.servico);
    }
}

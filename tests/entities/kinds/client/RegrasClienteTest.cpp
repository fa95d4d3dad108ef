// The client record's rules read without a screen: the document's name and
// mask, a new client's values, the settings and rights that open or lock the
// screen, the owners' documents and shares, the coordinates and the map
// address, and the messages of the client row's constraints.
#include "entities/kinds/client/RegrasCliente.h"

#include <gtest/gtest.h>

#include <map>

using namespace cliente;

namespace {

// Each row gives a person kind, a settings set and a place, and expects a label plus whether the
// edit's mask must be swapped. A swap with an empty mask is a result of its own, seen in the "E"
// rows, and differs from no swap at all.
TEST(RegrasCliente, DocumentNameAndMaskByPersonKindAndCountry) {
    AjustesDocumento br;
    br.mascaraCNPJ = "AA.AAA.AAA/AAAA-00;1;_";
    br.mascaraCPF = "000.000.000-00;1;_";
    // The copy keeps the two masks set above, so a "J" row that returns "99999999-9" shows that
    // the mascaraJuridica value won over a mascaraCNPJ that is also filled.
    AjustesDocumento py = br;
    py.pais = 595;
    py.nomenclaturaJuridica = "RUC";
    py.mascaraJuridica = "99999999-9";
    py.nomenclaturaFisica = "CI";
    py.mascaraFisica = "9.999.999";
    // Only the names are cleared; country 595 and its masks stay. The rows using this set expect
    // the labels to fall back to CNPJ and CPF and the mask not to be swapped, so a mask without a
    // name has no effect.
    AjustesDocumento semNome = py;
    semNome.nomenclaturaJuridica.clear();
    semNome.nomenclaturaFisica.clear();
    struct Caso {
        const char *tipo;
        AjustesDocumento a;
        Onde onde;
        const char *rotulo;
        bool troca;
        const char *mascara;
    };
    // The last two rows use the same settings at LocalEntrega: kind "E" changes its label to
    // "Insc. Estadual" there, while kind "J" keeps the label and mask it has at Abertura.
    const Caso casos[] = {
        {"J", br, Onde::Abertura, "CNPJ", true, "AA.AAA.AAA/AAAA-00;1;_"},
        {"J", py, Onde::Abertura, "RUC", true, "99999999-9"},
        {"J", semNome, Onde::Abertura, "CNPJ", false, ""},
        {"F", br, Onde::Exibicao, "CPF", true, "000.000.000-00;1;_"},
        {"F", py, Onde::Exibicao, "CI", true, "9.999.999"},
        {"F", semNome, Onde::Exibicao, "CPF", false, ""},
        {"E", br, Onde::Abertura, "CNPJ/CPF", true, ""},
        {"E", py, Onde::Exibicao, "NºDocumento", true, ""},
        {"E", br, Onde::LocalEntrega, "Insc. Estadual", true, ""},
        {"J", br, Onde::LocalEntrega, "CNPJ", true, "AA.AAA.AAA/AAAA-00;1;_"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.a.pais) + " " + c.rotulo);
        const Documento d = DocumentoPorTipo(QString::fromUtf8(c.tipo), c.a, c.onde);
        EXPECT_EQ(d.rotulo, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(d.trocaMascara, c.troca);
        // The mask is compared only when a swap is expected; with trocaMascara false its content
        // is left open, and the "" in those rows is just a filler.
        if (c.troca) EXPECT_EQ(d.mascara, QString::fromUtf8(c.mascara));
    }
}

TEST(RegrasCliente, NewClientValues) {
    struct Caso {
        bool metodoC;
        QVariant mora;
        int quebra;
        QString moraEsperada;
    };
    // With metodoC true the given rate passes through unchanged, "0.0333" in and out, and item
    // breaking is 1. With metodoC false and a null rate the results are "0" and 0. The other
    // columns are expected to be the same in both rows.
    const Caso casos[] = {{true, QVariant(QStringLiteral("0.0333")), 1, "0.0333"},
                          {false, QVariant(), 0, "0"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.metodoC);
        // The pairs go into a map so each column can be looked up by name. The lookups use at(),
        // which throws on a missing key, so a column dropped from the list fails the test instead
        // of reading as 0.
        std::map<QString, QVariant> v;
        for (const auto &[k, x] : ValoresIniciais(c.metodoC, c.mora))
            v[k] = x;
        EXPECT_EQ(v.at("QUEBRA_NOTA_ITENS").toInt(), c.quebra);
        EXPECT_EQ(v.at("PERCENTUAL_MORA_DIARIA").toString(), c.moraEsperada);
        EXPECT_EQ(v.at("ESPECIE_PAGAMENTO").toString(), "CO");
        EXPECT_EQ(v.at("TIPO_TROCA").toString(), "CH");
        EXPECT_EQ(v.at("ORIGEM").toString(), "C");
        for (const char *um : {"BLOQUEIO_AUTOMATICO", "UTILIZA_PARAMETRO_EXPORTACAO", "STATUS_COMPRA",
                               "FORMA_ANALISE_CREDITO"})
            EXPECT_EQ(v.at(um).toInt(), 1) << um;
        for (const char *zero : {"EXPORTAR_MODULO_PDV", "COBRAR_FRETE_VENDA", "IMPRIMIR_PESO_PADRAO_DANFE",
                                 "MOTIVO_ICMSST_ANTECIPADO", "UTILIZA_DIAS_FIXOS_VENCIMENTO"})
            EXPECT_EQ(v.at(zero).toInt(), 0) << zero;
        EXPECT_EQ(v.at("COMPRA_SAB_HORARIO").toString(), "08:00:00");
    }
}

TEST(RegrasCliente, SettingsAndRightsShapeTheScreen) {
    struct Caso {
        const char *nome;
        Ajustes a;
        // Each case brings its own check because it looks only at the parts of the screen its
        // settings are meant to move; a single table of expected values would have to repeat every
        // field.
        std::function<void(const Aparencia &)> confere;
    };
    // Returns a fresh value on each call, so a block can change its settings without touching
    // another case. Whatever is not set there keeps the default of Ajustes.
    auto base = [] {
        Ajustes a;
        a.tipoPessoa = "J";
        return a;
    };
    std::vector<Caso> casos;
    // The baseline for the cases below: type "J" with all else at its defaults. The later cases
    // show what one setting or a group of settings changes against it.
    casos.push_back({"plain existing firm", base(), [](const Aparencia &v) {
                         EXPECT_TRUE(v.editavel);
                         EXPECT_FALSE(v.abaDependentes || v.abaInformacoes || v.abaCredito ||
                                      v.abaPropriedades || v.abaECF);
                         EXPECT_FALSE(v.painelCredito);
                         EXPECT_EQ(v.topoPainelContato, 216);
                         EXPECT_FALSE(v.regiao);
                         EXPECT_FALSE(v.cnpjMatriz);
                         EXPECT_FALSE(v.limiteDigitavel);
                         EXPECT_FALSE(v.consumidorFinal);
                         EXPECT_TRUE(v.inscricaoMunicipal);
                         EXPECT_TRUE(v.enderecoCobrancaLivre);
                     }});
    {
        Ajustes a = base();
        a.controlaDependente = a.clienteFornecedor = a.aprovacaoLimite = a.agricola = a.pdv = true;
        casos.push_back({"every optional tab", a, [](const Aparencia &v) {
                             EXPECT_TRUE(v.abaDependentes && v.abaInformacoes && v.abaCredito &&
                                         v.abaPropriedades && v.abaECF);
                         }});
    }
    {
        // All three flags are set together here. The credit panel moves the contact panel down
        // from 216 to 239, 23 units, so the two positions must be changed together if the panel's
        // height changes.
        Ajustes a = base();
        a.controleAnaliseCredito = true;
        a.solicitarCredito = true;
        a.temCredito = true;
        casos.push_back({"credit panel with the request right", a, [](const Aparencia &v) {
                             EXPECT_TRUE(v.painelCredito);
                             EXPECT_EQ(v.topoPainelContato, 239);
                             EXPECT_TRUE(v.solicitarCredito);
                         }});
        // The case pushed above holds its own copy of the settings, so this change reaches only
        // the next one. It shows that the request right alone is not enough: without temCredito
        // the request stays closed.
        a.temCredito = false;
        casos.push_back({"request right without any limit", a,
                         [](const Aparencia &v) { EXPECT_FALSE(v.solicitarCredito); }});
    }
    {
        // A new record opens the region and the limit although no right was granted; both are
        // closed for the existing client in the baseline.
        Ajustes a = base();
        a.novo = true;
        casos.push_back({"new client", a, [](const Aparencia &v) {
                             EXPECT_TRUE(v.regiao);
                             EXPECT_TRUE(v.limiteDigitavel);
                         }});
    }
    {
        Ajustes a = base();
        a.alterarRegiao = a.alteraCNPJMatriz = a.analiseTerceiros = true;
        // This setting works the other way round from the three rights above: it is false here and
        // the final-consumer field is expected to be open.
        a.atualizaConsumidorFinal = false;
        casos.push_back({"every right", a, [](const Aparencia &v) {
                             EXPECT_TRUE(v.regiao && v.cnpjMatriz && v.formaAnalise && v.consumidorFinal);
                         }});
        // Builds on the settings with every right and adds novo, which by itself opens the region
        // and the limit. All of them must still be closed, so the inactive entity takes precedence
        // over both rights and new-record rules.
        a.entidadeAtiva = false;
        a.novo = true;
        casos.push_back({"inactive entity locks all", a, [](const Aparencia &v) {
                             EXPECT_FALSE(v.editavel);
                             EXPECT_FALSE(v.regiao || v.cnpjMatriz || v.formaAnalise || v.consumidorFinal ||
                                          v.limiteDigitavel || v.solicitarCredito);
                         }});
    }
    {
        // With the service set to 1 a national client's billing address is locked, though it is
        // free in the baseline. Changing only the type to "E" frees it again and closes the
        // municipal registration.
        Ajustes a = base();
        a.servicoCEP = 1;
        casos.push_back({"postal-code service, national", a,
                         [](const Aparencia &v) { EXPECT_FALSE(v.enderecoCobrancaLivre); }});
        a.tipoPessoa = "E";
        casos.push_back({"postal-code service, foreign", a, [](const Aparencia &v) {
                             EXPECT_TRUE(v.enderecoCobrancaLivre);
                             EXPECT_FALSE(v.inscricaoMunicipal);
                         }});
    }
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.confere(AparenciaTela(c.a));
    }
}

TEST(RegrasCliente, OwnerDocument) {
    // The length picks the message: up to 11 digits is judged as a CPF, 12 or more as a CNPJ, and
    // an empty result means accepted. For 123456789 the weighted sums are 210 and 255, with
    // remainders 1 and 2 modulo 11, giving check digits 0 and 9; so ...09 passes and ...00 fails
    // on the second digit.
    const std::pair<const char *, const char *> casos[] = {
        {"123", "CPF inválido !"},
        {"1234567890", "CPF inválido !"},
        {"12345678909", ""}, // valid CPF
        {"12345678900", "CPF inválido !"},
        {"123456789012", "CNPJ inválido !"},
        {"1234567890123", "CNPJ inválido !"},
        {"33009911002506", ""}, // valid CNPJ
        {"33009911002507", "CNPJ inválido !"},
    };
    for (const auto &[doc, erro] : casos) {
        SCOPED_TRACE(doc);
        EXPECT_EQ(ConfereDocumentoProprietario(QString::fromUtf8(doc)), QString::fromUtf8(erro));
    }
}

TEST(RegrasCliente, OwnersSharesAddUpExactly) {
    using data::Currency;
    // Amounts are read from text, so no floating-point literal enters the sums. The result is 0 at
    // exactly 100, 1 above and -1 below, with no tolerance: 33.33 + 33.33 + 33.34 is 0, while
    // 99.99 and 100.01 are already off.
    auto p = [](const char *t) { return Currency::Parse(QString::fromUtf8(t)); };
    EXPECT_EQ(ComparaParticipacao(p("33.33") + p("33.33") + p("33.34")), 0);
    EXPECT_EQ(ComparaParticipacao(p("60") + p("40")), 0);
    EXPECT_EQ(ComparaParticipacao(p("70") + p("40")), 1);
    EXPECT_EQ(ComparaParticipacao(p("30")), -1);
    EXPECT_EQ(ComparaParticipacao(p("99.99")), -1);
    EXPECT_EQ(ComparaParticipacao(p("100.01")), 1);
}

TEST(RegrasCliente, CoordinateKeys) {
    struct Caso {
        const char *texto;
        char tecla;
        bool passa;
    };
    // The minus passes only into an empty text, and the point only while there is none yet. The
    // comma is refused, so decimals need a point. The control codes 3, 8, 13, 22 and 24 pass
    // whatever text they are paired with here, even "x", so editing keys are not blocked.
    const Caso casos[] = {
        {"", '-', true},   {"12", '-', false}, {"1.5", '.', false}, {"15", '.', true}, {"", '7', true},
        {"1", 'a', false}, {"1", ',', false},  {"1.5", 22, true},   {"x", 3, true},    {"", 24, true},
        {"1", 8, true},    {"1", 13, true},    {"", ' ', false},
    };
    for (const Caso &c : casos) {
        // The key is traced as a number because several of the codes have no printable form.
        SCOPED_TRACE(std::string(c.texto) + " + " + std::to_string(int(c.tecla)));
        EXPECT_EQ(AceitaTeclaCoordenada(QString::fromUtf8(c.texto), QChar::fromLatin1(c.tecla)), c.passa);
    }
}

TEST(RegrasCliente, MapAddressOnlyFromCoordinates) {
    struct Caso {
        const char *lat, *lon;
        const char *url; // empty: refused
    };
    // The limits are inclusive, 90 and -180 pass while 90.1 and 180.5 do not, and outer spaces are
    // trimmed. Both texts must be complete numbers: "&" or "#" would change the structure of the
    // address, and a comma already separates latitude from longitude in the query.
    const Caso casos[] = {
        {"-16.4673", "-54.6372", "https://www.google.com/maps/search/?api=1&query=-16.4673,-54.6372"},
        {"90", "-180", "https://www.google.com/maps/search/?api=1&query=90,-180"},
        {" 10.5 ", "20", "https://www.google.com/maps/search/?api=1&query=10.5,20"},
        {"90.1", "0", ""},
        {"0", "180.5", ""},
        {"-16.4", "-54&api=2", ""},
        {"-16.4", "-54#x", ""},
        {"1,5", "2", ""},
        {"-", "2", ""},
        {"1.", "2", ""},
        {"javascript:alert(1)", "2", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.lat) + " / " + c.lon);
        const auto u = UrlMapa(QString::fromUtf8(c.lat), QString::fromUtf8(c.lon));
        if (!*c.url) {
            EXPECT_FALSE(u.has_value());
            continue;
        }
        // An assertion that ends the test here, since the lines below dereference the optional and
        // must not run on an empty one.
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(u->toString(), QString::fromUtf8(c.url));
        EXPECT_EQ(u->scheme(), "https");
    }
}

TEST(RegrasCliente, WriteErrorsByConstraint) {
    struct Caso {
        const char *servidor;
        const char *texto;
        AbaErro aba;
        bool restricao;
    };
    // The constraint name is found inside the longer server message, in lower or upper case, and
    // picks both the text and the tab to show. A message with no known name keeps the server's
    // words after a general sentence and a carriage return, with no tab and restricao false.
    const Caso casos[] = {
        {"new row violates check constraint \"fin0010_0051\"", "A situação do cliente não pode ser nula.",
         AbaErro::DadosPessoais, true},
        {"check constraint \"FIN0010_0060\" of relation \"cliente\"",
         "O tipo de troca não pode estar indefinido.", AbaErro::Preferencias, true},
        {"violates check constraint \"fin0010_0057\"", "A espécie de pagamento não pode estar indefinida.",
         AbaErro::Preferencias, true},
        {"deadlock detected", "Erro durante a gravação dos dados.\rdeadlock detected", AbaErro::Nenhuma,
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.servidor);
        const ErroGravacao e = ErroDeGravacao(QString::fromUtf8(c.servidor));
        EXPECT_EQ(e.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(e.aba, c.aba);
        EXPECT_EQ(e.restricao, c.restricao);
    }
}

} // namespace

namespace {

TEST(RegrasCliente, CreditLimitChangedAsAnAmount) {
    struct Caso {
        const char *antes, *agora;
        bool alterado;
    };
    // Values are compared as amounts, so "1500.00" equals "1500" and "0.10" equals "0.1". An empty
    // limit is not zero: going from "" to "0" counts as a change, but "" to "" does not.
    const Caso casos[] = {{"", "", false},       {"1500.00", "1500", false}, {"1500", "1500.01", true},
                          {"", "2500", true},    {"2500", "", true},         {"", "0", true},
                          {"0.10", "0.1", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " -> " + c.agora);
        EXPECT_EQ(LimiteAlterado(QString::fromUtf8(c.antes), QString::fromUtf8(c.agora)), c.alterado);
    }
}

} // namespace

namespace {

TEST(RegrasCliente, WeekDayBoxesAndTheirText) {
    struct Caso {
        std::array<bool, 7> caixas;
        const char *texto;
    };
    // The position in the array is the number written in the text: boxes 1, 3 and 5 give "1,3,5".
    // The numbers come out in rising order, and no box ticked gives an empty text.
    const Caso casos[] = {
        {{false, true, false, true, false, true, false}, "1,3,5"},
        {{true, false, false, false, false, false, true}, "0,6"},
        {{}, ""},
        {{true, true, true, true, true, true, true}, "0,1,2,3,4,5,6"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(DiasSemanaTexto(c.caixas), c.texto);
        // Reads the same text back, so the two functions must stay exact inverses; a change of
        // separator or numbering in one alone breaks this.
        EXPECT_EQ(DiasSemanaMarcados(c.texto), c.caixas);
    }
    // parts that are no week day tick nothing
    EXPECT_EQ(DiasSemanaMarcados("7,x,-1,2"), (std::array<bool, 7>{false, false, true}));
}

TEST(RegrasCliente, DaysEditTakesDigitsCommaBackspaceAndEnter) {
    // Wrapped in std::string because looping over the bare literal would also visit its closing
    // zero character.
    for (char k : std::string("0123456789,\b\r")) {
        SCOPED_TRACE(int(k));
        EXPECT_TRUE(AceitaTeclaDias(QChar::fromLatin1(k)));
    }
    for (char k : std::string("a ;.-/\t")) {
        SCOPED_TRACE(int(k));
        EXPECT_FALSE(AceitaTeclaDias(QChar::fromLatin1(k)));
    }
    // QChar's own isDigit() accepts this character, so the rule has to compare with '0' to '9'
    // rather than rely on it.
    EXPECT_FALSE(AceitaTeclaDias(QChar(0x0665))); // a digit of another script
}

TEST(RegrasCliente, FixedDaysControls) {
    struct Caso {
        bool utiliza;
        const char *tipo;
        bool grupo, mes, semana;
    };
    // With the option off the type is ignored and everything is closed. With it on the group
    // opens, "M" adds the days of the month, "S" the week days, and an empty type neither.
    const Caso casos[] = {
        {false, "M", false, false, false},
        {false, "S", false, false, false},
        {true, "M", true, true, false},
        {true, "S", true, false, true},
        {true, "", true, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.utiliza ? "on " : "off ") + c.tipo);
        const ControlesDiasFixos r = ControlesDias(c.utiliza, c.tipo);
        EXPECT_EQ(r.grupo, c.grupo);
        EXPECT_EQ(r.diasMes, c.mes);
        EXPECT_EQ(r.diasSemana, c.semana);
    }
}

TEST(RegrasCliente, FixedDaysAtTheSave) {
    // Kept in one place because the loop also uses it to tell an out-of-range refusal from a
    // refusal for missing days.
    const QString fora = "Atenção! Informe os dias de vencimento entre 1 e 31, separados por vírgula.";
    struct Caso {
        bool utiliza;
        const char *tipo, *mes, *semana;
        // An empty refusal means the save may go on; limpa then names the columns to be emptied. A
        // refused save empties none.
        QString recusa;
        std::vector<std::string> limpa;
    };
    // The vectors are compared element by element, so this order is part of what is expected.
    const std::vector<std::string> tudo = {"DIAS_VENCIMENTO_PERMITIDOS", "TIPO_DIAS_PERMITIDOS",
                                           "DIAS_SEMANA_PERMITIDOS"};
    // With "M" every part between commas must be a number from 1 to 31: "05" passes, but the empty
    // parts in "5,,15", "5,15," and ",5" are refused. With "S" the month days are not checked, so
    // "32" is refused only for the missing week days. An empty type gets the week-day refusal too.
    // An accepted save empties the list of the kind not chosen.
    const Caso casos[] = {
        {false, "M", "5,15", "1", {}, tudo},
        {false, "M", "32", "", {}, tudo}, // off: nothing is checked, all emptied
        {true, "M", "5,15,25", "1,3", {}, {"DIAS_SEMANA_PERMITIDOS"}},
        {true, "M", "1,31", "", {}, {"DIAS_SEMANA_PERMITIDOS"}},
        {true, "M", "05", "", {}, {"DIAS_SEMANA_PERMITIDOS"}},
        {true, "M", "", "", "É Necessário informar os dias de vencimento!", {}},
        {true, "M", "32", "", fora, {}},
        {true, "M", "0", "", fora, {}},
        {true, "M", "5,,15", "", fora, {}},
        {true, "M", "5,15,", "", fora, {}},
        {true, "M", ",5", "", fora, {}},
        {true, "M", "100", "", fora, {}},
        {true, "S", "5,15", "1,3,5", {}, {"DIAS_VENCIMENTO_PERMITIDOS"}},
        {true, "S", "32", "", "É Necessário informar os dias da semana para o vencimento!", {}},
        {true, "", "", "", "É Necessário informar os dias da semana para o vencimento!", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " [" + c.mes + "] [" + c.semana + "]");
        const GravacaoDiasFixos r = ConfereDiasFixos(c.utiliza, c.tipo, c.mes, c.semana);
        EXPECT_EQ(r.recusa, c.recusa);
        EXPECT_EQ(r.foraDoIntervalo, c.recusa == fora);
        // The names are copied into std::string so they can be compared with the table whatever
        // string type the result holds.
        std::vector<std::string> limpa(r.limpa.begin(), r.limpa.end());
        EXPECT_EQ(limpa, c.limpa);
    }
}

} // namespace

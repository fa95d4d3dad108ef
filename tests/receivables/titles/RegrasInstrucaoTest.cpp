// The collection-instruction rules without a screen: rounding of return
// amounts, the complement an instruction takes, the checks before a row is
// written or deleted, the buttons a row allows, the fine and daily interest
// of a change of collection kind and what a return of goods presets.
#include "receivables/titles/RegrasInstrucao.h"

#include <gtest/gtest.h>

using namespace receber;

namespace {

Currency R(const char *t) {
    return Currency::Parse(QString::fromLatin1(t));
}

// The name suggests cutting off, but 10.1299 must give 10.13, where cutting would give 10.12.
// 10.125 tells the rule from rounding half to even, which would stay at 10.12, and -10.125 tells
// it from rounding half up, which would also give -10.12.
TEST(RegrasInstrucao, TruncarRoundsHalfAwayFromZeroAtTheCent) {
    struct Caso {
        const char *valor, *esperado;
    };
    for (const Caso c : {Caso{"10.125", "10.13"}, Caso{"10.124", "10.12"}, Caso{"10.135", "10.14"},
                         Caso{"0.005", "0.01"}, Caso{"-10.125", "-10.13"}, Caso{"7", "7"}, Caso{"10.1299", "10.13"}}) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Truncar(R(c.valor)), R(c.esperado));
    }
}

// The kind letter counts only when the instruction takes a complement: "D" with 1 brings the date
// mask, "D" with 0 gives a disabled field without one. "V" is the mixed case, enabled but
// read-only, with its value preset to a point.
TEST(RegrasInstrucao, ComplementPreparedByTheInstructionsKind) {
    struct Caso {
        int complemento;
        const char *tipo;
        bool habilitado, somenteLeitura;
        const char *mascara;
        const char *valor;   // nullptr: the field keeps what it has
    };
    for (const Caso c : {Caso{1, "D", true, false, "99/99/0000", nullptr}, Caso{1, "C", true, false, "", nullptr},
                         Caso{1, "V", true, true, "", "."}, Caso{1, "N", true, false, "", nullptr},
                         Caso{0, "D", false, false, "", "."}, Caso{0, "", false, false, "", "."}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.complemento).arg(QString::fromLatin1(c.tipo)).toStdString());
        const PreparoComplemento p = PreparaComplemento(c.complemento, QString::fromLatin1(c.tipo));
        EXPECT_EQ(p.habilitado, c.habilitado);
        EXPECT_EQ(p.somenteLeitura, c.somenteLeitura);
        EXPECT_EQ(p.mascara, QString::fromLatin1(c.mascara));
        // An absent value and a preset one are different results: the first leaves the user's text
        // alone, the second overwrites it with ".". The check below runs only for cases that
        // expect a value, since a null pointer stands for none.
        EXPECT_EQ(p.valor.has_value(), c.valor != nullptr);
        if (c.valor) {
            EXPECT_EQ(*p.valor, QString::fromLatin1(c.valor));
        }
    }
}

// Each refused row differs from an accepted one by a single condition, so a refusal can be put
// down to that condition alone.
TEST(RegrasInstrucao, BeforePostRefusals) {
    // The members are filled by position. Adding or moving one in InstrucaoGravar shifts these
    // values, and several neighbours share a type, so the compiler may not notice.
    const InstrucaoGravar ok{true, 1, QStringLiteral("T"), QStringLiteral("Desconto"), QStringLiteral("OPERADOR"),
                             false, true, false};
    struct Caso {
        const char *nome;
        InstrucaoGravar i;
        const char *inicio;   // nullptr: accepted
        bool erro;
    };
    InstrucaoGravar semCodigo = ok, semPermissao = ok, muda = ok, boletim = ok, vazio = ok, semComplemento = ok;
    semCodigo.temCodigo = false;
    semPermissao.permissao = 0;
    // The accepted row carries "T" here; "i", in lower case, is what leads to the refusal for
    // instructions that change the kind.
    muda.campoModificacao = QStringLiteral("i");
    boletim.temBoletim = true;
    vazio.complementoVazio = true;
    // An empty complement is refused only while its field can take the focus. This row is as empty
    // as the one before it, yet it must be accepted.
    semComplemento.complementoFocavel = false;
    semComplemento.complementoVazio = true;
    for (const Caso &c : {Caso{"sem código", semCodigo, "É necessário informar uma instrução de cobrança!", true},
                          Caso{"sem permissão", semPermissao,
                               "Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na instrução de "
                               "cobrança: \"Desconto\".  Por favor, verifique",
                               false},
                          Caso{"altera espécie", muda, "ATENÇÃO: Instrução que altera a espécie", false},
                          Caso{"boletim", boletim, "Esta instrução foi gerada através da uma devolução financeira", true},
                          Caso{"complemento vazio", vazio, "É necessário preencher o complemento", true},
                          Caso{"sem complemento", semComplemento, nullptr, false}, Caso{"aceita", ok, nullptr, false}}) {
        SCOPED_TRACE(c.nome);
        const auto r = AntesGravarInstrucao(c.i);
        // ASSERT rather than EXPECT, because r is read below and an empty optional must not be. It
        // leaves the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(r.has_value(), c.inicio != nullptr);
        if (!r) continue;
        // Only the start of the text is compared, so a change further on in a message goes
        // unnoticed here, except for the ending checked after the loop.
        EXPECT_TRUE(r->texto.startsWith(QString::fromUtf8(c.inicio))) << r->texto.toStdString();
        EXPECT_EQ(r->erro, c.erro);
    }
    // The loop has already asserted that this row is refused, so m can be read without another
    // check.
    const auto m = AntesGravarInstrucao(muda);
    EXPECT_EQ(m->titulo, QStringLiteral(".:: Atenção ::."));
    EXPECT_TRUE(m->texto.endsWith(QStringLiteral("-> \"Cadastro de Instruções\"")));
}

TEST(RegrasInstrucao, BeforeDeleteRefusals) {
    const QDateTime antiga(QDate(2026, 1, 5), QTime(10, 0)), nova(QDate(2026, 1, 6), QTime(9, 0));
    // Members not set here keep their defaults, and the "aceita" case shows that those defaults
    // let a deletion through. A new member whose default refuses would break that case first.
    InstrucaoExcluir ok;
    ok.permiteExcluir = true;
    ok.usuario = QStringLiteral("OPERADOR");
    // Works on a copy, so a change made for one case does not leak into the next.
    auto com = [&](auto muda) {
        InstrucaoExcluir i = ok;
        muda(i);
        return i;
    };
    struct Caso {
        const char *nome;
        InstrucaoExcluir i;
        const char *inicio;
    };
    for (const Caso &c : {
             // A consulted, a sent and a returned instruction share one refusal; the three cases
             // show that any one of the flags is enough.
             Caso{"consulta", com([](auto &i) { i.consulta = true; }), "Instrução já enviada"},
             Caso{"remessa", com([](auto &i) { i.temRemessa = true; }), "Instrução já enviada"},
             Caso{"retorno", com([](auto &i) { i.temRetorno = true; }), "Instrução já enviada"},
             Caso{"funcionário", com([](auto &i) { i.permiteExcluir = false; }),
                  "Usuário não possui permissão para excluir a Instrução !"},
             Caso{"permissão", com([](auto &i) { i.permissao = 0; }),
                  "Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na instrução de cobrança.  Por "
                  "favor, verifique!"},
             Caso{"a mais antiga de duas que atualizam", com([&](auto &i) {
                      // Of the instructions that update the title, only the latest may go. This
                      // one is from 5 January 10:00 and the latest from 6 January 09:00, so the
                      // full date and time must be compared: by the clock alone it would pass as
                      // the newer one.
                      i.atualizaTitulo = true;
                      i.criacao = antiga;
                      i.ultimaCriacaoAtualiza = nova;
                  }),
                  "Exclusão Não Permitida! As instruções que estão configuradas para atualizar"},
             Caso{"a mais nova", com([&](auto &i) {
                      // Here both times are equal, as the row is itself the latest. The comparison
                      // has to be strict, or no updating instruction could be deleted.
                      i.atualizaTitulo = true;
                      i.criacao = nova;
                      i.ultimaCriacaoAtualiza = nova;
                  }),
                  nullptr},
             Caso{"uma que não atualiza, mais antiga", com([&](auto &i) {
                      // The same dates as the refused case, but without atualizaTitulo, so the
                      // order of creation does not matter.
                      i.criacao = antiga;
                      i.ultimaCriacaoAtualiza = nova;
                  }),
                  nullptr},
             Caso{"boletim", com([](auto &i) { i.temBoletim = true; }), "Esta instrução foi gerada"},
             Caso{"aceita", ok, nullptr}}) {
        SCOPED_TRACE(c.nome);
        const auto r = AntesExcluirInstrucao(c.i);
        ASSERT_EQ(r.has_value(), c.inicio != nullptr);
        if (r) {
            EXPECT_TRUE(r->texto.startsWith(QString::fromUtf8(c.inicio))) << r->texto.toStdString();
        }
    }
}

// The two buttons follow separate rules. A return, a shipment or a consultation turns off deletion
// but leaves editing on; an approval turns off editing but leaves deletion on. Without a row both
// are off.
TEST(RegrasInstrucao, ButtonsAfterScroll) {
    struct Caso {
        const char *nome;
        bool linha, retorno, remessa, consulta;
        // Editing is locked only when three things meet: aprovacao 1, necessita true and situacao
        // "A". The last four cases drop one at a time, and with any of them missing editing stays
        // on.
        int aprovacao;
        bool necessita;
        const char *situacao;
        bool exclui, modifica;
    };
    for (const Caso c : {Caso{"sem linha", false, false, false, false, 0, false, "N", false, false},
                         Caso{"livre", true, false, false, false, 0, false, "N", true, true},
                         Caso{"retorno", true, true, false, false, 0, false, "N", false, true},
                         Caso{"remessa", true, false, true, false, 0, false, "N", false, true},
                         Caso{"consulta", true, false, false, true, 0, false, "N", false, true},
                         Caso{"aprovada sem aprovação de pagamento", true, false, false, false, 0, true, "A", true, true},
                         Caso{"aprovada que precisava", true, false, false, false, 1, true, "A", true, false},
                         Caso{"pendente que precisa", true, false, false, false, 1, true, "P", true, true},
                         Caso{"aprovada que não precisava", true, false, false, false, 1, false, "A", true, true}}) {
        SCOPED_TRACE(c.nome);
        const BotoesInstrucao b = BotoesLinhaInstrucao(c.linha, c.retorno, c.remessa, c.consulta, c.aprovacao,
                                                       c.necessita, QString::fromLatin1(c.situacao));
        EXPECT_EQ(b.exclui, c.exclui);
        EXPECT_EQ(b.modifica, c.modifica);
    }
}

// METODO_C turns the daily interest into an amount, 2% of 1000 = 20, and takes the fine of 10 as
// it is. Other methods do the reverse: the fine becomes 10% of 1000 = 100 and the interest stays
// 2. EncargosCobranca treats METODO_C the other way round, so expected values cannot be carried
// over from its test. The third case shows that interest and fine each follow their own method.
TEST(RegrasInstrucao, FineAndInterestOfAChangedKind) {
    struct Caso {
        const char *mora, *multa, *esperadaMulta, *esperadaMora;
    };
    // kind: 2% a day, 10 fine, on a title of 1000
    for (const Caso c : {Caso{"METODO_C", "METODO_C", "10", "20"}, Caso{"", "", "100", "2"},
                         Caso{"metodo_a", "METODO_C", "10", "2"}}) {
        SCOPED_TRACE(c.mora);
        const EncargosEspecie e = EncargosInstrucao(R("1000"), R("2"), R("10"), QString::fromLatin1(c.mora),
                                                    QString::fromLatin1(c.multa));
        EXPECT_EQ(e.multa, R(c.esperadaMulta));
        EXPECT_EQ(e.mora, R(c.esperadaMora));
    }
    // an amount at the cent, half away from zero
    EXPECT_EQ(EncargosInstrucao(R("10.25"), R("1"), R("0"), QStringLiteral("METODO_C"), {}).mora, R("0.10"));
    // 1% of 10.50 is 0.105, exactly half a cent, and goes up to 0.11; half to even would give
    // 0.10. The line above has 0.1025, which is below the half and stays at 0.10.
    EXPECT_EQ(EncargosInstrucao(R("10.50"), R("1"), R("0"), QStringLiteral("METODO_C"), {}).mora, R("0.11"));
}

TEST(RegrasInstrucao, ReturnChoosesTheInstructionByKindAndCollection) {
    ParametrosDevolucao p;
    // Each parameter has its own number, so the result shows which one was read. None of them is
    // 0, which leaves 0 free to mean that no instruction was chosen.
    p.parcial = 11;
    p.integral = 12;
    p.parcialDeposito = 21;
    p.integralDeposito = 22;
    p.classificacaoComEnvio = 31;
    p.classificacaoSemEnvio = 32;
    p.outraVendaComEnvio = 41;
    p.outraVendaSemEnvio = 42;
    struct Caso {
        int tipo;
        bool quebra;
        int extensao;
        qint64 eletronica, deposito;   // 0: the instruction is kept
    };
    // Weight loss is looked at before the extent: type 0 with it gives 31 or 32 whether extensao
    // is 0 or 1, and type 6 gives the same without it. Otherwise types 0 and 1 take the partial
    // pair for extensao 0 and the full pair for 1. Type 8 has a pair of its own, and types 2 and 3
    // choose nothing.
    for (const Caso c : {Caso{0, true, 0, 31, 32}, Caso{0, true, 1, 31, 32}, Caso{6, false, 1, 31, 32},
                         Caso{0, false, 0, 11, 21}, Caso{0, false, 1, 12, 22}, Caso{1, false, 0, 11, 21},
                         Caso{1, false, 1, 12, 22}, Caso{8, false, 0, 41, 42}, Caso{3, false, 1, 0, 0},
                         Caso{2, false, 0, 0, 0}}) {
        SCOPED_TRACE(QStringLiteral("tipo %1 quebra %2 extensão %3").arg(c.tipo).arg(c.quebra).arg(c.extensao).toStdString());
        Devolucao d;
        d.tipo = c.tipo;
        d.quebraPeso = c.quebra;
        d.extensao = c.extensao;
        const auto e = InstrucaoDevolucao(d, p, true), s = InstrucaoDevolucao(d, p, false);
        EXPECT_EQ(e.value_or(0), c.eletronica);
        EXPECT_EQ(s.value_or(0), c.deposito);
    }
}

TEST(RegrasInstrucao, ReturnPresetsTheComplement) {
    Devolucao base;
    // The totals all differ, so each expected text points to its source: 1.234,56 is 1200 + 34.56,
    // the second discount plus the ICMS-ST.
    base.totalDesconto = R("300");
    base.totalDesconto2 = R("1200");
    base.totalIcmsSt = R("34.56");
    base.totalGeral = R("450.5");
    base.descontoSobrepreco = R("10.125");
    struct Caso {
        const char *nome;
        const char *composicao;
        int agrupado, extensao, tipo;
        const char *valor, *abatimento, *aberto, *esperado;
    };
    // A full return gives 1234.56, or the open amount if that is less (1000.5). Type 6 takes the
    // same sum even with extensao 0, where other partial returns take totalGeral. A grouped return
    // gives the first discount of 300, limited to value less rebate: 320 - 50 = 270 limits it, 400
    // - 50 = 350 does not. Only the sum is written with a thousands point and two decimals; the
    // open amount appears as 1000,5.
    for (const Caso c : {
             Caso{"composição O", "O", 0, 1, 0, "2000", "0", "2000", "10,13"},
             Caso{"integral, aberto cobre", "", 0, 1, 0, "2000", "0", "2000", "1.234,56"},
             Caso{"integral, aberto menor", "", 0, 1, 0, "2000", "0", "1000.5", "1000,5"},
             Caso{"classificação parcial", "", 0, 0, 6, "2000", "0", "2000", "1.234,56"},
             Caso{"parcial", "", 0, 0, 0, "2000", "0", "2000", "450,5"},
             Caso{"agrupado, valor menor", "", 1, 1, 0, "320", "50", "320", "270"},
             Caso{"agrupado, valor cobre", "", 1, 0, 0, "400", "50", "400", "300"},
         }) {
        SCOPED_TRACE(c.nome);
        Devolucao d = base;
        d.composicao = QString::fromLatin1(c.composicao);
        d.agrupado = c.agrupado;
        d.extensao = c.extensao;
        d.tipo = c.tipo;
        EXPECT_EQ(ComplementoDevolucao(d, R(c.valor), R(c.abatimento), R(c.aberto)), QString::fromUtf8(c.esperado));
    }
}

TEST(RegrasInstrucao, ComplementsReadAsAmountsAndTheCloseCheck) {
    // With a comma in the text the points are thousands marks, so 1.234,56 is 1234.56. Without one
    // the point is the decimal mark, so 12.5 stays twelve and a half. Both forms that
    // ComplementoDevolucao writes can thus be read back.
    EXPECT_EQ(LeComplementoValor(QStringLiteral("1.234,56")), R("1234.56"));
    EXPECT_EQ(LeComplementoValor(QStringLiteral("1000,5")), R("1000.5"));
    EXPECT_EQ(LeComplementoValor(QStringLiteral("12.5")), R("12.5"));
    EXPECT_EQ(LeComplementoValor(QStringLiteral("-3")), R("-3"));
    // A lone point, the value preset for complements that are not typed in, is no amount and must
    // not read as zero.
    EXPECT_FALSE(LeComplementoValor(QStringLiteral(".")).has_value());
    EXPECT_FALSE(LeComplementoValor(QStringLiteral("abc")).has_value());
    Devolucao d;
    d.extensao = 1;
    // The sum is checked for a full return that is not grouped, not composed as "O" and not of
    // type 6. The lines below set one exception at a time and undo the previous one first;
    // otherwise an earlier exception would hide a later one that no longer works.
    EXPECT_TRUE(ConfereSomaDevolucao(d));
    d.composicao = QStringLiteral("O");
    EXPECT_FALSE(ConfereSomaDevolucao(d));
    d.composicao.clear();
    d.agrupado = 1;
    EXPECT_FALSE(ConfereSomaDevolucao(d));
    d.agrupado = 0;
    d.tipo = 6;
    EXPECT_FALSE(ConfereSomaDevolucao(d));
    // Amounts in this message carry a thousands point and two decimals, so 1234.5 reads 1.234,50.
    EXPECT_EQ(MensagemSomaDevolucao(R("1234.5"), R("300")),
              QStringLiteral("Valor da Instrução (R$ 1.234,50) não confere com o Valor Total da Devolução (R$ 300,00). "
                             "Deseja Continuar!"));
}

} // namespace

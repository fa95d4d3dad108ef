// Who may endorse, approve, reject and redirect what: the desk's enabling as a
// function of row and profile, and the walk of an action through the database
// package as several users.
#include "payables/approval/AprovacaoRegras.h"
#include "payables/approval/AprovacaoTeste.h"
#include "support/Corrida.h"

using namespace aprovacao;
using aprovacaoteste::Sessao;

namespace {

// Builds a row as the desk would hand it to the rules. By default it was created by APV_CRIADOR
// and names no endorser; the company is 1 whatever title the key names. The row is only what the
// caller claims: nothing here reads the database, so a test can pass a situation that is no longer
// current.
Linha L(const char *tipo, qint64 chave, const char *s, const char *criacao = "APV_CRIADOR",
        const char *visto = "") {
    Linha l;
    l.tipo = tipo;
    l.chave = chave;
    l.situacao = s;
    l.criacao = criacao;
    l.usuarioVisto = visto;
    l.empresa = 1;
    return l;
}

// Builds the profile of a user who has an employee row. Setting existe is what tells it apart from
// the plain Perfil{} that stands for a user without one.
Perfil P(int pag, const char *modo) {
    Perfil p;
    p.existe = true;
    p.pagamento = pag;
    p.modo = modo;
    return p;
}

// Reads the stored situation, independently of what a walk reported. Table and column names cannot
// be bound as parameters, so they are put into the text, while the key is bound as $1.
QString SituacaoNoBanco(const char *tabela, const char *chave, qint64 k) {
    return testdb::Scalar(QString("SELECT situacao_aprovacao FROM %1 WHERE %2 = $1").arg(tabela, chave), {k})
        .toString();
}

} // namespace

// Habilita gets all it judges as arguments, so these cases need no database session. The expected
// flags are in the order vistar, aprovar, redirecionar, naoAprovarMenu.
TEST(Habilitacao, ControlsFollowRowAndProfile) {
    // The current user in every case: a row created by "EU" is his own item, and one with "EU" as
    // endorser was endorsed by himself. Both take away a right that the same profile has on other
    // rows.
    const QString u = "EU";
    struct Caso {
        const char *nome;
        Linha linha;
        Perfil perfil;
        bool vistar, aprovar, redirecionar, naoAprovarMenu;
    };
    const Caso casos[] = {
        {"endorser on pending", L("T", 1, "N"), P(1, "V"), true, false, true, false},
        {"endorser on endorsed", L("T", 1, "V"), P(1, "V"), false, false, true, false},
        {"endorser on own item", L("T", 1, "N", "EU"), P(1, "V"), false, false, true, false},
        {"approver on pending title", L("T", 1, "N"), P(1, "A"), true, false, true, false},
        {"approver on pending instruction", L("I", 1, "N"), P(1, "A"), true, true, true, false},
        {"approver on endorsed", L("T", 1, "V"), P(1, "A"), false, true, true, false},
        {"approver who endorsed", L("T", 1, "V", "X", "EU"), P(1, "A"), false, false, true, false},
        {"approver on rejected", L("T", 1, "R"), P(1, "A"), false, true, false, false},
        {"approver on approved", L("T", 1, "A"), P(1, "A"), false, false, false, true},
        // An approver outside payment approval endorses nothing.
        {"approver without the flag", L("T", 1, "N"), P(0, "A"), false, false, true, false},
        {"neither on pending", L("T", 1, "N"), P(0, "N"), false, false, true, false},
        {"neither on endorsed", L("T", 1, "V"), P(0, "N"), false, false, false, false},
        // A mode none of "N", "V", "A" has no redirect list.
        {"unknown mode", L("T", 1, "N"), P(1, "X"), false, false, false, false},
        {"no employee row", L("T", 1, "N"), Perfil{}, false, false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The last argument is the company's permission to reject, granted here and withheld
        // further down.
        const Habilitacao h = Habilita(&c.linha, c.perfil, u, 1);
        EXPECT_EQ(h.vistar, c.vistar);
        EXPECT_EQ(h.aprovar, c.aprovar);
        // With rejection permitted, the reject control follows the approve control in every case.
        // The menu's rejection is a flag of its own: it comes on for the approved row, where
        // aprovar is off.
        EXPECT_EQ(h.naoAprovar, c.aprovar);
        EXPECT_EQ(h.redirecionar, c.redirecionar);
        EXPECT_EQ(h.naoAprovarMenu, c.naoAprovarMenu);
        // This flag tells only that there is a row, so it holds even for the user without an
        // employee row, who may do nothing.
        EXPECT_TRUE(h.comLinhas);
    }
    // The same kind of row as "approver on endorsed", where naoAprovar came on with permission 1;
    // with 0 it must go off, so the permission alone makes the difference.
    const Linha l = L("T", 1, "V");
    EXPECT_FALSE(Habilita(&l, P(1, "A"), u, 0).naoAprovar); // the company forbids rejection
    // A null row stands for an empty list: the actions go off and the caption falls back to the
    // title's text, here with an accelerator mark that the captions of real rows do not have.
    const Habilitacao vazio = Habilita(nullptr, P(1, "A"), u, 1);
    EXPECT_FALSE(vazio.vistar || vazio.aprovar || vazio.redirecionar || vazio.comLinhas || vazio.nota);
    EXPECT_EQ(vazio.captionDetalhes, "Detalhes &Título Pagar");
}

TEST(Habilitacao, DetailCaptionAndKindMenusFollowTheKind) {
    struct Caso {
        const char *tipo, *caption;
        bool ocorrencias, movimento, tituloReceber;
    };
    const Caso casos[] = {{"T", "Detalhes Título Pagar", false, false, false},
                          {"M", "Detalhes Movimento", false, true, false},
                          {"I", "Detalhes Instrução", false, false, true},
                          {"O", "Detalhes Ocorrência", true, false, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        const Linha l = L(c.tipo, 1, "N");
        // Profile, user and permission stay fixed, so the differences between the cases come from
        // the kind alone.
        const Habilitacao h = Habilita(&l, P(1, "A"), "EU", 1);
        EXPECT_EQ(h.captionDetalhes, QString::fromUtf8(c.caption));
        EXPECT_EQ(h.ocorrencias, c.ocorrencias);
        EXPECT_EQ(h.movimento, c.movimento);
        EXPECT_EQ(h.tituloReceber, c.tituloReceber);
    }
    // A title with the three optional fields filled at once: the invoice, purchase order and
    // redirection flags must come on together.
    Linha l = L("T", 1, "N");
    l.tituloConvertido = 1;
    l.ordemEntregue = 2;
    l.redirecionado = "FULANO";
    const Habilitacao h = Habilita(&l, P(1, "A"), "EU", 1);
    EXPECT_TRUE(h.nota && h.ordemCompra && h.mostraRedirecionado);
}

TEST(Cores, CellColoursAreAFunctionOfTheRow) {
    EXPECT_EQ(CorCelula("N", false, "ESPECIE").texto, ui::clBlack);
    EXPECT_EQ(CorCelula("S", false, "ESPECIE").texto, ui::clRed);
    // With true as second argument the cell turns white on dark blue, over both the red text that
    // "S" gives otherwise and the yellow background that VALOR has in the next check.
    EXPECT_EQ(CorCelula("S", true, "VALOR").texto, ui::clWhite);
    EXPECT_EQ(CorCelula("S", true, "VALOR").fundo, ui::RGB(10, 36, 106));
    EXPECT_EQ(CorCelula("N", false, "VALOR").fundo, ui::RGB(255, 246, 136));
    EXPECT_EQ(CorCelula("N", false, "USUARIO_VISTO").fundo, ui::RGB(255, 204, 204));
    EXPECT_EQ(CorCelula("N", false, "USUARIO_APROVACAO").fundo, ui::RGB(204, 236, 251));
    // A column without a colour of its own keeps the window background.
    EXPECT_EQ(CorCelula("N", false, "CRIACAO").fundo, ui::clWindow);
}

class Acoes : public Sessao {};

// Each case is a walk over a single row from a fresh seed. Skipped and refused rows alike must
// leave the situation as it was and add no record; they differ in the result and its reason.
TEST_F(Acoes, EachUserGetsDoneSkippedOrRefusedAndTheSituationMoves) {
    struct Caso {
        const char *usuario;
        Acao acao;
        Linha linha;
        Resultado resultado;
        const char *motivo;   // part of the reason or message
        const char *situacao; // afterwards
        const char *destino;
    };
    // Title 1002 shows the pattern: endorsed by APV_VISTADOR, it goes from "V" to "A" with one new
    // record when apv_aprovador approves it, but when apv_vistador tries, it is skipped as his own
    // endorsement and stays "V".
    const Caso casos[] = {
        {"apv_criador", Acao::Vistar, L("T", 1001, "N"), Resultado::Ignorado, "próprio usuário", "N", ""},
        {"apv_vistador", Acao::Vistar, L("T", 1001, "N"), Resultado::Feito, "", "V", ""},
        {"apv_chefe0", Acao::Vistar, L("T", 1001, "N"), Resultado::Recusado, "não participa", "N", ""},
        {"apv_semfunc", Acao::Vistar, L("T", 1001, "N"), Resultado::Ignorado, "não permitido", "N", ""},
        {"apv_destino", Acao::Vistar, L("T", 1033, "N"), Resultado::Feito, "", "V", ""},
        {"apv_aprovador", Acao::Aprovar, L("T", 1002, "V", "APV_CRIADOR", "APV_VISTADOR"), Resultado::Feito,
         "", "A", ""},
        {"apv_vistador", Acao::Aprovar, L("T", 1002, "V", "APV_CRIADOR", "APV_VISTADOR"), Resultado::Ignorado,
         "vistado pelo próprio", "V", ""},
        // Company 2 needs two approvals: his is the first, the second one's approves.
        {"apv_aprovador", Acao::Aprovar, L("T", 1017, "V"), Resultado::Recusado, "já aprovou", "V", ""},
        {"apv_aprovador2", Acao::Aprovar, L("T", 1017, "V"), Resultado::Feito, "", "A", ""},
        {"apv_aprovador2", Acao::NaoAprovar, L("T", 1017, "V"), Resultado::Recusado, "não permite", "V", ""},
        // The menu's undo of an approval, by another approver only.
        {"apv_aprovador", Acao::NaoAprovar, L("T", 1003, "A"), Resultado::Feito, "", "R", ""},
        {"apv_aprovador2", Acao::NaoAprovar, L("T", 1003, "A"), Resultado::Recusado, "já aprovou", "A", ""},
        {"apv_aprovador", Acao::Aprovar, L("T", 1004, "R"), Resultado::Feito, "", "A", ""},
        {"apv_aprovador", Acao::Redirecionar, L("T", 1001, "N"), Resultado::Feito, "", "N", "apv_destino"},
        {"apv_aprovador", Acao::Redirecionar, L("T", 1001, "N"), Resultado::Ignorado, "não pode receber", "N",
         "APV_CRIADOR"},
        {"apv_aprovador", Acao::Redirecionar, L("T", 1003, "A"), Resultado::Ignorado, "não permitido", "A",
         "APV_DESTINO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + std::to_string(int(c.acao)) + " " +
                     std::to_string(c.linha.chave));
        // Several cases start from the same title, such as 1001 as pending, so what the case
        // before wrote must be undone first.
        aprovacaoteste::Semeia();
        Como(c.usuario);
        // The logins are lower case, but the records and the rows hold user names in upper case.
        const QString eu = QString(c.usuario).toUpper();
        // Counts this user's records on the title afresh at each call, so it serves before and
        // after the walk.
        const auto registros = [&] {
            return testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_pagar_aprovacao "
                                  "WHERE sequencial_titulo_pagar = $1 AND usuario = $2",
                                  {c.linha.chave, eu})
                .toLongLong();
        };
        // The seed already holds approvals, for instance apv_aprovador's own on 1017, so only the
        // difference made by the walk can be checked.
        const qint64 antes = registros();
        // LePerfil takes no user, so it must run after Como has switched to the one of the case.
        const auto passos = Percorre(c.acao, {c.linha}, LePerfil(), eu, c.destino);
        ASSERT_EQ(passos.size(), 1u);
        // The results are compared as integers so that a failure prints a readable number.
        EXPECT_EQ(int(passos[0].resultado), int(c.resultado)) << passos[0].motivo.toStdString();
        EXPECT_TRUE(passos[0].motivo.contains(QString::fromUtf8(c.motivo))) << passos[0].motivo.toStdString();
        EXPECT_EQ(SituacaoNoBanco("vorna_fin.titulo_pagar", "sequencial_titulo_pagar", c.linha.chave),
                  c.situacao);
        // Endorsing, approving and rejecting each write one record in the user's name when done. A
        // redirect writes none: it changes only the item's redirected user, which is checked
        // below.
        const bool grava = c.resultado == Resultado::Feito && c.acao != Acao::Redirecionar;
        EXPECT_EQ(registros(), antes + (grava ? 1 : 0));
        if (c.acao == Acao::Redirecionar && c.resultado == Resultado::Feito) {
            // The case passes "apv_destino", and the title must hold it in upper case.
            EXPECT_EQ(testdb::Scalar("SELECT usuario_redirecionamento FROM vorna_fin.titulo_pagar "
                                     "WHERE sequencial_titulo_pagar = $1",
                                     {c.linha.chave})
                          .toString(),
                      QString(c.destino).toUpper());
        }
    }
}

// Here the procedures are called directly, without Percorre and its checks, so the refusals must
// come from the database itself, as exceptions.
TEST_F(Acoes, TheApproverWhoEndorsedCannotApproveNorCanTheSuperiorWithoutTheFlag) {
    Como("apv_aprovador");
    ExecutaProcedimento(Acao::Vistar, "T", 1001);
    EXPECT_EQ(SituacaoNoBanco("vorna_fin.titulo_pagar", "sequencial_titulo_pagar", 1001), "V");
    // A try block instead of EXPECT_THROW, because the message must also show that the refusal is
    // about the endorsement and not something else.
    try {
        ExecutaProcedimento(Acao::Aprovar, "T", 1001);
        ADD_FAILURE() << "aprovou o que vistou";
    } catch (const data::EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("vistou")) << e.Message().toStdString();
    }
    Como("apv_chefe0");
    EXPECT_THROW(ExecutaProcedimento(Acao::Aprovar, "T", 1001), data::EDatabaseError);
    // The two refusals must have left the title endorsed: another approver can still approve it,
    // and his one approval is enough.
    Como("apv_aprovador2");
    ExecutaProcedimento(Acao::Aprovar, "T", 1001);
    EXPECT_EQ(SituacaoNoBanco("vorna_fin.titulo_pagar", "sequencial_titulo_pagar", 1001), "A");
}

// Six rows go in and five steps come out: four endorsements, then the refusal of 1032. The walk
// stops there, so 1015 is never reached although it follows in the list.
TEST_F(Acoes, AMixedWalkCallsEachKindsRoutineAndARefusedRowEndsIt) {
    Como("apv_aprovador");
    std::vector<Passo> vistos;
    // The callback must see the same steps as the returned vector, the refused one included.
    const auto passos =
        Percorre(Acao::Vistar,
                 {L("M", 2001, "N"), L("I", 3001, "N"), L("O", 4001, "N"), L("T", 1001, "N"),
                  L("T", 1032, "N", "APV_OUTRO"), L("T", 1015, "N")},
                 LePerfil(), "APV_APROVADOR", {}, [&](const Passo &p) { vistos.push_back(p); });
    // Guards the access to passos[4] below.
    ASSERT_EQ(passos.size(), 5u);
    EXPECT_EQ(vistos.size(), 5u);
    EXPECT_EQ(int(passos[4].resultado), int(Resultado::Recusado));
    EXPECT_TRUE(passos[4].motivo.contains("não participa")) << passos[4].motivo.toStdString();
    EXPECT_EQ(SituacaoNoBanco("vorna_fin.movimento_bancario", "sequencial_movimento_bancario", 2001), "V");
    EXPECT_EQ(SituacaoNoBanco("vorna_fin.instrucao_titulo", "sequencial_instrucao_receber", 3001), "V");
    EXPECT_EQ(SituacaoNoBanco("vorna_fin.historico_ocorrencia", "id_historico_ocorrencia", 4001), "V");
    EXPECT_EQ(SituacaoNoBanco("vorna_fin.titulo_pagar", "sequencial_titulo_pagar", 1001), "V");
    // A pending title of the same creator as 1001, left untouched only because the walk had ended.
    EXPECT_EQ(SituacaoNoBanco("vorna_fin.titulo_pagar", "sequencial_titulo_pagar", 1015),
              "N"); // after the refusal
    // The records of all four kinds share one table, and each kind is linked by its own key
    // column. Counting by column shows that every routine filled the right one, and only once.
    const auto porColuna = [](const char *coluna, qint64 k) {
        return testdb::Scalar(
                   QString(
                       "SELECT count(*) FROM vorna_fin.titulo_pagar_aprovacao WHERE %1 = $1 AND tipo = 'V'")
                       .arg(coluna),
                   {k})
            .toLongLong();
    };
    EXPECT_EQ(porColuna("sequencial_movimento_bancario", 2001), 1);
    EXPECT_EQ(porColuna("sequencial_instrucao_receber", 3001), 1);
    EXPECT_EQ(porColuna("id_historico_ocorrencia", 4001), 1);
    EXPECT_EQ(porColuna("sequencial_titulo_pagar", 1001), 1);
}

// Checks which users a redirect may go to, by mode of the current user and situation of the item.
// In mode "A", for example, APV_VISTADOR is offered on a pending item but no longer on an endorsed
// one, and an approved item offers nobody.
TEST_F(Acoes, RedirectListsPerModeAndSituation) {
    struct Caso {
        const char *usuario, *modo, *situacao;
        QStringList oferecidos;
    };
    const Caso casos[] = {
        {"apv_criador",
         "N",
         "N",
         {"APV_VISTADOR", "APV_APROVADOR", "APV_APROVADOR2", "APV_CHEFE0", "APV_DESTINO"}},
        {"apv_vistador", "V", "N", {"APV_APROVADOR", "APV_APROVADOR2", "APV_CHEFE0", "APV_DESTINO"}},
        {"apv_vistador", "V", "V", {"APV_APROVADOR", "APV_APROVADOR2", "APV_CHEFE0", "APV_DESTINO"}},
        {"apv_aprovador", "A", "N", {"APV_VISTADOR", "APV_APROVADOR2", "APV_CHEFE0", "APV_DESTINO"}},
        {"apv_aprovador", "A", "V", {"APV_APROVADOR2", "APV_CHEFE0", "APV_DESTINO"}},
        {"apv_aprovador", "A", "A", {}},
        {"apv_criador", "N", "V", {}},
        {"apv_aprovador", "X", "N", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.modo + c.situacao);
        // DestinoPermitido is not told who is asking, so the session is switched first; no case
        // offers the user his own name.
        Como(c.usuario);
        QStringList achados;
        // The candidates are tried in the order in which the expected lists are written, since the
        // comparison is ordered. APV_CRIADOR and APV_OUTRO are tried too although no list has
        // them, to show that names are turned away.
        for (const char *u : {"APV_CRIADOR", "APV_VISTADOR", "APV_APROVADOR", "APV_APROVADOR2", "APV_CHEFE0",
                              "APV_DESTINO", "APV_OUTRO"})
            if (DestinoPermitido(c.modo, c.situacao, u)) achados << u;
        EXPECT_EQ(achados, c.oferecidos);
    }
}

// Two workstations on one item at the same moment: B has done its action and
// not committed yet when A's walk reaches the item. A waits for B's lock and
// then judges the item as B left it.
TEST_F(Acoes, ASecondWorkstationWaitsForTheFirstAndGetsTheItemsRefusal) {
    // linha is the item as A saw it before B acted, so its situation is already out of date when
    // A's walk gets the lock.
    struct Caso {
        const char *nome;
        const char *usuarioB, *acaoB;   // B's package call, left uncommitted
        const char *usuarioA;
        Acao acao;
        Linha linha;
        const char *destino;
        Resultado resultado;
        const char *motivo;     // part of A's refusal
        const char *tabela, *coluna, *situacao;   // the item afterwards
        const char *registros;  // its records afterwards, "tipo:usuario" in order
        const char *redirecionado;
    };
    // In "endorsement", A still holds 1001 as "N" while B has made it "V": A's attempt must be
    // refused as no longer pending, and B's record stays the only one.
    const Caso casos[] = {
        // Company 2 needs two approvals: one user's two approvals never count twice.
        {"same approver twice", "apv_aprovador", "aprovar(1017, 1)", "apv_aprovador", Acao::Aprovar,
         L("T", 1017, "V"), "", Resultado::Recusado, "já aprovou", "vorna_fin.titulo_pagar",
         "sequencial_titulo_pagar", "V", "V:APV_VISTADOR,A:APV_APROVADOR", ""},
        // Two approvers at once: the second one's approval completes the count.
        {"second approver", "apv_aprovador", "aprovar(1017, 1)", "apv_aprovador2", Acao::Aprovar,
         L("T", 1017, "V"), "", Resultado::Feito, "", "vorna_fin.titulo_pagar", "sequencial_titulo_pagar", "A",
         "V:APV_VISTADOR,A:APV_APROVADOR,A:APV_APROVADOR2", ""},
        {"endorsement", "apv_vistador", "vistar(1001)", "apv_aprovador", Acao::Vistar, L("T", 1001, "N"), "",
         Resultado::Recusado, "não está pendente", "vorna_fin.titulo_pagar", "sequencial_titulo_pagar", "V",
         "V:APV_VISTADOR", ""},
        {"endorsement of a movement", "apv_vistador", "vistar_movimento(2001)", "apv_aprovador", Acao::Vistar,
         L("M", 2001, "N"), "", Resultado::Recusado, "não está pendente", "vorna_fin.movimento_bancario",
         "sequencial_movimento_bancario", "V", "V:APV_VISTADOR", ""},
        // The undo of an approval, from two workstations.
        {"undo of an approval", "apv_aprovador", "nao_aprovar(1003)", "apv_aprovador", Acao::NaoAprovar,
         L("T", 1003, "A"), "", Resultado::Recusado, "não permite não aprová-lo", "vorna_fin.titulo_pagar",
         "sequencial_titulo_pagar", "R", "V:APV_VISTADOR,A:APV_APROVADOR2,R:APV_APROVADOR", ""},
        {"rejection of an endorsed item", "apv_aprovador2", "nao_aprovar(1002)", "apv_aprovador",
         Acao::NaoAprovar, L("T", 1002, "V"), "", Resultado::Recusado, "não permite não aprová-lo",
         "vorna_fin.titulo_pagar", "sequencial_titulo_pagar", "R", "V:APV_VISTADOR,R:APV_APROVADOR2", ""},
        // A redirect of an item another workstation is approving.
        {"redirect", "apv_aprovador2", "aprovar(1002, 1)", "apv_aprovador", Acao::Redirecionar,
         L("T", 1002, "V"), "APV_DESTINO", Resultado::Recusado, "não permitido", "vorna_fin.titulo_pagar",
         "sequencial_titulo_pagar", "A", "V:APV_VISTADOR,A:APV_APROVADOR2", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        aprovacaoteste::Semeia();
        // The seed has apv_aprovador's approval on 1017. Were it left, B's own approval would be
        // refused as a second one, and there would be no first approval for A to meet.
        testdb::Exec("DELETE FROM vorna_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = 1017 AND tipo = 'A'");
        Como(c.usuarioA);
        // Read before B starts, so that the walk is all A has to do while B holds the item.
        const Perfil perfil = LePerfil();
        testdb::Corrida b(c.usuarioB);
        // B's call has run when this returns, but its transaction is still open and keeps the item
        // locked.
        b.Roda(QString("SELECT pkg_titulo_pagar_aprovacao.") + c.acaoB);
        std::vector<Passo> passos;
        // The process id of A's server connection lets the helper recognise that A is the one
        // waiting; B commits then, and A's walk goes on from there. The result tells whether the
        // wait took place.
        const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conn), [&] {
            passos = Percorre(c.acao, {c.linha}, perfil, QString(c.usuarioA).toUpper(), c.destino);
        });
        // If B's call had failed, A would have met an unchanged item and its result would say
        // nothing about the race.
        EXPECT_TRUE(b.Erro().empty()) << b.Erro();
        // Without a real wait, the two actions merely ran one after the other, and the right
        // outcome would not prove the locking.
        EXPECT_TRUE(esperou);
        ASSERT_EQ(passos.size(), 1u);
        EXPECT_EQ(int(passos[0].resultado), int(c.resultado)) << passos[0].motivo.toStdString();
        EXPECT_TRUE(passos[0].motivo.contains(QString::fromUtf8(c.motivo))) << passos[0].motivo.toStdString();
        EXPECT_EQ(SituacaoNoBanco(c.tabela, c.coluna, c.linha.chave), c.situacao);
        // The records are joined in the order of their ids, so the text also proves who came
        // first. For "second approver" it is the seeded endorsement, then B's approval, then A's.
        // The key column has the same name in the item's table and in the records, so c.coluna
        // serves both.
        EXPECT_EQ(testdb::Scalar(QString("SELECT string_agg(tipo || ':' || usuario, ',' ORDER BY "
                                         "id_titulo_pagar_aprovacao) FROM vorna_fin.titulo_pagar_aprovacao "
                                         "WHERE %1 = $1").arg(c.coluna),
                                 {c.linha.chave})
                      .toString(),
                  c.registros);
        // An item never redirected has NULL here, which coalesce turns into comparable text. For
        // "redirect" this shows that A's refused attempt left no destination behind.
        EXPECT_EQ(testdb::Scalar(QString("SELECT coalesce(usuario_redirecionamento, '') FROM %1 WHERE %2 = $1")
                                     .arg(c.tabela, c.coluna),
                                 {c.linha.chave})
                      .toString(),
                  c.redirecionado);
    }
}

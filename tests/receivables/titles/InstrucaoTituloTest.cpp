// The collection-instruction screen stand-alone: the instruction and kind
// exits, the account check of a change of collection kind, which titles
// "Adiciona" takes, the dialog's complement checks, and the confirm that
// writes every pending entry in one transaction (fine and interest of the
// titles that change bank), or nothing when one insert fails.
#include "ReceberFixture.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "support/Corrida.h"

using namespace recebertest;
using namespace ui;

namespace {

// Each test gets a new screen over three known titles, while the reference rows are seeded once
// and shared. The helpers drive the screen through its own exit and click handlers and read the
// outcome from its two datasets: Q_Titulo holds the titles still on offer, Q_Instrucao the pending
// entries. "Adiciona" moves a title from the first to the second, and the confirm empties the
// second into the instrucao_titulo table. Dialogs are answered by the handler a test leaves in
// dlg->OnModal, so it must be set before the click that opens them.
class Instrucao : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        // SetUp runs before every test, so a second pass would insert the same keys again. The
        // flag is static and the rows have to outlive the test that created them.
        static bool semeado = false;
        if (!semeado) {
            // The accounts are laid out for the account check: 9511, 9512 and 9513 belong to
            // company 1 and bank 951, the last two sharing number 200; 9521 sits in the other bank
            // and 9519 in company 9. Branch 2 belongs to company 1, so local 2 must reach the same
            // accounts as local 1. Instruction 4 is listed for user OUTRO alone.
            const char *sql[] = {
                "INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (951, 'Banco da Espécie'), (952, 'Outro Banco')",
                "INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES"
                " (951, 951, '0101', 'Centro'), (952, 952, '0202', 'Bairro')",
                "INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
                " numero_conta, nome) VALUES (9511, 951, 1, '100', 'Cobrança 100'), (9512, 951, 1, '200', 'Cobrança 200'),"
                " (9513, 951, 1, '200', 'Cobrança 200 bis'), (9521, 952, 1, '300', 'Do outro banco'),"
                " (9519, 951, 9, '900', 'Da alheia')",
                "INSERT INTO vorna_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2)",
                "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco,"
                " percentual_mora_diaria, multa) VALUES (951, 'Cobrança 951', 'CO', 951, 2, 10),"
                " (952, 'Cobrança sem banco', 'CO', NULL, 0, 0), (953, 'Carteira 953', 'CA', NULL, 0, 0)",
                "INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                " complemento, tipo_complemento) VALUES (1, 'Desconto', 'T', 1, 'V'), (2, 'Prorrogação', 'V', 1, 'D'),"
                " (3, 'Altera espécie', 'I', 0, NULL), (4, 'Reservada', NULL, 0, NULL), (5, 'Abatimento', 'A', 1, 'N'),"
                " (6, 'Protesto', NULL, 0, NULL), (7, 'Texto livre', NULL, 1, 'C')",
                "INSERT INTO vorna_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (4, 'OUTRO')",
            };
            for (const char *s : sql)
                testdb::Exec(QString::fromUtf8(s));
            semeado = true;
        }
        // What single tests change is undone here and not at their end, so a test that stops at a
        // failed ASSERT leaves no written rows, failing trigger or calculation method for the next
        // one.
        testdb::Exec("DELETE FROM vorna_fin.instrucao_titulo");
        testdb::Exec("DROP TRIGGER IF EXISTS falha_instrucao ON vorna_fin.instrucao_titulo");
        testdb::Exec("UPDATE vorna.config_vorna SET calculo_mora = NULL, calculo_multa = NULL");
        // The lookup form is a global that may already exist. The flag records that this fixture
        // created it, so TearDown frees its own form and leaves one that was there before.
        if (!F_PesquisaGlobal5) {
            F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
            proprioPesquisa = true;
        }
        // Later totals come from these values: 1000 + 80 shows as 1.080,00 and 1000 + 250.50 as
        // 1.250,50. The third title differs by its origin 'F', which must keep its fine and
        // interest unchanged even when its bank differs from the kind's.
        Titulo(9101, QStringLiteral("IT-1"), "1000", 10);
        Titulo(9102, QStringLiteral("IT-2"), "250.50", 20);
        Titulo(9103, QStringLiteral("IT-3"), "80", 30, QStringLiteral("origem = 'F'"));
        tela = CreateForm<TF_Instrucao_Titulo>(nullptr);
        // Called by hand here, and again by the tests between cases: it empties the pending list
        // and puts the titles back on offer, so every case starts from the same three.
        tela->FormShow(tela);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: first the screen, then the lookup form if it was
        // created here, then the base state under both.
        tela->Free();
        if (proprioPesquisa) FreeAndNil(F_PesquisaGlobal5);
        Receber::TearDown();
    }
    // Runs `f`, swallowing the silent abort after a refusal.
    template <class F> static bool Aborta(F f) {
        // Only data::EAbort counts as a refusal. Any other exception passes through and fails the
        // test, so a real error is not taken for an expected abort.
        try {
            f();
        } catch (const data::EAbort &) {
            return true;
        }
        return false;
    }
    void Instrucao_(const char *codigo) {
        // No focus moves in the test, so the exit handler is called directly after the text is
        // set. Its abort is not caught here: a caller that expects a refusal wraps the call in
        // Aborta.
        tela->Edit_Instrucao->SetText(QString::fromLatin1(codigo));
        tela->Edit_InstrucaoExit(tela->Edit_Instrucao);
    }
    // Instruction 3 changing the kind to 951 (with its account 100 of local 1).
    bool TrocaEspecie() {
        // The order matters: the instruction comes before the kind, because it is the one that
        // opens the kind field, and the account comes last, because it is checked against the bank
        // of the kind. The result is true once an account has been taken, so callers assert it
        // before adding titles.
        tela->FormShow(tela);
        Instrucao_("3");
        tela->Edit_Especie->SetText(QStringLiteral("951"));
        tela->Edit_EspecieExit(tela->Edit_Especie);
        tela->EdtEmpresaLocal->SetText(QStringLiteral("1"));
        tela->EdtContaCorrente->SetText(QStringLiteral("100"));
        return tela->ValidaContaCorrente(false);
    }
    // The dialog answers OK with this complement and observation.
    void Dialogo(const QString &complemento, const QString &observacao = QStringLiteral("obs")) {
        // The two texts are captured by value because the handler runs later, when a click opens
        // the dialog and the parameters of this call are gone.
        dlg->OnModal = [this, complemento, observacao](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Instrucao_Titulo_Detalhe *>(f);
            ASSERT_NE(d, nullptr);
            auto &q = *tela->Q_Instrucao;
            // A complement is filled in only where the dialog leaves its edit open for typing, as
            // a user could; the observation is written in every case.
            if (d->DBEdit1->Enabled() && !d->DBEdit1->ReadOnly()) q.FieldByName("COMPLEMENTO").SetAsString(complemento);
            q.FieldByName("OBSERVACAO").SetAsString(observacao);
            d->B_OK->Click();
        };
    }
    // Marking a row and "Adiciona" without marks both work on the current title, so this move
    // comes before either, and its result is asserted: a missed Locate would leave another title
    // current.
    bool Vai(qlonglong chave) { return tela->Q_Titulo->Locate(QStringLiteral("Chave"), chave); }
    QList<qlonglong> Pendentes() {
        QList<qlonglong> r;
        auto &q = *tela->Q_Instrucao;
        // The walk moves the dataset's cursor and leaves it on the last record. With one pending
        // entry a following FieldByName therefore still reads that entry; with more, a test must
        // Locate the one it wants.
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsLargeInt();
        return r;
    }
    QList<qlonglong> Listados() {
        QList<qlonglong> r;
        auto &q = *tela->Q_Titulo;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("Chave").AsLargeInt();
        // Sorted by key so that comparisons do not depend on the grid's order. This walk moves the
        // title cursor too, so a test calls Vai again before it relies on the current title.
        std::sort(r.begin(), r.end());
        return r;
    }

    TF_Instrucao_Titulo *tela = nullptr;
    bool proprioPesquisa = false;
};

TEST_F(Instrucao, InstructionExit) {
    struct Caso {
        const char *codigo;
        const char *mensagem;   // nullptr: none
        bool aborta, especie;
        const char *rotulo;
    };
    // 99 is not seeded; 4 exists but is listed for another user than OPERADOR; 3 modifies 'I' and
    // opens the kind field; 6 has no user row and is accepted. 6 runs after 3 on purpose of the
    // table's order: it also shows that the kind field and its button close again.
    for (const Caso c : {Caso{"99", "Instrução cobrança inválida !", true, false, "< Nenhum >"},
                         Caso{"4", "Operação não permitida! Usuário: \"OPERADOR\", não tem permissão na instrução de "
                                   "cobrança: \"Reservada\".  Por favor, verifique",
                              true, false, "< Nenhum >"},
                         Caso{"3", nullptr, false, true, "Altera espécie"},
                         Caso{"6", nullptr, false, false, "Protesto"}}) {
        SCOPED_TRACE(c.codigo);
        dlg->ClearMessages();
        EXPECT_EQ(Aborta([&] { Instrucao_(c.codigo); }), c.aborta);
        if (c.mensagem)
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
        else
            EXPECT_TRUE(dlg->Messages().empty());
        EXPECT_EQ(tela->Edit_Especie->Enabled(), c.especie);
        EXPECT_EQ(tela->b_especie->Enabled(), c.especie);
        EXPECT_EQ(tela->Lb_Instrucao->Caption(), QString::fromUtf8(c.rotulo));
    }
    // an instruction that changes no kind clears the kind and hides the account panel
    Instrucao_("3");
    tela->Edit_Especie->SetText(QStringLiteral("951"));
    tela->Edit_EspecieExit(tela->Edit_Especie);
    EXPECT_TRUE(tela->pnlContaCorrente->Visible());
    // Kind 951 has just opened the account panel, so the hidden panel and empty kind below are the
    // work of this exit and not the state the screen started in.
    Instrucao_("6");
    EXPECT_FALSE(tela->pnlContaCorrente->Visible());
    EXPECT_TRUE(tela->Edit_Especie->Text().isEmpty());
}

TEST_F(Instrucao, KindExit) {
    Instrucao_("3");
    // The kind is still empty here: with an instruction that changes the kind, leaving the field
    // blank is refused with an abort, unlike the unknown code 9999 further down.
    EXPECT_TRUE(Aborta([&] { tela->Edit_EspecieExit(tela->Edit_Especie); }));
    EXPECT_EQ(dlg->Last().text, QStringLiteral("É necessário selecionar uma Espécie Cobrança!"));
    struct Caso {
        const char *especie, *rotulo;
        bool painel;
    };
    // 951 has a bank and shows the account panel; 953, of type 'CA' and without a bank, does not.
    // 9999 raises no abort at this point, it just empties the label; the account check is what
    // refuses it with a message.
    for (const Caso c : {Caso{"951", "Cobrança 951", true}, Caso{"953", "Carteira 953", false}, Caso{"9999", "", false}}) {
        SCOPED_TRACE(c.especie);
        tela->Edit_Especie->SetText(QString::fromLatin1(c.especie));
        tela->Edit_EspecieExit(tela->Edit_Especie);
        EXPECT_EQ(tela->Lb_Especie->Caption(), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(tela->pnlContaCorrente->Visible(), c.painel);
    }
}

TEST_F(Instrucao, AccountCheck) {
    Instrucao_("3");
    struct Caso {
        const char *nome, *especie, *local, *conta;
        bool pesquisa;
        bool resultado;
        const char *mensagem;   // nullptr: none
        qint64 chave;           // the account taken
        int linhasPesquisa;     // -1: no lookup opened
    };
    // Each refusal spoils one input and keeps the others valid, so the message tells which check
    // answered. Number 300 exists but in bank 952, and 900 is in bank 951 but of company 9, so
    // both the bank and the company must take part in the search. A local that is not a number
    // counts as not given.
    for (const Caso c : {
             Caso{"sem espécie", "", "1", "100", false, false, "Informe a Epécie de Cobrança!", 0, -1},
             Caso{"espécie sem banco", "952", "1", "100", false, false, "Banco não informado na Epécie de Cobrança!", 0, -1},
             Caso{"espécie inexistente", "9999", "1", "100", false, false, "Espécie de Cobrança não cadastrada!", 0, -1},
             Caso{"sem local", "951", "", "100", false, false, "Informe a Empresa Local!", 0, -1},
             Caso{"local não numérico", "951", "1 OR 1=1", "100", false, false, "Informe a Empresa Local!", 0, -1},
             Caso{"sem conta", "951", "1", "", false, false,
                  "Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de alteração de Espécie de "
                  "Cobrança.",
                  0, -1},
             Caso{"nenhuma", "951", "1", "300", false, false,
                  "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", 0, -1},
             Caso{"conta de outra empresa", "951", "1", "900", false, false,
                  "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", 0, -1},
             Caso{"uma", "951", "1", "100", false, true, nullptr, 9511, -1},
             Caso{"uma, pela filial", "951", "2", "100", false, true, nullptr, 9511, -1},
             Caso{"várias: pesquisa", "951", "1", "200", false, true, nullptr, 9513, 3},
         }) {
        SCOPED_TRACE(c.nome);
        dlg->ClearMessages();
        // -1 tells "no lookup opened" apart from a lookup that opened with no rows.
        int linhas = -1;
        dlg->OnModal = [&](TCustomForm *f) {
            auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
            ASSERT_NE(p, nullptr);
            linhas = p->Query->RecordCount();
            // Number 200 fits both 9512 and 9513, so the check cannot decide alone and opens the
            // lookup. It offers three rows, not two: every account of company 1 in bank 951,
            // whatever number was typed. The key expected afterwards is the one chosen here.
            ASSERT_TRUE(p->Query->Locate(QStringLiteral("Chave"), 9513));
            p->OK1->Click();
        };
        tela->Edit_Especie->SetText(QString::fromLatin1(c.especie));
        tela->EdtEmpresaLocal->SetText(QString::fromLatin1(c.local));
        tela->EdtContaCorrente->SetText(QString::fromLatin1(c.conta));
        // The account of the case before must not survive. "uma, pela filial" expects 9511, the
        // same key as the case above it, and could otherwise pass on the old value.
        tela->contaCorrenteSelecionada.limpaDados();
        EXPECT_EQ(tela->ValidaContaCorrente(c.pesquisa), c.resultado);
        if (c.mensagem) {
            ASSERT_FALSE(dlg->Messages().empty());
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(dlg->Messages().empty());
        }
        EXPECT_EQ(qint64(tela->contaCorrenteSelecionada.getSequencialContaCorrente()), c.chave);
        EXPECT_EQ(linhas, c.linhasPesquisa);
        if (c.resultado) {
            EXPECT_EQ(tela->lblDescricaoBanco->Caption(), QStringLiteral("951 - Banco da Espécie"));
        }
    }
    // the account's own button: the lookup over every candidate
    int linhas = -1;
    // Kind 951 is still in its field from the last case of the table. With the account left empty,
    // the argument true opens the lookup where false would refuse with "Conta Corrente não
    // Informada!".
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
        linhas = p->Query->RecordCount();
        ASSERT_TRUE(p->Query->Locate(QStringLiteral("Chave"), 9512));
        p->OK1->Click();
    };
    tela->EdtEmpresaLocal->SetText(QStringLiteral("1"));
    tela->EdtContaCorrente->SetText(QString());
    EXPECT_TRUE(tela->ValidaContaCorrente(true));
    EXPECT_EQ(linhas, 3);
    // The number and the branch label are filled back from the chosen row: 9512 gives account 200
    // of branch 0101.
    EXPECT_EQ(tela->EdtContaCorrente->Text(), QStringLiteral("200"));
    EXPECT_EQ(tela->lblDescricaoAgencia->Caption(), QStringLiteral("0101 - Centro"));
}

TEST_F(Instrucao, AddTakesTheMarkedTitlesOrTheCurrentOne) {
    Instrucao_("6");
    struct Caso {
        const char *nome;
        QList<qlonglong> marcados;
        qlonglong atual;
        QList<qlonglong> esperados;
    };
    // Marks win over the cursor: with 9103 marked and 9101 current, only 9103 is added. In the
    // last case the cursor stands on the unmarked 9102, which must stay out.
    for (const Caso &c : {Caso{"nenhum marcado", {}, 9102, {9102}}, Caso{"um marcado", {9103}, 9101, {9103}},
                          Caso{"dois marcados", {9101, 9103}, 9102, {9101, 9103}}}) {
        SCOPED_TRACE(c.nome);
        tela->FormShow(tela);
        for (qlonglong m : c.marcados) {
            ASSERT_TRUE(Vai(m));
            tela->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
        // The cursor leaves the marked rows before the click; otherwise the current title would be
        // one of the marked ones and the case would not tell the two rules apart.
        ASSERT_TRUE(Vai(c.atual));
        int dialogos = 0;
        dlg->OnModal = [&](TCustomForm *f) {
            // Counted because one dialog serves the whole batch: two marked titles still ask once,
            // and the answer goes to both entries.
            ++dialogos;
            // Closes the dialog without pressing B_OK, so its complement checks do not run;
            // instruction 6 has no complement to check.
            f->SetModalResult(mrOk);
        };
        tela->b_adiciona->Click();
        EXPECT_EQ(dialogos, 1);
        QList<qlonglong> p = Pendentes();
        std::sort(p.begin(), p.end());
        EXPECT_EQ(p, c.esperados);
        // a pending title leaves the list
        for (qlonglong k : c.esperados)
            EXPECT_FALSE(Listados().contains(k));
        EXPECT_TRUE(tela->b_remove->Enabled());
        EXPECT_TRUE(tela->b_confirmar->Enabled());
        // no complement: "."
        auto &q = *tela->Q_Instrucao;
        for (q.First(); !q.Eof(); q.Next())
            EXPECT_EQ(q.FieldByName("COMPLEMENTO").AsString(), QStringLiteral("."));
    }
    // "Selecionar Todos": every title listed
    tela->FormShow(tela);
    tela->b_selecionaClick(tela->b_seleciona);
    dlg->OnModal = [](TCustomForm *f) { f->SetModalResult(mrOk); };
    tela->b_adiciona->Click();
    EXPECT_EQ(Pendentes().size(), 3);
    EXPECT_TRUE(Listados().isEmpty());
    tela->FormShow(tela);
    for (qlonglong m : {9101, 9103}) {
        ASSERT_TRUE(Vai(m));
        tela->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
    tela->b_adiciona->Click();
    // the total of the two, then "Remove" takes exactly the chosen entry
    EXPECT_EQ(tela->Label6->Caption(), QStringLiteral("1.080,00"));
    ASSERT_TRUE(tela->Q_Instrucao->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 9101));
    // The handler removes the pending entry under the cursor, hence the Locate before it. 1.080,00
    // less the 1000 of title 9101 leaves 80,00, and the title goes back to the list on offer.
    tela->b_removeClick(tela->b_remove);
    EXPECT_EQ(Pendentes(), QList<qlonglong>{9103});
    EXPECT_EQ(tela->Label6->Caption(), QStringLiteral("80,00"));
    EXPECT_TRUE(Listados().contains(9101));
    // cancelled dialog: nothing added
    ASSERT_TRUE(Vai(9102));
    // 9103 is already pending when this dialog is cancelled, so the check also shows that a cancel
    // drops the new entry and leaves the earlier one alone.
    dlg->OnModal = [](TCustomForm *f) { f->SetModalResult(mrCancel); };
    tela->b_adiciona->Click();
    EXPECT_EQ(Pendentes(), QList<qlonglong>{9103});
}

TEST_F(Instrucao, DialogChecksTheComplement) {
    struct Caso {
        const char *instrucao, *complemento;
        const char *mensagem;   // nullptr: accepted
    };
    // The complement type seeded with the instruction picks the check: 2 wants a date, 5 a number
    // that is not negative, 7 takes free text. 31/02/2026 fits the mask 99/99/0000 and is still no
    // day of the calendar, so the mask alone would let it through.
    for (const Caso c : {Caso{"2", "31/02/2026", "Data inválida. Por favor, verifique!"},
                         Caso{"2", "15/03/2026", nullptr}, Caso{"5", "-1,50", "Não são permitidos valores negativos!"},
                         Caso{"5", "12,50", nullptr}, Caso{"7", "qualquer texto", nullptr}}) {
        SCOPED_TRACE(std::string(c.instrucao) + " " + c.complemento);
        tela->FormShow(tela);
        Instrucao_(c.instrucao);
        ASSERT_TRUE(Vai(9101));
        dlg->ClearMessages();
        QString mascara;
        bool fechou = false;
        dlg->OnModal = [&](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Instrucao_Titulo_Detalhe *>(f);
            mascara = d->DBEdit1->EditMask();
            // Written to the dataset and not typed into the edit, so the value reaches the check
            // behind B_OK whatever the edit itself would accept.
            tela->Q_Instrucao->FieldByName("COMPLEMENTO").SetAsString(QString::fromLatin1(c.complemento));
            d->B_OK->Click();
            fechou = f->ModalResult() == mrOk;
            // A refused OK leaves the dialog open. The handler then cancels it as a user would,
            // and the entry begun for the title must disappear with it.
            if (!fechou) f->SetModalResult(mrCancel);
        };
        tela->b_adiciona->Click();
        EXPECT_EQ(mascara, QString::fromLatin1(std::string(c.instrucao) == "2" ? "99/99/0000" : ""));
        EXPECT_EQ(fechou, c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem));
            EXPECT_TRUE(Pendentes().isEmpty());
        } else {
            ASSERT_EQ(Pendentes().size(), 1);
            // Reading the current record is enough here: the walk in Pendentes ended on the single
            // entry there is.
            EXPECT_EQ(tela->Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), QString::fromLatin1(c.complemento));
        }
    }
    // 'V': "." whatever the dialog holds
    tela->FormShow(tela);
    Instrucao_("1");
    ASSERT_TRUE(Vai(9101));
    Dialogo(QStringLiteral("99"));
    tela->b_adiciona->Click();
    EXPECT_EQ(tela->Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), QStringLiteral("."));
}

TEST_F(Instrucao, ConfirmWritesEveryEntryAndTheChangedKindsCharges) {
    // The kind used below belongs to bank 951. Titles 9101 and 9103 are therefore in another bank
    // and 9102 in the same one; 9103 differs from 9101 by its origin 'F', so each reason to keep
    // the charges has its own title.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_banco = 952 WHERE sequencial_titulo_receber IN (9101, 9103)");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_banco = 951 WHERE sequencial_titulo_receber = 9102");
    struct Metodo {
        const char *metodo, *multa9101, *mora9101;
    };
    // Kind 951 carries a fine of 10 and daily interest of 2, and title 9101 is worth 1000.
    // METODO_C is expected to keep the fine at 10 and turn the interest into 1000 x 2 / 100 = 20;
    // METODO_A turns the fine into 1000 x 10 / 100 = 100 and keeps the interest at 2.
    for (const Metodo m : {Metodo{"METODO_C", "10", "20"}, Metodo{"METODO_A", "100", "2"}}) {
        SCOPED_TRACE(m.metodo);
        // The second pass needs the start of the first: without the delete the count of 3 would
        // become 6, and without the charges set back to 1 the results of METODO_C would still be
        // in the title.
        testdb::Exec("DELETE FROM vorna_fin.instrucao_titulo");
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET multa = 1, mora_diaria = 1");
        testdb::Exec("UPDATE vorna.config_vorna SET calculo_mora = $1, calculo_multa = $1",
                     {QString::fromLatin1(m.metodo)});
        ASSERT_TRUE(TrocaEspecie());
        for (qlonglong k : {9101, 9102, 9103}) {
            ASSERT_TRUE(Vai(k));
            tela->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
        }
        // A change of kind needs no typed complement: the kind's code becomes the complement and
        // "." the observation, as the count below requires. A dialog opening here is a failure in
        // itself.
        dlg->OnModal = [](TCustomForm *) { ADD_FAILURE() << "no dialog for a change of kind"; };
        tela->b_adiciona->Click();
        ASSERT_EQ(Pendentes().size(), 3);
        tela->b_confirmar->Click();
        EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação confirmada !"));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 3 AND "
                        "seq_conta_corrente = 9511 AND complemento = '951' AND observacao = '.' AND data = current_date "
                        "AND usuario IS NOT NULL AND usuario_criacao = 'OPERADOR' AND data_criacao IS NOT NULL"),
                  3);
        // a 'D' title of another bank takes the kind's charges; the same bank, or an invoiced title, keeps its own
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9101 AND "
                        "multa = $1::numeric AND mora_diaria = $2::numeric",
                        {QString::fromLatin1(m.multa9101), QString::fromLatin1(m.mora9101)}),
                  1);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber IN (9102, 9103) "
                        "AND multa = 1 AND mora_diaria = 1"),
                  2);
        // reset: list emptied, total 0, the kind and account cleared
        EXPECT_TRUE(Pendentes().isEmpty());
        EXPECT_EQ(tela->Label6->Caption(), QStringLiteral("0,00"));
        EXPECT_FALSE(tela->pnlContaCorrente->Visible());
        EXPECT_TRUE(tela->Edit_Instrucao->Text().isEmpty());
        EXPECT_FALSE(tela->b_confirmar->Enabled());
    }
    // after a confirm the total starts again from the next entry
    Instrucao_("6");
    ASSERT_TRUE(Vai(9102));
    Dialogo(QStringLiteral("."));
    tela->b_adiciona->Click();
    // The three confirmed titles added up to 1.330,50. A total that was only cleared on the label,
    // and not in the running sum, would show 1.581,00 here.
    EXPECT_EQ(tela->Label6->Caption(), QStringLiteral("250,50"));
}

// Another station receives a title while its instruction is confirmed with a
// kind that changes its charges: the confirmation waits for the receipt, then
// leaves the received title's charges as they were received.
TEST_F(Instrucao, AReceiptAtTheSameTimeKeepsTheReceivedTitlesCharges) {
    // Bank 952 and METODO_C are the conditions under which the confirm would write a fine of 10
    // and interest of 20 to this title. Finding both still at 1 at the end therefore shows that
    // the receipt made the difference.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_banco = 952, multa = 1, mora_diaria = 1"
                 " WHERE sequencial_titulo_receber = 9101");
    testdb::Exec("UPDATE vorna.config_vorna SET calculo_mora = 'METODO_C', calculo_multa = 'METODO_C'");
    ASSERT_TRUE(TrocaEspecie());
    ASSERT_TRUE(Vai(9101));
    // The title becomes pending before the other station receives it, so the screen confirms from
    // a list that was read while the title was still open.
    tela->b_adiciona->Click();
    ASSERT_EQ(Pendentes().size(), 1);
    testdb::Corrida b("operador");
    b.Roda("INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, data, valor_bruto, valor_liquido)"
           " SELECT sequencial_titulo_receber, current_date, valor, valor FROM vorna_fin.titulo_receber"
           " WHERE sequencial_titulo_receber = 9101");
    // The wait is asserted as well as the outcome: if the click never waited, the two stations did
    // not overlap and the charges below would prove nothing.
    const bool esperou = b.ConfirmaQuandoEsperar(0, [&] { tela->b_confirmar->Click(); });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(b.Erro(), "");
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação confirmada !"));
    // The test itself inserts just a receipt, so a filled data_baixa shows that the receipt took
    // effect before the charges are judged.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9101"
                    " AND data_baixa IS NOT NULL AND multa = 1 AND mora_diaria = 1"),
              1);
}

TEST_F(Instrucao, AFailedInsertLeavesNothingAndKeepsTheList) {
    // The trigger rejects title 9102 alone. The confirm thus mixes one good insert with one that
    // fails, and a count of 0 means that the row of 9101 was not kept either.
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna_fin.falha_instrucao_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                 "IF NEW.sequencial_titulo_receber = 9102 THEN RAISE EXCEPTION 'falha provocada'; END IF; "
                 "RETURN NEW; END $$");
    testdb::Exec("CREATE TRIGGER falha_instrucao BEFORE INSERT ON vorna_fin.instrucao_titulo FOR EACH ROW "
                 "EXECUTE FUNCTION vorna_fin.falha_instrucao_teste()");
    Instrucao_("6");
    ASSERT_TRUE(Vai(9101));
    tela->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    ASSERT_TRUE(Vai(9102));
    tela->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    Dialogo(QStringLiteral("."));
    tela->b_adiciona->Click();
    ASSERT_EQ(Pendentes().size(), 2);
    // The confirm reports the failure first and then aborts, so the test needs both: the abort
    // caught here and the database's own text inside the last message.
    EXPECT_TRUE(Aborta([&] { tela->b_confirmarClick(tela->b_confirmar); }));
    EXPECT_TRUE(dlg->Last().text.contains(QStringLiteral("falha provocada"))) << dlg->Last().text.toStdString();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo"), 0);
    EXPECT_EQ(Pendentes().size(), 2);
    EXPECT_EQ(tela->Label6->Caption(), QStringLiteral("1.250,50"));
    // mended: the next confirm writes both
    testdb::Exec("DROP TRIGGER falha_instrucao ON vorna_fin.instrucao_titulo");
    // Nothing is added again before this click: both rows have to come from the pending list that
    // outlived the failure.
    tela->b_confirmar->Click();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo"), 2);
}

TEST_F(Instrucao, SearchBindsTheValueAndSortsByTheStatementsColumns) {
    tela->ComboBox1->SetItemIndex(tela->ComboBox1->Items()->IndexOf(QStringLiteral("Número")));
    tela->ComboBox2->SetItemIndex(0);   // "Contendo"
    tela->Word_Search->SetText(QStringLiteral("IT-"));
    tela->B_PesquisaClick(tela->B_Pesquisa);
    EXPECT_EQ(Listados(), (QList<qlonglong>{9101, 9102, 9103}));
    // Bound as a value, this text matches no title number and the list is empty. Pasted into the
    // statement, it would close the quote and make the condition true for every title.
    tela->Word_Search->SetText(QStringLiteral("' OR '1'='1"));
    tela->B_PesquisaClick(tela->B_Pesquisa);
    EXPECT_TRUE(Listados().isEmpty());
    tela->Word_Search->SetText(QStringLiteral("IT-2"));
    tela->ComboBox2->SetItemIndex(tela->ComboBox2->Items()->IndexOf(QStringLiteral("=")));
    tela->B_PesquisaClick(tela->B_Pesquisa);
    EXPECT_EQ(Listados(), QList<qlonglong>{9102});
    // sorted by a column, twice: one trailing ORDER BY
    tela->Word_Search->SetText(QStringLiteral("IT"));
    tela->ComboBox2->SetItemIndex(0);
    tela->B_PesquisaClick(tela->B_Pesquisa);
    // The column is found by its field name, not its position. The second round sorts a statement
    // that already has an ORDER BY, so it shows whether the clause is replaced or piled up.
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < tela->DBGrid1->Columns()->Count(); ++c)
            if (tela->DBGrid1->Columns()->Items(c)->FieldName() == QLatin1String("Valor"))
                tela->DBGrid1TitleClick(tela->DBGrid1->Columns()->Items(c));
    EXPECT_EQ(tela->Q_Titulo->SQLText().count(QStringLiteral("ORDER BY")), 1);
    tela->Q_Titulo->First();
    // After two clicks the order is ascending: title 9103, worth 80, comes before 250,50 and 1000.
    EXPECT_EQ(tela->Q_Titulo->FieldByName("Chave").AsLargeInt(), 9103);
    // "Pesquisar e Incluir": found titles go to the pending list at once
    Instrucao_("6");
    tela->Word_Search->SetText(QStringLiteral("IT-3"));
    tela->ComboBox2->SetItemIndex(tela->ComboBox2->Items()->IndexOf(QStringLiteral("=")));
    Dialogo(QStringLiteral("."));
    // A single click runs the search and adds what it found, so the dialog's answer has to be in
    // place beforehand. With "=" and IT-3 that is title 9103 alone.
    tela->SpeedButton2Click(tela->SpeedButton2);
    EXPECT_EQ(Pendentes(), QList<qlonglong>{9103});
    EXPECT_FALSE(Listados().contains(9103));
}

} // namespace

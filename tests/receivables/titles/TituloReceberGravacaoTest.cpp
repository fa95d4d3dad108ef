// The rules the list's query runs on a receivable title: the defaults of a
// new title, each refusal before a save (exact text, nothing written, the row
// left in edit), the supplier-advance limit, the issue-date window and the
// due date moved off a holiday in the same save.
#include "ReceberFixture.h"
#include "receivables/titles/RegrasTituloReceber.h"

using namespace recebertest;
using namespace ui;

namespace {

// Works on the list form's own query. Novo leaves a title in insert that would be accepted, a test
// then changes what it is about, and Post either throws EAbort or lets Grava carry the row to the
// database. Because Novo is otherwise valid, a refusal can be put down to the one change.
class Gravacao : public Receber {
protected:
    // A new manual title that passes every check.
    void Novo() {
        Pesquisa(true, true, true);
        auto &q = *lista->Q_Titulo_Receber;
        q.Insert();
        q.FieldByName("NUMERO_TITULO").SetAsString("N-1");
        q.FieldByName("CODIGO_CLIENTE").SetValue(10);
        q.FieldByName("RAZAO_SOCIAL_CLIENTE").SetAsString("CASA");
        q.FieldByName("CODIGO_EMPENHO").SetValue(5101);
        q.FieldByName("ID_ESPECIE_COBRANCA").SetValue(1);
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(QDate(2030, 12, 31));
        q.FieldByName("DATA_VENCIMENTO").SetValue(QDate(2030, 12, 31));
        q.FieldByName("VALOR").SetAsCurrency(R("250.00"));
    }
    // Post runs the checks and keeps the row in the query's cache, ApplyUpdates sends it to the
    // database and CommitUpdates empties the cache. A refusal throws out of Post, so the two later
    // steps are not reached.
    void Grava() {
        auto &q = *lista->Q_Titulo_Receber;
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
    }
    // Counts the whole table, so the totals expected below (0 after refusals, 2 after the date
    // window) need a test that starts without titles.
    static int Titulos() { return Conta("SELECT count(*) FROM vorna_fin.titulo_receber"); }
};

TEST_F(Gravacao, NewTitleDefaults) {
    // Must exist before Novo, since the new title is expected to come up with species ZZ. The
    // conflict clause tolerates a row left behind by an interrupted run.
    testdb::Exec("INSERT INTO vorna_fin.especie_titulo VALUES (903, 'ZZ', 'Última espécie') ON CONFLICT DO NOTHING");
    Novo();
    auto &q = *lista->Q_Titulo_Receber;
    // The key is already there on insert, before any Post, which lets the test keep it and find
    // the stored row later.
    EXPECT_GT(q.FieldByName("CHAVE").AsLargeInt(), 0);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "D");
    EXPECT_EQ(q.FieldByName("SITUACAO_APROVACAO").AsString(), "P");
    EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Pendente");
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO_BANCO").AsString(), ".");
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "ZZ");
    EXPECT_EQ(q.FieldByName("CIFRA_MOEDA_NACIONAL").AsString(), "R$");
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime().date(), DataServidor().date());
    // Typing another code has to change the stored species key too: DUP is saved as 901. It also
    // leaves no title pointing at species 903, which is deleted at the end.
    q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
    const qlonglong chave = q.FieldByName("CHAVE").AsLargeInt();
    Grava();
    // manual, multa and despesas are never set by the test, so their values here come from the
    // insert or the save itself.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1"
                    " AND manual = 1 AND sequencial_especie_titulo = 901 AND numero_titulo_banco = '.'"
                    " AND situacao_aprovacao = 'P' AND multa = 0 AND despesas = 0",
                    {chave}),
              1);
    // Otherwise ZZ would stay as a candidate for the default species in later tests.
    testdb::Exec("DELETE FROM vorna_fin.especie_titulo WHERE sequencial_especie_titulo = 903");
}

TEST_F(Gravacao, EachRefusalLeavesTheRowInEditAndWritesNothing) {
    struct Caso {
        const char *nome;
        std::function<void(data::TDataSet &)> muda;
        const char *mensagem;
        TMsgDlgType tipo;
    };
    const Caso casos[] = {
        {"origem faturamento", [](data::TDataSet &d) { d.FieldByName("ORIGEM").SetAsString("F"); },
         "Não é possível incluir títulos com a Origem Faturamento!", mtInformation},
        {"empenho de despesa", [](data::TDataSet &d) { d.FieldByName("CODIGO_EMPENHO").SetValue(3101); },
         "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !", mtError},
        {"cliente inativo",
         [](data::TDataSet &d) {
             // Code and name are replaced together because Novo has already filled both for client
             // 10.
             d.FieldByName("CODIGO_CLIENTE").SetValue(12);
             d.FieldByName("RAZAO_SOCIAL_CLIENTE").SetAsString("CLIENTE INATIVO");
         },
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError},
    };
    for (const Caso &c : casos) {
        Novo();
        auto &q = *lista->Q_Titulo_Receber;
        c.muda(q);
        // Drops whatever Novo may have shown, so Last() can only be a message of this Post.
        dlg->ClearMessages();
        EXPECT_THROW(q.Post(), data::EAbort) << c.nome;
        ASSERT_FALSE(dlg->Messages().empty()) << c.nome;
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(dlg->Last().type, c.tipo) << c.nome;
        // EAbort must not lose what was typed: the row is still in insert, and Cancel is needed
        // before the next case inserts its own.
        EXPECT_EQ(q.State(), data::TDataSetState::dsInsert) << c.nome;
        q.Cancel();
        EXPECT_EQ(Titulos(), 0) << c.nome;
    }
    // with the unified chart the cost-account group speaks of ledger accounts
    testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = 1");
    // Same entry 3101 as in the second case above; only the wording of the refusal depends on the
    // setting.
    Novo();
    lista->Q_Titulo_Receber->FieldByName("CODIGO_EMPENHO").SetValue(3101);
    EXPECT_THROW(lista->Q_Titulo_Receber->Post(), data::EAbort);
    EXPECT_EQ(dlg->Last().text,
              QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"));
    lista->Q_Titulo_Receber->Cancel();
    testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = 0");
}

TEST_F(Gravacao, RefundOfAnAdvanceUpToTheAdvance) {
    // advance of 400,00 with another refund of 150,00: 250,00 passes, 250,01 not
    Titulo(50, "R-1", "150.00", 10);
    testdb::Exec("INSERT INTO vorna_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, data,"
                 " valor_adiantamento) VALUES (1, 1, DATE '2026-12-08', 400)");
    testdb::Exec("INSERT INTO vorna_fin.adiantamento_resarcimento VALUES (1, 1, 50)");
    // Together with the 150,00 of title 50 this brings the refunds to exactly 400,00, so the
    // stored data already sits on the limit.
    Titulo(51, "R-2", "250.00", 10);
    testdb::Exec("INSERT INTO vorna_fin.adiantamento_resarcimento VALUES (2, 1, 51)");
    Pesquisa(true, true, true);
    auto &q = *lista->Q_Titulo_Receber;
    ASSERT_TRUE(q.Locate("CHAVE", 51));
    q.Edit();
    // The sum must take the typed value in place of the stored one: 150,00 + 250,01 = 400,01, as
    // the message says. Adding it on top of the saved 250,00 would give 650,01.
    q.FieldByName("VALOR").SetAsCurrency(R("250.01"));
    dlg->ClearMessages();
    EXPECT_THROW(q.Post(), data::EAbort);
    EXPECT_EQ(dlg->Last().text,
              QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia 08/12/2026.A somatória dos "
                             "ressarcimentos: 400,01 com valor compensado :0,00, ultrapassa o valor do "
                             "adiantamento:400,00. Por Favor, verifique!"));
    // The refused row stays in edit, so the value can be corrected and saved without calling Edit
    // again.
    EXPECT_EQ(q.State(), data::TDataSetState::dsEdit);
    q.FieldByName("VALOR").SetAsCurrency(R("250.00"));
    EXPECT_NO_THROW(Grava());
}

TEST_F(Gravacao, IssueDateWindowOfManualTitles) {
    testdb::Exec("INSERT INTO vorna_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3)");
    const QDate hoje = DataServidor().date();
    struct Caso {
        int dias;
        bool aceita;
    };
    // With the parameter at 3 the window runs from three days back to today, both ends included: 0
    // and -3 are saved, -4 is too old and 1 lies in the future.
    for (const Caso c : {Caso{0, true}, Caso{-3, true}, Caso{-4, false}, Caso{1, false}}) {
        Novo();
        auto &q = *lista->Q_Titulo_Receber;
        EXPECT_TRUE(lista->habilitarDataEmissao(&q));
        q.FieldByName("DATA_EMISSAO").SetValue(hoje.addDays(c.dias));
        dlg->ClearMessages();
        if (c.aceita) {
            EXPECT_NO_THROW(Grava()) << c.dias;
            EXPECT_TRUE(dlg->Messages().empty()) << c.dias;
        } else {
            EXPECT_THROW(q.Post(), data::EAbort) << c.dias;
            ASSERT_FALSE(dlg->Messages().empty());
            // This refusal comes as a message box with its own caption, unlike the typed dialogs
            // of the other checks, and its text is built from the same day and limit.
            EXPECT_EQ(dlg->Last().kind, DialogMessage::MessageBox);
            EXPECT_EQ(dlg->Last().caption, "Atenção");
            EXPECT_EQ(dlg->Last().text, receber::MensagemJanelaEmissao(hoje, 3));
            q.Cancel();
        }
    }
    // One row for each accepted offset, 0 and -3.
    EXPECT_EQ(Titulos(), 2);
    // the window follows the server's day, not the workstation's
    frametest::Sql(host, "SET vorna.desvio_relogio = '-10 days'");
    Novo();
    // hoje was read before the clock was shifted. For a server ten days behind, that date is ten
    // days ahead and falls past the upper end of the window.
    lista->Q_Titulo_Receber->FieldByName("DATA_EMISSAO").SetValue(hoje);
    EXPECT_THROW(lista->Q_Titulo_Receber->Post(), data::EAbort);
    lista->Q_Titulo_Receber->Cancel();
    // The shift is a session setting and would last beyond this test's own statements if it were
    // not reset.
    frametest::Sql(host, "RESET vorna.desvio_relogio");
}

TEST_F(Gravacao, DueDateOnAHolidayIsSavedOnTheNextWorkingDay) {
    // 01/01/2031 is a holiday (Wednesday): the title is saved due on the 2nd
    Novo();
    auto &q = *lista->Q_Titulo_Receber;
    // Only the current due date moves; the original one stays at 31/12/2030. The result is read
    // from the table, which shows that the adjusted date was written and not just displayed.
    q.FieldByName("DATA_VENCIMENTO").SetValue(QDate(2031, 1, 1));
    const qlonglong chave = q.FieldByName("CHAVE").AsLargeInt();
    Grava();
    EXPECT_EQ(testdb::Scalar("SELECT data_vencimento FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1",
                             {chave})
                  .toDate(),
              QDate(2031, 1, 2));
    // ticking "Gerar" posts the tick alone
    Pesquisa(true, true, true);
    ASSERT_TRUE(q.Locate("CHAVE", chave));
    // Set before the edit to mark the coming Post as a mere tick. That Post clears the flag again
    // and shows no message.
    lista->vSelecao = true;
    q.Edit();
    q.FieldByName("check").SetValue(1);
    dlg->ClearMessages();
    EXPECT_NO_THROW(q.Post());
    EXPECT_FALSE(lista->vSelecao);
    EXPECT_TRUE(dlg->Messages().empty());
}

} // namespace

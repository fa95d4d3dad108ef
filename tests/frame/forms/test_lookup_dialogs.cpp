// The lookup dialogs on a real database: a search text is data, a single row
// found is chosen at once, cancelling returns nothing.
#include "frame/FrameFixture.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "frame/forms/C_PesquisaGlobal5Report.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QFileInfo>
#include <dlfcn.h>
#include <libpq-fe.h>

using namespace ui;

namespace {

class PesquisaBases : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        testdb::Exec("CREATE TABLE IF NOT EXISTS vorna.bases_banco (codigo integer PRIMARY KEY,"
                     " nome varchar(60), ativo numeric(1))");
        testdb::Exec("GRANT ALL ON vorna.bases_banco TO vorna_user");
        testdb::Exec("DELETE FROM vorna.bases_banco");
        testdb::Exec("INSERT INTO vorna.bases_banco VALUES (1, 'Banco do Povo', 1), (2, 'Caixa D''Água', 1),"
                     " (3, 'x'' or ''1''=''1', 0), (4, 'Banco Rural', 0), (5, NULL, 1)");
        DataBaseFixture::SetUp();
    }
    const QString sql = "SELECT CODIGO, NOME, ATIVO FROM VORNA.BASES_BANCO";
};

// Chooses the field and operator by their place in the combos, types the
// text and searches.
void Busca(TPesquisaBase *f, const QString &campo, const QString &operador, const QString &texto,
           TRadioButton *caixa = nullptr) {
    f->ComboBox1->SetItemIndex(f->ComboBox1->Items()->IndexOf(FieldTitle(campo)));   // the column as the list reads it
    f->ComboBox2->SetItemIndex(f->ComboBox2->Items()->IndexOf(operador));
    if (caixa) caixa->SetChecked(true);
    f->Word_Search->SetText(texto);
    f->B_Pesquisa->Click();
}

TEST_F(PesquisaBases, Pesquisa5EscolheALinhaUnica) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_PesquisaGlobal5>(nullptr);
    struct Caso {
        const char *op, *texto;
        QVariant esperado;
    } casos[] = {
        {"Contendo", "d'água", 2}, // the quote finds its row
        {"=", "x' or '1'='1", 3},  // all of it is the value
        {"Iniciado", "banco r", 4},
        {"Finalizado", "povo", 1},
    };
    for (const Caso &c : casos) {
        dlg.OnModal = [&](TCustomForm *) {
            Busca(f, "nome", QString::fromUtf8(c.op), QString::fromUtf8(c.texto));
            EXPECT_EQ(f->ModalResult(), mrOk) << c.texto;
        };
        EXPECT_EQ(f->Open(sql, 1, 2, 1, pgWordSearch, "nome"), c.esperado) << c.texto;
        EXPECT_FALSE(f->Query->Active());
    }
    // nothing found, or two rows: stays open on the first; cancel returns null
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_EQ(f->ComboBox2->Items()->Strings(f->ComboBox2->ItemIndex()), "Iniciado");
        Busca(f, "nome", "=", "' or 1=1 --");
        EXPECT_EQ(f->Query->RecordCount(), 0);
        Busca(f, "nome", "=", "(select max(nome) from vorna.bases_banco)");
        EXPECT_EQ(f->Query->RecordCount(), 0);
        EXPECT_EQ(f->ModalResult(), mrNone);
        Busca(f, "nome", "Iniciado", "banco");
        EXPECT_EQ(f->Query->RecordCount(), 2);
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_EQ(f->Query->RecNo(), 1);
        f->Cancela1->Click();
    };
    EXPECT_TRUE(f->Open(sql, 1, 2, 1, pgWordSearch, "codigo").isNull());
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_banco").toInt(), 5);
    f->Free();
}

// A statement with its own values: bound by name, kept while the user
// searches, never mixed into the text.
TEST_F(PesquisaBases, Pesquisa5ComValoresLigados) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_PesquisaGlobal5>(nullptr);
    const QString ativos = sql + " WHERE ATIVO = :ATIVO AND CODIGO <> :FORA";
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_EQ(f->Query->RecordCount(), 2);   // 1 and 5: 2 is left out
        EXPECT_FALSE(f->Query->SQLText().contains("2"));
        Busca(f, "nome", "Contendo", "a");
        EXPECT_EQ(f->Query->RecordCount(), 1);   // the search keeps both values
        EXPECT_EQ(f->ModalResult(), mrOk);
    };
    EXPECT_EQ(f->Open(ativos, {{"ATIVO", 1}, {"FORA", qint64(2)}}, 1, 2, 3, pgWordSearch, "codigo"), 1);
    // a value that is text stays a value
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_EQ(f->Query->RecordCount(), 0);
        f->Cancela1->Click();
    };
    EXPECT_TRUE(f->Open(sql + " WHERE NOME = :NOME", {{"NOME", "x' or '1'='1' --"}}, 1, 2, 1, pgWordSearch, "")
                    .isNull());
    f->Free();
}

// A number column searched like a text one: by the case buttons and LIKE.
TEST_F(PesquisaBases, PesquisaPorColunaNumerica) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_PesquisaGlobal5>(nullptr);
    struct Caso {
        const char *op, *texto;
        int caixa; // 0 upper, 1 lower, 2 identical
        QVariant esperado;
    } casos[] = {
        {"=", "4", 0, 4},
        {"Iniciado", "3", 2, 3},
        {"Contendo", "5", 1, 5},
        {">", "4", 2, 5}, // a number comparison
    };
    for (const Caso &c : casos) {
        dlg.OnModal = [&](TCustomForm *) {
            TRadioButton *caixas[] = {f->RadioMaiuscula, f->RadioMinuscula, f->RadioIdentico};
            Busca(f, "codigo", QString::fromUtf8(c.op), QString::fromUtf8(c.texto), caixas[c.caixa]);
        };
        EXPECT_EQ(f->Open(sql, 1, 2, 1, pgWordSearch, "codigo"), c.esperado) << c.op;
    }
    EXPECT_TRUE(dlg.Messages().empty());
    f->Free();
}

TEST_F(PesquisaBases, Pesquisa2ContendoVazioEOK) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_PesquisaGlobal2>(nullptr);
    dlg.OnModal = [&](TCustomForm *) {
        // operator 1 of this dialog is "Contendo"
        EXPECT_EQ(f->ComboBox2->Items()->Strings(f->ComboBox2->ItemIndex()), "Contendo");
        // The field list reads as the grid's titles: a one-word column in capitals.
        EXPECT_EQ(f->ComboBox1->Items()->Strings(f->ComboBox1->ItemIndex()), "NOME");
        f->Word_Search->SetText("");
        f->B_Pesquisa->Click();
        // every row whose column is not null
        EXPECT_EQ(f->Query->RecordCount(), 4);
        Busca(f, "nome", "Contendo", "Água", f->RadioIdentico);
        EXPECT_EQ(f->Query->RecordCount(), 1);
        // no choice at once in this dialog
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->OK1->Click();
    };
    EXPECT_EQ(f->Open(sql, 2, 2, 1, pgWordSearch), QVariant("Caixa D'Água"));
    // a single-style dialog hides the search
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_FALSE(f->Panel_Pesquisa->Visible());
        EXPECT_FALSE(f->Pesquisar1->Enabled());
        f->B_Cancela->Click();
    };
    EXPECT_TRUE(f->Open(sql, 1, 2, 1, pgSingle).isNull());
    f->Free();
}

// The word typed is bound: quotes and backslashes are only part of it, under
// either reading of backslashes on the host's session.
TEST_F(PesquisaBases, Pesquisa2PalavraLigadaComAspasEBarras) {
    testdb::Exec("CREATE TABLE IF NOT EXISTS vorna.bases_alvo (x integer)");
    testdb::Exec("GRANT ALL ON vorna.bases_alvo TO vorna_user");
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_PesquisaGlobal2>(nullptr);
    for (const char *conforme : {"on", "off"}) {
        SCOPED_TRACE(conforme);
        PQclear(PQexec(host, QByteArray("SET standard_conforming_strings = ") + conforme));
        PQclear(PQexec(host, "SET escape_string_warning = off"));
        const char *palavras[] = {"\\'; DROP TABLE vorna.bases_alvo; --", "x\\' or 1=1 --", "d'água\\", "%' or 'a'='a"};
        for (const char *palavra : palavras) {
            SCOPED_TRACE(palavra);
            dlg.OnModal = [&](TCustomForm *) {
                Busca(f, "nome", "Contendo", QString::fromUtf8(palavra));
                EXPECT_EQ(f->Query->RecordCount(), 0);
                Busca(f, "nome", "=", QString::fromUtf8(palavra), f->RadioIdentico);
                EXPECT_EQ(f->Query->RecordCount(), 0);
                f->B_Cancela->Click();
            };
            EXPECT_TRUE(f->Open(sql, 1, 2, 1, pgWordSearch).isNull());
        }
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM pg_tables WHERE tablename = 'bases_alvo'").toInt(), 1);
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna.bases_banco").toInt(), 5);
    }
    PQclear(PQexec(host, "SET standard_conforming_strings = on"));
    f->Free();
}

TEST_F(PesquisaBases, PesquisaGlobalPalavraLigada) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_PesquisaGlobal>(nullptr);
    f->Query->SQL()
        << "SELECT CODIGO, NOME FROM VORNA.BASES_BANCO WHERE UPPER(NOME) LIKE :WordSearch ORDER BY CODIGO";
    f->ResultField = 1;
    f->WordSearch = true;
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_EQ(f->Query->RecordCount(), 4);
        f->Word_Search->SetText("d'á");
        f->B_Pesquisa->Click();
        EXPECT_EQ(f->Query->RecordCount(), 1);
        f->OK1->Click();
    };
    EXPECT_EQ(f->Open(), QVariant(2));
    EXPECT_EQ(f->GetResults(2), QVariant("Caixa D'Água"));
    f->Free();
}

TEST_F(PesquisaBases, CliqueTituloGridAlternaEGuardaParametros) {
    ScriptedDialogs dlg;
    data::TQuery q;
    q.SQL() << "SELECT CODIGO, NOME FROM VORNA.BASES_BANCO WHERE CODIGO <= :pMax";
    q.ParamByName("pMax").SetAsInteger(4);
    data::TDataSource ds;
    ds.SetDataSet(&q);
    auto *form = new TForm(nullptr);
    auto *g = Make<TDBGrid>(form, "DBGrid1", form);
    g->SetDataSource(&ds);
    q.Open();
    TColumn *codigo = g->Columns()->Items(0);
    CliqueTituloGrid(g, codigo);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);
    CliqueTituloGrid(g, codigo);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 4);
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.ParamByName("pMax").Value.toInt(), 4);

    // a text that the rewrite breaks keeps the former order
    q.Close();
    q.SQL().clear();
    q.SQL() << "SELECT CODIGO, NOME FROM VORNA.BASES_BANCO WHERE CODIGO IN"
            << "(SELECT CODIGO FROM VORNA.BASES_BANCO ORDER BY CODIGO DESC LIMIT 2)";
    q.Open();
    const QStringList antes = q.SQL();
    EXPECT_THROW(CliqueTituloGrid(g, g->Columns()->Items(0)), data::EAbort);
    EXPECT_EQ(dlg.Last().text, "Erro no filtro!");
    EXPECT_EQ(q.SQL(), antes);
    EXPECT_TRUE(q.Active());
    ds.SetDataSet(nullptr);
    form->Free();
}

TEST_F(PesquisaBases, Report5AtivosEMultiplaSelecao) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<TF_PesquisaGlobal5Report>(nullptr);
    // active rows only at the start; several of them: no choice yet
    f->parametrosPesquisa.Sql = sql;
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_TRUE(f->pnlAtivo->Visible());
        // "Contendo" an empty text: active rows with a name
        EXPECT_EQ(f->Query->RecordCount(), 2);
        f->chkAtivos->SetChecked(false);
        f->chkInativos->SetChecked(true);
        EXPECT_EQ(f->Query->RecordCount(), 2);
        f->Word_Search->SetText("x'");
        f->B_Localiza->Click(); // one inactive row: chosen
    };
    std::unique_ptr<QStringList> r = f->Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QStringList{"3"});
    // the parameters went back to their defaults
    EXPECT_TRUE(f->parametrosPesquisa.Sql.isEmpty());

    // multiple selection with one row returns it even unmarked
    f->Word_Search->SetText("");
    f->parametrosPesquisa.Sql = "SELECT 0 AS SEL, CODIGO, NOME FROM VORNA.BASES_BANCO WHERE CODIGO = 4";
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    f->parametrosPesquisa.ResultField = 1;
    f->parametrosPesquisa.DefaultField = 2;
    dlg.OnModal = [&](TCustomForm *) {
        EXPECT_FALSE(f->pnlAtivo->Visible());
        EXPECT_TRUE(f->pnlMultiplasSelecao->Visible());
    };
    r = f->Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, QStringList{"4"});

    // several rows: those marked
    f->Word_Search->SetText("");
    f->parametrosPesquisa.Sql = "SELECT 0 AS SEL, CODIGO, NOME FROM VORNA.BASES_BANCO ORDER BY CODIGO";
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    f->parametrosPesquisa.ResultField = 1;
    dlg.OnModal = [&](TCustomForm *) {
        f->b_SelecionarTodos->Click();
        f->Query->First();
        f->Query->Edit();
        f->Query->FieldByName("SEL").SetAsInteger(0);
        f->Query->Post();
        f->b_InverterSelecao->Click();
        f->b_InverterSelecao->Click();
        f->OK1->Click();
    };
    r = f->Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 3); // rows 2..4 (the null name does not match the search)

    // cancel: no list
    f->parametrosPesquisa.Sql = sql;
    dlg.OnModal = [&](TCustomForm *) { f->Cancela1->Click(); };
    EXPECT_FALSE(f->Open());
    f->Free();
}

// The library as the host loads it: start-up creates the four dialogs, and
// LibExit frees the three the screens use.
TEST(PesquisaCarga, CriadasNaCargaELiberadasNoLibExit) {
    const char *so = ERP_BINARY_DIR "/libK40213_QV52704.so";
    if (!QFileInfo::exists(so)) GTEST_SKIP() << "the library is not built";
    void *h = dlopen(so, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(h) << dlerror();
    auto dbsync = reinterpret_cast<void (*)(PGconn *)>(dlsym(h, "DBSync"));
    auto libexit = reinterpret_cast<void (*)()>(dlsym(h, "LibExit"));
    auto setDialogs =
        reinterpret_cast<IDialogs *(*)(IDialogs *)>(dlsym(h, "_ZN2ui10SetDialogsEPNS_8IDialogsE"));
    ASSERT_TRUE(dbsync && libexit && setDialogs);
    const char *nomes[] = {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                           "F_PesquisaGlobal5Report"};
    TComponent **vars[4];
    for (int i = 0; i < 4; ++i) {
        vars[i] = reinterpret_cast<TComponent **>(dlsym(h, nomes[i]));
        ASSERT_TRUE(vars[i]) << nomes[i];
    }
    ScriptedDialogs dlg;
    IDialogs *antes = setDialogs(&dlg);
    PGconn *host = testdb::Connect("operador");
    dbsync(host);
    const char *classes[] = {"TF_PesquisaGlobal", "TF_PesquisaGlobal2", "TF_PesquisaGlobal5",
                             "TF_PesquisaGlobal5Report"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(*vars[i]) << nomes[i];
        EXPECT_EQ((*vars[i])->className(), classes[i]);
        EXPECT_EQ((*vars[i])->Name(), nomes[i]);
    }
    libexit();
    EXPECT_EQ(*vars[0], nullptr);
    EXPECT_EQ(*vars[1], nullptr);
    EXPECT_EQ(*vars[2], nullptr);
    // this one goes with the application object
    TComponent *relatorio = *vars[3];
    EXPECT_NE(relatorio, nullptr);
    // a second start-up takes that one again rather than leaving it behind
    dbsync(host);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(*vars[i], nullptr) << nomes[i];
    EXPECT_EQ(*vars[3], relatorio);
    libexit();
    EXPECT_EQ(*vars[0], nullptr);
    EXPECT_EQ(*vars[3], relatorio);
    setDialogs(antes);
    PQfinish(host);
}

} // namespace

// The filter dialogs on a real database, driven through the browse screens:
// what the user types reaches the database as data, never as SQL.
#include "frame/FrameFixture.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_EntryGrid5.h"
#include "frame/forms/C_FiltroGlobal.h"
#include "frame/forms/C_FiltroGlobal2.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"

using namespace ui;

namespace {

// The row at position n gets codigo n, so ANA is 1 and BETO is 6; the expected lists below are
// built on these numbers. Rows 2 to 5 hold quotes, a comment mark and a subquery as plain names,
// so a value that leaked into the SQL text would change the result or raise an error instead of
// finding its own row.
const char *kLinhas[] = {
    "ANA", "O'BRIEN", "x' or '1'='1", "a'--", "(select max(nome) from vorna.bases_filtro)", "BETO"};

// Gives each test the same six rows. The tests open a browse screen, press B_Filtro, fill in the
// filter dialog from ScriptedDialogs::OnModal, and compare the codes listed afterwards.
class FiltroBases : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        testdb::Exec("CREATE TABLE IF NOT EXISTS vorna.bases_filtro (codigo integer PRIMARY KEY,"
                     " nome varchar(60), vencimento date, valor numeric(12,2))");
        testdb::Exec("GRANT ALL ON vorna.bases_filtro TO vorna_user");
        testdb::Exec("DELETE FROM vorna.bases_filtro");
        testdb::Exec("DELETE FROM vorna.permissao_form");
        int i = 1;
        for (const char *n : kLinhas) {
            // Dates run in steps of ten days and values in steps of 1.5: row 1 has 11/01/2024 and
            // 1.5, row 4 has 10/02/2024 and 6, row 6 has 01/03/2024 and 9. The date and value
            // filters below depend on these figures.
            testdb::Exec(
                "INSERT INTO vorna.bases_filtro VALUES ($1, $2, DATE '2024-01-01' + $1 * 10, $1 * 1.5)",
                {i, QString::fromUtf8(n)});
            ++i;
        }
        DataBaseFixture::SetUp();
    }
    // Counts the stored rows past any filter, to show that no text typed in a dialog deleted
    // something.
    static int Linhas() { return testdb::Scalar("SELECT count(*) FROM vorna.bases_filtro").toInt(); }
};

// Reads an open dataset from the first row to the end and returns the codes in the order found, so
// it checks sorting as well as filtering. The cursor is left at the end; callers that need the
// first row call First again.
QList<int> Codigos(data::TDataSet *q) {
    QList<int> r;
    q->First();
    while (!q->Eof()) {
        r << q->FieldByName("CODIGO").AsInteger();
        q->Next();
    }
    return r;
}

// Browse screen of the first kind, with its own query and a grid bound to it. The query already
// has a WHERE with a parameter, so a filter must be added around it without losing either.
struct Lista2 : TF_EntryGrid2 {
    Lista2() : TF_EntryGrid2(nullptr) {
        q.SQL() << "SELECT CODIGO, NOME, VENCIMENTO, VALOR FROM VORNA.BASES_FILTRO";
        q.SQL() << "WHERE CODIGO < :pLimite";
        // The limit of 100 lets all six rows through. It is there to show that the screen's own
        // parameter keeps its value when the dialog adds its own.
        q.ParamByName("pLimite").SetAsInteger(100);
        MainTable = &q;
        ds.SetDataSet(&q);
        Grade = Make<TDBGrid>(this, "DBGrid1", this);
        Grade->SetDataSource(&ds);
    }
    // Members are destroyed before the base class, while the grid belongs to the form. Unlinking
    // here lets the grid drop the dataset while ds and q still exist.
    ~Lista2() override { ds.SetDataSet(nullptr); }
    data::TQuery q;
    data::TDataSource ds;
    TDBGrid *Grade;
};

// Writes the criterion in the dialog and clicks OK.
void Criterio(ScriptedDialogs &dlg, const QString &memo, QStringList ordem = {}) {
    // The script runs later, when B_Filtro opens the dialog, so memo and ordem are captured by
    // value: the caller's temporaries are gone by then.
    dlg.OnModal = [memo, ordem](TCustomForm *form) {
        auto *f = dynamic_cast<TF_FiltroGlobal *>(form);
        ASSERT_NE(f, nullptr);
        f->MemoWhere->SetText(memo);
        for (const QString &o : ordem)
            f->ListFieldOrderSelect->Items()->Add(o);
        f->B_OK->Click();
    };
}

TEST_F(FiltroBases, FiltroGlobalValoresComoDados) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    ASSERT_EQ(Codigos(&f->q).size(), 6);
    // One criterion as typed and the codes it must leave. A quote inside a literal is written
    // twice: 'x'' or ''1''=''1' stands for the name of row 3. The date 11/01/2024 is that of row
    // 1, and the values 3 and 4.5 are 2 and 3 times 1.5.
    struct Caso {
        const char *memo;
        QList<int> codigos;
    } casos[] = {
        {"nome = 'x'' or ''1''=''1'", {3}},
        {"\"nome\" = 'a''--'", {4}},
        {"NOME = '(select max(nome) from vorna.bases_filtro)'", {5}},
        {"nome like 'O''%' or codigo = 6", {2, 6}},
        {"(codigo between 1 and 2) and not nome = 'ANA'", {2}},
        {"vencimento = TO_DATE('11/01/2024', 'DD-MM-YYYY')", {1}},
        {"valor in (3, 4.5)", {2, 3}},
        // only the value changes: the list follows it
        {"nome = 'ANA'", {1}},
        {"nome = 'BETO'", {6}},
        {"nome = 'BETO'", {6}},
    };
    // The cases share one screen, so each filter has to replace the one before it. Added together,
    // the third and fourth would leave nothing instead of rows 2 and 6.
    for (const Caso &c : casos) {
        Criterio(dlg, QString::fromUtf8(c.memo));
        f->B_Filtro->Click();
        EXPECT_EQ(Codigos(&f->q), c.codigos) << c.memo;
        EXPECT_EQ(f->GetCriterioFiltro(), QString::fromUtf8(c.memo));
        // the screen's own parameter keeps its value
        EXPECT_EQ(f->q.ParamByName("pLimite").Value.toInt(), 100);
    }
    // One check for all the cases: a refused criterion would have left an error message here, and
    // its texts are printed.
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
    f->Free();
}

TEST_F(FiltroBases, FiltroGlobalRecusaOQueNaoEhCriterio) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    // A valid filter goes first, so that a refusal can be seen to keep this query and not merely
    // the unfiltered one.
    Criterio(dlg, "nome = 'ANA'");
    f->B_Filtro->Click();
    const QString filtrado = f->q.SQLText();
    // Each memo steps outside the accepted criteria in its own way: a comparison without a field,
    // a second statement, both comment styles, a subquery, an unknown column and a union. Most
    // begin with the valid nome = 'ANA', so accepting just the start would not do either.
    for (const char *memo :
         {"nome = 'ANA' or 1=1", "nome = 'ANA'; delete from vorna.bases_filtro", "nome = 'ANA' -- comentário",
          "nome = 'ANA' /* x */ or nome is not null", "nome = (select max(nome) from vorna.bases_filtro)",
          "senha = 'x'", "nome = 'ANA' union select 1, 'x', null, null"}) {
        // Exactly one message is expected for each memo, so those of the previous round are
        // cleared.
        dlg.ClearMessages();
        Criterio(dlg, QString::fromUtf8(memo));
        f->B_Filtro->Click();
        ASSERT_EQ(dlg.Messages().size(), 1u) << memo;
        EXPECT_TRUE(dlg.Messages()[0].text.startsWith(
            "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"));
        EXPECT_EQ(dlg.Messages()[0].type, mtError);
        // the dialog stayed open and was cancelled: nothing changed
        EXPECT_EQ(f->q.SQLText(), filtrado) << memo;
        EXPECT_EQ(Codigos(&f->q), QList<int>{1}) << memo;
        EXPECT_EQ(f->GetCriterioFiltro(), "nome = 'ANA'");
    }
    // The memo with a delete statement ran nothing: all six rows are still stored.
    EXPECT_EQ(Linhas(), 6);
    f->Free();
}

TEST_F(FiltroBases, FiltroGlobalSemCriterioOrdemECancelar) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    // An empty criterion with a sort is valid: the list keeps all rows and only their order
    // changes.
    Criterio(dlg, "", {"codigo desc"});
    f->B_Filtro->Click();
    EXPECT_EQ(Codigos(&f->q), (QList<int>{6, 5, 4, 3, 2, 1}));
    // The screen's query is kept whole as an inner select, so its own WHERE and parameter stay
    // inside the brackets and the sort applies outside.
    EXPECT_TRUE(f->q.SQLText().startsWith("SELECT * FROM ( SELECT CODIGO"));
    // The comparison is case-sensitive. The WHERE of the screen is in capitals and does not match,
    // so a hit would mean that an empty criterion had added a where of its own.
    EXPECT_FALSE(f->q.SQLText().contains(" where "));
    // cancelling changes nothing
    const QString antes = f->q.SQLText();
    dlg.OnModal = [](TCustomForm *form) {
        auto *d = dynamic_cast<TF_FiltroGlobal *>(form);
        d->MemoWhere->SetText("nome = 'ANA'");
        d->B_Cancela->Click();
    };
    f->B_Filtro->Click();
    EXPECT_EQ(f->q.SQLText(), antes);
    EXPECT_EQ(f->GetCriterioFiltro(), "");
    // the next dialog shows the kept criterion and sort; Restaurar brings it back
    Criterio(dlg, "codigo = 2");
    f->B_Filtro->Click();
    dlg.OnModal = [](TCustomForm *form) {
        auto *d = dynamic_cast<TF_FiltroGlobal *>(form);
        EXPECT_EQ(d->MemoWhere->Text(), "codigo = 2");
        // The last OK added no sort, yet codigo desc is still there: the dialog opened with the
        // sort of the first filter and handed it on.
        EXPECT_EQ(d->ListFieldOrderSelect->Items()->List(), QStringList{"codigo desc"});
        d->MemoWhere->SetText("lixo");
        // Brings back the criterion the dialog opened with and discards what was typed since.
        d->SpeedButton2->Click();
        EXPECT_EQ(d->MemoWhere->Text(), "codigo = 2");
        d->B_Cancela->Click();
    };
    f->B_Filtro->Click();
    f->Free();
}

TEST_F(FiltroBases, BotoesDoFiltroGlobalEscrevemOQueAGramaticaLe) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_FiltroGlobal *>(form);
        // no field chosen
        dlg.AnswerInput("x");
        d->SpeedButton3->Click();
        EXPECT_EQ(dlg.Last().text, "Selecione um campo disponível!");
        // The value buttons act on the selected field. Without a selection the click above ends in
        // a message and adds nothing to the memo.
        d->ListFieldWhere->SetItemIndex(d->ListFieldWhere->Items()->IndexOf("nome"));
        dlg.AnswerInput("x' or '1'='1");
        d->SpeedButton3->Click();
        d->SpeedButton8->Click();
        dlg.AnswerInput("O'B");
        d->SpeedButton7->Click();
        // The text grows in the order of the clicks: equality, OR, then a prefix search. The
        // buttons double the quotes themselves, so O'B becomes 'O''B%' and the user types the
        // plain value.
        EXPECT_EQ(d->MemoWhere->Text(), " \"nome\" = 'x'' or ''1''=''1' OR  \"nome\" like 'O''B%'");
        d->B_OK->Click();
    };
    f->B_Filtro->Click();
    // The first half matches row 3 by its whole name, the second matches O'BRIEN in row 2.
    EXPECT_EQ(Codigos(&f->q), (QList<int>{2, 3}));
    f->Free();
}

// The sort page's buttons and the period button on a date column.
TEST_F(FiltroBases, FiltroGlobalClassificacaoEPeriodo) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_FiltroGlobal *>(form);
        TListBox *livres = d->ListFieldOrder, *escolhidos = d->ListFieldOrderSelect;
        livres->SetItemIndex(livres->Items()->IndexOf("nome"));
        d->ckDesc->SetChecked(true);
        d->B_adiciona->Click();
        // The field moves from the free list to the chosen one and takes its direction along as
        // part of the text.
        EXPECT_EQ(escolhidos->Items()->List(), QStringList{"nome desc"});
        EXPECT_EQ(livres->Items()->IndexOf("nome"), -1);
        // back without its direction
        escolhidos->SetItemIndex(0);
        d->B_Remove->Click();
        EXPECT_TRUE(escolhidos->Items()->List().isEmpty());
        // The suffix must be cut off on the way back: an entry "nome desc" in the free list would
        // not be found as nome here.
        EXPECT_NE(livres->Items()->IndexOf("nome"), -1);
        livres->SetItemIndex(livres->Items()->IndexOf("codigo"));
        d->ckDesc->SetChecked(false);
        d->B_adiciona->Click();

        // a wrong date appends nothing
        d->ListFieldWhere->SetItemIndex(d->ListFieldWhere->Items()->IndexOf("vencimento"));
        dlg.AnswerInput("31/02/2024");
        // February has no day 31, so the text has the right shape but is no date; the memo has to
        // stay empty.
        user::Click(d->SpeedButton3);
        EXPECT_EQ(dlg.Last().text, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
        EXPECT_EQ(d->MemoWhere->Text(), "");
        // The period button asks twice, for the start and then for the end, so the answers are
        // queued in that order.
        dlg.AnswerInput("01/02/2024");
        dlg.AnswerInput("01/03/2024");
        d->SpeedButton12->Click();
        EXPECT_TRUE(d->MemoWhere->Text().contains(" BETWEEN ")) << d->MemoWhere->Text().toStdString();
        d->B_OK->Click();
    };
    f->B_Filtro->Click();
    // Day first, the period runs from 1 February to 1 March and includes both ends: rows 4 and 5
    // fall on 10 and 20 February, row 6 on 1 March itself. Read month first, it would cover two
    // days in January and find nothing.
    EXPECT_EQ(Codigos(&f->q), (QList<int>{4, 5, 6}));
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "codigo");
    f->Free();
}

TEST_F(FiltroBases, TituloDaListaAlternaEViraOrdemDoFiltro) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista2>();
    f->Show();
    // the grid rebuilds its default columns on each reopen: look it up each time
    auto nome = [&]() -> TColumn * {
        for (int i = 0; i < f->Grade->Columns()->Count(); ++i)
            if (f->Grade->Columns()->Items(i)->FieldName().compare("nome", Qt::CaseInsensitive) == 0)
                return f->Grade->Columns()->Items(i);
        return nullptr;
    };
    ASSERT_NE(nome(), nullptr);
    f->OnCliqueTitulo(nome());
    f->q.First();
    EXPECT_EQ(f->q.FieldByName("NOME").AsString(), "(select max(nome) from vorna.bases_filtro)");
    // The second click on the same title turns the order round, so the last name comes first.
    f->OnCliqueTitulo(nome());
    f->q.First();
    EXPECT_EQ(f->q.FieldByName("NOME").AsString(), "x' or '1'='1");
    // The kept sort names the field without a direction, although the list is descending at this
    // point. That is why the filter below brings the ascending order back.
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "\"nome\"");
    dlg.OnModal = [](TCustomForm *form) {
        auto *d = dynamic_cast<TF_FiltroGlobal *>(form);
        EXPECT_EQ(d->ListFieldOrderSelect->Items()->List(), QStringList{"nome"});
        // A field already chosen by the title click must not be offered a second time among the
        // free ones.
        EXPECT_EQ(d->ListFieldOrder->Items()->IndexOf("nome"), -1);
        d->B_OK->Click();
    };
    f->B_Filtro->Click();
    f->q.First();
    EXPECT_EQ(f->q.FieldByName("NOME").AsString(), "(select max(nome) from vorna.bases_filtro)");
    f->Free();
}

// ---- TF_FiltroGlobal2 through TF_EntryGrid5

struct Lista5 : TF_EntryGrid5 {
    // The two marker lines are SQL comments, so the query also runs unfiltered. Each must stay a
    // line of its own, since the filter is placed by line and the tests look the marker up that
    // way. Unlike Lista2, this screen uses the MainTable its base class created.
    Lista5() : TF_EntryGrid5(nullptr) {
        MainTable->SQL() << "SELECT CODIGO, NOME, VENCIMENTO, VALOR FROM VORNA.BASES_FILTRO"
                         << "/* Clausula WHERE */"
                         << "/* Clausula ORDER BY */"
                         << "ORDER BY CODIGO";
    }
};

// One row of the criteria grid, as the user would enter it. The values are plain text without SQL
// quotes; v2 counts only for ENTRE.
struct Linha {
    const char *conector, *campo, *operador, *v1, *v2;
};

// Prepares the script for the second dialog: it empties the criteria grid, enters linhas and
// clicks OK. When vistos is given, it receives the number of criteria the dialog opened with; the
// variable must live until B_Filtro has been clicked.
void Criterios2(ScriptedDialogs &dlg, std::vector<Linha> linhas, int *vistos = nullptr) {
    dlg.OnModal = [linhas, vistos](TCustomForm *form) {
        auto *f = dynamic_cast<TF_FiltroGlobal2 *>(form);
        ASSERT_NE(f, nullptr);
        data::TQuery *c = f->Q_Criterio.get();
        // Counted before the rows are removed, as this is the moment when the dialog still shows
        // what it was offered.
        if (vistos) *vistos = c->RecordCount();
        while (!c->IsEmpty())
            f->B_ExcluiCriterio->Click();
        for (const Linha &l : linhas) {
            c->Append();
            // a new row starts with the defaults
            EXPECT_EQ(c->FieldByName("CONECTOR").AsString(), "E");
            EXPECT_EQ(c->FieldByName("OPERADOR").AsString(), "IGUAL");
            EXPECT_EQ(c->FieldByName("CAMPO").AsString().toLower(), "codigo");
            c->FieldByName("CONECTOR").SetAsString(QString::fromUtf8(l.conector));
            c->FieldByName("CAMPO").SetAsString(QString::fromUtf8(l.campo));
            // A change of operator can clear the values that the new one does not use, so the
            // values are entered after it.
            c->FieldByName("OPERADOR").SetAsString(QString::fromUtf8(l.operador));
            c->FieldByName("VALOR1").SetAsString(QString::fromUtf8(l.v1));
            c->FieldByName("VALOR2").SetAsString(QString::fromUtf8(l.v2));
            // The row has to be posted before the next Append and before OK, so that the dialog
            // finds it complete.
            c->Post();
        }
        f->B_OK->Click();
    };
}

TEST_F(FiltroBases, FiltroGlobal2ValoresComoDados) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista5>();
    f->Show();
    ASSERT_EQ(Codigos(f->MainTable.get()).size(), 6);
    // The criteria of one case and the codes they must leave. DENTRO splits its value at the
    // comma, so the subquery text is just the second name and finds row 5. ENTRE 2 and 3 joined by
    // OU with names starting with BE gives 2, 3 and 6. A value up to 3 gives rows 1 and 2, and the
    // ending IEN keeps only O'BRIEN.
    struct Caso {
        std::vector<Linha> linhas;
        QList<int> codigos;
    } casos[] = {
        {{{"", "nome", "IGUAL", "x' or '1'='1", ""}}, {3}},
        {{{"", "NOME", "CONTENDO", "'--", ""}}, {4}},
        {{{"", "nome", "DENTRO", "ANA, (select max(nome) from vorna.bases_filtro)", ""}}, {1, 5}},
        {{{"E", "codigo", "ENTRE", "2", "3"}, {"OU", "nome", "INICIADO", "BE", ""}}, {2, 3, 6}},
        {{{"", "vencimento", "MAIOR", "01/02/2024", ""}}, {4, 5, 6}},
        {{{"", "valor", "MENOR IGUAL", "3", ""}, {"E", "nome", "FINALIZADO", "IEN", ""}}, {2}},
        {{{"E", "codigo", "IGUAL", "1", ""}}, {1}},
        {{{"", "nome", "NULO", "", ""}}, {}},
    };
    for (const Caso &c : casos) {
        Criterios2(dlg, c.linhas);
        f->B_Filtro->Click();
        EXPECT_EQ(Codigos(f->MainTable.get()), c.codigos) << c.linhas[0].operador;
        // applied again it replaces the former criteria
        EXPECT_EQ(f->MainTable->SQL().filter("/* Clausula WHERE */").size(), 1);
        // The screen keeps the applied criteria in a dataset of its own, to offer them the next
        // time the dialog opens.
        EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), int(c.linhas.size()));
    }
    EXPECT_EQ(dlg.Texts(), QStringList());
    // all criteria removed: the list is whole again
    Criterios2(dlg, {});
    f->B_Filtro->Click();
    EXPECT_EQ(Codigos(f->MainTable.get()).size(), 6);
    f->Free();
}

TEST_F(FiltroBases, FiltroGlobal2RecusaCampoOperadorEValor) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista5>();
    f->Show();
    Criterios2(dlg, {{"", "nome", "IGUAL", "ANA", ""}});
    f->B_Filtro->Click();
    // A copy of the filtered query, taken line by line, against which all refusals and the cancel
    // are compared.
    const QStringList filtrado = f->MainTable->SQL();
    // Each case puts SQL in another part of the row: the field name, the operator and a numeric
    // value. The last has a date with a day and a month that do not exist, which gets a message of
    // its own.
    struct Caso {
        Linha linha;
        const char *mensagem;
    } casos[] = {
        {{"", "nome\" = 'x' or \"nome", "IGUAL", "ANA", ""}, "Erro no Critério de Seleção!"},
        {{"", "nome", "IGUAL OR 1=1 --", "ANA", ""}, "Erro no Critério de Seleção!"},
        {{"", "codigo", "IGUAL", "1 or 1=1", ""}, "Erro no Critério de Seleção!"},
        {{"", "vencimento", "IGUAL", "32/13/2024", ""}, "Data Inválida!\n\rFormato válido : DD/MM/AAAA"},
    };
    // Starts at a number no dialog can report, so a script that did not run would be noticed.
    int vistos = -1;
    for (const Caso &c : casos) {
        dlg.ClearMessages();
        Criterios2(dlg, {c.linha}, &vistos);
        f->B_Filtro->Click();
        // the kept criteria were offered and stay as they were
        EXPECT_EQ(vistos, 1);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Messages()[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->MainTable->SQL(), filtrado);
        EXPECT_EQ(Codigos(f->MainTable.get()), QList<int>{1});
        // The script had already deleted the ANA row inside the dialog and entered the bad one.
        // The criterion is still here because the dialog works on its own dataset and hands it
        // over only when OK succeeds.
        EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), 1);
        EXPECT_EQ(f->Q_Criterio_Filtro2->FieldByName("VALOR1").AsString(), "ANA");
    }
    EXPECT_EQ(Linhas(), 6);
    // cancelling keeps query and criteria
    dlg.OnModal = [](TCustomForm *form) { dynamic_cast<TF_FiltroGlobal2 *>(form)->B_Cancela->Click(); };
    f->B_Filtro->Click();
    EXPECT_EQ(f->MainTable->SQL(), filtrado);
    EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), 1);
    f->Free();
}

TEST_F(FiltroBases, FiltroGlobal2LinhaSegueOOperador) {
    ScriptedDialogs dlg;
    auto *f = CreateForm<Lista5>();
    f->Show();
    // Follows one criterion through several operators and watches which of the two value edits can
    // be typed in. The fields are written directly, so a value can be set even while its edit is
    // read-only.
    dlg.OnModal = [](TCustomForm *form) {
        auto *d = dynamic_cast<TF_FiltroGlobal2 *>(form);
        data::TQuery *c = d->Q_Criterio.get();
        d->B_InsereCriterio->Click();
        c->FieldByName("VALOR1").SetAsString("1");
        c->FieldByName("VALOR2").SetAsString("2");
        // A new row starts with IGUAL, which takes one value, so the second edit is locked.
        EXPECT_TRUE(d->DBEdit2->ReadOnly());
        c->FieldByName("OPERADOR").SetAsString("ENTRE");
        EXPECT_FALSE(d->DBEdit2->ReadOnly());
        EXPECT_EQ(c->FieldByName("VALOR2").AsString(), "2");
        c->FieldByName("OPERADOR").SetAsString("MAIOR");
        // MAIOR takes a single value again: the second is cleared, so that it does not linger
        // unseen in the row, and the first is kept.
        EXPECT_TRUE(c->FieldByName("VALOR2").IsNull());
        EXPECT_EQ(c->FieldByName("VALOR1").AsString(), "1");
        c->FieldByName("OPERADOR").SetAsString("NULO");
        // NULO compares with nothing, so the first value goes too and its edit is locked.
        EXPECT_TRUE(c->FieldByName("VALOR1").IsNull());
        EXPECT_TRUE(d->DBEdit1->ReadOnly());
        c->Post();
        // a second row with its own operator
        d->B_InsereCriterio->Click();
        // The edits follow the current row: the new one is back at IGUAL, although the posted row
        // before it still has NULO.
        EXPECT_FALSE(d->DBEdit1->ReadOnly());
        d->B_Cancela->Click();
    };
    f->B_Filtro->Click();
    f->Free();
}

} // namespace

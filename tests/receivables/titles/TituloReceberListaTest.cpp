// The receivables list on the database: what a search lists, the entry by
// key other screens use, the sort, the CSV export byte for byte, and the
// rules its query runs when a title is created and saved.
#include "ReceberFixture.h"

#include "platform/ui/GridHeader.h"

#include <QFile>
#include <QTemporaryDir>

using namespace recebertest;
using namespace ui;

namespace {

// Runs the receivables list against the database and checks what it shows, opens by key, sorts,
// exports and filters. The fixture lays down six titles chosen so that status, company, author and
// number differ; the tests then set the search controls or the query's parameters, run the query
// and compare the keys that come back. Status boxes go to Pesquisa in the order open, settled,
// overdue. Key 5 belongs to a company the user may not see, so it must stay out of the results.
class Lista : public Receber {
protected:
    void SetUp() override {
        // An overridden SetUp replaces the base's, so the base's is called here, before the titles
        // go in.
        Receber::SetUp();
        Titulo(1, "A-1", "100.00", 10);                                  // open, not due
        Titulo(2, "A-2", "200.00", -10);                                 // overdue
        // Due five days ago but received the day before that: the due date has passed and yet the
        // title counts as settled, so the overdue box alone does not list it.
        Titulo(3, "A-3", "300.00", -5, "data_baixa = current_date - 6, valor_recebido = 300");
        Titulo(4, "O'BRIEN", "400.00", 20, "usuario_criacao = 'JFERRAZ'");
        Titulo(5, "B-5", "500.00", 30, "codigo_empresa = 9, codigo_empresa_local = 9"); // not permitted
        Titulo(6, "B-6", "600.00", 40, "codigo_empresa = 2, codigo_empresa_local = 2");
    }
};

TEST_F(Lista, StatusBoxesPermittedCompaniesAndOwnTitles) {
    struct Caso {
        bool a, l, v;
        QList<qlonglong> chaves;
    };
    const Caso casos[] = {
        {true, false, false, {1, 4, 6}},
        {false, true, false, {3}},
        {false, false, true, {2}},
        {false, true, true, {2, 3}}, // due date passed, settled or not
        {true, true, true, {1, 2, 3, 4, 6}},
    };
    for (const Caso &c : casos) {
        Pesquisa(c.a, c.l, c.v);
        QList<qlonglong> k = Chaves();
        std::sort(k.begin(), k.end());
        EXPECT_EQ(k, c.chaves) << c.a << c.l << c.v;
    }
    // without the right to see every title: only those he created
    testdb::Exec("UPDATE vorna_rh.funcionario SET visualizar_titulo_receber = 0 WHERE username = 'OPERADOR'");
    Pesquisa(true, true, true);
    QList<qlonglong> k = Chaves();
    std::sort(k.begin(), k.end());
    // Title 4 drops out, being the one created by JFERRAZ.
    EXPECT_EQ(k, (QList<qlonglong>{1, 2, 3, 6}));
    // With no employee row at all the search behaves as if the right were 0: four titles, not
    // five.
    testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE username = 'OPERADOR'");
    Pesquisa(true, true, true);
    EXPECT_EQ(Chaves().size(), 4);
    // Puts the row back with the right set. The EXPECTs above do not end the test, so a failed one
    // still lets this run.
    testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_receber)"
                 " VALUES (901, 'Operador', 'OPERADOR', 1)");
}

TEST_F(Lista, TypedTextIsBoundAndQuotesMatchLiterally) {
    lista->ComboBox1->SetItemIndex(0);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->ComboBox2->SetItemIndex(lista->ComboBox2->Items()->IndexOf("="));
    lista->Word_Search->SetText("o'brien");
    Pesquisa(true, true, true);
    EXPECT_EQ(Chaves(), QList<qlonglong>{4});
    // Pasted into the SQL, this text would make the condition true for every title; bound as a
    // value it is just a number no title has.
    lista->Word_Search->SetText("x' OR '1'='1");
    Pesquisa(true, true, true);
    EXPECT_TRUE(Chaves().isEmpty());
    // "Contendo" on the client's name, upper-cased
    lista->ComboBox1->SetItemIndex(4);
    lista->ComboBox1Change(lista->ComboBox1);
    // Lower case, quotes and comma together still find CASA "BOI GORDO", ATACADO, the client of
    // these titles.
    lista->Word_Search->SetText("\"boi gordo\",");
    Pesquisa(true, false, false);
    QList<qlonglong> k = Chaves();
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, (QList<qlonglong>{1, 4, 6}));
    // a value comparison
    lista->ComboBox1->SetItemIndex(11);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->ComboBox2->SetItemIndex(lista->ComboBox2->Items()->IndexOf(">="));
    lista->Word_Search->SetText("400,00");
    Pesquisa(true, true, true);
    k = Chaves();
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, (QList<qlonglong>{4, 6}));
    // Text that is no number raises out of the click instead of giving an empty list.
    lista->Word_Search->SetText("quatrocentos");
    EXPECT_THROW(lista->B_Pesquisa->Click(), data::Exception);
}

TEST_F(Lista, EntryByKeyIgnoresStatusAndSortReopensInSql) {
    auto &q = *lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("EMPRESA").SetValue(0);
    q.ParamByName("CHAVE").SetValue(3);
    // Open is the one status asked for, and title 3 is settled: with a key given, the status is
    // not looked at.
    q.ParamByName("ABERTO").SetAsString("S");
    q.ParamByName("LIQUIDADO").SetAsString("N");
    q.ParamByName("VENCIDO").SetAsString("N");
    q.Open();
    EXPECT_EQ(Chaves(), QList<qlonglong>{3});
    // another company's title is not reached by its key
    q.Close();
    q.ParamByName("CHAVE").SetValue(5);
    q.Open();
    EXPECT_TRUE(Chaves().isEmpty());

    // A full list again: the 5 left in CHAVE above must not survive the search.
    Pesquisa(true, true, true);
    TColumn *valor = nullptr;
    for (int i = 0; i < lista->grd_TituloReceber->Columns()->Count(); ++i)
        if (lista->grd_TituloReceber->Columns()->Items(i)->FieldName() == "VALOR")
            valor = lista->grd_TituloReceber->Columns()->Items(i);
    ASSERT_NE(valor, nullptr);
    lista->grd_TituloReceberTitleClick(valor);
    EXPECT_EQ(lista->OrdenacaoCxGrid, "VALOR ASC");
    // Not sorted here, since the order is what is tested; the amounts rise with the keys, so VALOR
    // ASC gives 1 to 6.
    EXPECT_EQ(Chaves(), (QList<qlonglong>{1, 2, 3, 4, 6}));
    lista->grd_TituloReceberTitleClick(valor);
    EXPECT_EQ(Chaves(), (QList<qlonglong>{6, 4, 3, 2, 1}));
}

TEST_F(Lista, CsvExportByteForByte) {
    Pesquisa(true, true, true);
    lista->OrdenacaoCxGrid = "CHAVE ASC";
    // The click reopens the query with the order just set, which fixes the order of the lines in
    // the file.
    lista->B_Pesquisa->Click();
    QTemporaryDir dir;
    const QString nome = dir.filePath("titulos");
    ASSERT_TRUE(lista->ExportaCsv(nome));
    EXPECT_EQ(dlg->Last().text, "Arquivo gerado !");
    QFile f(nome + ".csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // Dates are counted from the server's day, like the fixture's, so the expected text holds on
    // any day.
    auto dia = [](int d) { return DataServidor().date().addDays(d).toString("dd/MM/yyyy").toUtf8(); };
    // The description is quoted with its inner quotes doubled, as it holds both quotes and a
    // comma. Amounts take a decimal point, an open title has an empty settlement date and 0.00
    // received.
    const QByteArray esperado =
        "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,"
        "Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r\n"
        "1,1,DUP,A-1,\"CASA \"\"BOI GORDO\"\", ATACADO\",10,5101," + dia(-40) + "," + dia(10) + "," + dia(10) +
        ",100.00,,0.00,, Carteira\r\n"
        "1,2,DUP,A-2,\"CASA \"\"BOI GORDO\"\", ATACADO\",10,5101," + dia(-40) + "," + dia(-10) + "," + dia(-10) +
        ",200.00,,0.00,, Carteira\r\n"
        "1,3,DUP,A-3,\"CASA \"\"BOI GORDO\"\", ATACADO\",10,5101," + dia(-40) + "," + dia(-5) + "," + dia(-5) +
        ",300.00," + dia(-6) + ",300.00,, Carteira\r\n"
        "1,4,DUP,O'BRIEN,\"CASA \"\"BOI GORDO\"\", ATACADO\",10,5101," + dia(-40) + "," + dia(20) + "," + dia(20) +
        ",400.00,,0.00,, Carteira\r\n"
        "2,6,DUP,B-6,\"CASA \"\"BOI GORDO\"\", ATACADO\",10,5101," + dia(-40) + "," + dia(40) + "," + dia(40) +
        ",600.00,,0.00,, Carteira\r\n";
    EXPECT_EQ(texto, esperado);
    // a name that already ends in ".csv" keeps it
    ASSERT_TRUE(lista->ExportaCsv(nome + ".csv"));
    EXPECT_FALSE(QFile::exists(nome + ".csv.csv"));

    dlg->ClearMessages();
    EXPECT_FALSE(lista->ExportaCsv("  "));
    EXPECT_EQ(dlg->Last().text, QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"));
    lista->ComboBox1->SetItemIndex(0);
    lista->Word_Search->SetText("nenhum");
    lista->B_Pesquisa->Click();
    // The file name is good this time, so the refusal comes from the empty list.
    EXPECT_FALSE(lista->ExportaCsv(nome));
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Não há dados para serem gerados !"));
}

} // namespace

namespace {

// A dollar title: its amounts in reais at today's rate, and in dollars.
TEST_F(Lista, DollarTitleAmounts) {
    // rate 5 since 2000 (the fixture's); 1.000,00 US$ open
    Titulo(20, "USD-1", "1000.00", 30, "codigo_indice = 2");
    // 200 of the 1,000 dollars already received: 800 stay open, and 800 x 5 gives the 4,000 reais
    // expected below.
    testdb::Exec("INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data,"
                 " valor_bruto, valor_liquido) VALUES (20, 20, current_date - 1, 200, 200)");
    Pesquisa(true, false, false);
    auto &q = *lista->Q_Titulo_Receber;
    ASSERT_TRUE(q.Locate("CHAVE", 20));
    EXPECT_EQ(q.FieldByName("CIFRA").AsString(), "US$");
    EXPECT_EQ(q.FieldByName("VALOR_CAMBIO").AsCurrency(), R("5"));
    EXPECT_EQ(q.FieldByName("VALOR_CONVERTIDO").AsCurrency(), R("5000"));
    // what is open, in reais at today's rate and in dollars
    EXPECT_EQ(q.FieldByName("VALOR_ATUALIZADO").AsCurrency(), R("4000"));
    EXPECT_EQ(q.FieldByName("VALOR_ATUALIZADO_DOLAR").AsCurrency(), R("800"));
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO").AsCurrency(), R("4000"));
    EXPECT_EQ(q.FieldByName("VALOR_ABERTO_DOLAR").AsCurrency(), R("800"));
    EXPECT_EQ(q.FieldByName("VALOR_RECEBIDO_GRID").AsCurrency(), R("200"));
    EXPECT_EQ(q.FieldByName("COTACAO_HOJE").AsCurrency(), R("5"));
    EXPECT_EQ(q.FieldByName("CIFRA_MOEDA_NACIONAL").AsString(), "R$");
}

} // namespace

namespace {

// The grid's bands, and the filtering toggle: every row read and the filter
// row filtering them in memory.
TEST_F(Lista, BandedGridAndTheFilteringToggle) {
    EXPECT_EQ(GridBandRuns(lista->grd_TituloReceber),
              (QList<QPair<QString, int>>{{"", 10}, {"Boleto", 3}, {"", 8}, {"Ordem Venda", 3}}));

    Pesquisa(true, true, true);
    TDBGrid *g = lista->grd_TituloReceber;
    auto mostradas = [&] {
        QList<qlonglong> r;
        for (int linha : GridShownRows(g)) {
            // Grid rows count from 0 and record numbers from 1; the query's current record moves
            // as a side effect.
            lista->Q_Titulo_Receber->SetRecNo(linha + 1);
            r << lista->Q_Titulo_Receber->FieldByName("CHAVE").AsLargeInt();
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    lista->ToggleSwitchFiltros->SetChecked(true);
    EXPECT_TRUE(GridFiltering(g));
    // A filter in memory can judge just the rows already fetched, so switching it on has to read
    // to the end.
    EXPECT_FALSE(lista->Q_Titulo_Receber->CanFetchMore());
    // Matches without regard to case: A-1, A-2 and A-3 stay, O'BRIEN and B-6 go.
    SetGridColumnFilter(g, "NUMERO_TITULO", "a-");
    EXPECT_EQ(mostradas(), (QList<qlonglong>{1, 2, 3}));
    // a new search keeps the texts while the toggle is on
    lista->B_Pesquisa->Click();
    EXPECT_EQ(mostradas(), (QList<qlonglong>{1, 2, 3}));

    lista->ToggleSwitchFiltros->SetChecked(false);
    EXPECT_FALSE(GridFiltering(g));
    EXPECT_EQ(mostradas(), (QList<qlonglong>{1, 2, 3, 4, 6}));
}

} // namespace

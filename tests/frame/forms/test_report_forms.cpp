// Report-parameter, preview and export windows, and the grid listings.
#include "frame/FrameFixture.h"
#include "frame/forms/C_Print_Form.h"
#include "frame/forms/C_Print_Form5.h"
#include "frame/forms/U_Listagem.h"
#include "frame/forms/U_Preview.h"
#include "frame/forms/U_RelatorioExportar.h"
#include "platform/os/Shell.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the query already open, because the listings read its fields as they are built. The
// caller owns it and must keep it alive as long as a data source or report points to it.
std::unique_ptr<data::TQuery> Query(const QString &sql) {
    auto q = std::make_unique<data::TQuery>();
    q->SQL().append(sql);
    q->Open();
    return q;
}

// Turns a PDF into one text per page, so that tests can check page counts and contents. If
// pdftotext yields nothing, the list comes back empty and a size check fails before any page is
// indexed.
QStringList PdfPages(const QString &file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Without this removal a one-page report would count as two.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A report-parameter window of either base whose preview handler can be re-entered.
template <class Base> class TelaRelatorioDe : public Base {
public:
    explicit TelaRelatorioDe(ui::TComponent *o) : Base(o) {}
    int previews = 0;
    bool falha = false;
    void B_VisualizaClick(ui::TObject *) override {
        // Counted before the nested click, so a second run that got past the guard would show in
        // the total.
        ++previews;
        // The user clicks again while the report is being produced.
        this->B_Visualiza->Click();
        // Thrown after the nested click, so the error leaves the handler while the guard is still
        // set.
        if (falha) throw data::Exception("falhou");
    }
};
using TelaRelatorio = TelaRelatorioDe<TF_Print_Form5>;

// Checks the guard of one window class through three outer clicks: a normal one, one that fails
// and one after the failure. Each handler run also clicks the button again from inside, and that
// click must be ignored.
template <class Tela> void ConfereGuarda() {
    auto *t = ui::CreateForm<Tela>(nullptr);
    t->B_Visualiza->Click();
    EXPECT_EQ(t->previews, 1);
    EXPECT_FALSE(t->BotaoClicado);
    t->falha = true;
    // The exception has to reach the caller, and the flag must still be cleared on the way out.
    EXPECT_THROW(t->B_Visualiza->Click(), data::Exception);
    EXPECT_FALSE(t->BotaoClicado);   // usable again
    t->falha = false;
    t->B_Visualiza->Click();
    // Three outer clicks give exactly 3. A flag left set by the failure would block the last click
    // and leave 2; nested clicks let through would push the count higher.
    EXPECT_EQ(t->previews, 3);
    t->Free();
}

using ReportForms = frametest::DataBaseFixture;

} // namespace

TEST_F(ReportForms, BothPrintBasesHaveTheirWindowAndButtonTexts) {
    auto *a = ui::CreateForm<TF_Print_Form>(nullptr);
    auto *n = ui::CreateForm<TF_Print_Form5>(nullptr);
    // The two windows are separate classes, so the shared properties are checked through their
    // common TForm base.
    for (ui::TForm *f : std::initializer_list<ui::TForm *>{a, n}) {
        EXPECT_EQ(f->Caption(), QStringLiteral("Relatorio"));
        EXPECT_EQ(f->BorderStyle(), ui::bsSingle);
        EXPECT_TRUE(f->KeyPreview);
        EXPECT_EQ(f->Position, ui::poScreenCenter);
    }
    // The hints differ between the two windows even where the captions agree, so each button has
    // its own row. Exportar and Envia exist in the second window but start hidden.
    struct Botao { ui::TSpeedButton *b; const char *caption, *hint; bool visivel; };
    const Botao botoes[] = {{a->B_Visualiza, "&Visualiza", "Exibe o relatório no vídeo", true},
                            {a->B_Imprime, "&Imprime", "Imprime o relatório", true},
                            {a->B_Sair, "&Sair", "Fecha a tela", true},
                            {n->B_Visualiza, "&Visualiza", "Exibir o relatório em vídeo", true},
                            {n->B_Imprime, "&Imprime", "Imprimir o relatório", true},
                            {n->B_Exportar, "E&xportar", "Exportar", false},
                            {n->B_Envia, "&Envia", "Enviar E-mail", false},
                            {n->B_Sair, "&Sair", "Fechar a janela", true}};
    for (const Botao &b : botoes) {
        EXPECT_EQ(b.b->Caption(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.b->Hint(), QString::fromUtf8(b.hint)) << b.caption;
        EXPECT_EQ(b.b->Visible(), b.visivel) << b.caption;
    }
    a->Free();
    n->Free();
}

TEST_F(ReportForms, ReportButtonsIgnoreASecondClickAndRecoverFromErrors) {
    ConfereGuarda<TelaRelatorioDe<TF_Print_Form5>>();
    ConfereGuarda<TelaRelatorioDe<TF_Print_Form>>();
}

TEST_F(ReportForms, SpreadsheetExportWritesTheSheetRelatorio) {
    ui::ScriptedDialogs dlg;
    QTemporaryDir dir;
    const QString file = dir.filePath("titulos.xlsx");
    // The rows cover an integer, an accented text, a decimal, a date and a NULL, so that the cell
    // types can be checked as well as the values. ORDER BY 1 fixes which row comes first.
    auto q = Query("SELECT 101 AS codigo, 'Frigorífico Alfa' AS nome, 1234.56::numeric(12,2) AS valor,"
                   " DATE '2024-03-09' AS vencimento UNION ALL SELECT 102, 'Beta', NULL, DATE '2024-04-10' ORDER BY 1");
    // A display label replaces the field name in the heading row; the other columns keep their
    // field names.
    q->FieldByName("NOME").DisplayLabel = "Razão Social";
    auto *f = ui::CreateForm<TF_Print_Form5>(nullptr);
    QStringList abertos;
    // Stands in for the desktop's file opener: it records the path and reports success, so no
    // viewer starts during the test.
    os::DefineAcoesShell({[&](const QString &a) { abertos << a; return true; }, nullptr});
    // The answer has to be queued before the export, which asks its question before it returns.
    dlg.Answer(ui::IDYES);
    f->exportar_excel2(q.get(), file);
    // The recording action refers to the local list abertos, so it must be removed before the test
    // ends.
    os::DefineAcoesShell({});
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text, QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"));
    EXPECT_EQ(dlg.Last().caption, QStringLiteral(".:: Processo Concluído ::."));
    EXPECT_EQ(abertos, QStringList{file});

    // Debian's interpreter, which carries the packaged openpyxl.
    QProcess py;
    // Reads the file back with an independent library and prints each cell as type:value, which
    // tells a real number or date from a text that merely looks like one.
    py.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", {"-c",
                         "import openpyxl,sys\n"
                         "wb=openpyxl.load_workbook(sys.argv[1])\n"
                         "ws=wb.worksheets[0]\n"
                         "print(ws.title)\n"
                         "for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))\n",
                         file});
    py.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).trimmed().split('\n');
    // One line for the sheet title, one for the headings and two for the rows. The test stops here
    // if the script failed, since the lines are indexed below, and the message carries the
    // script's error output.
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString() << py.readAllStandardError().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Relatório"));
    EXPECT_EQ(lines[1], QStringLiteral("str:codigo|str:Razão Social|str:valor|str:vencimento"));
    EXPECT_EQ(lines[2], QStringLiteral("int:101|str:Frigorífico Alfa|float:1234.56|datetime:2024-03-09 00:00:00"));
    // A NULL must arrive as an empty cell, not as zero or an empty text.
    EXPECT_EQ(lines[3], "int:102|str:Beta|NoneType:None|datetime:2024-04-10 00:00:00");
    f->Free();
}

TEST_F(ReportForms, PdfExportAppendsTheExtensionAndAsksBeforeOverwriting) {
    ui::ScriptedDialogs dlg;
    QTemporaryDir dir;
    auto q = Query("SELECT g AS n, 'linha ' || g AS texto FROM generate_series(1, 5) g ORDER BY g");
    TF_Listagem5 rel;
    rel.QRLabel1->Caption = "Listagem de Teste";
    ui::TcxGridDBTableView view(nullptr);
    data::TDataSource ds;
    ds.SetDataSet(q.get());
    view.SetDataSource(&ds);
    // The captions differ from the field names, so finding "Número" in the PDF later proves that
    // headings come from the view's columns.
    for (const char *campo : {"N", "TEXTO"}) {
        auto *c = view.CreateColumn();
        c->DataBinding()->SetFieldName(campo);
        c->SetCaption(QString(campo) == "N" ? "Número" : "Texto");
        c->SetWidth(120);
    }
    rel.CriaRelatorio(&view);

    auto *exp = ui::CreateForm<TF_RelatorioExportar>(nullptr);
    // The window is handed plain pointers to the local report and query; both are declared before
    // it and outlive its use.
    exp->ppRelatorio = &rel;
    exp->Q_Registro = q.get();
    const QString base = dir.filePath("lista.pdf");
    // Runs while the window is modal and plays the user: a first try without a path, then a valid
    // one. The window has to survive the first try for the second to work.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        auto *e = static_cast<TF_RelatorioExportar *>(f);
        EXPECT_EQ(e->cxComboFormaExportar->Text(), "Excel");
        e->B_Localiza->Click();   // no path
        EXPECT_EQ(dlg.Last().text, QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        // The window starts on Excel, so the format must be switched before the path is used for a
        // PDF.
        e->cxComboFormaExportar->SetItemIndex(1);
        e->caminho->SetText(base);
        e->B_Localiza->Click();
        e->Close();
    };
    exp->ShowModal();
    // The path already ends in .pdf, yet the extension is added again: lista.pdf is written as
    // lista.pdf.pdf.
    ASSERT_TRUE(QFile::exists(base + ".pdf"));   // always appended
    EXPECT_EQ(dlg.Last().text, QStringLiteral("Relatório exportado com sucesso"));
    const QStringList pages = PdfPages(base + ".pdf");
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Listagem de Teste"));
    EXPECT_TRUE(pages[0].contains("Número"));
    EXPECT_TRUE(pages[0].contains("linha 5"));
    EXPECT_TRUE(pages[0].contains(QRegularExpression("Página:\\s+1")));

    // Exporting again to the same file asks first; No leaves the file alone.
    dlg.OnModal = nullptr;
    const qint64 antes = QFileInfo(base + ".pdf").size();
    // Cutting the file to 10 bytes marks it. After No the size must still be 10; after Yes it must
    // be back near the size noted before.
    QFile::resize(base + ".pdf", 10);
    dlg.ClearMessages();
    dlg.Answer(ui::mrNo);
    F_Print_Form5 = ui::CreateForm<TF_Print_Form5>(nullptr);
    F_Print_Form5->exportar_pdf(&rel, base + ".pdf");
    EXPECT_EQ(dlg.Texts(), QStringList{"O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"});
    EXPECT_EQ(QFileInfo(base + ".pdf").size(), 10);
    dlg.Answer(ui::mrYes);
    F_Print_Form5->exportar_pdf(&rel, base + ".pdf");
    // Half the earlier size is enough to tell a rewritten report from the 10-byte stub, without
    // requiring two exports to be equal to the byte.
    EXPECT_GE(QFileInfo(base + ".pdf").size(), antes / 2);
    // Clears the global pointer along with the window, so that no later test finds a freed form in
    // it.
    ui::FreeAndNil(F_Print_Form5);
    exp->Free();
}

TEST_F(ReportForms, PreviewOpensWithTheReportAndThePageBoxKeysMoveBetweenPages) {
    ui::ScriptedDialogs dlg;
    // 150 rows fill at least three pages, so the first, second and last page are different ones in
    // the checks below.
    auto q = Query("SELECT g AS n, 'registro ' || g AS texto FROM generate_series(1, 150) g ORDER BY g");
    TF_Listagem rel;
    ui::TDBGrid grid(nullptr);
    data::TDataSource ds;
    ds.SetDataSet(q.get());
    grid.SetDataSource(&ds);
    rel.CriaRelatorio(&grid);
    // Prepared here first to learn the page count that the viewer must show later.
    ASSERT_TRUE(rel.Prepare());
    const int paginas = rel.PageCount();
    ASSERT_GE(paginas, 3);
    int vistas = 0;
    // Every check on the open window happens inside this callback, so vistas counts its runs;
    // without that count the test would pass even if the preview never opened.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        ++vistas;
        auto *p = static_cast<TF_Preview *>(f);
        report::TReportViewer *v = p->ppViewer1->Viewer();
        EXPECT_TRUE(p->Executed);
        EXPECT_EQ(p->Caption(), QStringLiteral("Visualização"));
        EXPECT_EQ(p->AdrockComboBox1->Text(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(v->PageCount(), paginas);
        EXPECT_EQ(int(p->NumEdit1->Value()), 1);
        // Calls the page box's handler directly with a key and, optionally, the Ctrl state.
        auto key = [&](ui::Word k, ui::TShiftState s = {}) { p->NumEdit1KeyDown(p->NumEdit1, k, s); };
        key(ui::VK_END);                    // bottom of page 1
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        key(ui::VK_NEXT);                   // at the bottom: next page, shown from its top
        EXPECT_EQ(v->AbsolutePageNo(), 2);
        EXPECT_TRUE(v->AtTop());
        EXPECT_EQ(int(p->NumEdit1->Value()), 2);
        key(ui::VK_PRIOR);                  // at the top: previous page, shown from its bottom
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        EXPECT_TRUE(v->AtBottom());
        // With Ctrl, End and Home jump to the last and first page; plain End, used above, just
        // moves to the bottom of the current one.
        key(ui::VK_END, {ui::ssCtrl});
        EXPECT_EQ(v->AbsolutePageNo(), paginas);
        key(ui::VK_END);
        key(ui::VK_NEXT);                   // bottom of the last page: stays
        EXPECT_EQ(v->AbsolutePageNo(), paginas);
        key(ui::VK_HOME, {ui::ssCtrl});
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        // Typing a number and pressing Enter, character 13, takes the viewer to that page.
        p->NumEdit1->SetValue(2);
        char enter = 13;
        p->NumEdit1KeyPress(p->NumEdit1, enter);
        EXPECT_EQ(v->AbsolutePageNo(), 2);
        p->SpeedButton6->Click();
        EXPECT_EQ(v->AbsolutePageNo(), paginas);
        p->SpeedButton3->Click();
        EXPECT_EQ(v->AbsolutePageNo(), 1);
        p->AdrockComboBox1->SetItemIndex(8);   // 150%
        p->AdrockComboBox1Change(p->AdrockComboBox1);
        EXPECT_EQ(v->ZoomPercentage(), 150);
        // Closes the window, which lets the Preview call below return.
        p->B_Sair->Click();
    };
    auto *pf = ui::CreateForm<TF_Print_Form5>(nullptr);
    pf->Preview(pf, &rel);
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(F_Preview, nullptr);   // released
    pf->Free();
}

TEST_F(ReportForms, ListingTurnsToLandscapeOnceAndLeavesOutWhatNeverFits) {
    auto q = Query("SELECT 1 AS a, 'b' AS b, 'c' AS c, 'd' AS d");
    data::TDataSource ds;
    ds.SetDataSet(q.get());
    struct Caso { std::vector<int> larguras; bool paisagem; int colunas; };
    // Widths are in pixels, at 25.4/96 mm each: three of 200 make 600, or 158.75 mm. Four of 300
    // would end at 317.5 mm, so the listing stops at three, 238.1 mm. In the last case the 1200
    // column is skipped without taking up room, so the 100 one after it still gets in.
    const Caso casos[] = {{{200, 200, 200}, false, 3},          // 158.75 mm: portrait
                          {{300, 300, 200}, true, 3},           // 211 mm: landscape
                          {{300, 300, 300, 300}, true, 3},      // the fourth would end at 317 mm
                          {{1200, 100}, true, 1}};              // the first never fits; the second does
    const char *campos[] = {"A", "B", "C", "D"};
    int logotipos = 0;
    // The logo source is shared by all reports, so the former one is kept and put back after the
    // loop. The replacement counts its calls in a local variable and must not outlive this test.
    auto keep = LogotipoDoRelatorio();
    LogotipoDoRelatorio() = [&] { ++logotipos; QImage i(40, 20, QImage::Format_RGB32); i.fill(Qt::red); return i; };
    for (const Caso &c : casos) {
        ui::TDBGrid grid(nullptr);
        grid.SetDataSource(&ds);
        // Each width is paired with the field at the same index, so a case may have at most four
        // widths.
        for (size_t i = 0; i < c.larguras.size(); ++i) {
            ui::TColumn *col = grid.Columns()->Add();
            col->SetFieldName(campos[i]);
            col->Title()->SetCaption(QString("Coluna ") + campos[i]);
            col->SetWidth(c.larguras[i]);
        }
        TF_Listagem rel;
        // Read before the report is built, because turning to landscape moves this label to the
        // right.
        const double antes = rel.QRLabel6->Left;
        rel.CriaRelatorio(&grid);
        EXPECT_EQ(rel.Page.Orientation == report::TOrientation::poLandscape, c.paisagem);
        // The heading band must hold as many items as the detail band, or a heading would stand
        // without its data.
        EXPECT_EQ(int(rel.DetailBand1->Items().size()), c.colunas);
        EXPECT_EQ(int(rel.ColumnHeaderBand1->Items().size()), c.colunas);
        EXPECT_NEAR(rel.QRLabel6->Left - antes, c.paisagem ? 86.78 : 0, 0.01);
        EXPECT_FALSE(rel.QRShape1->Enabled);
        ASSERT_TRUE(rel.Prepare());
        rel.Prepare();   // printed twice: the logo is read once per report
    }
    LogotipoDoRelatorio() = keep;
    // Four reports, each prepared twice, must read the logo 4 times; reading it at each
    // preparation would give 8.
    EXPECT_EQ(logotipos, 4);

    // A grid without a dataset: an empty listing and no error.
    ui::TDBGrid semDados(nullptr);
    TF_Listagem vazio;
    // Building from a grid that has no data source must leave the detail band empty instead of
    // failing.
    vazio.CriaRelatorio(&semDados);
    EXPECT_TRUE(vazio.DetailBand1->Items().empty());
}

TEST_F(ReportForms, DataGridListingsTakeTheirColumnsAndAlignmentsEachTheirWay) {
    auto q = Query("SELECT 7 AS codigo, 'Alfa' AS nome, 10.5::numeric(12,2) AS valor, 'oculta' AS oculta");
    data::TDataSource ds;
    ds.SetDataSet(q.get());
    ui::TDBGrid grid(nullptr);
    grid.SetDataSource(&ds);
    struct Col { const char *campo; ui::TAlignment alinhamento; bool visivel; };
    // The alignments are set against the field types on purpose: the text column is right-aligned
    // and the decimal centered. A listing that follows the columns and one that follows the types
    // then give different results.
    const Col cols[] = {{"CODIGO", ui::taLeftJustify, true}, {"NOME", ui::taRightJustify, true},
                        {"VALOR", ui::taCenter, true}, {"OCULTA", ui::taLeftJustify, false}};
    for (const Col &c : cols) {
        ui::TColumn *col = grid.Columns()->Add();
        col->SetFieldName(c.campo);
        col->Title()->SetCaption(c.campo);
        col->SetWidth(80);
        col->SetAlignment(c.alinhamento);
        col->SetVisible(c.visivel);
    }
    using A = report::TAlignment;
    auto campos = [](report::TRBand *b) {
        // The cast holds for a detail band, whose items are data texts here; the heading band must
        // not be passed to this helper.
        QStringList l;
        for (auto &i : b->Items()) l << static_cast<report::TRDBText *>(i.get())->DataField;
        return l;
    };
    auto alinhamentos = [](report::TRBand *b) {
        std::vector<A> v;
        for (auto &i : b->Items()) v.push_back(i->Alignment);
        return v;
    };
    // TF_Listagem: the visible columns, each data text aligned as its column.
    TF_Listagem antiga;
    antiga.CriaRelatorio(&grid);
    EXPECT_EQ(campos(antiga.DetailBand1), QStringList({"CODIGO", "NOME", "VALOR"}));
    EXPECT_EQ(alinhamentos(antiga.DetailBand1), std::vector<A>({A::taLeftJustify, A::taRightJustify, A::taCenter}));
    // TF_Listagem5: every column, numbers right-aligned whatever the column says.
    TF_Listagem5 nova;
    nova.CriaRelatorio(&grid);
    EXPECT_EQ(campos(nova.DetailBand1), QStringList({"CODIGO", "NOME", "VALOR", "OCULTA"}));
    // By type, the integer and the decimal go right and both texts go left, although NOME asks for
    // the right and VALOR for the center. The headings follow the same rule as the data.
    const std::vector<A> porTipo{A::taRightJustify, A::taLeftJustify, A::taRightJustify, A::taLeftJustify};
    EXPECT_EQ(alinhamentos(nova.DetailBand1), porTipo);
    EXPECT_EQ(alinhamentos(nova.ColumnHeaderBand1), porTipo);
}

TEST_F(ReportForms, OfficeSuiteExportTakesTheFirstColumnsAndAsksBeforeOverwriting) {
    ui::ScriptedDialogs dlg;
    QTemporaryDir dir;
    const QString file = dir.filePath("consulta.xlsx");
    auto q = Query("SELECT 'T-1' AS titulo, 1500.5::numeric(12,2) AS valor, DATE '2024-02-01' AS data, 'x' AS resto");
    // A display format is set so that the export can be seen to ignore it: the cell must hold the
    // number 1500.5, not a formatted text.
    q->FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
    auto *f = ui::CreateForm<TF_Print_Form5>(nullptr);
    // The limit of 3 leaves out the fourth column, resto. The file is new at this point, so the
    // success message is the sole one expected.
    f->exportar_excel(q.get(), file, 3);
    EXPECT_EQ(dlg.Texts(), QStringList{QStringLiteral("Relatório exportado com sucesso")});
    QProcess py;
    py.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3",
             {"-c",
              "import openpyxl,sys\n"
              "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
              "for r in ws.iter_rows(values_only=True): print('|'.join(type(v).__name__+':'+str(v) for v in r))\n",
              file});
    py.waitForFinished(30000);
    EXPECT_EQ(QString::fromUtf8(py.readAllStandardOutput()).trimmed(),
              "str:titulo|str:valor|str:data\nstr:T-1|float:1500.5|datetime:2024-02-01 00:00:00");

    // The file exists now: No keeps it as it is.
    const QByteArray antes = [&] { QFile x(file); x.open(QIODevice::ReadOnly); return x.readAll(); }();
    // Drops the success message of the first export, so that the texts checked below come from the
    // second one alone.
    dlg.ClearMessages();
    dlg.Answer(ui::mrNo);
    f->exportar_excel(q.get(), dir.filePath("consulta.xlsx"), 0);
    EXPECT_EQ(dlg.Texts(), QStringList{QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?")});
    QFile x(file);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    // Compares the whole content, since a rewritten file could keep its size and still differ.
    EXPECT_EQ(x.readAll(), antes);
    f->Free();
}

TEST_F(ReportForms, Listing5TakesEveryColumnOfATableViewButOnlyTheVisibleOnesOfABandedView) {
    auto q = Query("SELECT 10 AS codigo, 'Nome' AS nome, 2.5::numeric(8,2) AS valor, DATE '2024-01-01' AS dia");
    data::TDataSource ds;
    ds.SetDataSet(q.get());
    ui::TcxGridDBTableView view(nullptr);
    view.SetDataSource(&ds);
    for (const char *campo : {"CODIGO", "NOME", "VALOR", "DIA"}) {
        auto *c = view.CreateColumn();
        c->DataBinding()->SetFieldName(campo);
        c->SetCaption(campo);
        // NOME alone is hidden, which makes the two ways of building the listing differ by exactly
        // one column.
        c->SetVisible(QString(campo) != "NOME");
    }
    TF_Listagem5 todas;
    todas.CriaRelatorio(&view);
    // All four columns appear, the hidden one included. The count is asserted because the items
    // are read by index below.
    ASSERT_EQ(todas.DetailBand1->Items().size(), 4u);
    // Numbers and texts to the right in a table view; a date alone stays left.
    auto alinhamento = [](report::TRBand *b, int i) { return b->Items()[size_t(i)]->Alignment; };
    EXPECT_EQ(alinhamento(todas.DetailBand1, 0), report::TAlignment::taRightJustify);
    EXPECT_EQ(alinhamento(todas.DetailBand1, 1), report::TAlignment::taRightJustify);
    EXPECT_EQ(alinhamento(todas.DetailBand1, 2), report::TAlignment::taRightJustify);
    EXPECT_EQ(alinhamento(todas.DetailBand1, 3), report::TAlignment::taLeftJustify);
    TF_Listagem5 bandas;
    // The same view built through the banded method leaves out the hidden NOME, so 3 of the 4
    // columns remain.
    bandas.CriaRelatorioBandas(&view);
    EXPECT_EQ(bandas.DetailBand1->Items().size(), 3u);
}

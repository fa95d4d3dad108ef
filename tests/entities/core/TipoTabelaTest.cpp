// The register of price-table kinds: a new kind's defaults, the flags the
// list spells (an empty one as "Sim") refreshed on post, change and delete
// through the dialog, and the printed list read back from its PDF.
#include "entities/core/EntidadeFixture.h"

#include "entities/core/U_Tipo_Tabela.h"
#include "platform/report/Preview.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

// Zero is what gets "Não", whether it arrives as a number or as the text "0". A 2, a null and an
// empty text are spelled "Sim", so a plain comparison with 1 would change what the list shows for
// those values.
TEST(TipoTabela, FlagSpelling) {
    const std::pair<QVariant, const char *> casos[] = {
        {0, "Não"}, {QStringLiteral("0"), "Não"}, {1, "Sim"}, {2, "Sim"}, {QVariant(), "Sim"}, {QStringLiteral(""), "Sim"}};
    for (const auto &[flag, texto] : casos) {
        SCOPED_TRACE(flag.toString().toStdString());
        EXPECT_EQ(FlagTipoTabela(flag), QString::fromUtf8(texto));
    }
}

// The form stays open for the whole test and both the list and its dialog work on Q_Tipo_Tabela,
// so the tests set and read fields there instead of typing into controls.
class TiposTabela : public entidadeteste::EntidadeFixture {
protected:
    // Both tables are emptied first, so kinds 101 and 102 are the only rows at the start. Kind 102
    // refers to approval level 1, which is why tipo_tabela is cleared before tipo_alcada and
    // filled after it.
    void SetUp() override {
        EntidadeFixture::SetUp();
        testdb::Exec("DELETE FROM vorna_ven.tipo_tabela");
        testdb::Exec("DELETE FROM vorna_ger.tipo_alcada");
        testdb::Exec("INSERT INTO vorna_ger.tipo_alcada VALUES (1, 'GERÊNCIA')");
        // The insert names no columns, so the values follow the table's order: approval,
        // permission, approval level, price change, cost, sale, campaign. Kind 102 thus gets a
        // null approval flag and level 1, while kind 101 has no level.
        testdb::Exec("INSERT INTO vorna_ven.tipo_tabela VALUES (101, 'VENDA NORMAL', 0, 0, NULL, 1, 0, 1, 0),"
                     " (102, 'CUSTO', NULL, 1, 1, 0, 1, 0, 0)");
        // The form is created but not shown, so its show handler is run by hand before the tests
        // use the list and the buttons.
        tela = CreateForm<TF_Tipo_Tabela>(nullptr);
        tela->FormShow(tela);
    }
    void TearDown() override {
        tela->Free();
        EntidadeFixture::TearDown();
    }
    // Leaves the form's query on the row it reads, so a click or field read that follows acts on
    // that row. An id that is not listed gives an empty string, which fails the comparison instead
    // of reading a neighbouring row.
    QString Linha(qint64 id) const {
        data::TQuery *q = tela->Q_Tipo_Tabela.get();
        if (!q->Locate("ID_TIPO_TABELA", id)) return {};
        QStringList l;
        for (const char *c : {"DESCRICAO", "CONFIRMAR", "PERMISSAO", "ALTERACAO", "CUSTO", "VENDA"})
            l << q->FieldByName(c).AsString();
        return l.join('/');
    }
    TF_Tipo_Tabela *tela = nullptr;
    ScriptedDialogs dlg;
};

TEST_F(TiposTabela, NewKindDefaultsSpelledFlagsChangeAndDelete) {
    EXPECT_EQ(tela->Caption(), "Tipos Tabela");
    // an empty approval flag is listed as "Sim"
    EXPECT_EQ(Linha(101), "VENDA NORMAL/Não/Não/Sim/Não/Sim");
    EXPECT_EQ(Linha(102), "CUSTO/Sim/Sim/Não/Sim/Não");
    // Reads the row on which Linha(102) has just left the cursor; putting another Linha call in
    // between would read another kind's level.
    EXPECT_EQ(tela->Q_Tipo_Tabela->FieldByName("DESCRICAO_TIPO_ALCADA").AsString(), "GERÊNCIA");
    qint64 novo = 0;
    // The handler runs inside the click on B_Novo, while the dialog is open. An ASSERT that fails
    // in it leaves only the lambda, and the test itself goes on.
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Tipo_Tabela_Detalhe *>(form);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Caption(), "Detalhes Tipo Tabela");
        EXPECT_EQ(d->ActiveControl(), d->dbeDescricao);
        data::TQuery *q = tela->Q_Tipo_Tabela.get();
        // The id is already set while the row is still being inserted. It is kept outside the
        // lambda because the list and the table are searched for it after the dialog has closed.
        novo = q->FieldByName("ID_TIPO_TABELA").AsLargeInt();
        EXPECT_GT(novo, 0);
        for (TDBCheckBox *c : {d->chkPermitirAlterarPreco, d->chkTabelaVenda})
            EXPECT_TRUE(c->Checked()) << c->Name().toStdString();
        for (TDBCheckBox *c : {d->chkTabelaCusto, d->chkNecessitaAprovacao, d->chkCampanhaVenda})
            EXPECT_FALSE(c->Checked()) << c->Name().toStdString();
        q->FieldByName("DESCRICAO").SetAsString("CAMPANHA");
        q->FieldByName("CAMPANHA_VENDA").SetAsInteger(1);
        q->FieldByName("NECESSITA_APROVACAO").SetAsInteger(1);
        EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        Fecha(d);
    };
    EXPECT_TRUE(Clica(tela->B_Novo));
    dlg.OnModal = nullptr;
    // The campaign flag is not among the columns Linha joins, so the query on the table below is
    // what checks it.
    EXPECT_EQ(Linha(novo), "CAMPANHA/Sim/Não/Sim/Não/Sim");
    const auto r = testdb::Rows("SELECT necessita_aprovacao, necessita_permissao, id_tipo_alcada, permitir_alterar_preco,"
                                " tabela_custo, tabela_venda, campanha_venda FROM vorna_ven.tipo_tabela WHERE"
                                " id_tipo_tabela = $1",
                                {novo});
    ASSERT_EQ(r.size(), 1u);
    // A null is written as a dash, which tells the unset approval level apart from an empty text
    // or a zero.
    QStringList gravado;
    for (const QVariant &v : r[0])
        gravado << (v.isNull() ? QStringLiteral("-") : v.toString());
    EXPECT_EQ(gravado.join(','), "1,0,-,1,0,1,1");

    // a change: the list shows the new flags at once
    ASSERT_TRUE(tela->Q_Tipo_Tabela->Locate("ID_TIPO_TABELA", 101));
    dlg.OnModal = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_Tipo_Tabela_Detalhe *>(form);
        ASSERT_TRUE(d);
        tela->Q_Tipo_Tabela->FieldByName("TABELA_CUSTO").SetAsInteger(1);
        tela->Q_Tipo_Tabela->FieldByName("TABELA_VENDA").SetAsInteger(0);
        EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        Fecha(d);
    };
    EXPECT_TRUE(Clica(tela->B_Altera));
    dlg.OnModal = nullptr;
    EXPECT_EQ(Linha(101), "VENDA NORMAL/Não/Não/Sim/Sim/Não");
    EXPECT_EQ(Valor("SELECT tabela_custo || '/' || tabela_venda FROM vorna_ven.tipo_tabela WHERE id_tipo_tabela = 101")
                  .toString(),
              "1/0");
    ASSERT_TRUE(tela->Q_Tipo_Tabela->Locate("ID_TIPO_TABELA", 102));
    // The answer is scripted before the click, because the question comes up while the click is
    // still running.
    dlg.Answer(mrYes);
    EXPECT_TRUE(Clica(tela->B_Exclui)) << dlg.Texts().join(" | ").toStdString();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.tipo_tabela WHERE id_tipo_tabela = 102"), 0)
        << dlg.Texts().join(" | ").toStdString();
}

// The preview is caught as a modal form, saved as a PDF and closed, and its text is checked once
// the click has returned. The program pdftotext must be installed: without it texto stays empty
// and the checks on the title and headings fail.
TEST_F(TiposTabela, PrintedList) {
    QTemporaryDir dir;
    QString texto;
    dlg.OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<report::TReportPreview *>(f);
        if (!p) return;
        const QString pdf = dir.filePath("tipos.pdf");
        p->SaveAsPdf(pdf);
        QProcess t;
        // The layout option keeps the columns of a row on one text line, which the row patterns
        // need, and the final dash sends the text to standard output.
        t.start("pdftotext", {"-layout", pdf, "-"});
        t.waitForFinished();
        texto = QString::fromUtf8(t.readAllStandardOutput());
        p->Close();
    };
    ASSERT_TRUE(tela->B_Print->Enabled());
    EXPECT_TRUE(Clica(tela->B_Print)) << dlg.Texts().join(" | ").toStdString();
    dlg.OnModal = nullptr;
    EXPECT_TRUE(texto.contains("Listagem Tipos Tabela")) << texto.toStdString();
    for (const char *s : {"Código", "Descrição", "Tabela Custo", "Tabela Venda"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    // one line per kind, its four shown flags spelled; the hidden one is not printed
    for (const char *linha : {"^101\\s+VENDA NORMAL\\s+Não\\s+Sim\\s+Não\\s+Sim$", "^102\\s+CUSTO\\s+Sim\\s+Não\\s+Sim\\s+Não$"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8(linha), QRegularExpression::MultilineOption)))
            << linha << "\n" << texto.toStdString();
    // Searching for the stem catches the permission heading whatever its ending.
    EXPECT_FALSE(texto.contains(QStringLiteral("Permiss"))) << texto.toStdString();
}

} // namespace

// How values read on the screen: a column that marks rows shows check boxes,
// a click in a date picks the part typed next, a column's name reads as a
// caption.
#include "UiFixture.h"
#include "platform/data/Data.h"
#include "platform/ui/Legenda.h"
#include "platform/ui/UiTesting.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

using namespace ui;

TEST_F(QueryUiTest, ARowMarkingColumnShowsCheckBoxes) {
    // selecionado and codigo hold the same integers, 1 and 0, so the values alone cannot decide
    // which column gets check boxes. Sorting by the second column, nome, fixes Ana as row 0 and
    // Bia as row 1.
    Abre("SELECT 1 AS selecionado, 'Ana' AS nome, 1 AS codigo UNION ALL SELECT 0, 'Bia', 0 ORDER BY 2");
    auto *g = Add<TDBGrid>("DBGrid1");
    g->SetDataSource(&ds);
    QAbstractItemModel *m = g->View()->model();
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The marking column gives no text, or the digit would be drawn beside its box.
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), "");
    // another column of digits keeps them
    EXPECT_EQ(m->data(m->index(0, 2), Qt::DisplayRole).toString(), "1");
    // In a Qt model an invalid value for this role means no check box at all, while Unchecked
    // would draw an empty one.
    EXPECT_FALSE(m->data(m->index(0, 2), Qt::CheckStateRole).isValid());
}

TEST_F(UiTest, ADateTakesTheDigitsTypedAfterAClickInIt) {
    auto *d = Add<TDateTimePicker>("DateTimePicker1");
    d->SetBounds(8, 8, 120, 21);
    d->SetDate(QDate(2026, 1, 1));
    form->Show();
    auto *edit = static_cast<QDateTimeEdit *>(d->Widget());
    auto *le = edit->findChild<QLineEdit *>();
    ASSERT_NE(le, nullptr);
    d->SetFocus();
    struct Caso {
        int caractere;   // where the click lands in "dd/MM/yyyy"
        const char *digitos;
        QDate esperada;
    };
    // The cases build on each other, so their order matters: 01/01/2026 becomes 15/01/2026, then
    // 15/03/2026, then 15/03/2027. Positions 1, 4 and 8 fall inside the day, the month and the
    // year.
    for (const Caso &c : {Caso{1, "15", QDate(2026, 1, 15)}, Caso{4, "03", QDate(2026, 3, 15)},
                          Caso{8, "2027", QDate(2027, 3, 15)}}) {
        SCOPED_TRACE(c.digitos);
        le->setCursorPosition(c.caractere);   // where the pointer is: inside that part
        // The cursor's rectangle turns a character position into a pixel position, so the click
        // does not depend on the font's widths.
        const QPoint p = le->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        // The cursor goes back to the start so that only the click can choose the part. Left where
        // it was, the digits could land correctly even if the click did nothing.
        le->setCursorPosition(0);
        QMouseEvent press(QEvent::MouseButtonPress, p, le->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(le, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, le->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(le, &release);
        user::Type(d, c.digitos);
        EXPECT_EQ(d->Date(), c.esperada);
    }
}

TEST(Legenda, ColumnNamesReadAsCaptionsAndAreToldFromCaptions) {
    EXPECT_EQ(LegendaCampo("NUMERO_TITULO_BANCO"), "Número Título Banco");
    EXPECT_EQ(LegendaCampo("codigo_empresa"), "Código Empresa");
    // An acronym keeps its capitals while the word beside it is lowered to "Fornecedor". In the
    // next name the linking word "de" goes fully lower case and EMISSAO gains its accent.
    EXPECT_EQ(LegendaCampo("CGC_FORNECEDOR"), "CGC Fornecedor");
    EXPECT_EQ(LegendaCampo("DATA_DE_EMISSAO"), "Data de Emissão");
    // These names all contain an underscore, in upper, lower or mixed case. None of the captions
    // below does, so capitals alone, as in "CFOP", must not make a text count as a column name.
    for (const char *nome : {"CODIGO_EMPRESA", "Numero_Titulo", "nome_fantasia", "TOTAL_PRODUTOS"})
        EXPECT_TRUE(PareceNomeDeCampo(nome)) << nome;
    for (const char *legenda : {"Código Empresa", "Valor", "Nº Título", "CFOP", "E-mail", "Total (R$)", "..."})
        EXPECT_FALSE(PareceNomeDeCampo(legenda)) << legenda;
}

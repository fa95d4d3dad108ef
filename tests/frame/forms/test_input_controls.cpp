// TNumEdit (Brazilian number input, key filter, range) and TCheckCGC (CNPJ
// check digits, guarded edit).
#include "frame/U_Rotinas_Formatacao.h"
#include "frame/forms/CheckCGC.h"
#include "frame/forms/NumEdit.h"
#include "platform/data/Data.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>
#include <functional>

using namespace ui;

namespace {

class InputControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        ne = Make<TNumEdit>(form, "ndtValor", form);
        other = Make<TEdit>(form, "Edit1", form);
    }
    void TearDown() override { form->Free(); }

    // Focus in, caret at a place, nothing selected.
    void Caret(int pos) {
        ne->SetSelStart(pos);
        ne->LineEdit()->deselect();
        ne->LineEdit()->setCursorPosition(pos);
    }
    QString Shown() const { return ne->LineEdit()->text(); }

    ScriptedDialogs dlg;
    TForm *form;
    TNumEdit *ne;
    TEdit *other;
};

} // namespace

TEST_F(InputControlsTest, TypedBrazilianNumberShowsFormattedWhenLeft) {
    ne->SetFocus();
    EXPECT_EQ(ne->SelLength(), int(Shown().size()));   // entering selects all
    user::Type(ne, "1234,5");
    EXPECT_EQ(Shown(), "1234,5");
    other->SetFocus();
    EXPECT_EQ(Shown(), "1.234,50");
    EXPECT_EQ(ne->DisplayText(), "1.234,50");
    EXPECT_DOUBLE_EQ(double(ne->Value()), 1234.5);
    // Back in, the plain text to edit.
    ne->SetFocus();
    EXPECT_EQ(Shown(), "1234,50");
    // A point typed is the decimal separator.
    ne->SelectAll();
    user::Type(ne, "12.3");
    EXPECT_EQ(Shown(), "12,3");
}

TEST_F(InputControlsTest, ValueParsesDigitsAndTheFirstSeparator) {
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"1234,5", 1234.5}, {"-12,30", -12.3}, {"1.234,56", 1234.56}, {"12,3,4", 12.34},
        {"abc", 0},         {"-0", 0},         {"", 0},               {"R$ 7", 7},
    };
    for (const Case &c : cases) {
        ne->SetText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(double(ne->Value()), c.value) << c.text;
    }
    ne->SetValue(-1234567.891);
    EXPECT_EQ(ne->Text(), "-1234567,89");
    EXPECT_EQ(ne->DisplayText(), "-1.234.567,89");
    ne->SetShowSeparator(false);
    EXPECT_EQ(ne->DisplayText(), "-1234567,89");
    ne->SetDecimals(0);
    EXPECT_EQ(ne->Text(), "-1234568");
}

TEST_F(InputControlsTest, MinusTogglesTheSignKeepingTheCaret) {
    ne->SetValue(10);
    ne->SetFocus();
    Caret(2);   // "10|,00"
    user::Type(ne, "-");
    EXPECT_EQ(Shown(), "-10,00");
    EXPECT_EQ(ne->LineEdit()->cursorPosition(), 3);
    EXPECT_DOUBLE_EQ(double(ne->Value()), -10);
    user::Type(ne, "-");
    EXPECT_EQ(Shown(), "10,00");
    EXPECT_EQ(ne->LineEdit()->cursorPosition(), 2);
    // Zero stays zero; a whole selection is replaced by the sign.
    ne->SetValue(0);
    Caret(1);
    user::Type(ne, "-");
    EXPECT_EQ(Shown(), "0,00");
    ne->SelectAll();
    user::Type(ne, "-");
    EXPECT_EQ(Shown(), "-");
    EXPECT_EQ(dlg.Beeps, 0);
}

TEST_F(InputControlsTest, KeyFilterRefusesWithABeep) {
    ne->SetValue(1.5);
    ne->SetFocus();
    // A third decimal at the end of a full decimal part.
    Caret(4);   // "1,50|"
    user::Type(ne, "7");
    EXPECT_EQ(Shown(), "1,50");
    EXPECT_EQ(dlg.Beeps, 1);
    // Before the end the last digit makes room.
    Caret(2);   // "1,|50"
    user::Type(ne, "9");
    EXPECT_EQ(Shown(), "1,95");
    // Letters never.
    user::Type(ne, "a");
    EXPECT_EQ(Shown(), "1,95");
    EXPECT_EQ(dlg.Beeps, 2);
    // A digit before the sign of a negative number.
    ne->SetValue(-5);
    Caret(0);
    user::Type(ne, "3");
    EXPECT_EQ(Shown(), "-5,00");
    EXPECT_EQ(dlg.Beeps, 3);
    // No separator without decimals.
    ne->SetDecimals(0);
    ne->SetValue(12);
    Caret(2);
    user::Type(ne, ",");
    EXPECT_EQ(Shown(), "12");
    EXPECT_EQ(dlg.Beeps, 4);
}

TEST_F(InputControlsTest, SeparatorJumpsOrCutsTheDecimalPart) {
    ne->SetFocus();
    ne->SetText("12,34");
    Caret(1);
    user::Type(ne, ",");
    EXPECT_EQ(Shown(), "12,34");
    EXPECT_EQ(ne->LineEdit()->cursorPosition(), 3);
    // Without a separator, what follows the caret keeps at most Decimals digits.
    ne->SetText("12345");
    Caret(1);
    user::Type(ne, ",");
    EXPECT_EQ(Shown(), "1,23");
    EXPECT_EQ(dlg.Beeps, 0);
}

TEST_F(InputControlsTest, WritingTheValueChangesTheTextOnlyWhenItIsAnother) {
    int changes = 0;
    // A handler that writes its own value back, rounded, ends.
    ne->OnChange = [&](TObject *) {
        if (++changes > 10) return;
        ne->SetValue(std::round(double(ne->Value())));
    };
    ne->SetValue(2.4L);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ne->Text(), "2,00");
    ne->SetValue(2);
    EXPECT_EQ(changes, 2);
    ne->SetDecimals(0);
    EXPECT_EQ(ne->Text(), "2");
    EXPECT_EQ(changes, 3);
    ne->SetText("2");
    EXPECT_EQ(changes, 3);
}

TEST_F(InputControlsTest, WritingValueDecimalsOrAlignmentWhileFocusedSelectsTheWholeText) {
    ne->SetValue(12.5L);
    ne->SetFocus();
    struct Case {
        const char *what;
        std::function<void()> write;
    } cases[] = {
        {"Value", [&] { ne->SetValue(7.25L); }},
        {"Decimals", [&] { ne->SetDecimals(3); }},
        {"Alignment", [&] { ne->SetAlignment(taCenter); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Caret(1);
        c.write();
        EXPECT_EQ(ne->SelLength(), int(Shown().size()));
    }
    EXPECT_EQ(Shown(), "7,250");
    EXPECT_EQ(ne->LineEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Not focused: nothing to select, the text is shown formatted.
    other->SetFocus();
    ne->SetValue(1234);
    EXPECT_EQ(ne->SelLength(), 0);
    EXPECT_EQ(Shown(), "1.234,000");
}

TEST_F(InputControlsTest, TheClickThatBringsTheFocusSelectsAll) {
    ne->SetValue(1234.5L);
    other->SetFocus();
    QLineEdit *le = ne->LineEdit();
    auto click = [&] {
        const QPointF at(4, le->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, le->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(le, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, le->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(le, &release);
        QCoreApplication::processEvents();
    };
    // The focus comes with the press, which would place the caret.
    user::Focus(ne);
    click();
    EXPECT_EQ(form->ActiveControl(), ne);
    EXPECT_EQ(Shown(), "1234,50");
    EXPECT_EQ(ne->SelLength(), int(Shown().size()));
    // A click into the focused control places the caret.
    click();
    EXPECT_EQ(ne->SelLength(), 0);
}

TEST_F(InputControlsTest, LeavingOutOfRangeKeepsTheFocusAndCallsOnOutOfRange) {
    ne->MinValue = 1;
    ne->MaxValue = 10;
    int outOfRange = 0;
    ne->OnOutOfRange = [&](TObject *s) {
        EXPECT_EQ(s, ne);
        ++outOfRange;
    };
    int exits = 0;
    ne->OnExit = [&](TObject *) { ++exits; };
    ne->SetFocus();
    ne->SelectAll();
    user::Type(ne, "11");
    user::Focus(other);
    EXPECT_EQ(form->ActiveControl(), ne);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(ne->SelLength(), 2);
    // Without a handler, the beep.
    ne->OnOutOfRange = nullptr;
    user::Focus(other);
    EXPECT_EQ(dlg.Beeps, 1);
    EXPECT_EQ(form->ActiveControl(), ne);
    // In range it leaves.
    ne->SelectAll();
    user::Type(ne, "10");
    user::Focus(other);
    EXPECT_EQ(form->ActiveControl(), other);
    EXPECT_EQ(exits, 1);
    // Both limits 0: no range.
    ne->MinValue = ne->MaxValue = 0;
    ne->SetFocus();
    ne->SelectAll();
    user::Type(ne, "999");
    user::Focus(other);
    EXPECT_EQ(form->ActiveControl(), other);
}

TEST(CheckCGC, IsValid) {
    struct Case {
        const char *text;
        bool valid;
    } cases[] = {
        {"", true},                      // an empty number is accepted
        {"   ", true},
        {"11.222.333/0001-81", true},    // formatted, valid check digits
        {"11222333000181", true},
        {"00.000.000/0001-91", true},
        {"11.222.333/0001-8A", false},   // a letter
        {"12345678901", false},          // 11 digits
        {"11222333000182", false},       // wrong last digit
        {"11222333000191", false},       // wrong first check digit
        {"112223330001811", false},      // 15 digits
        {"11,222,333/0001-81", false},   // a comma is not allowed
        {"00000000000000", false},       // the same rule as CNPJValido
        {"11111111111111", false},
        {"12.ABC.345/01DE-35", true},    // the letters of the newer numbers
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TCheckCGC::IsValid(c.text), c.valid) << c.text;
        if (QString(c.text).trimmed().size()) EXPECT_EQ(TCheckCGC::IsValid(c.text), CNPJValido(c.text)) << c.text;
    }
    TCheckCGC chk(nullptr);
    chk.SetCGC("11222333000182");
    EXPECT_FALSE(chk.Valid());
    chk.SetValid(true);   // recomputed, not taken
    EXPECT_FALSE(chk.Valid());
    chk.SetCGC("11.222.333/0001-81");
    EXPECT_TRUE(chk.Valid());
}

TEST_F(InputControlsTest, GuardedEditKeepsTheFocusWhileTheNumberIsInvalid) {
    auto *cnpj = Make<TEdit>(form, "E_CNPJ", form);
    auto *chk = Make<TCheckCGC>(form, "CheckCGC1");
    int ownExits = 0, errors = 0;
    cnpj->OnExit = [&](TObject *) { ++ownExits; };
    chk->OnError = [&](TObject *s) {
        EXPECT_EQ(s, cnpj);
        ++errors;
    };
    chk->SetFocusControl(cnpj);

    cnpj->SetFocus();
    cnpj->SetText("11.222.333/0001-82");
    user::Focus(other);
    EXPECT_EQ(form->ActiveControl(), cnpj);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ownExits, 0);
    EXPECT_EQ(cnpj->SelLength(), int(cnpj->Text().size()));

    chk->OnError = nullptr;
    user::Focus(other);
    EXPECT_EQ(dlg.Beeps, 1);

    cnpj->SetText("11.222.333/0001-81");
    user::Focus(other);
    EXPECT_EQ(form->ActiveControl(), other);
    EXPECT_EQ(ownExits, 1);

    // Guarding another edit gives the former its own exit handler back.
    auto *cnpj2 = Make<TEdit>(form, "E_CNPJ2", form);
    chk->SetFocusControl(cnpj2);
    cnpj->SetFocus();
    cnpj->SetText("123");
    other->SetFocus();
    EXPECT_EQ(ownExits, 2);

    // A freed edit is forgotten.
    cnpj2->Free();
    EXPECT_EQ(chk->FocusControl(), nullptr);
}

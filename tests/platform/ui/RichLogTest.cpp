// The rich-text log (coloured, bold lines kept with their plain text) and the
// values a list attaches to its lines (a combo's item marks, drawn grey).
#include "UiFixture.h"

#include <QTextEdit>

using namespace ui;

TEST_F(UiTest, RichLogKeepsEachLineWithItsColourWeightAndPlainText) {
    auto *log = Add<TRichEdit>("RichProgresso");
    EXPECT_EQ(log->PlainText(), "");
    log->AddLine("Consultando Status do Serviço...");
    log->AddLine("Autorizado o uso da NF-e", clGreen, true);
    log->AddLine("Rejeição: 539\r\nDuplicidade", clRed, true);
    ASSERT_EQ(log->LineCount(), 3);
    EXPECT_EQ(log->PlainText(),
              "Consultando Status do Serviço...\r\nAutorizado o uso da NF-e\r\nRejeição: 539\r\nDuplicidade\r\n");
    EXPECT_EQ(log->LineColor(0), clBlack);
    EXPECT_FALSE(log->LineBold(0));
    EXPECT_EQ(log->LineColor(2), clRed);
    EXPECT_TRUE(log->LineBold(2));
    // what the widget shows is the same text, read-only
    EXPECT_EQ(log->TextEdit()->toPlainText(),
              "Consultando Status do Serviço...\nAutorizado o uso da NF-e\nRejeição: 539\nDuplicidade");
    EXPECT_TRUE(log->TextEdit()->isReadOnly());
    log->Clear();
    EXPECT_EQ(log->LineCount(), 0);
    EXPECT_EQ(log->TextEdit()->toPlainText(), "");
}

TEST_F(UiTest, LineMarksFollowTheirLinesAndShowGreyInACombo) {
    auto *cb = Add<TComboBox>("comboModo");
    cb->SetStyle(csDropDownList);
    cb->ItemGrey = [cb](int i) { return cb->Items()->Objects(i) == 1; };
    cb->Items()->Assign({"Normal", "FS-DA", "SCAN"});
    EXPECT_EQ(cb->Items()->Objects(1), 0);
    cb->SetItemIndex(2);
    cb->Items()->SetObjects(1, 1);
    EXPECT_EQ(cb->Items()->Objects(1), 1);
    EXPECT_TRUE(cb->ItemShownGrey(1));
    EXPECT_FALSE(cb->ItemShownGrey(2));
    EXPECT_EQ(cb->ItemIndex(), 2);
    cb->Items()->Insert(0, "Offline");
    EXPECT_EQ(cb->Items()->Objects(2), 1);
    EXPECT_EQ(cb->Items()->Objects(1), 0);
    cb->Items()->Delete(0);
    EXPECT_EQ(cb->Items()->Objects(1), 1);
    cb->Items()->SetObjects(7, 1); // past the end: nothing
    cb->Items()->Assign({"Normal", "Contingência"});
    EXPECT_EQ(cb->Items()->Objects(1), 0);
    EXPECT_FALSE(cb->ItemShownGrey(1));
}

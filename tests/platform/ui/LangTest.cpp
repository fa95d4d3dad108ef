// Language switching: the dispatcher's language applies every registered table.
#include "UiFixture.h"

using namespace ui;

TEST_F(UiTest, ChangingTheLanguageSwitchesTheCaptionsOfEveryRegisteredForm) {
    lang::TsiLangDispatcher disp;
    auto *b = Add<TSpeedButton>("B_Sair");
    auto *item = Make<TMenuItem>(form, "Sair1");
    auto *table = Make<TsiLang>(form, "siLang1");
    // The dispatcher is attached while the table is still empty. The entries added below must
    // still be applied at the first language change.
    table->SetDispatcher(&disp);
    table->AddCaption("B_Sair", "&Sair", "&Salir", "&Exit");
    // The empty English text matters to the hint check further down. After Spanish has been shown,
    // English must bring back "Fechar a tela", neither leaving the Spanish hint in place nor
    // blanking it.
    table->AddText("B_Sair", "Hint", "Fechar a tela", "Cerra la pantalla", "");
    table->AddCaption("Sair1", "&Sair", "&Salir", "&Exit");
    // This entry names the form itself, not a component on it, so the form's own caption has to
    // follow the language too.
    table->AddCaption("F_Teste", "Títulos", "Títulos", "Bills");
    table->AddString("IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?");

    disp.SetActiveLanguage(lang::Spanish);
    EXPECT_EQ(b->Caption(), "&Salir");
    EXPECT_EQ(b->Hint(), "Cerra la pantalla");
    EXPECT_EQ(item->Caption(), "&Salir");
    EXPECT_EQ(table->GetTextOrDefault("IDS_0"), "Desea borrar el registro?");

    disp.SetActiveLanguage(lang::English);
    EXPECT_EQ(b->Caption(), "&Exit");
    EXPECT_EQ(b->Hint(), "Fechar a tela");   // no English text: the Portuguese one
    EXPECT_EQ(form->Caption(), "Bills");
    // The key was added as "IDS_0", so finding it as "ids_0" shows that the lookup ignores case. A
    // key that was not added, "IDS_9" below, comes back as its own text.
    EXPECT_EQ(table->GetText("ids_0"), "Do you delete record?");
    EXPECT_EQ(table->GetTextOrDefault("IDS_9"), "IDS_9");

    disp.SetActiveLanguage(7);   // out of range: ignored
    EXPECT_EQ(disp.ActiveLanguage(), lang::English);
    disp.SetActiveLanguage(lang::Portuguese);
    // Nothing here calls SetCaption on the button, so "&Sair" has to come from the table's
    // Portuguese entry.
    EXPECT_EQ(b->Caption(), "&Sair");
}

TEST_F(UiTest, AFreedTableLeavesTheDispatcher) {
    lang::TsiLangDispatcher disp;
    auto *table = Make<TsiLang>(form, "siLang1");
    table->SetDispatcher(&disp);
    EXPECT_EQ(disp.TableCount(), 1);
    // The dispatcher outlives the table here, so freeing the table has to take it off the
    // dispatcher's list. Otherwise the next language change would reach a deleted object.
    table->Free();
    EXPECT_EQ(disp.TableCount(), 0);
    disp.SetActiveLanguage(lang::Spanish);   // nothing left to apply, nothing breaks
    // Tables made without saying otherwise follow the module's dispatcher.
    auto *t2 = Make<TsiLang>(form, "siLang2");
    EXPECT_EQ(t2->Dispatcher(), &lang::MainDispatcher());
}

TEST_F(UiTest, AFormCreatedInAnotherLanguageStartsInIt) {
    lang::TsiLangDispatcher disp;
    disp.SetActiveLanguage(lang::Spanish);
    struct TF_X : public TForm {
        TSpeedButton *B_Novo;
        TF_X(lang::TsiLangDispatcher *d) : TForm(nullptr) {
            B_Novo = Make<TSpeedButton>(this, "B_Novo", this);
            B_Novo->SetCaption("&Novo");
            auto *t = Make<TsiLang>(this, "siLang1");
            // The dispatcher is already in Spanish and will not change again, so no later switch
            // can fix the caption. "&Nuevo" must replace "&Novo" by the time CreateForm returns.
            t->SetDispatcher(d);
            t->AddCaption("B_Novo", "&Novo", "&Nuevo", "&New");
        }
    };
    auto *f = CreateForm<TF_X>(&disp);
    EXPECT_EQ(f->B_Novo->Caption(), "&Nuevo");
    f->Free();
}

// The event dispatcher, the dialogs service and modal forms.
#include "UiFixture.h"

#include "platform/data/Data.h"

using namespace ui;

// Runs event handlers, dialogs and modal forms with no user present. Clicks and timer ticks go
// through the dispatcher, which decides what becomes of an exception: an abort ends the action in
// silence, and another one goes to Application->OnException if that is set, or else to an error
// box. The dialog service dlg records what was asked and gives back answers queued beforehand. The
// modal tests do their work in dlg.OnModal, which runs while ShowModal is under way.
TEST_F(UiTest, AbortInAHandlerEndsTheActionSilently) {
    auto *b = Add<TButton>("B_Grava");
    bool after = false;
    b->OnClick = [&](TObject *) {
        data::Abort();
        after = true;
    };
    user::Click(b);
    EXPECT_FALSE(after);
    EXPECT_TRUE(dlg.Messages().empty());
}

TEST_F(UiTest, OtherExceptionsGoToTheApplicationHandlerWithTheirSender) {
    auto *b = Add<TSpeedButton>("B_Grava");
    b->OnClick = [](TObject *) { throw data::Exception("Erro ao gravar"); };
    TObject *sender = nullptr;
    QString message;
    // With this handler set, no error box appears. It receives the control whose event failed,
    // together with the exception.
    Application->OnException = [&](TObject *s, const std::exception &e) {
        sender = s;
        // The cast to a reference throws if the object is not a data::Exception, so the exception
        // must arrive with its full type.
        message = dynamic_cast<const data::Exception &>(e).Message();
    };
    user::Click(b);
    EXPECT_EQ(sender, b);
    EXPECT_EQ(message, "Erro ao gravar");
    EXPECT_TRUE(dlg.Messages().empty());
}

TEST_F(UiTest, WithoutAHandlerTheMessageIsShownAsAnErrorBoxEndedByAFullStop) {
    // A full stop is added when the text has no closing mark; the cases show that an exclamation
    // mark or a full stop already there is left as it is.
    struct Case {
        const char *thrown, *shown;
    } cases[] = {
        {"Erro ao gravar", "Erro ao gravar."},
        {"Registro já existe!", "Registro já existe!"},
        {"Fim.", "Fim."},
    };
    auto *b = Add<TSpeedButton>("B_Grava");
    for (const Case &c : cases) {
        dlg.ClearMessages();
        QString text = QString::fromUtf8(c.thrown);
        // The lambda holds its own copy of text, because it stays in OnClick after this round's
        // variable is gone.
        b->OnClick = [text](TObject *) { throw data::Exception(text); };
        user::Click(b);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.shown));
        EXPECT_EQ(dlg.Last().kind, DialogMessage::ErrorBox);
        EXPECT_EQ(dlg.Last().type, mtError);
    }
}

// The inner click lets the abort pass on into the outer handler, so grava is not logged. Silence
// comes at the outermost action, the user's click.
TEST_F(UiTest, AnAbortInANestedClickStopsTheOuterHandlerToo) {
    auto *inner = Add<TSpeedButton>("B_Valida");
    auto *outer = Add<TSpeedButton>("B_Grava");
    std::vector<QString> log;
    inner->OnClick = [&](TObject *) {
        log.push_back("valida");
        data::Abort();
    };
    outer->OnClick = [&](TObject *) {
        inner->Click();
        log.push_back("grava");
    };
    user::Click(outer);
    EXPECT_EQ(log, (std::vector<QString>{"valida"}));
    EXPECT_TRUE(dlg.Messages().empty());
    // Called from code outside any handler, the exception reaches the caller.
    EXPECT_THROW(outer->Click(), data::EAbort);
}

TEST_F(UiTest, TimerTicksRunThroughTheDispatcher) {
    auto *t = Make<TTimer>(form, "Timer1");
    // The interval is five minutes, so no tick of its own is due during the test and the count
    // comes from the Tick() call.
    t->SetInterval(300000);
    int ticks = 0;
    t->OnTimer = [&](TObject *) {
        ++ticks;
        throw data::Exception("Falha na consulta");
    };
    t->Tick();
    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text, "Falha na consulta.");
}

TEST_F(UiTest, MessageDlgIsRecordedAndAnsweredFromTheScript) {
    dlg.Answer(mrNo);
    // This call uses up the scripted answer. The next one finds none and gets mrYes, the first of
    // its buttons.
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo, 0), mrNo);
    // Without a scripted answer the first button answers.
    EXPECT_EQ(MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel), mrYes);
    ASSERT_EQ(dlg.Messages().size(), 2u);
    const DialogMessage &m = dlg.Messages()[0];
    EXPECT_EQ(m.kind, DialogMessage::MessageDlg);
    EXPECT_EQ(m.text, "Deseja excluir registro?");
    EXPECT_EQ(m.type, mtConfirmation);
    EXPECT_EQ(m.buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo}));
    EXPECT_EQ(dlg.Messages()[1].buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo, mbCancel}));
}

TEST_F(UiTest, MessageBoxKeepsCaptionIconAndButtons) {
    dlg.Answer(IDNO);
    int r = Application->MessageBox("Arquivo já existe. Deseja substituí-lo?", "Atenção",
                                    MB_YESNO + MB_ICONWARNING);
    EXPECT_EQ(r, IDNO);
    const DialogMessage &m = dlg.Last();
    EXPECT_EQ(m.kind, DialogMessage::MessageBox);
    EXPECT_EQ(m.caption, "Atenção");
    EXPECT_EQ(m.type, mtWarning);
    // The call adds the flags and this line ors them. The results agree because the two flags
    // share no bits.
    EXPECT_EQ(m.flags, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(m.buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo}));
    ShowMessage("Exportação do grid concluída.");
    EXPECT_EQ(dlg.Last().kind, DialogMessage::ShowMessage);
    EXPECT_EQ(dlg.Last().text, "Exportação do grid concluída.");
}

TEST_F(UiTest, InputBoxAndFileDialogsAnswerFromTheScript) {
    dlg.AnswerInput("123");
    // Answers are used in the order they were queued, and false marks this prompt as cancelled.
    dlg.AnswerInput("", false);
    EXPECT_EQ(InputBox("Senha", "Informe o código:", "0"), "123");
    EXPECT_EQ(InputBox("Senha", "Informe o código:", "0"), "0");   // cancelled keeps the default
    EXPECT_EQ(dlg.InputPrompts.size(), 2u);

    TSaveDialog save(form);
    save.Title = "Exportar dados do grid";
    save.Filter = "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS";
    dlg.AnswerFile("/tmp/lista.xlsx");
    // An empty name stands for a cancelled dialog, so the second Execute returns false.
    dlg.AnswerFile("");
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/lista.xlsx");
    EXPECT_FALSE(save.Execute());
    ASSERT_EQ(dlg.FileRequests.size(), 2u);
    EXPECT_TRUE(dlg.FileRequests[0].save);
    EXPECT_EQ(dlg.FileRequests[0].title, "Exportar dados do grid");
    EXPECT_EQ(dlg.FileRequests[0].filter, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
}

TEST_F(UiTest, ModalHookWorksOnTheShownFormAndAButtonResultEndsIt) {
    auto *ok = Add<TButton>("B_OK");
    ok->ModalResult = mrOk;
    std::vector<QString> log;
    form->OnShow = [&](TObject *) { log.push_back("show"); };
    form->OnActivate = [&](TObject *) { log.push_back("activate"); };
    form->OnClose = [&](TObject *, TCloseAction &) { log.push_back("close"); };
    // The hook is called once the form is shown and active, and the form closes after it returns,
    // as the log shows.
    dlg.OnModal = [&](TCustomForm *f) {
        log.push_back("hook");
        EXPECT_EQ(f, form);
        EXPECT_TRUE(f->Visible());
        // Find ignores case, so b_ok finds B_OK. The click passes the button's mrOk to the form
        // and ends the modal run.
        user::Click(f->Find<TButton>("b_ok"));
        EXPECT_TRUE(f->ModalEnded());
    };
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(log, (std::vector<QString>{"show", "activate", "hook", "close"}));
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(dlg.ModalFormNames, (std::vector<QString>{"F_Teste"}));
}

TEST_F(UiTest, ModalFormLeftOpenEndsCancelledAndCanCloseIsAsked) {
    int asked = 0;
    form->OnCloseQuery = [&](TObject *, bool &can) {
        ++asked;
        // The first question comes from CheckModalEnd inside the hook and is refused. The second
        // comes when the form left open is cancelled, and it is allowed, which makes two.
        can = asked > 1;   // refuses once
    };
    dlg.OnModal = [&](TCustomForm *f) {
        f->SetModalResult(mrOk);
        Dispatcher::Run(f, [f] { f->CheckModalEnd(); });
        EXPECT_FALSE(f->ModalEnded());
        EXPECT_EQ(f->ModalResult(), mrNone);   // refused: back to none
    };
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

TEST_F(UiTest, CloseOnAModalFormGivesCancelAndCaFreeReleasesIt) {
    form->OnClose = [](TObject *, TCloseAction &a) { a = caHide; };
    // Nothing has set a modal result here, so Close() ends the run with mrCancel.
    dlg.OnModal = [](TCustomForm *f) { f->Close(); };
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // Non-modal close hides; caNone refuses.
    form->Show();
    form->OnClose = [](TObject *, TCloseAction &a) { a = caNone; };
    form->Close();
    EXPECT_TRUE(form->Visible());
    // Without a handler the default action applies, and Close() hides the form.
    form->OnClose = nullptr;
    form->Close();
    EXPECT_FALSE(form->Visible());
}

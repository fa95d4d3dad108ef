// Screens for the tests: a form with a scripted dialogs service and an
// application exception handler left as it was found.
#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiTesting.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <ostream>


class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedHandler = ui::Application->OnException;
        ui::Application->OnException = nullptr;
        form = new ui::TForm(nullptr);
        form->SetName("F_Teste");
    }
    void TearDown() override {
        if (form) form->Free();
        ui::Application->OnException = savedHandler;
    }

    template <class T> T *Add(const QString &name, ui::TWinControl *parent = nullptr) {
        return ui::Make<T>(form, name, parent ? parent : form);
    }

    ui::ScriptedDialogs dlg;
    ui::TForm *form = nullptr;
    ui::TExceptionEvent savedHandler;
};

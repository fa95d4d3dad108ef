// Screens for the tests: a form with a scripted dialogs service and an
// application exception handler left as it was found.
#pragma once

#include "platform/data/Data.h"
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

// A form over a query of the test's database: `ds` shows `q`, opened on `sql`.
class QueryUiTest : public UiTest {
protected:
    void Abre(const char *sql, bool cached = false) {
        db.DatabaseName = "Data_Base";
        db.ConnectionString = testdb::ConnectionString("vorna");
        q.CachedUpdates = cached;
        q.SQL() << sql;
        ds.SetDataSet(&q);
        q.Open();
    }
    void TearDown() override {
        // The form's controls go before the query they show.
        form->Free();
        form = nullptr;
        UiTest::TearDown();
    }
    data::TDatabase db;
    data::TQuery q;
    data::TDataSource ds;
};

// A database object on this binary's test database and a schema of our own.
#pragma once

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Exec("DROP SCHEMA IF EXISTS t_data CASCADE");
        testdb::Exec("CREATE SCHEMA t_data");
        db.DatabaseName = "Data_Base";
        db.ConnectionString = testdb::ConnectionString("vorna");
    }

    // A query on the test database with the given text.
    static void Set(data::TQuery &q, const QString &sql) {
        q.Close();
        q.SQL().clear();
        q.SQL() << sql;
    }

    data::TDatabase db;
};

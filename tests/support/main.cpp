// Test entry point: an offscreen application and a database of the binary's own.
#include "support/TestDb.h"
#include "support/ThreadChecks.h"

#include <QApplication>
#include <QLocale>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstdio>

int main(int argc, char **argv) {
    // Each test process keeps its temporary files apart: the binaries run side
    // by side, and their private folders would otherwise be one.
    QTemporaryDir temporaria(QDir::tempPath() + QStringLiteral("/erp-teste-XXXXXX"));
    if (temporaria.isValid()) qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    threadcheck::Aplicacao app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    try {
        testdb::Reset();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n(run the tests through ./dev test, which starts the private cluster)\n", e.what());
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    testdb::Drop(testdb::Name());
    return result;
}

// The rows of a workbook's first sheet as the file holds them, read by
// Debian's interpreter (which carries the packaged openpyxl): one JSON array
// per row, dates as ISO texts, empty cells null.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace testsupport {

inline QJsonArray LinhasPlanilha(const QString &arquivo) {
    const char *script = R"(
import json, sys, datetime, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
v = lambda c: c.isoformat() if isinstance(c, (datetime.date, datetime.datetime)) else c
print(json.dumps([[v(c) for c in r] for r in ws.iter_rows(values_only=True)]))
)";
    QProcess p;
    p.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", {"-c", script, arquivo});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

} // namespace testsupport

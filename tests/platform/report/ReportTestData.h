// Datasets of the report tests (queries on the test database) and the PDF
// text reader they share.
#pragma once

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <memory>

#include <QProcess>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace reporttest {

// The test database as "Data_Base", attached once per binary.
inline data::TDatabase &Db() {
    static data::TDatabase *db = [] {
        auto *d = new data::TDatabase;
        d->DatabaseName = "Data_Base";
        d->SetHandle(testdb::Connect("operador"));
        return d;
    }();
    return *db;
}

// An open query on the test database.
inline std::unique_ptr<data::TQuery> Query(const QString &sql) {
    Db();
    auto q = std::make_unique<data::TQuery>();
    q->SQL().append(sql);
    q->Open();
    return q;
}

// The text of each page of a PDF file (pdftotext -layout), split at form feeds.
inline QStringList PdfPages(const QString &file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(30000);
    QString all = QString::fromUtf8(p.readAllStandardOutput());
    QStringList pages = all.split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

inline QString PdfInfo(const QString &file) {
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace reporttest

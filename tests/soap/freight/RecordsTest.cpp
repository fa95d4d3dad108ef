// Every record of the four port types, filled member by member, written,
// checked against the generated schema, read back and compared.
#include "FreightTestSupport.h"
#include "soap/freight/Freight.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using soap::Registry;

namespace {

// Collects the descriptors in order of first sight. A record registered under several ports is
// kept once, since the set goes by descriptor address; two records of one name in different
// namespaces both stay.
QList<const soap::RecordDesc *> AllRecords() {
    QList<const soap::RecordDesc *> out;
    QSet<const soap::RecordDesc *> seen;
    for (const QString &port : Registry::Instance().Ports())
        for (const soap::Registration &r : Registry::Instance().Entries(port))
            if (r.what == soap::Registration::What::Class)
                if (const soap::RecordDesc *d = Registry::Instance().FindRecord(port, r.ns, r.name))
                    if (!seen.contains(d)) {
                        seen.insert(d);
                        out.append(d);
                    }
    return out;
}

} // namespace

TEST(FreightRecords, EachRecordWrittenValidatedReadBackAndCompared) {
    const QList<const soap::RecordDesc *> records = AllRecords();
    ASSERT_EQ(records.size(), 295);
    QTemporaryDir dir;
    QStringList files;
    for (const soap::RecordDesc *d : records) {
        SCOPED_TRACE(QString("%1 %2").arg(d->ns, d->name).toStdString());
        std::unique_ptr<soap::Record> r(d->create());
        // Depth 1 fills nested records one level down; below that they get only their required
        // objects.
        freighttest::Fill(*r, 1);
        const QByteArray xml = soap::WriteRecordDocument(*r, d->ns, d->name);
        const soap::CallResult back = soap::ReadRecordDocument(*d, xml);
        EXPECT_TRUE(back.diagnostics.isEmpty());
        ASSERT_NE(back.result.record(), nullptr);
        EXPECT_EQ(&back.result.record()->desc(), d);
        EXPECT_EQ(freighttest::Difference(*r, *back.result.record(), d->name).toStdString(), "");
        // The running number keeps records of the same name from overwriting each other's file.
        const QString file = dir.filePath(QString("%1_%2.xml").arg(files.size()).arg(d->name));
        // f closes at the end of each pass, so the files are complete on disk before xmllint opens
        // them.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        files << file;
    }
    QProcess lint;
    lint.start("xmllint",
               QStringList{"--noout", "--schema", ERP_BINARY_DIR "/generated/soap/freight/xsd/freight.xsd"} +
                   files);
    // Up to five minutes for the whole set; a missing xmllint fails here too.
    ASSERT_TRUE(lint.waitForFinished(300000));
    const QString errors = QString::fromUtf8(lint.readAllStandardError());
    EXPECT_EQ(lint.exitCode(), 0) << errors.left(3000).toStdString();
    EXPECT_EQ(errors.count(" validates"), files.size()) << errors.left(3000).toStdString();
}

// Dates and times read the same whatever date style and time zone the host
// set on its session; timestamptz values keep their instant.
#include "DataFixture.h"

#include <QTimeZone>

#include <libpq-fe.h>

using namespace data;

// Opens a libpq session of the test's own for each of the 21 pairings of seven date styles and
// three zones, changes both settings on it and lends it to db. A TQuery then reads a date, two
// timestamps and a timestamptz, and the instant read is bound into a second query for the server
// to compare. The two short tests check that a timestamp with no calendar date raises, and that a
// session db opens itself runs in the system's zone.
TEST_F(DataTest, DatesReadTheSameUnderEveryDateStyleAndZone) {
    const QDateTime instant(QDate(2024, 1, 2), QTime(13, 14, 15, 250), Qt::UTC);
    for (const char *style :
         {"ISO, MDY", "ISO, DMY", "SQL, MDY", "SQL, DMY", "German, DMY", "Postgres, MDY", "Postgres, DMY"}) {
        for (const char *zone : {"America/Sao_Paulo", "UTC", "Asia/Kolkata"}) {
            SCOPED_TRACE(std::string(style) + " / " + zone);
            PGconn *host = PQconnectdb(testdb::ConnectionString("vorna").toUtf8().constData());
            ASSERT_EQ(PQstatus(host), CONNECTION_OK);
            // Both settings are made before SetHandle, so db takes over a session that may already
            // print dates in another form.
            PQclear(PQexec(host, QByteArray("SET DateStyle = '") + style + "'"));
            PQclear(PQexec(host, QByteArray("SET TimeZone = '") + zone + "'"));
            db.SetHandle(host);
            TQuery q;
            Set(q, "SELECT DATE '2024-02-29' AS d, TIMESTAMP '2024-12-31 23:59:58.25' AS ts, "
                   "TIMESTAMPTZ '2024-01-02 13:14:15.25+00' AS tz, TIMESTAMP '2024-03-05 00:00:00' AS "
                   "meia_noite");
            q.Open();
            EXPECT_EQ(q.FieldByName("d").AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
            EXPECT_EQ(q.FieldByName("d").AsString(), "29/02/2024");
            EXPECT_EQ(q.FieldByName("ts").AsDateTime(),
                      QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 250)));
            // The text drops the quarter second that AsDateTime keeps as 250 ms.
            EXPECT_EQ(q.FieldByName("ts").AsString(), "31/12/2024 23:59:58");
            // A timestamp at exactly midnight reads as the date alone.
            EXPECT_EQ(q.FieldByName("meia_noite").AsString(), "05/03/2024");
            const QDateTime tz = q.FieldByName("tz").AsDateTime();
            EXPECT_EQ(tz.toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
            // The value carries the session zone's offset: 19800 seconds for Asia/Kolkata, -10800
            // for America/Sao_Paulo.
            EXPECT_EQ(tz.offsetFromUtc(), QTimeZone(zone).offsetFromUtc(instant));
            EXPECT_EQ(db.ExecuteScalar("SELECT DATE '2031-10-09'").toDate(), QDate(2031, 10, 9));

            // an instant bound goes back as the same instant
            TQuery b;
            Set(b, "SELECT :T::timestamptz = TIMESTAMPTZ '2024-01-02 13:14:15.25+00' AS igual");
            b.ParamByName("T").SetAsDateTime(tz);
            b.Open();
            EXPECT_TRUE(b.FieldByName("igual").AsBoolean());
            b.Close();
            q.Close();
            // The lent handle stays the test's to finish, after db has let go of it.
            db.Close();
            PQfinish(host);
        }
    }
}

TEST_F(DataTest, TextThatIsNoDateRaisesInsteadOfReadingAsEmpty) {
    TQuery q;
    Set(q, "SELECT 'infinity'::timestamp AS ts");
    q.Open();
    try {
        q.FieldByName("ts").AsDateTime();
        ADD_FAILURE() << "read";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "'infinity' não é uma data válida");
    }
}

TEST_F(DataTest, TheOwnConnectionWorksInTheWorkstationsZone) {
    db.Open();
    EXPECT_EQ(db.ExecuteScalar("SELECT current_setting('TimeZone')").toString(),
              QString::fromUtf8(QTimeZone::systemTimeZoneId()));
}

// The golden files checked against the CNAB 240 structure on their own: each
// lote trailer counts its records and sums its payments, the file trailer
// counts lotes and records, sequence numbers run per lote, every detail
// carries its item's reference.
#include "Impressao.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

QStringList Registros(const QString &nome) {
    QFile f(QStringLiteral(ERP_FIXTURES_DIR "/remittance/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList r = QString::fromLatin1(f.readAll()).split("\r\n");
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

QString Pos(const QString &r, int a, int b) {
    return r.mid(a - 1, b - a + 1);
}

// The payment amount of a detail segment, in cents (0 for B and J-52).
qlonglong Pagamento(const QString &r, bool real) {
    const QChar s = r[13];
    if (s == 'A') return Pos(r, 120, 134).toLongLong();
    // Bradesco's PIX item goes on with a J of 44 zeros: paid once, in its A.
    if (s == 'J' && Pos(r, 18, 61) == QString(44, '0')) return 0;
    if (s == 'J' && Pos(r, 18, 19) != "52") return Pos(r, real ? 100 : 153, real ? 114 : 167).toLongLong();
    if (s == 'N') return Pos(r, 96, 110).toLongLong();
    if (s == 'O') return Pos(r, 108, 122).toLongLong();
    return 0;
}

} // namespace

TEST(RemessaFixtures, StructureOfTheGoldenFiles) {
    struct Caso {
        const char *arquivo, *banco;
        int lotes, itens;
    } casos[] = {{"cnab240_generico.REM", "104", 9, 10},
                 {"cnab240_real.REM", "356", 9, 10},
                 {"cnab240_bradesco.REM", "237", 9, 10}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QStringList r = Registros(c.arquivo);
        ASSERT_GE(r.size(), 2);
        const bool real = QString(c.banco) == "356";
        EXPECT_EQ(Pos(r.first(), 1, 8), QString(c.banco) + "00000");
        EXPECT_EQ(Pos(r.last(), 1, 8), QString(c.banco) + "99999");
        EXPECT_EQ(Pos(r.last(), 18, 23).toInt(), c.lotes);
        EXPECT_EQ(Pos(r.last(), 24, 29).toInt(), r.size());
        int lote = 0, registrosLote = 0, seq = 0;
        qlonglong soma = 0;
        QMap<QString, int> referencias;
        for (int i = 1; i < r.size() - 1; ++i) {
            const QString &l = r[i];
            EXPECT_EQ(l.size(), 240) << i + 1;
            EXPECT_EQ(Pos(l, 1, 3), c.banco) << i + 1;
            const QChar tipo = l[7];
            if (tipo == '1') {
                ++lote;
                EXPECT_EQ(Pos(l, 4, 7).toInt(), lote);
                registrosLote = 1, seq = 0, soma = 0;
            } else if (tipo == '3') {
                ++registrosLote;
                EXPECT_EQ(Pos(l, 4, 7).toInt(), lote) << i + 1;
                EXPECT_EQ(Pos(l, 9, 13).toInt(), ++seq) << i + 1;
                soma += Pagamento(l, real);
                QString ref;
                if (l[13] == 'A') ref = Pos(l, 74, 93);
                if (l[13] == 'N') ref = Pos(l, 18, 37);
                if (l[13] == 'O') ref = Pos(l, 123, 142);
                if (l[13] == 'J' && Pos(l, 18, 19) != "52") ref = Pos(l, 183, 202);
                if (!ref.isEmpty()) ++referencias[ref.trimmed()];
            } else if (tipo == '5') {
                ++registrosLote;
                EXPECT_EQ(Pos(l, 18, 23).toInt(), registrosLote) << "lote " << lote;
                EXPECT_EQ(Pos(l, 24, 41).toLongLong(), soma) << "lote " << lote;
            } else {
                ADD_FAILURE() << "record type " << tipo.toLatin1() << " at line " << i + 1;
            }
        }
        EXPECT_EQ(lote, c.lotes);
        // Every item is in the file; only Bradesco's PIX item is referenced twice (A and J).
        EXPECT_EQ(referencias.size(), c.itens);
        for (auto it = referencias.begin(); it != referencias.end(); ++it)
            EXPECT_EQ(it.value(), QString(c.banco) == "237" && it.key() == "D303" ? 2 : 1)
                << it.key().toStdString();
    }
}

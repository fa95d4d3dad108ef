// A background sender: 100 coupons sent on a thread of its own while the
// screens' thread runs a timer that asks the same object for the NF-e
// status; the operations take turns, each coupon's requests stay together
// and in order, and nothing touches a widget.
#include "EnvioFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <thread>

using namespace cupomteste;

namespace {

// Runs a sender on its own std::thread while the test's thread pumps Qt events, so that a timer
// can call the same object in between. Both sides share the object under test and the middleware's
// request record; two atomics carry the sender's progress back. Once the sender has been joined,
// the test walks the record in order of arrival and expects unbroken groups of four requests for
// each coupon. Qt's own messages are collected meanwhile, to show up use of an object from the
// wrong thread.
class EnvioThread : public EnvioFixture {};

// Global because a Qt message handler is a plain function and cannot capture anything from the
// test.
QStringList g_avisos;
QtMessageHandler g_anterior = nullptr;
// Keeps the text and passes the message on to the handler that was there before, so that it still
// shows in the test's output.
void Anota(QtMsgType t, const QMessageLogContext &c, const QString &m) {
    g_avisos << m;
    if (g_anterior) g_anterior(t, c, m);
}

} // namespace

TEST_F(EnvioThread, HundredCouponsFromABackgroundSender) {
    constexpr int kCupons = 100;
    // The fixture sets 'L'. With 'E' the expected requests end at nfce/consulta, with no print
    // request and no PDF, hence four per coupon.
    testdb::Exec("UPDATE vorna_pdv.parametros SET forma_impressao = 'E'");
    testdb::Exec(QStringLiteral(
                     "INSERT INTO vorna_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, situacao,"
                     " chave_acesso, tipo_emissao_nfce, data_emissao, criacao_data, valor_total)"
                     " SELECT 1000 + g, 1, 1, 1000 + g, '1', 'D',"
                     " NULL, 1, vorna.data_servidor(), vorna.data_servidor(), 10 FROM generate_series(1, %1) g")
                     .arg(kCupons));
    // each with a key the authority accepts
    QStringList chaves;
    for (int i = 1; i <= kCupons; ++i) chaves << Chave(1000 + i);
    // WITH ORDINALITY counts from 1, so the first key of the list goes to coupon 1001 and the
    // hundredth to 1100. The keys come from Chave because their check digit is worked out there.
    testdb::Exec("UPDATE vorna_pdv.cupom c SET chave_acesso = k.chave FROM unnest(string_to_array($1, ','))"
                 " WITH ORDINALITY AS k (chave, n) WHERE c.id_cupom = 1000 + k.n",
                 {chaves.join(',')});
    // Copies the fixture's item 101 once per coupon: jsonb_populate_record overrides the two ids
    // and takes the other columns from the existing row.
    testdb::Exec(QStringLiteral("INSERT INTO vorna_pdv.cupom_item SELECT (jsonb_populate_record(i, jsonb_build_object("
                                "'id_cupom_item', 1000 + g, 'id_cupom', 1000 + g))).* FROM vorna_pdv.cupom_item i,"
                                " generate_series(1, %1) g WHERE i.id_cupom_item = 101")
                     .arg(kCupons));
    testdb::Exec(QStringLiteral("INSERT INTO vorna_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom,"
                                " id_forma_pagamento, valor) SELECT 1000 + g, 1000 + g, 1, 10 FROM generate_series(1, %1) g")
                     .arg(kCupons));
    c->setarParametrosEDocNFCe(1, tcDBE, 1, oeThreadEnvio);
    middleware.Limpa();
    const int widgets = QApplication::allWidgets().size();
    g_avisos.clear();
    g_anterior = qInstallMessageHandler(Anota);

    std::atomic<bool> fim{false};
    std::atomic<int> enviados{0};
    // The lambda works on locals by reference, so the thread has to be joined before the test
    // leaves this scope. fim is set after the last coupon, whether or not the sends succeeded.
    std::thread remetente([&] {
        for (int i = 1; i <= kCupons; ++i)
            if (c->EnviarNFCe(1000 + i, nullptr, Forma(1, "Normal"), teNFCE)) ++enviados;
        fim = true;
    });
    int tiques = 0;
    QTimer timer;
    timer.setInterval(15);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++tiques;
        c->ConsultarStatusNFe(nullptr);
    });
    timer.start();
    // The timer fires only while events are pumped, hence the processEvents loop. It gives up
    // after 120 s, but the join below still waits for the sender to end.
    QElapsedTimer relogio;
    relogio.start();
    while (!fim && relogio.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    timer.stop();
    remetente.join();
    qInstallMessageHandler(g_anterior);

    EXPECT_EQ(enviados.load(), kCupons);
    EXPECT_GT(tiques, 0);
    EXPECT_EQ(Texto("SELECT count(*) FROM vorna_pdv.cupom WHERE id_cupom > 1000 AND situacao = 'A'"),
              QString::number(kCupons));
    // each coupon's requests together and in order; the timer's status
    // requests only between coupons
    QStringList semStatus;
    // Trocas makes one entry per request in the same order, so an index into one list is valid in
    // the other as long as both are taken after the join.
    QList<fake::EdocRequest> pedidos = middleware.Pedidos();
    QStringList trocas = Trocas();
    int status = 0;
    for (int i = 0; i < trocas.size(); ++i) {
        if (trocas[i] == "GET nfe/status") {
            ++status;
            continue;
        }
        semStatus << trocas[i];
    }
    EXPECT_GT(status, 0);
    // Stops the test here on a wrong count, since the walk below reads two and three places ahead
    // of its index.
    ASSERT_EQ(semStatus.size(), 4 * kCupons);
    int k = 0;
    // Status requests are skipped only between groups. One that fell inside a coupon's run would
    // be among the four entries taken by mid and fail the comparison.
    for (int i = 0; i < trocas.size();) {
        if (trocas[i] == "GET nfe/status") {
            ++i;
            continue;
        }
        SCOPED_TRACE(k);
        const QStringList um = trocas.mid(i, 4);
        EXPECT_EQ(um, (QStringList{"GET nfce/modo", "GET nfce/status", "POST nfce/envia", "GET nfce/consulta"}));
        // k counts from zero: the first group must carry the key of 1001 and the last, with k =
        // 99, that of 1100.
        const QString chave = Chave(1001 + k);
        EXPECT_TRUE(pedidos[i + 2].form.value("arquivo").contains(chave));
        EXPECT_EQ(pedidos[i + 3].campos.value("Filtro"), "chave=" + chave);
        i += 4;
        ++k;
    }
    // no widget made or touched off the screens' thread, no dialog
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_TRUE(dlg.Messages().empty());
    // Qt's warnings about objects used across threads carry the word "thread", so any such message
    // fails the test.
    for (const QString &m : g_avisos) EXPECT_FALSE(m.contains("thread", Qt::CaseInsensitive)) << m.toStdString();
    // the sender's log went to the coupon rows
    EXPECT_EQ(Texto("SELECT log_operacao_envio FROM vorna_pdv.cupom WHERE id_cupom = 1100"),
              "----------------------------------------");
}

// The serial reader components on a pseudo-terminal pair: the test writes
// into the master side as a reader would, the port reads the slave side.
#include "platform/serial/ComPort.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Pty.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>


namespace {

// Lets the port's notifications run until `done` or a generous limit.
template <class F> void pump(F done, int ms = 3000) {
    // The time limit doubles as a plain delay: a condition that is never true keeps the loop
    // turning for the full `ms`. The function returns the same way whether the condition came true
    // or time ran out, so a caller has to check the result itself afterwards.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// COM numbers count from 1 and the ttyS devices from 0, so COM10 becomes /dev/ttyS9. Letter case
// and surrounding blanks don't matter, a full path passes through unchanged, and a bare device
// name gets /dev/ in front.
TEST(ComPort, DeviceNamesOfPorts) {
    const struct {
        const char *port, *device;
    } cases[] = {{"COM1", "/dev/ttyS0"}, {"com2", "/dev/ttyS1"}, {"COM10", "/dev/ttyS9"},
                 {"/dev/pts/7", "/dev/pts/7"}, {"ttyUSB0", "/dev/ttyUSB0"}, {" COM3 ", "/dev/ttyS2"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(serial::TComPort::DeviceName(c.port), QString(c.device));
    }
}

// No device is opened here: the bytes go straight into the port. The start and stop strings are
// cut off the reading, but blanks inside it stay. With a start string, whatever precedes it is
// dropped, like the "xx" of the CMC-7 case; a tail without its stop, like "33", produces no
// packet.
TEST(ComDataPacket, FramesReadingsByStartAndStopStrings) {
    const struct {
        const char *name;
        QByteArray start, stop;
        // Each element is one delivery, so the borders between elements are where a reading gets
        // split. In the last CMC-7 case both the start and the stop string straddle such a border,
        // which works only if framing looks at the accumulated bytes and not at a single delivery.
        std::vector<QByteArray> writes;
        std::vector<QString> packets;
    } cases[] = {
        {"bar code in three writes", "", "\r\n", {"  2379", "1234567890", "  \r\n"}, {"  23791234567890  "}},
        {"two readings in one write", "", "\r\n", {"111\r\n222\r\n33"}, {"111", "222"}},
        {"stop split across writes", "", "\r\n", {"444\r", "\n"}, {"444"}},
        {"CMC-7 with noise before it", QByteArray("\x02<"), QByteArray(":\x03"),
         {"xx\x02<23714281<0010005555>800000012344:\x03"}, {"23714281<0010005555>800000012344"}},
        {"CMC-7 start split across writes", QByteArray("\x02<"), QByteArray(":\x03"),
         {"\x02", "<1234:", "\x03"}, {"1234"}},
        {"no stop yet", "", "\r\n", {"5555"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new port and packet for each case keep an unfinished tail, such as "5555", from
        // running into the next one.
        serial::TComPort port(nullptr);
        serial::TComDataPacket packet(nullptr);
        packet.SetComPort(&port);
        // Latin-1 maps every byte to the character with the same code, so control bytes like 0x02
        // and 0x03 survive the conversion.
        packet.StartString = QString::fromLatin1(c.start);
        packet.StopString = QString::fromLatin1(c.stop);
        std::vector<QString> got;
        packet.OnPacket = [&](ui::TObject *, const QString &s) { got.push_back(s); };
        for (const QByteArray &w : c.writes) port.DeliverData(w);
        // Nothing pumps events before this comparison, so OnPacket has to run inside DeliverData.
        EXPECT_EQ(got, c.packets);
    }
}

TEST(ComPort, AReadingOnTheDeviceArrivesOnceAndTheLampFollowsTheConnection) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    serial::TComPort port(nullptr);
    port.Port = pty.nomeEscravo;
    serial::TComDataPacket packet(nullptr);
    packet.SetComPort(&port);
    packet.StopString = "\r\n";
    std::vector<QString> got;
    packet.OnPacket = [&](ui::TObject *, const QString &s) { got.push_back(s); };
    serial::TComLed led(nullptr);
    led.SetComPort(&port);
    std::vector<bool> lamp;
    // Set before Open, so that the change to lit is recorded too.
    led.OnChange = [&](ui::TObject *, bool on) { lamp.push_back(on); };

    port.Open();
    EXPECT_TRUE(port.Connected());
    EXPECT_TRUE(led.State());
    for (const char *piece : {"8469000000", "1234567890123456789", "012345678901234\r\n"}) {
        ASSERT_TRUE(pty.Escreve(piece));
        // The condition is never true, so this simply runs events for about 60 ms. It gives the
        // port time to read each piece before the next one is written, so the reading has to be
        // put together from several parts.
        pump([] { return false; }, 60);
    }
    pump([&] { return !got.empty(); });
    // The pieces of 10, 19 and 15 digits join into one reading of 44. Comparing the whole vector
    // also catches a packet that is reported twice by then.
    EXPECT_EQ(got, std::vector<QString>{"84690000001234567890123456789012345678901234"});
    port.Close();
    EXPECT_FALSE(led.State());
    EXPECT_EQ(lamp, (std::vector<bool>{true, false}));
}

TEST(ComPort, ADeviceThatIsMissingOrRefusesASettingFailsToOpen) {
    {
        serial::TComPort port(nullptr);
        port.Port = "/dev/nao-existe-leitor";
        try {
            port.Open();
            // FAIL returns from the test without throwing ESerialError, so the handler below
            // doesn't swallow it.
            FAIL() << "opened a missing device";
        } catch (const serial::ESerialError &e) {
            // Just the beginning is compared; the text after the colon is left open.
            EXPECT_TRUE(e.Message().startsWith("Porta /dev/nao-existe-leitor: ")) << e.Message().toStdString();
        }
        EXPECT_FALSE(port.Connected());
    }
    {
        // The system has no one and a half stop bits.
        testpty::Par pty;
        serial::TComPort port(nullptr);
        port.Port = pty.nomeEscravo;
        port.StopBits = serial::sbOne5StopBits;
        EXPECT_THROW(port.Open(), serial::ESerialError);
        // A refused setting has to leave the port closed, just as a missing device does.
        EXPECT_FALSE(port.Connected());
    }
}

TEST(ComPort, TheSetupDialogChangesTheSettingsOnlyWhenConfirmed) {
    serial::TComPort port(nullptr);
    port.Port = "COM2";
    ui::ScriptedDialogs dlg;
    // Cancelling comes first because both passes share one port: after a confirmed pass the port
    // would hold COM3 and the cancelled pass could no longer expect COM2.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        dlg.OnModal = [confirm](ui::TCustomForm *f) {
            f->Find<ui::TComboBox>("CB_Porta")->SetText("COM3");
            // The speed list starts at enum value 1, so its index is one less than the value. Data
            // bits and parity use the enum value directly as the index.
            f->Find<ui::TComboBox>("CB_Velocidade")->SetItemIndex(serial::br2400 - 1);
            f->Find<ui::TComboBox>("CB_Dados")->SetItemIndex(serial::dbSeven);
            f->Find<ui::TComboBox>("CB_Paridade")->SetItemIndex(serial::prEven);
            f->Find<ui::TButton>(confirm ? "B_OK" : "B_Cancela")->Click();
        };
        EXPECT_EQ(port.ShowSetupDialog(), confirm);
        EXPECT_EQ(port.Port, confirm ? "COM3" : "COM2");
        // Only Port was set above, so the values expected after cancelling are the component's own
        // defaults: 9600, eight data bits, no parity.
        EXPECT_EQ(port.BaudRate, confirm ? serial::br2400 : serial::br9600);
        EXPECT_EQ(port.DataBits, confirm ? serial::dbSeven : serial::dbEight);
        EXPECT_EQ(port.Parity, confirm ? serial::prEven : serial::prNone);
    }
}

} // namespace

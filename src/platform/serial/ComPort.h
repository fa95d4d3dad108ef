// Serial readers of the workstation (bar-code and CMC-7 cheque readers): the
// port, the framing of its characters into readings, and the connection lamp.
// The port reads as the toolkit signals incoming data, so readings and lamp
// changes reach the screens on their own thread, through the dispatcher.
#pragma once

#include "platform/data/Data.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StdCtrls.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSerialPort;

namespace serial {

enum TBaudRate { brCustom, br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400, br56000,
                 br57600, br115200 };
enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
// fcCustom: the flags below decide (output flow on CTS, RTS handshaking).
enum TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };

// Bits per second of a speed (0 for brCustom).
int BaudRateValue(TBaudRate b);

// A port that cannot be opened or set as asked; the text names the port.
class ESerialError : public data::Exception {
public:
    using data::Exception::Exception;
};

class TComDataPacket;
class TComLed;

class TComPort : public ui::TComponent {
    UI_CLASS(TComPort, ui::TComponent)
public:
    explicit TComPort(ui::TComponent *AOwner);
    ~TComPort() override;

    // The settings take effect when the port opens (and at once while open).
    QString Port = QStringLiteral("COM1");
    TBaudRate BaudRate = br9600;
    int CustomBaudRate = 9600;   // with brCustom
    TDataBits DataBits = dbEight;
    TStopBits StopBits = sbOneStopBit;
    TParityBits Parity = prNone;
    TFlowControl FlowControl = fcNone;
    bool OutCTSFlow = false, RTSHandshake = false, DTREnabled = true;   // fcCustom

    bool Connected() const;
    // Raises ESerialError when the device is missing, busy or refuses a setting.
    void Open();
    void Close();
    void SetConnected(bool c) { c ? Open() : Close(); }
    // Applies the settings to an open port (raises as Open does).
    void ApplySettings();

    ui::TNotifyEvent AfterOpen;
    ui::TNotifyEvent AfterClose;

    // The workstation's device of a port name: "COM1".."COM256" are the
    // first serial devices (/dev/ttyS0...), a path is taken as it is, any
    // other name lies under /dev.
    static QString DeviceName(const QString &port);

    // The set-up dialog: port, speed, data bits, stop bits, parity and flow
    // control; true when the user confirmed (the settings then changed).
    bool ShowSetupDialog();

    // Characters as the device delivered them (the packets and tests use it).
    void DeliverData(const QByteArray &bytes);

private:
    friend class TComDataPacket;
    friend class TComLed;
    void readAvailable();
    void notifyLeds();
    std::unique_ptr<QSerialPort> port_;
    std::vector<TComDataPacket *> packets_;
    std::vector<TComLed *> leds_;
};

// Cuts the characters of a port into packets between a start and a stop
// string (neither part of the packet). Without a start string a packet is
// whatever came before the stop string.
class TComDataPacket : public ui::TComponent {
    UI_CLASS(TComDataPacket, ui::TComponent)
public:
    explicit TComDataPacket(ui::TComponent *AOwner);
    ~TComDataPacket() override;
    TComPort *ComPort() const { return port_; }
    void SetComPort(TComPort *p);
    QString StartString;
    QString StopString;
    // The packet's text.
    std::function<void(ui::TObject *Sender, const QString &Str)> OnPacket;
    // Adds received characters and raises a packet for each one complete.
    void HandleData(const QByteArray &bytes);
    void ResetBuffer() { buffer_.clear(); }

private:
    friend class TComPort;
    TComPort *port_ = nullptr;
    QByteArray buffer_;
};

enum TComLedSignal { lsConn };

// A lamp showing whether its port is connected: green while it is.
class TComLed : public ui::TGraphicControl {
    UI_CLASS(TComLed, ui::TGraphicControl)
public:
    explicit TComLed(ui::TComponent *AOwner);
    ~TComLed() override;
    TComPort *ComPort() const { return port_; }
    void SetComPort(TComPort *p);
    TComLedSignal LedSignal = lsConn;
    bool State() const { return state_; }
    // The lamp's new state.
    std::function<void(ui::TObject *Sender, bool AState)> OnChange;

private:
    friend class TComPort;
    void setState(bool s);
    void paint();
    TComPort *port_ = nullptr;
    bool state_ = false;
};

} // namespace serial

/*
 * Turns a serial device into text readings. Bytes that Qt signals as waiting are read whole,
 * handed to each packet linked to the port, gathered in the packet's own buffer and cut out
 * between its start and stop strings. Port, packets and lamps hold plain pointers to one another,
 * so links are made through SetComPort, which keeps both ends in step, and each destructor undoes
 * its own. The settings are plain fields that reach the device in ApplySettings, run by Open and
 * by a confirmed set-up dialog on an open port. Events leave through ui::Dispatcher::Run.
 */
#include "platform/serial/ComPort.h"

#include "platform/ui/Forms.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSerialPort>

#include <algorithm>

namespace serial {

namespace {

// A line that never ends a packet would grow without bound.
constexpr qsizetype kMaxPending = 64 * 1024;

// The default takes dbEight and any value outside the enum alike, so there is an answer for all
// input.
QSerialPort::DataBits toQt(TDataBits d) {
    switch (d) {
    case dbFive: return QSerialPort::Data5;
    case dbSix: return QSerialPort::Data6;
    case dbSeven: return QSerialPort::Data7;
    default: return QSerialPort::Data8;
    }
}

// ApplySettings refuses sbOne5StopBits before it calls this, so from there the device is asked for
// one or two stop bits.
QSerialPort::StopBits toQt(TStopBits s) {
    switch (s) {
    case sbOne5StopBits: return QSerialPort::OneAndHalfStop;
    case sbTwoStopBits: return QSerialPort::TwoStop;
    default: return QSerialPort::OneStop;
    }
}

QSerialPort::Parity toQt(TParityBits p) {
    switch (p) {
    case prOdd: return QSerialPort::OddParity;
    case prEven: return QSerialPort::EvenParity;
    case prMark: return QSerialPort::MarkParity;
    case prSpace: return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

QString portError(const QString &port, const QString &why) {
    return QStringLiteral("Porta %1: %2").arg(port, why);
}

// Moves a packet or lamp from one port's list to another's.
template <class T> void relink(T *self, TComPort *from, TComPort *to, std::vector<T *> &(*list)(TComPort *)) {
    // A null `from` is a first link, a null `to` an unlinking. The caller sets its own port_
    // afterwards, and passes `list` because packets and lamps sit in different private vectors of
    // the port.
    if (from) {
        auto &v = list(from);
        v.erase(std::remove(v.begin(), v.end(), self), v.end());
    }
    if (to) list(to).push_back(self);
}

} // namespace

int BaudRateValue(TBaudRate b) {
    // The table follows the order of TBaudRate, so the two must change together: br9600 is 7, and
    // values[7] is 9600.
    static const int values[] = {0, 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};
    return values[b];
}

// ---------------------------------------------------------------- port

TComPort::TComPort(ui::TComponent *AOwner) : ui::TComponent(AOwner) {}

// The device is closed directly, not through Close, so neither the lamps nor AfterClose run while
// the port is being destroyed.
TComPort::~TComPort() {
    if (port_) port_->close();
    // Packets and lamps may outlive the port. Their pointers are cleared by hand, because
    // SetComPort(nullptr) would erase from the very list being walked.
    for (TComDataPacket *p : packets_) p->port_ = nullptr;
    for (TComLed *l : leds_) l->port_ = nullptr;
}

// "COM2" gives /dev/ttyS1, since the devices count from 0. "COM0" does not match the pattern,
// which wants a first digit from 1 to 9, and becomes /dev/COM0; "ttyUSB0" becomes /dev/ttyUSB0.
QString TComPort::DeviceName(const QString &port) {
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString p = port.trimmed();
    if (p.startsWith('/')) return p;
    const auto m = com.match(p);
    if (m.hasMatch()) return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return QStringLiteral("/dev/") + p;
}

// port_ is null until the first Open and stays allocated after Close, so both tests are needed.
bool TComPort::Connected() const { return port_ && port_->isOpen(); }

// On a closed port this does nothing, as Open will apply the fields. The first refused setting
// throws, with the earlier ones already on the device; closing the port after that is left to the
// caller, as Open does.
void TComPort::ApplySettings() {
    if (!Connected()) return;
    auto refuse = [this](const QString &what) {
        const QString why = QStringLiteral("%1 não aceito pelo dispositivo (%2)").arg(what, port_->errorString());
        throw ESerialError(portError(Port, why));
    };
    // brCustom has 0 in the speed table, so its speed must come from CustomBaudRate.
    const int baud = BaudRate == brCustom ? CustomBaudRate : BaudRateValue(BaudRate);
    if (!port_->setBaudRate(baud)) refuse(QStringLiteral("velocidade %1").arg(baud));
    if (!port_->setDataBits(toQt(DataBits))) refuse(QStringLiteral("bits de dados"));
    // The serial driver here knows one or two stop bits only; its driver
    // would take one and a half as one without a word.
    if (StopBits == sbOne5StopBits)
        throw ESerialError(portError(Port, QStringLiteral("1,5 bit de parada não é aceito neste sistema")));
    if (!port_->setStopBits(toQt(StopBits))) refuse(QStringLiteral("bits de parada"));
    if (!port_->setParity(toQt(Parity))) refuse(QStringLiteral("paridade"));
    QSerialPort::FlowControl flow = QSerialPort::NoFlowControl;
    // Qt has one hardware mode for both directions, so under fcCustom either flag alone turns it
    // on. With neither flag, flow control stays off.
    if (FlowControl == fcHardware || (FlowControl == fcCustom && (OutCTSFlow || RTSHandshake)))
        flow = QSerialPort::HardwareControl;
    else if (FlowControl == fcSoftware)
        flow = QSerialPort::SoftwareControl;
    if (!port_->setFlowControl(flow)) refuse(QStringLiteral("controle de fluxo"));
    if (FlowControl == fcCustom && !DTREnabled) port_->setDataTerminalReady(false);
}

// Opening an open port does nothing, so AfterOpen answers real openings and not repeated calls.
void TComPort::Open() {
    if (Connected()) return;
    // The QSerialPort is made once and kept across closings, so its signals are connected once and
    // a reading is not delivered twice.
    if (!port_) {
        port_ = std::make_unique<QSerialPort>();
        QObject::connect(port_.get(), &QSerialPort::readyRead, port_.get(), [this] { readAvailable(); });
        QObject::connect(port_.get(), &QSerialPort::errorOccurred, port_.get(), [this](QSerialPort::SerialPortError e) {
            // The device went away (a reader unplugged): the lamps go out.
            if (e == QSerialPort::ResourceError && port_->isOpen()) Close();
        });
    }
    // The name is read here and not in ApplySettings, so a changed Port counts from the next
    // opening.
    port_->setPortName(DeviceName(Port));
    if (!port_->open(QIODevice::ReadWrite))
        throw ESerialError(portError(Port, port_->errorString()));
    // A refused setting closes the device again, so a failed Open leaves Connected() false. The
    // lamps are not lit yet and AfterClose is not due, hence the direct close.
    try {
        ApplySettings();
    } catch (...) {
        port_->close();
        throw;
    }
    // Half a reading left from the last connection must not join the first characters of this one.
    for (TComDataPacket *p : packets_) p->ResetBuffer();
    notifyLeds();
    if (AfterOpen) ui::Dispatcher::Run(this, [this] { AfterOpen(this); });
}

// The device is closed before the lamps are told, because notifyLeds asks Connected(). The packets
// keep their leftovers until the next Open empties them.
void TComPort::Close() {
    if (!Connected()) return;
    port_->close();
    notifyLeds();
    if (AfterClose) ui::Dispatcher::Run(this, [this] { AfterClose(this); });
}

// All waiting bytes are taken at once. Where the device splits them does not matter, as each
// packet joins the pieces in its buffer.
void TComPort::readAvailable() {
    if (!port_) return;
    const QByteArray bytes = port_->readAll();
    if (!bytes.isEmpty()) DeliverData(bytes);
}

// A packet linked or unlinked during the delivery changes packets_, so a copy is walked. Each
// pointer is looked up in the live list before use, which skips a packet unlinked or destroyed
// meanwhile.
void TComPort::DeliverData(const QByteArray &bytes) {
    const auto packets = packets_;
    for (TComDataPacket *p : packets)
        if (std::find(packets_.begin(), packets_.end(), p) != packets_.end()) p->HandleData(bytes);
}

void TComPort::notifyLeds() {
    for (TComLed *l : leds_) l->setState(Connected());
}

// ---------------------------------------------------------------- set-up dialog

namespace {

// The port's settings are read in the constructor and written back by Aplica after OK, so Cancel
// changes nothing. Each list follows the order of its enum and an item's index is the enum's
// value, except for the speeds, which are shifted by one because brCustom is not listed.
class TF_ConfiguraPorta : public ui::TForm {
    UI_CLASS(TF_ConfiguraPorta, ui::TForm)
public:
    explicit TF_ConfiguraPorta(const TComPort &p) : ui::TForm(nullptr) {
        SetName("F_ConfiguraPorta");
        SetCaption("Configuração da porta serial");
        SetBorderStyle(ui::bsDialog);
        Position = ui::poScreenCenter;
        SetBounds(0, 0, 330, 290);
        int top = 12;
        // Adds one labelled row and moves `top` down by 32, so the order of the calls is the order
        // on screen. Six rows take `top` from 12 to 204, which puts the buttons at 212.
        auto linha = [&](const QString &nome, const QString &rotulo, const QStringList &itens, int indice) {
            auto *l = ui::Make<ui::TLabel>(this, "L_" + nome, this);
            l->SetCaption(rotulo);
            l->SetBounds(12, top + 3, 120, 17);
            auto *c = ui::Make<ui::TComboBox>(this, "CB_" + nome, this);
            c->SetBounds(140, top, 170, 23);
            for (const QString &i : itens) c->Items()->Add(i);
            c->SetItemIndex(indice);
            top += 32;
            return c;
        };
        CB_Porta = linha("Porta", "&Porta:", {}, -1);
        CB_Porta->SetText(p.Port);
        QStringList velocidades;
        // br110 has value 1 and index 0. A port at br9600 (7) therefore selects index 6, and
        // Aplica adds the 1 back.
        for (int b = br110; b <= br115200; ++b) velocidades << QString::number(BaudRateValue(TBaudRate(b)));
        CB_Velocidade = linha("Velocidade", "&Bits por segundo:", velocidades,
                              p.BaudRate == brCustom ? -1 : int(p.BaudRate) - 1);
        CB_Dados = linha("Dados", "Bits de &dados:", {"5", "6", "7", "8"}, int(p.DataBits));
        CB_Parada = linha("Parada", "Bits de p&arada:", {"1", "1,5", "2"}, int(p.StopBits));
        CB_Paridade = linha("Paridade", "Pa&ridade:", {"Nenhum", "Ímpar", "Par", "Marca", "Espaço"}, int(p.Parity));
        CB_Fluxo = linha("Fluxo", "Controle de &fluxo:", {"Hardware", "Software", "Nenhum"},
                         p.FlowControl == fcCustom ? -1 : int(p.FlowControl));
        B_OK = ui::Make<ui::TButton>(this, "B_OK", this);
        B_OK->SetCaption("&OK");
        B_OK->ModalResult = ui::mrOk;
        B_OK->Default = true;
        B_OK->SetBounds(140, top + 8, 80, 27);
        B_Cancela = ui::Make<ui::TButton>(this, "B_Cancela", this);
        B_Cancela->SetCaption("&Cancelar");
        B_Cancela->ModalResult = ui::mrCancel;
        B_Cancela->Cancel = true;
        B_Cancela->SetBounds(230, top + 8, 80, 27);
    }
    // Index -1 means nothing was chosen and keeps the port's value. That is how a custom speed or
    // custom flow control, which have no item here, survives an OK. A blank port name is ignored
    // too.
    void Aplica(TComPort &p) const {
        if (!CB_Porta->Text().trimmed().isEmpty()) p.Port = CB_Porta->Text().trimmed();
        if (CB_Velocidade->ItemIndex() >= 0) p.BaudRate = TBaudRate(CB_Velocidade->ItemIndex() + 1);
        if (CB_Dados->ItemIndex() >= 0) p.DataBits = TDataBits(CB_Dados->ItemIndex());
        if (CB_Parada->ItemIndex() >= 0) p.StopBits = TStopBits(CB_Parada->ItemIndex());
        if (CB_Paridade->ItemIndex() >= 0) p.Parity = TParityBits(CB_Paridade->ItemIndex());
        if (CB_Fluxo->ItemIndex() >= 0) p.FlowControl = TFlowControl(CB_Fluxo->ItemIndex());
    }
    ui::TComboBox *CB_Porta, *CB_Velocidade, *CB_Dados, *CB_Parada, *CB_Paridade, *CB_Fluxo;
    ui::TButton *B_OK, *B_Cancela;
};

} // namespace

// The fields change before the device is asked, so if ApplySettings throws they already hold the
// new choices.
bool TComPort::ShowSetupDialog() {
    TF_ConfiguraPorta f(*this);
    if (f.ShowModal() != ui::mrOk) return false;
    f.Aplica(*this);
    if (Connected()) ApplySettings();
    return true;
}

// ---------------------------------------------------------------- packets

TComDataPacket::TComDataPacket(ui::TComponent *AOwner) : ui::TComponent(AOwner) {}

TComDataPacket::~TComDataPacket() { SetComPort(nullptr); }

// Setting the same port again keeps the buffer. A change of port drops it, so characters of two
// ports never form one reading.
void TComDataPacket::SetComPort(TComPort *p) {
    if (port_ == p) return;
    relink<TComDataPacket>(this, port_, p, [](TComPort *c) -> auto & { return c->packets_; });
    port_ = p;
    buffer_.clear();
}

// With start "S" and stop "E", the bytes "abS12" leave "S12" waiting. When "3Ex" follows, "123" is
// raised and the "x" is dropped as noise. The loop goes on because one delivery may hold several
// packets.
void TComDataPacket::HandleData(const QByteArray &bytes) {
    buffer_ += bytes;
    const QByteArray start = StartString.toLatin1(), stop = StopString.toLatin1();
    for (;;) {
        qsizetype from = 0;
        if (!start.isEmpty()) {
            const qsizetype s = buffer_.indexOf(start);
            // A start of two characters may arrive split between deliveries, so the last 2 - 1 = 1
            // byte is kept.
            if (s < 0) {
                // Noise before a start: keep only what may begin one.
                buffer_ = buffer_.right(start.size() - 1);
                return;
            }
            buffer_.remove(0, s);
            from = start.size();
        }
        if (stop.isEmpty()) return;
        // The search begins after the start string, so a stop string is not found inside the start
        // itself.
        const qsizetype e = buffer_.indexOf(stop, from);
        if (e < 0) {
            if (buffer_.size() > kMaxPending) buffer_.clear();
            return;
        }
        const QString text = QString::fromLatin1(buffer_.mid(from, e - from));
        // The packet leaves the buffer before its event runs, so a handler that calls back in does
        // not meet it again. It is used up even when OnPacket is not set.
        buffer_.remove(0, e + stop.size());
        if (OnPacket) ui::Dispatcher::Run(this, [this, text] { OnPacket(this, text); });
    }
}

// ---------------------------------------------------------------- lamp

TComLed::TComLed(ui::TComponent *AOwner) : ui::TGraphicControl(AOwner, new QLabel) {
    widget_->resize(16, 16);
    ParentColor = true;
    // Painted directly, since state_ is already false and setState(false) would return without
    // drawing.
    paint();
}

TComLed::~TComLed() { SetComPort(nullptr); }

// The lamp takes on the new port's state at once, and goes dark without a port.
void TComLed::SetComPort(TComPort *p) {
    if (port_ == p) return;
    relink<TComLed>(this, port_, p, [](TComPort *c) -> auto & { return c->leds_; });
    port_ = p;
    setState(port_ && port_->Connected());
}

// OnChange is raised for real changes, after the lamp is redrawn.
void TComLed::setState(bool s) {
    if (s == state_) return;
    state_ = s;
    paint();
    if (OnChange) ui::Dispatcher::Run(this, [this, s] { OnChange(this, s); });
}

void TComLed::paint() {
    auto *l = static_cast<QLabel *>(widget_.data());
    l->setText(QStringLiteral("<span style='font-size:14px;color:%1'>&#9679;</span>")
                   .arg(state_ ? QStringLiteral("#1fbf1f") : QStringLiteral("#2f4f2f")));
}

} // namespace serial

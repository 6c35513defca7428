#include "platform/serial/LinePacket.h"
#include "platform/serial/SerialPort.h"
#include "platform/serial/SerialSetupDialog.h"
#include "platform/widgets/ScriptedResponder.h"
#include "platform/widgets/UserInput.h"
#include "tests/support/PseudoTerminal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

using namespace zelta::serial;
using zelta::testing::PseudoTerminal;

namespace {

QStringList packetsOf(const QByteArray &start, const QByteArray &stop, const QList<QByteArray> &reads)
{
    LinePacket packets;
    packets.setStartText(start);
    packets.setStopText(stop);
    QStringList seen;
    QObject::connect(&packets, &LinePacket::packet, [&](const QString &text) { seen << text; });
    for (const QByteArray &read : reads)
        packets.feed(read);
    return seen;
}

// Runs the event loop until `done` holds or five seconds have passed.
bool waitUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

} // namespace

// Only serial lines open, and a pseudo-terminal only while this process's stand-in device holds it: the
// console, "null" or another program's terminal never do.
TEST(SerialPortName, OnlySerialLinesAndTheProcesssOwnStandInResolveUnderDev)
{
    EXPECT_EQ(devicePath(QStringLiteral("ttyS0")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(devicePath(QStringLiteral("ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(devicePath(QStringLiteral("ttyACM12")), QStringLiteral("/dev/ttyACM12"));
    QString standIn;
    {
        PseudoTerminal terminal;
        ASSERT_TRUE(terminal.isOpen());
        standIn = terminal.portName();
        EXPECT_EQ(devicePath(standIn), QStringLiteral("/dev/") + standIn);
    }
    EXPECT_EQ(devicePath(standIn), std::nullopt) << "a stand-in that is gone";
    for (const char *refused : {"",         "/dev/ttyS0", "../etc/passwd", "pts/../tty", "pts/",    "pts/3a", "tty S0",
                                "ttyS0/..", "COM1:",      "pts//3",        "pts/12",     "console", "null",   "tty",
                                "tty0",     "ttyS",       "ttyUSB",        "ttyprintk",  "ptmx",    "zero",   "ttyS0a"})
        EXPECT_EQ(devicePath(QString::fromLatin1(refused)), std::nullopt) << refused;
}

TEST(LinePacketTest, CutsLinesWhateverTheReadsLookLike)
{
    // Lines split anywhere, the stop text itself split, several in one read, a partial one left waiting.
    EXPECT_EQ(packetsOf({}, "\r\n", {"00010", "101\r", "\n0511", "24\r\nP0000\r\n", "P01"}),
              (QStringList{"00010101", "051124", "P0000"}));
    // Bytes before the start text are dropped; the start text may be split too.
    EXPECT_EQ(packetsOf("<", ">", {"noise<AB", "C>junk<", "D><", "E"}), (QStringList{"ABC", "D"}));
    // An empty line is a packet of its own.
    EXPECT_EQ(packetsOf({}, "\r\n", {"\r\nX\r\n"}), (QStringList{"", "X"}));
}

// A line is bounded: one longer than the bound (noise, a lost stop text) is dropped whole, however it is
// read, up to its stop text even when that comes split; the lines around it are whole.
TEST(LinePacketTest, DropsALineLongerThanItsBoundAndKeepsTheNext)
{
    const QByteArray longest(LinePacket::MaxPacket, 'A');
    const QByteArray tooLong(LinePacket::MaxPacket + 1, 'B');
    const QList<QByteArray> inOneRead{"X\r\n" + tooLong + "\r\nY\r\n" + longest + "\r\n"};
    QList<QByteArray> inPieces{"X\r\n"};
    for (qsizetype at = 0; at < tooLong.size(); at += 1000)
        inPieces << tooLong.mid(at, 1000);
    inPieces << "\r"
             << "\nY\r\n"
             << longest << "\r\n";
    for (const QList<QByteArray> &reads : {inOneRead, inPieces}) {
        const QStringList lines = packetsOf({}, "\r\n", reads);
        ASSERT_EQ(lines.size(), 3) << reads.size();
        EXPECT_EQ(lines.value(0), QStringLiteral("X"));
        EXPECT_EQ(lines.value(1), QStringLiteral("Y"));
        EXPECT_EQ(lines.value(2), QString::fromLatin1(longest));
    }
    // Without a stop text what waits for the start text stays bounded too.
    EXPECT_EQ(packetsOf("<", ">", {QByteArray(3 * LinePacket::MaxPacket, 'n'), "<Z>"}), QStringList{"Z"});
}

TEST(SerialPortTest, OpensAPseudoTerminalWithEverySettingAndDeliversItsLines)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.isOpen());
    struct Case
    {
        int baud;
        int dataBits;
        StopBits stop;
        Parity parity;
        FlowControl flow;
    };
    const Case cases[] = {
        {2400, 8, StopBits::One, Parity::None, FlowControl::None},
        {14400, 7, StopBits::OneAndHalf, Parity::Mark, FlowControl::Hardware},
        {38400, 5, StopBits::Two, Parity::Space, FlowControl::Software},
        {57600, 6, StopBits::One, Parity::Even, FlowControl::None},
    };
    for (const Case &c : cases) {
        SerialPort port;
        port.setSettings({terminal.portName(), c.baud, c.dataBits, c.stop, c.parity, c.flow});
        ASSERT_EQ(port.open(), QString()) << c.baud;
        EXPECT_TRUE(port.isConnected());
        EXPECT_EQ(port.clearBuffers(), QString());
        EXPECT_EQ(port.setDiscardNullCharacters(false), QString());
        EXPECT_FALSE(port.setDiscardNullCharacters(true).isEmpty());

        LinePacket packets;
        packets.setStopText("\r\n");
        packets.attach(port);
        QStringList lines;
        QObject::connect(&packets, &LinePacket::packet, [&](const QString &line) { lines << line; });
        ASSERT_TRUE(terminal.writeLine("00010101051124025000241105101"));
        ASSERT_TRUE(waitUntil([&] { return !lines.isEmpty(); })) << c.baud;
        EXPECT_EQ(lines, QStringList{QStringLiteral("00010101051124025000241105101")});
        port.close();
        EXPECT_FALSE(port.isConnected());
    }
}

// Through the device: a line waits for the writes that complete it (its stop text split across two of
// them), two lines written at once come as two, and each arrives on the thread that owns the port.
TEST(SerialPortTest, DeliversTheDevicesWholeLinesOnTheOwningThread)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.isOpen());
    SerialPort port;
    port.setSettings({terminal.portName()});
    ASSERT_EQ(port.open(), QString());
    LinePacket packets;
    packets.setStopText("\r\n");
    packets.attach(port);
    QStringList lines;
    bool onOwningThread = true;
    QObject::connect(&packets, &LinePacket::packet, [&](const QString &line) {
        lines << line;
        onOwningThread = onOwningThread && QThread::currentThread() == port.thread();
    });
    const std::pair<QByteArray, QStringList> writes[] = {
        {"00010", {}},
        {"101\r", {}},
        {"\nP0000000000004", {"00010101"}},
        {"1\r\n241105101\r\n", {"00010101", "P00000000000041", "241105101"}},
    };
    for (const auto &write : writes) {
        ASSERT_TRUE(terminal.write(write.first));
        // Only whole lines are awaited: a pty may hold a partial line back until more bytes come, which is how the
        // pieces of one line reach the port in different reads or in one (both cut alike, see LinePacketTest).
        ASSERT_TRUE(waitUntil([&] { return lines.size() == write.second.size(); })) << write.first.constData();
        EXPECT_EQ(lines, write.second) << write.first.constData();
    }
    EXPECT_TRUE(onOwningThread);
}

// A device that hangs up: the port closes itself and says so once, and opens again on a new device.
TEST(SerialPortTest, ClosesAPortWhoseDeviceHangsUpAndSaysSo)
{
    auto terminal = std::make_unique<PseudoTerminal>();
    SerialPort port;
    port.setSettings({terminal->portName()});
    ASSERT_EQ(port.open(), QString());
    QStringList reasons;
    QObject::connect(&port, &SerialPort::lost, [&](const QString &reason) { reasons << reason; });
    terminal->hangUp();
    ASSERT_TRUE(waitUntil([&] { return !reasons.isEmpty(); }));
    EXPECT_FALSE(port.isConnected());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(reasons.size(), 1) << reasons.join(u'|').toStdString();

    terminal = std::make_unique<PseudoTerminal>();
    port.setSettings({terminal->portName()});
    EXPECT_EQ(port.open(), QString());
    EXPECT_TRUE(port.isConnected());
}

TEST(SerialPortTest, RefusesWhatItCannotOpenWithATextAndStaysClosed)
{
    SerialPort port;
    for (const QString &name : {QStringLiteral("/etc/passwd"), QStringLiteral("ttyZELTA404"), QString()}) {
        PortSettings settings;
        settings.portName = name;
        port.setSettings(settings);
        EXPECT_FALSE(port.open().isEmpty()) << name.toStdString();
        EXPECT_FALSE(port.isConnected());
    }
    PseudoTerminal terminal;
    port.setSettings({terminal.portName(), 9600, 9});
    EXPECT_FALSE(port.open().isEmpty());
    EXPECT_FALSE(port.isConnected());
    EXPECT_FALSE(port.clearBuffers().isEmpty());
}

TEST(SerialSetupDialogTest, ChoicesGoToThePortOnlyWhenConfirmed)
{
    using namespace zelta::widgets;
    ScriptedResponder responder;
    Responder *previous = Dialogs::installResponder(&responder);
    SerialPort port;
    port.setSettings({QStringLiteral("ttyS0")});
    const auto choose = [](QWidget *window) {
        auto *dialog = qobject_cast<SerialSetupDialog *>(window);
        dialog->cbPorta->setCurrentText(QStringLiteral("pts/7"));
        dialog->cbVelocidade->setCurrentText(QStringLiteral("19200"));
        dialog->cbBitsDados->setCurrentText(QStringLiteral("7"));
        dialog->cbBitsParada->setCurrentText(QStringLiteral("2"));
        dialog->cbParidade->setCurrentText(QStringLiteral("Ímpar"));
        dialog->cbControleFluxo->setCurrentText(QStringLiteral("Software"));
    };

    responder.onModal(QStringLiteral("SerialSetupDialog"), [&](QWidget *window) {
        choose(window);
        user::click(window->findChild<QPushButton *>(QStringLiteral("btnCancelar")));
    });
    EXPECT_FALSE(setUpPort(port));
    EXPECT_EQ(port.settings().portName, QStringLiteral("ttyS0"));
    EXPECT_EQ(port.settings().baudRate, 9600);

    responder.onModal(QStringLiteral("SerialSetupDialog"), [&](QWidget *window) {
        choose(window);
        user::click(window->findChild<QPushButton *>(QStringLiteral("btnOk")));
    });
    EXPECT_TRUE(setUpPort(port));
    const PortSettings &chosen = port.settings();
    EXPECT_EQ(chosen.portName, QStringLiteral("pts/7"));
    EXPECT_EQ(chosen.baudRate, 19200);
    EXPECT_EQ(chosen.dataBits, 7);
    EXPECT_EQ(chosen.stopBits, StopBits::Two);
    EXPECT_EQ(chosen.parity, Parity::Odd);
    EXPECT_EQ(chosen.flowControl, FlowControl::Software);
    EXPECT_FALSE(port.isConnected());
    Dialogs::installResponder(previous);
}

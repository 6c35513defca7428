// A serial port: its settings, applied when it opens, and the bytes it receives, delivered on the
// thread that owns the port (the user-interface thread). Failures come back as error texts, never as
// exceptions through the event loop.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QSerialPort;

namespace zelta::serial {

enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Even, Odd, Mark, Space };
enum class FlowControl { None, Hardware, Software };

struct PortSettings
{
    QString portName; // a device name under /dev/: "ttyS0", "ttyUSB0", "ttyACM0"
    int baudRate = 9600;
    int dataBits = 8; // 5 to 8
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    FlowControl flowControl = FlowControl::None;
};

// The device file that a port name stands for, under /dev/: a serial line ("ttyS", "ttyUSB" or "ttyACM"
// and a number), or a pseudo-terminal ("pts/" and a number) only while this process's own stand-in
// device holds it (PseudoTerminal). Anything else (a path, "..", the console, "null", another program's
// terminal) is refused: the name comes from the database, which must not choose what is opened.
std::optional<QString> devicePath(const QString &portName);

class SerialPort : public QObject
{
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // Changes take effect at the next open: some drivers refuse settings changed on an open line.
    const PortSettings &settings() const { return m_settings; }
    void setSettings(const PortSettings &settings) { m_settings = settings; }

    bool isConnected() const;
    // Opens the port with its settings: an empty text when it opened, else why it did not.
    QString open();
    void close();
    // Empties the input and output buffers: an empty text, or why it could not.
    QString clearBuffers();

    // A raw line on this system passes null characters through and offers no switch to drop them, so
    // "off" is the only state: switching it off always succeeds, switching it on is refused.
    bool discardsNullCharacters() const { return false; }
    QString setDiscardNullCharacters(bool discard);

signals:
    void dataReceived(const QByteArray &data);
    // The open port hung up or failed (a device unplugged, a line gone): it has been closed; `reason`
    // says why.
    void lost(const QString &reason);

private:
    void portFailed();

    QSerialPort *m_port;
    PortSettings m_settings;
};

} // namespace zelta::serial

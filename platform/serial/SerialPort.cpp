/*
 * Turns a port name and stored settings into an open QSerialPort, and passes on what arrives
 * through dataReceived(). open() checks the name with devicePath(), applies the settings while the
 * port is still closed, then opens it. A failure on the open line is queued to portFailed(), which
 * closes the port and announces it once through lost().
 */
#include "platform/serial/SerialPort.h"

#include "platform/serial/PseudoTerminal.h"

#include <QRegularExpression>
#include <QSerialPort>

namespace zelta::serial {

std::optional<QString> devicePath(const QString &portName)
{
    static const QRegularExpression serialLine(QStringLiteral("^tty(?:S|USB|ACM)[0-9]+$"));
    static const QRegularExpression pseudoTerminal(QStringLiteral("^pts/[0-9]+$"));
    // A name such as "pts/3" passes only when both tests hold, so it is refused again once its
    // pair has hung up.
    const bool standIn = pseudoTerminal.match(portName).hasMatch() && PseudoTerminal::ownsDevice(portName);
    if (!standIn && !serialLine.match(portName).hasMatch())
        return std::nullopt;
    return QStringLiteral("/dev/") + portName;
}

namespace {

QSerialPort::StopBits qtStopBits(StopBits bits)
{
    switch (bits) {
    case StopBits::One: return QSerialPort::OneStop;
    case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case StopBits::Two: return QSerialPort::TwoStop;
    }
    // Reached only when the value is none of the enumerators, which a cast from an integer can
    // produce.
    return QSerialPort::OneStop;
}

QSerialPort::Parity qtParity(Parity parity)
{
    switch (parity) {
    case Parity::None: return QSerialPort::NoParity;
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Mark: return QSerialPort::MarkParity;
    case Parity::Space: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl qtFlowControl(FlowControl flow)
{
    switch (flow) {
    case FlowControl::None: return QSerialPort::NoFlowControl;
    case FlowControl::Hardware: return QSerialPort::HardwareControl;
    case FlowControl::Software: return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

// Applies the settings to a closed port: an empty text, or the first one refused.
QString apply(QSerialPort &port, const PortSettings &settings)
{
    // Checked before the cast below, which would turn any number into a DataBits value without
    // complaint; Qt's enumerators equal the bit counts 5 to 8.
    if (settings.dataBits < 5 || settings.dataBits > 8)
        return QStringLiteral("Bits de dados inválidos: %1.").arg(settings.dataBits);
    // The chain stops at the first setter that fails, so errorString() still describes that
    // setting.
    const bool applied = port.setBaudRate(settings.baudRate) &&
                         port.setDataBits(QSerialPort::DataBits(settings.dataBits)) &&
                         port.setStopBits(qtStopBits(settings.stopBits)) && port.setParity(qtParity(settings.parity)) &&
                         port.setFlowControl(qtFlowControl(settings.flowControl));
    return applied ? QString() : port.errorString();
}

} // namespace

SerialPort::SerialPort(QObject *parent) : QObject(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, [this] { emit dataReceived(m_port->readAll()); });
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Errors of a port that is not open come back from open(); a timeout is no failure of the line.
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError && m_port->isOpen())
            // Closed once the port's own handling of the read is over; the line left open would report
            // its hang-up again and again.
            QMetaObject::invokeMethod(this, &SerialPort::portFailed, Qt::QueuedConnection);
    });
}

SerialPort::~SerialPort() = default;

bool SerialPort::isConnected() const
{
    return m_port->isOpen();
}

QString SerialPort::open()
{
    // An open port counts as success and keeps its present line settings; newly stored ones wait
    // until it has been closed and opened again.
    if (m_port->isOpen())
        return {};
    const std::optional<QString> path = devicePath(m_settings.portName);
    if (!path)
        return QStringLiteral("Nome de porta inválido: \"%1\".").arg(m_settings.portName);
    m_port->setPortName(*path);
    if (QString refused = apply(*m_port, m_settings); !refused.isEmpty())
        return refused;
    if (!m_port->open(QIODevice::ReadWrite))
        return QStringLiteral("Não foi possível abrir a porta %1: %2").arg(m_settings.portName, m_port->errorString());
    return {};
}

void SerialPort::close()
{
    m_port->close();
}

void SerialPort::portFailed()
{
    // One failure may report several errors, each queuing a call before the first has run. The
    // later calls stop here, so lost() is not emitted twice.
    if (!m_port->isOpen())
        return; // already closed: by an earlier report, or by its owner
    // Copied first because closing a QIODevice resets its error string. The signal goes out last,
    // so a receiver finds the port closed and may call open() from its slot.
    const QString reason = m_port->errorString();
    m_port->close();
    emit lost(reason);
}

QString SerialPort::clearBuffers()
{
    if (!m_port->isOpen())
        return QStringLiteral("A porta não está aberta.");
    return m_port->clear(QSerialPort::AllDirections) ? QString() : m_port->errorString();
}

QString SerialPort::setDiscardNullCharacters(bool discard)
{
    // Nothing is stored here, since discardsNullCharacters() has a constant answer.
    return discard ? QStringLiteral("Descartar caracteres nulos não é suportado.") : QString();
}

} // namespace zelta::serial

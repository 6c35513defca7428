// A pseudo-terminal pair for a test: the slave side stands for a serial device ("pts/N" under /dev/),
// the test writes on the master side what a barcode reader would send. The slave is kept open in raw
// mode for the pair's life, so that what is written waits for the port that opens it.
#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace zelta::testing {

class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const char *slave = ::ptsname(m_master);
        if (!slave)
            return;
        m_slavePath = QString::fromLocal8Bit(slave);
        m_slave = ::open(slave, O_RDWR | O_NOCTTY);
        termios raw{};
        if (m_slave >= 0 && ::tcgetattr(m_slave, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(m_slave, TCSANOW, &raw);
        }
    }
    ~PseudoTerminal()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isOpen() const { return m_master >= 0 && m_slave >= 0; }
    // The slave's port name as a serial port takes it: "pts/N".
    QString portName() const { return m_slavePath.mid(QStringLiteral("/dev/").size()); }
    // Writes raw bytes, as the device would send them.
    bool write(const QByteArray &bytes) const
    {
        return ::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Writes one line ended with CR LF, as a barcode reader sends it.
    bool writeLine(const QByteArray &line) const { return write(line + "\r\n"); }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace zelta::testing

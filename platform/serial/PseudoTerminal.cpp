#include "platform/serial/PseudoTerminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zelta::serial {

PseudoTerminal::PseudoTerminal()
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

PseudoTerminal::~PseudoTerminal()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

QString PseudoTerminal::portName() const
{
    return m_slavePath.mid(QStringLiteral("/dev/").size());
}

bool PseudoTerminal::write(const QByteArray &bytes) const
{
    return isOpen() && ::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

int PseudoTerminal::unreadBytes() const
{
    int count = 0;
    return isOpen() && ::ioctl(m_slave, FIONREAD, &count) == 0 ? count : 0;
}

} // namespace zelta::serial

/*
 * The constructor opens a master and slave descriptor pair, puts the slave in raw mode and records
 * its port name in a process-wide set guarded by a mutex. ownsDevice() answers from that set.
 * Bytes written to the master become input on the slave, and hangUp(), which the destructor also
 * runs, takes the name out before closing both descriptors.
 */
#include "platform/serial/PseudoTerminal.h"

#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace zelta::serial {
namespace {

const QString DevPrefix = QStringLiteral("/dev/");

// The slaves of the pairs this process holds open, by port name.
struct OwnDevices
{
    std::mutex mutex;
    QSet<QString> names;
};

OwnDevices &ownDevices()
{
    static OwnDevices devices;
    return devices;
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    // The non-blocking flag is what lets writeSome() return 0 on a full terminal instead of
    // waiting.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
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
    if (isOpen()) {
        const std::lock_guard lock(ownDevices().mutex);
        ownDevices().names.insert(portName());
    }
}

PseudoTerminal::~PseudoTerminal()
{
    hangUp();
}

bool PseudoTerminal::ownsDevice(const QString &portName)
{
    const std::lock_guard lock(ownDevices().mutex);
    return ownDevices().names.contains(portName);
}

QString PseudoTerminal::portName() const
{
    // "/dev/pts/3" becomes "pts/3", the form kept in the set.
    return m_slavePath.mid(DevPrefix.size());
}

qsizetype PseudoTerminal::writeSome(const QByteArray &bytes) const
{
    if (!isOpen())
        return -1;
    if (bytes.isEmpty())
        return 0;
    const ssize_t written = ::write(m_master, bytes.constData(), size_t(bytes.size()));
    if (written < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    return written;
}

int PseudoTerminal::unreadBytes() const
{
    int count = 0;
    return isOpen() && ::ioctl(m_slave, FIONREAD, &count) == 0 ? count : 0;
}

void PseudoTerminal::hangUp()
{
    // This must come before the descriptors are reset: isOpen() tests them, which also makes a
    // second call harmless.
    if (isOpen()) {
        const std::lock_guard lock(ownDevices().mutex);
        ownDevices().names.remove(portName());
    }
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

} // namespace zelta::serial

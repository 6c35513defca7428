#include "platform/serial/LinePacket.h"

#include "platform/serial/SerialPort.h"

#include <algorithm>
#include <utility>

namespace zelta::serial {

LinePacket::LinePacket(QObject *parent) : QObject(parent) {}

void LinePacket::attach(SerialPort &port)
{
    connect(&port, &SerialPort::dataReceived, this, &LinePacket::feed);
}

void LinePacket::reset()
{
    m_pending.clear();
    m_inPacket = m_overlong = false;
    m_searched = 0;
}

bool LinePacket::findStart()
{
    if (m_start.isEmpty())
        return true;
    const qsizetype start = m_pending.indexOf(m_start);
    if (start < 0) {
        // Keep only what may still be the beginning of a start text (fewer bytes than it has).
        m_pending.remove(0, std::max<qsizetype>(0, m_pending.size() - (m_start.size() - 1)));
        return false;
    }
    m_pending.remove(0, start + m_start.size());
    return true;
}

qsizetype LinePacket::findStop()
{
    const qsizetype stop = m_pending.indexOf(m_stop, m_searched);
    if (stop >= 0)
        return stop;
    // A stop text split across reads begins within its own length of the end.
    m_searched = std::max<qsizetype>(0, m_pending.size() - (m_stop.size() - 1));
    if (m_pending.size() > MaxPacket) {
        m_overlong = true;
        m_pending.remove(0, m_searched);
        m_searched = 0;
    }
    return -1;
}

// The state is whole before each packet goes out: a receiver that runs an event loop may feed more.
void LinePacket::feed(const QByteArray &data)
{
    m_pending += data;
    for (;;) {
        if (!m_inPacket) {
            if (!findStart())
                return;
            m_inPacket = true;
            m_searched = 0;
        }
        if (m_stop.isEmpty()) {
            if (m_pending.isEmpty())
                return;
            const QByteArray text = std::exchange(m_pending, {});
            m_inPacket = false;
            m_searched = 0;
            emit packet(QString::fromLatin1(text));
            continue;
        }
        const qsizetype stop = findStop();
        if (stop < 0)
            return;
        const QByteArray text = m_pending.left(stop);
        m_pending.remove(0, stop + m_stop.size());
        m_inPacket = false;
        m_searched = 0;
        // Dropped as long whether it came in pieces or in one read.
        if (!std::exchange(m_overlong, false) && text.size() <= MaxPacket)
            emit packet(QString::fromLatin1(text));
    }
}

} // namespace zelta::serial

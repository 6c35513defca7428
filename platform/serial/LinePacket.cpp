#include "platform/serial/LinePacket.h"

#include "platform/serial/SerialPort.h"

namespace zelta::serial {

LinePacket::LinePacket(QObject *parent) : QObject(parent) {}

void LinePacket::attach(SerialPort &port)
{
    connect(&port, &SerialPort::dataReceived, this, &LinePacket::feed);
}

void LinePacket::feed(const QByteArray &data)
{
    m_pending += data;
    for (;;) {
        qsizetype begin = 0;
        if (!m_start.isEmpty()) {
            const qsizetype start = m_pending.indexOf(m_start);
            if (start < 0) {
                // Keep only what may still be the beginning of a start text.
                m_pending = m_pending.right(m_start.size() - 1);
                return;
            }
            begin = start + m_start.size();
        }
        const qsizetype stop = m_stop.isEmpty() ? m_pending.size() : m_pending.indexOf(m_stop, begin);
        if (stop < 0 || (m_stop.isEmpty() && stop == begin))
            return;
        const QByteArray text = m_pending.mid(begin, stop - begin);
        m_pending.remove(0, stop + m_stop.size());
        emit packet(QString::fromLatin1(text));
    }
}

} // namespace zelta::serial

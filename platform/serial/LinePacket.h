// Cuts the bytes of a serial port into packets: what lies between a start text (none: anything) and a
// stop text, delivered without either. A partial packet waits for the rest, also when the stop text
// itself arrives split across two reads.
#pragma once

#include <QByteArray>
#include <QObject>

namespace zelta::serial {

class SerialPort;

class LinePacket : public QObject
{
    Q_OBJECT
public:
    explicit LinePacket(QObject *parent = nullptr);

    void setStartText(const QByteArray &text) { m_start = text; }
    void setStopText(const QByteArray &text) { m_stop = text; }
    // Takes the port's bytes from now on.
    void attach(SerialPort &port);
    // Adds received bytes and emits every packet they complete.
    void feed(const QByteArray &data);
    // Drops a partial packet.
    void reset() { m_pending.clear(); }

signals:
    void packet(const QString &text);

private:
    QByteArray m_start;
    QByteArray m_stop;
    QByteArray m_pending;
};

} // namespace zelta::serial

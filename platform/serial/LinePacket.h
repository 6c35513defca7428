// Cuts the bytes of a serial port into packets: what lies between a start text (none: anything) and a
// stop text, delivered without either. A partial packet waits for the rest, also when the stop text
// itself arrives split across two reads. A packet is at most MaxPacket bytes: a longer one (noise, a
// line whose stop text was lost) is dropped whole up to its stop text, so that what waits stays bounded.
#pragma once

#include <QByteArray>
#include <QObject>

namespace zelta::serial {

class SerialPort;

class LinePacket : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype MaxPacket = 64 * 1024;

    explicit LinePacket(QObject *parent = nullptr);

    void setStartText(const QByteArray &text) { m_start = text; }
    void setStopText(const QByteArray &text) { m_stop = text; }
    // Takes the port's bytes from now on.
    void attach(SerialPort &port);
    // Adds received bytes and emits every packet they complete.
    void feed(const QByteArray &data);
    // Drops a partial packet.
    void reset();

signals:
    void packet(const QString &text);

private:
    // Finds the start text in what waits and drops what comes before it: true when found. Without it
    // only a tail shorter than the start text stays, so nothing is searched twice but that tail.
    bool findStart();
    // Finds the stop text of the packet that waits: its offset, or -1 while it has not come.
    qsizetype findStop();

    QByteArray m_start;
    QByteArray m_stop;
    QByteArray m_pending; // after the start text once m_inPacket
    bool m_inPacket = false;
    bool m_overlong = false;  // the packet that waits passed MaxPacket: it is dropped at its stop text
    qsizetype m_searched = 0; // the bytes of m_pending already searched for the stop text
};

} // namespace zelta::serial

// A pseudo-terminal pair that stands for a serial device: the slave side is the device ("pts/N" under
// /dev/), and what is written on the master side is what the device would send. The slave is kept open
// in raw mode for the pair's life, so that what is written waits for the port that opens it. Tests and
// the host's stand-in barcode reader use it in place of hardware; a serial port opens a pseudo-terminal
// only while a pair of this process stands for it (ownsDevice), never another program's terminal.
#pragma once

#include <QByteArray>
#include <QString>

namespace zelta::serial {

class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Whether `portName` ("pts/N") is the slave of a pair this process holds open.
    static bool ownsDevice(const QString &portName);

    bool isOpen() const { return m_master >= 0 && m_slave >= 0; }
    // The slave's port name as a serial port takes it: "pts/N".
    QString portName() const;
    // The master side, for a notifier that waits until it takes more bytes; -1 when not open.
    int masterDescriptor() const { return m_master; }
    // Writes what the terminal takes now, never waiting for the port to read: the number of bytes
    // written (0 when it is full), or -1 on an error. The port reads on the thread that writes here, so
    // a write that waited for room would wait for good.
    qsizetype writeSome(const QByteArray &bytes) const;
    // Writes raw bytes, as the device would send them: false when the terminal could not take them all now.
    bool write(const QByteArray &bytes) const { return writeSome(bytes) == bytes.size(); }
    // Writes one line ended with CR LF, as a barcode reader sends it.
    bool writeLine(const QByteArray &line) const { return write(line + "\r\n"); }
    // The bytes written that no port has read yet.
    int unreadBytes() const;
    // Closes both sides, as a device that is unplugged: a port open on it sees the line hang up.
    void hangUp();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace zelta::serial

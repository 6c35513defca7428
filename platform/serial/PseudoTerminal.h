// A pseudo-terminal pair that stands for a serial device: the slave side is the device ("pts/N" under
// /dev/), and what is written on the master side is what the device would send. The slave is kept open
// in raw mode for the pair's life, so that what is written waits for the port that opens it. Tests and
// the host's stand-in barcode reader use it in place of hardware.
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

    bool isOpen() const { return m_master >= 0 && m_slave >= 0; }
    // The slave's port name as a serial port takes it: "pts/N".
    QString portName() const;
    // Writes raw bytes, as the device would send them.
    bool write(const QByteArray &bytes) const;
    // Writes one line ended with CR LF, as a barcode reader sends it.
    bool writeLine(const QByteArray &line) const { return write(line + "\r\n"); }
    // The bytes written that no port has read yet.
    int unreadBytes() const;

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace zelta::serial

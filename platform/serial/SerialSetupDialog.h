// The port's setup dialog: the ports found on the machine and the five line settings. Its choices go to
// the port object only (they take effect at the port's next open); nothing is stored.
#pragma once

#include <QDialog>

class QComboBox;

namespace zelta::serial {

class SerialPort;

class SerialSetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SerialSetupDialog(SerialPort &port, QWidget *parent = nullptr);

    QComboBox *cbPorta;
    QComboBox *cbVelocidade;
    QComboBox *cbBitsDados;
    QComboBox *cbBitsParada;
    QComboBox *cbParidade;
    QComboBox *cbControleFluxo;

private:
    void applyToPort();

    SerialPort &m_port;
};

// Shows the setup dialog modally (through the responder); true when its choices were applied.
bool setUpPort(SerialPort &port, QWidget *parent = nullptr);

} // namespace zelta::serial

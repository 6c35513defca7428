/*
 * Builds a form whose boxes start at the port's current settings, and writes the selection back
 * when OK is clicked. Apart from the port name, which is read as text, each box carries its
 * setting as an integer in the item data, so captions can change without affecting what is stored.
 * OK runs applyToPort() before closing with an Ok result, which setUpPort() turns into true;
 * Cancel closes without touching the port.
 */
#include "platform/serial/SerialSetupDialog.h"

#include "platform/serial/SerialPort.h"
#include "platform/widgets/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace zelta::serial {

namespace {

// Builds a fixed list and selects the item whose data equals `current`. With the speeds below,
// 9600 is found at index 3. A value that is not listed makes findData() return -1, which becomes
// index 0, so the box shows its first item rather than none.
QComboBox *choices(QWidget *parent, const char *name, const std::initializer_list<std::pair<QString, int>> &items,
                   int current)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (const auto &[caption, value] : items)
        box->addItem(caption, value);
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

QComboBox *portChoices(QWidget *parent, const QString &current)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cbPorta"));
    box->setEditable(true); // a pseudo-terminal is not listed among the ports found
    for (const QSerialPortInfo &found : QSerialPortInfo::availablePorts())
        box->addItem(found.portName());
    // On an editable box this fills the text field even when the name is not in the list, so a
    // configured port that is unplugged at the moment still appears.
    box->setCurrentText(current);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

SerialSetupDialog::SerialSetupDialog(SerialPort &port, QWidget *parent) : QDialog(parent), m_port(port)
{
    setObjectName(QStringLiteral("SerialSetupDialog"));
    setWindowTitle(QStringLiteral("Configuração da Porta Serial"));
    // A reference into the port's own settings, used only to preselect the boxes; the port is not
    // changed until OK.
    const PortSettings &now = port.settings();
    cbPorta = portChoices(this, now.portName);
    cbVelocidade = choices(this, "cbVelocidade",
                           {{"1200", 1200},
                            {"2400", 2400},
                            {"4800", 4800},
                            {"9600", 9600},
                            {"14400", 14400},
                            {"19200", 19200},
                            {"38400", 38400},
                            {"57600", 57600},
                            {"115200", 115200}},
                           now.baudRate);
    cbBitsDados = choices(this, "cbBitsDados", {{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}, now.dataBits);
    // The enumerators travel as integers and are cast back in applyToPort(), so each item must
    // carry a value of the enum that its box is cast to there. The order of the items is free,
    // because the index is not used.
    cbBitsParada = choices(this, "cbBitsParada",
                           {{"1", int(StopBits::One)}, {"1,5", int(StopBits::OneAndHalf)}, {"2", int(StopBits::Two)}},
                           int(now.stopBits));
    cbParidade = choices(this, "cbParidade",
                         {{QStringLiteral("Nenhuma"), int(Parity::None)},
                          {QStringLiteral("Par"), int(Parity::Even)},
                          {QStringLiteral("Ímpar"), int(Parity::Odd)},
                          {QStringLiteral("Marca"), int(Parity::Mark)},
                          {QStringLiteral("Espaço"), int(Parity::Space)}},
                         int(now.parity));
    cbControleFluxo = choices(this, "cbControleFluxo",
                              {{QStringLiteral("Nenhum"), int(FlowControl::None)},
                               {QStringLiteral("Hardware"), int(FlowControl::Hardware)},
                               {QStringLiteral("Software"), int(FlowControl::Software)}},
                              int(now.flowControl));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Porta"), cbPorta);
    form->addRow(QStringLiteral("Velocidade"), cbVelocidade);
    form->addRow(QStringLiteral("Bits de Dados"), cbBitsDados);
    form->addRow(QStringLiteral("Bits de Parada"), cbBitsParada);
    form->addRow(QStringLiteral("Paridade"), cbParidade);
    form->addRow(QStringLiteral("Controle de Fluxo"), cbControleFluxo);
    QPushButton *ok = button(this, "btnOk", QStringLiteral("&OK"));
    QPushButton *cancel = button(this, "btnCancelar", QStringLiteral("&Cancelar"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Constructed with the dialog, this layout becomes its top-level one and takes over the nested
    // layouts added to it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The settings are stored before the dialog closes, so they are in place when runModal()
    // returns to setUpPort().
    connect(ok, &QPushButton::clicked, this, [this] {
        applyToPort();
        widgets::closeModal(this, widgets::ModalResult::Ok);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { widgets::closeModal(this, widgets::ModalResult::Cancel); });
}

void SerialSetupDialog::applyToPort()
{
    // Starts from the port's present settings, so a field added to PortSettings without a box here
    // keeps its value.
    PortSettings chosen = m_port.settings();
    // The name can be typed freely, so surrounding spaces are dropped. It is not checked here:
    // devicePath() accepts or refuses it when the port opens.
    chosen.portName = cbPorta->currentText().trimmed();
    chosen.baudRate = cbVelocidade->currentData().toInt();
    chosen.dataBits = cbBitsDados->currentData().toInt();
    chosen.stopBits = StopBits(cbBitsParada->currentData().toInt());
    chosen.parity = Parity(cbParidade->currentData().toInt());
    chosen.flowControl = FlowControl(cbControleFluxo->currentData().toInt());
    m_port.setSettings(chosen);
}

// The dialog lives on the stack and holds a reference to `port`, which must therefore stay alive
// until the modal run ends.
bool setUpPort(SerialPort &port, QWidget *parent)
{
    SerialSetupDialog dialog(port, parent);
    return widgets::Dialogs::runModal(&dialog) == widgets::ModalResult::Ok;
}

} // namespace zelta::serial

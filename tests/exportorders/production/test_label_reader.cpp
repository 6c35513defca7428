// The label reading window over a pseudo-terminal that stands for the barcode reader: the workstation's
// port points at it, barcodes are written on its other side and the database is read after each.
#include "exportorders/production/U_ImpressaoEtiquetasMensagem.h"
#include "exportorders/production/U_OrdemVendaLeituraEtiquetas.h"
#include "platform/serial/LinePacket.h"
#include "platform/serial/SerialPort.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "tests/exportorders/production/ProductionFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace zelta::exportorders::test {
namespace {

namespace user = widgets::user;
using widgets::ModalResult::No;
using widgets::ModalResult::Yes;

// The same name goes into the ClientName variable and selects the estacao row in
// parametro_balanca, so the window finds the reader settings a test wrote only while both agree.
const QString Workstation = QStringLiteral("EXPEDICAO-01");
const QString Product = QStringLiteral("10101");

// A pseudo-terminal this process opens by hand, as another program's terminal would be: no stand-in device.
struct OtherProgramsTerminal
{
    // A slave side can be opened only after grantpt and unlockpt have succeeded on the master. If
    // a step fails, portName stays empty, which the test using this checks first. A slave path
    // such as "/dev/pts/3" gives "pts/3", the form the PORTA_LEITOR column takes.
    OtherProgramsTerminal()
    {
        // O_NOCTTY keeps this terminal from becoming the controlling terminal of the test process.
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            if (const char *slave = ::ptsname(master))
                portName = QString::fromLocal8Bit(slave).mid(5); // without "/dev/"
    }
    // Closing the master hangs up the slave, so the object has to live as long as its portName is
    // being tried.
    ~OtherProgramsTerminal()
    {
        if (master >= 0)
            ::close(master);
    }
    // Stays -1 until posix_openpt gives a descriptor; the destructor closes only values from 0 up.
    int master = -1;
    QString portName;
};

// Each test gets its own pseudo-terminal and database row. A test first changes rows or queues
// answers, then calls openReader, then sends barcodes with scan and reads the result back from
// lote_entrada and from the window's total label. Answers are queued before the action because a
// modal window blocks the call that raised it.
class LabelReaderTest : public OrderTest
{
protected:
    // The base set-up comes first because setReader needs its session. The variable and the port
    // name must both be in place before a test opens the window.
    void SetUp() override
    {
        OrderTest::SetUp();
        qputenv("ClientName", Workstation.toLatin1());
        // A fatal failure here makes the framework skip the test body, so no test runs against a
        // terminal that did not open.
        ASSERT_TRUE(terminal.isOpen());
        setReader({{"PORTA_LEITOR", terminal.portName()}});
    }
    // The window goes first, while the session and the terminal it works with still exist; the
    // variable is removed so that it does not reach later tests in the process.
    void TearDown() override
    {
        reader.reset();
        qunsetenv("ClientName");
        OrderTest::TearDown();
    }

    // Sets columns of the workstation's reader row.
    void setReader(std::initializer_list<std::pair<const char *, db::Value>> values)
    {
        // One update runs per pair. The column name is spliced in because an identifier cannot be
        // a bound parameter, while the value is bound. The row must already exist: for an unknown
        // workstation the update changes nothing and reports nothing.
        for (const auto &[column, value] : values)
            session->execute(QStringLiteral("update zelta_pcp.parametro_balanca set %1 = :v "
                                            "where estacao = :e and codigo_empresa = 1")
                                 .arg(QLatin1String(column)),
                             {{QStringLiteral("v"), value}, {QStringLiteral("e"), Workstation}});
    }

    // The reading window for order 10's boxes going to order 12, shown as the transfer window shows it.
    TF_OrdemVendaLeituraEtiquetas &openReader(const QString &product = Product)
    {
        // The new window is built before reset destroys the previous one, and only then shown. A
        // reference from an earlier openReader call is dangling afterwards, so tests that open
        // several windows take a new one each time.
        reader.reset(windows::createForm<TF_OrdemVendaLeituraEtiquetas>(
            double(OrderInProduction), double(OrderTransferDestination), product + QStringLiteral("-CONTRAFILÉ")));
        reader->show();
        return *reader;
    }

    // Needs openReader first, since it dereferences the window. The qualified name is required:
    // inside the class a plain scan would find this member and not the free function.
    void scan(const QByteArray &barcode) { test::scan(terminal, *reader, barcode); }

    // The next message window must show `text`; it is answered with "&OK".
    void expectMessage(const QString &text)
    {
        // The text is captured by copy because the handler runs later, when the message window
        // appears and the caller's string may be gone. The cast is unchecked and relies on the
        // object name given here.
        responder.onModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"), [text](QWidget *window) {
            auto *message = static_cast<TF_ImpressaoEtiquetasMensagem *>(window);
            EXPECT_EQ(message->Panel1->text(), text);
            EXPECT_FALSE(message->BtnOk->isHidden());
            EXPECT_TRUE(message->BtnSim->isHidden());
            message->BtnOk->click();
        });
    }

    // A label that does not exist gives an empty string, which fails the comparison in the test
    // without reading past the list.
    QString orderOf(int label)
    {
        return rows(QStringLiteral("select id_ordem_venda from zelta_pcp.lote_entrada where id_lote_entrada = %1")
                        .arg(label))
            .value(0);
    }
    // Counts what the order holds now, not what a scan moved. The destination starts with no
    // boxes, so for order 12 the two figures are the same.
    int labelsOf(int order)
    {
        return rows(QStringLiteral("select count(*) from zelta_pcp.lote_entrada where id_ordem_venda = %1").arg(order))
            .value(0)
            .toInt();
    }
    // Returns the whole caption, prefix included. Before the first transfer it ends after the
    // colon with no number.
    QString count() const { return reader->lblTotalCaixas->text(); }

    // Declared before the window so that it is destroyed after it, even if TearDown did not
    // release the window.
    testing::PseudoTerminal terminal;
    std::unique_ptr<TF_OrdemVendaLeituraEtiquetas> reader;
};

TEST_F(LabelReaderTest, ShowsBothOrdersAndOpensTheWorkstationsPort)
{
    TF_OrdemVendaLeituraEtiquetas &window = openReader();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Leitura de Etiquetas paraTransferência entre Ordens de Venda"));
    EXPECT_EQ(window.lblOrigem->text(), QStringLiteral("10-CONTRAFILÉ PARA HONG KONG"));
    EXPECT_EQ(window.lblDestino->text(), QStringLiteral("12-CONTRAFILÉ E ACÉM PARA HONG KONG"));
    EXPECT_EQ(window.lblProduto->text(), QStringLiteral("10101-CONTRAFILÉ"));
    EXPECT_TRUE(window.ComPortLeitor->isConnected());
    // Typing is off until checkManual is clicked; the tests that type a barcode click it first.
    EXPECT_FALSE(window.EdtCodBar->isEnabled());
    EXPECT_TRUE(window.B_Novo->isHidden());
    EXPECT_TRUE(window.B_Grava->isHidden());
    // Nothing to save: exit closes the window without a question.
    window.B_Sair->click();
    EXPECT_FALSE(window.isVisible());
}

// Two store-room boxes and the pallet of 40 boxes read by the reader, then a box typed by hand.
TEST_F(LabelReaderTest, TwoBoxesAndAPalletOfFortyCountFortyTwoAndATypedBoxOneMore)
{
    openReader();
    scan(boxBarcode(241102101));
    scan(boxBarcode(241102201));
    EXPECT_EQ(orderOf(721), QStringLiteral("12"));
    EXPECT_EQ(orderOf(722), QStringLiteral("12"));
    EXPECT_EQ(count(), QStringLiteral("Total de Caixas transferidas: 2"));

    // Queued before the scan, because the question opens while the barcode is being handled. The
    // total then goes from 2 to 2 + 40 = 42, and the row count for order 12 must agree with it.
    responder.answer(QStringLiteral("Este Pallet possui: 40 caixas. \rDeseja transferir todas as caixas deste pallet?"),
                     Yes);
    scan(palletLabel(PalletOpenOfForty));
    EXPECT_EQ(count(), QStringLiteral("Total de Caixas transferidas: 42"));
    EXPECT_EQ(labelsOf(OrderTransferDestination), 42);
    // The pallet row has its own order column, which has to follow its boxes.
    EXPECT_EQ(rows(QStringLiteral("select id_ordem_venda from zelta_pcp.pallet where id_pallet = 41")),
              QStringList{QStringLiteral("12")});

    user::click(reader->checkManual);
    ASSERT_TRUE(reader->EdtCodBar->isEnabled());
    // Qt gives keyboard focus only within an active window, so activation precedes focusing and
    // typing.
    widgets::test::activate(reader.get());
    user::focus(reader->EdtCodBar);
    // The newline stands for Enter and completes the barcode. The edit must be empty afterwards,
    // or the next barcode would be appended to this one.
    user::typeText(reader->EdtCodBar, QString::fromLatin1(boxBarcode(241102301)) + u'\n');
    EXPECT_EQ(orderOf(723), QStringLiteral("12"));
    EXPECT_EQ(count(), QStringLiteral("Total de Caixas transferidas: 43"));
    EXPECT_TRUE(reader->EdtCodBar->text().isEmpty());
    EXPECT_TRUE(responder.allAnswered());
}

// Every refusal shows its text in the message window and moves nothing; the window stays ready.
TEST_F(LabelReaderTest, EachRefusedBarcodeShowsItsTextAndMovesNothing)
{
    struct Case
    {
        // Printed when a check fails, to tell which row of the table it was.
        const char *what;
        QByteArray barcode;
        QString message;
    };
    const Case cases[] = {
        {"a length without layout", "1234567890123", QStringLiteral("Código de Barras não parametrizado!")},
        {"a box of another product", boxBarcode(241107201, "00010102"),
         QStringLiteral("O Produto informado não pertence a caixa lida!")},
        {"a shipped box", boxBarcode(241107001), QStringLiteral("Esta caixa está expedida no sistema !")},
        {"a cancelled box", boxBarcode(241107101), QStringLiteral("Esta caixa está cancelada no sistema !")},
        {"a box on no order", boxBarcode(241107301),
         QStringLiteral("Esta caixa não pertence a nenhuma Ordem de Venda !")},
        {"a box of another order", boxBarcode(241107401),
         QStringLiteral("Esta caixa não pertence a Ordem de Venda Origem !")},
        {"a box number no label has", boxBarcode(999999901), QStringLiteral("Etiqueta não localizada!")},
        {"a box of a closed pallet", boxBarcode(241106401), QStringLiteral("Pallet encerrado! ")},
        {"a closed pallet", palletLabel(PalletClosed), QStringLiteral("Pallet encerrado! ")},
        {"a pallet of another order", palletLabel(PalletOfOtherOrder),
         QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !")},
        {"a box on a pallet of another order", boxBarcode(241106801),
         QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !")},
        {"a pallet no one has", palletLabel(99), QStringLiteral("Pallet não encontrado !")},
        {"a pallet label that is no number", "P0000000000004X", QStringLiteral("Pallet não encontrado !")},
    };
    openReader();
    // Keeps each box together with its order, so a move to any order would show, not just one to
    // the destination.
    const QStringList before =
        rows(QStringLiteral("select id_lote_entrada, id_ordem_venda from zelta_pcp.lote_entrada"));
    int shown = 0;
    for (const Case &c : cases) {
        expectMessage(c.message);
        scan(c.barcode);
        EXPECT_TRUE(responder.allAnswered()) << c.what;
        // The beep count runs on through the whole test, so it is compared with a running number:
        // 1 after the first case, 2 after the second. A missing or doubled beep fails at the case
        // that caused it.
        EXPECT_EQ(responder.beeps(), ++shown) << c.what << ": each message window sounds the beep";
    }
    EXPECT_EQ(rows(QStringLiteral("select id_lote_entrada, id_ordem_venda from zelta_pcp.lote_entrada")), before);
    // No number after the colon: refusals do not even turn the empty total into a zero.
    EXPECT_EQ(count(), QStringLiteral("Total de Caixas transferidas: "));
}

// A pallet label (in lower case too) or a box on a pallet asks before the whole pallet moves; No moves nothing.
TEST_F(LabelReaderTest, APalletMovesWholeOnlyAfterYes)
{
    openReader();
    responder.answer(QStringLiteral("Este Pallet possui: 40 caixas. \rDeseja transferir todas as caixas deste pallet?"),
                     No);
    scan(palletLabel(PalletOpenOfForty, 'p'));
    // The same question is expected twice, first answered with No and later with Yes.
    const QString onPallet = QStringLiteral("Esta caixa pertence a um pallet que possui 40 caixas.\rSomente será "
                                            "possível transferir todas as caixas do pallet.\rDeseja transferir "
                                            "todas as caixas?");
    responder.answer(onPallet, No);
    scan(boxBarcode(241102401));
    // Checked after both refusals, so it covers the pallet label as well as the single box.
    EXPECT_EQ(labelsOf(OrderTransferDestination), 0);

    // A shipped box on the pallet stays with its order; the count says what moved.
    session->execute(QStringLiteral("update zelta_pcp.lote_entrada set expedido = 1 where id_lote_entrada = 763"));
    // The box was marked as shipped after the window opened, so its state has to be read at the
    // time of the scan. The question still speaks of 40 boxes, while 40 - 1 = 39 move and are
    // counted.
    responder.answer(onPallet, Yes);
    scan(boxBarcode(241102401));
    EXPECT_EQ(labelsOf(OrderTransferDestination), 39);
    EXPECT_EQ(orderOf(763), QStringLiteral("10"));
    EXPECT_EQ(count(), QStringLiteral("Total de Caixas transferidas: 39"));
}

TEST_F(LabelReaderTest, ABoxNumberCutShortByItsLayoutIsIgnoredSilently)
{
    // Changed before the window opens, so the new position holds whether the layout is read on
    // opening or on each scan.
    session->execute(QStringLiteral("update zelta_pcp.item_parametro_codigo_barras set posicao = 25 "
                                    "where coluna_relacionada = 'NUMERO_CAIXA'"));
    openReader();
    scan(boxBarcode(241102101));
    // An empty list of questions is what proves the silence; the order check below shows that the
    // box stayed where it was.
    EXPECT_TRUE(responder.asked().isEmpty());
    EXPECT_EQ(orderOf(721), QStringLiteral("10"));
}

// The workstation's row mapped to the port's settings; values the window does not know keep the port's own.
TEST_F(LabelReaderTest, TheReaderRowBecomesThePortsSettings)
{
    using serial::FlowControl;
    using serial::Parity;
    using serial::StopBits;
    // The first five fields are what is written to the row, and expected is what the port must
    // hold afterwards. The two differ where the row has a value the window does not take over.
    struct Case
    {
        int baud;
        int dataBits;
        double stopBits;
        const char *parity;
        const char *flow;
        serial::PortSettings expected;
    };
    // The port name is left empty because it is compared with the terminal's own name and not with
    // the table.
    const auto settings = [](int baud, int bits, StopBits stop, Parity parity, FlowControl flow) {
        return serial::PortSettings{{}, baud, bits, stop, parity, flow};
    };
    // In the first row 57600 is not taken over and the rate stays 9600. In the fourth, 38400 and
    // even parity are taken, but 9 data bits stay 8, 3 stop bits come out as two and "Xon" gives
    // no flow control: one unknown value does not discard the rest of the row.
    const Case cases[] = {
        {57600, 8, 1, "Nenhum", "Nenhum", settings(9600, 8, StopBits::One, Parity::None, FlowControl::None)},
        {14400, 7, 1.5, "Ímpar", "Hardware",
         settings(14400, 7, StopBits::OneAndHalf, Parity::Odd, FlowControl::Hardware)},
        {2400, 5, 2, "Marca", "Software", settings(2400, 5, StopBits::Two, Parity::Mark, FlowControl::Software)},
        {38400, 9, 3, "Par", "Xon", settings(38400, 8, StopBits::Two, Parity::Even, FlowControl::None)},
        {4800, 6, 1, "Espaço", "Nenhum", settings(4800, 6, StopBits::One, Parity::Space, FlowControl::None)},
    };
    for (const Case &c : cases) {
        // Written before openReader, as the settings are taken from the row when the window opens.
        // Parity and flow texts are decoded as UTF-8 because of accented values such as "Ímpar".
        setReader({{"BITS_SEGUNDOS_LEITOR", c.baud},
                   {"BITS_DADOS_LEITOR", c.dataBits},
                   {"BITS_PARADA_LEITOR", c.stopBits},
                   {"PARIDADE_LEITOR", QString::fromUtf8(c.parity)},
                   {"CONTROLE_FLUXO_LEITOR", QString::fromUtf8(c.flow)}});
        // The reference points into the current window's port and is valid only until the next
        // pass replaces that window.
        const serial::PortSettings &given = openReader().ComPortLeitor->settings();
        // The baud rate differs in every case, so it serves as the case's name in failure output.
        EXPECT_EQ(given.portName, terminal.portName()) << c.baud;
        EXPECT_EQ(given.baudRate, c.expected.baudRate) << c.baud;
        EXPECT_EQ(given.dataBits, c.expected.dataBits) << c.baud;
        EXPECT_EQ(given.stopBits, c.expected.stopBits) << c.baud;
        EXPECT_EQ(given.parity, c.expected.parity) << c.baud;
        EXPECT_EQ(given.flowControl, c.expected.flowControl) << c.baud;
    }
}

// No port named: the message window says so in its label, on two lines; a name outside /dev leaves the
// port closed without a word, and barcodes can still be typed.
TEST_F(LabelReaderTest, WithoutAUsablePortTheWindowWorksByHand)
{
    const QString configure =
        QStringLiteral("É necessário configurar a porta do Leitor\nnos \"Parâmetros de Produção\"!");
    // A separate helper is needed because this message is shown in Label1 with Panel1 empty,
    // whereas expectMessage checks Panel1. Each call queues one answer, so it is called before
    // each opening that should complain.
    const auto expectPortMessage = [&] {
        responder.onModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"), [configure](QWidget *window) {
            auto *message = static_cast<TF_ImpressaoEtiquetasMensagem *>(window);
            EXPECT_TRUE(message->Panel1->text().isEmpty());
            EXPECT_EQ(message->Label1->text(), configure);
            message->BtnOk->click();
        });
    };
    // An empty port name in an existing row and, further down, a workstation without a row must
    // lead to the same message.
    setReader({{"PORTA_LEITOR", QString()}});
    expectPortMessage();
    EXPECT_FALSE(openReader().ComPortLeitor->isConnected());
    EXPECT_TRUE(responder.allAnswered());

    qputenv("ClientName", "OUTRA-ESTACAO"); // no row at all
    expectPortMessage();
    EXPECT_FALSE(openReader().ComPortLeitor->isConnected());
    EXPECT_TRUE(responder.allAnswered());

    // Back to the workstation that setReader updates; otherwise the ports below would never be
    // looked up.
    qputenv("ClientName", Workstation.toLatin1());
    // A name outside /dev, a device that is no serial line, another program's terminal: none is opened.
    OtherProgramsTerminal other;
    // With an empty name the window would take the "not configured" path, and the last port of the
    // loop would not test a foreign terminal.
    ASSERT_FALSE(other.portName.isEmpty());
    for (const QString &port : {QStringLiteral("../tty0"), QStringLiteral("console"), QStringLiteral("null"),
                                QStringLiteral("tty0"), other.portName}) {
        setReader({{"PORTA_LEITOR", port}});
        // The list already holds entries from earlier steps, so silence is shown by its size not
        // growing.
        const qsizetype asked = responder.asked().size();
        EXPECT_FALSE(openReader().ComPortLeitor->isConnected()) << port.toStdString();
        EXPECT_EQ(responder.asked().size(), asked) << port.toStdString();
    }
    // Taken only after the loop, since each openReader destroyed the window before it. This one
    // was refused the other program's terminal and must still accept typed barcodes.
    TF_OrdemVendaLeituraEtiquetas &window = *reader;
    user::click(window.checkManual);
    widgets::test::activate(&window);
    user::focus(window.EdtCodBar);
    user::typeText(window.EdtCodBar, QString::fromLatin1(boxBarcode(241102101)) + u'\n');
    EXPECT_EQ(orderOf(721), QStringLiteral("12"));
}

// A reader unplugged: the port is closed and the message window says so with only "&OK"; barcodes are
// then typed, and "&Configurar" reads from a reader plugged in again.
TEST_F(LabelReaderTest, AReaderThatHangsUpIsClosedAndSaidAndTheWindowGoesOnByHand)
{
    TF_OrdemVendaLeituraEtiquetas &window = openReader();
    ASSERT_TRUE(window.ComPortLeitor->isConnected());
    // The answer has to be waiting before the hang-up, because the message opens from within the
    // event loop below.
    expectMessage(QStringLiteral("Leitor desconectado!"));
    terminal.hangUp();
    // The hang-up reaches the window through the event loop, so events are processed until the
    // message has been answered. The five-second limit ends the wait if it never comes, and the
    // check after the loop then fails.
    const QDeadlineTimer deadline(5000);
    while (!responder.allAnswered() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_FALSE(window.ComPortLeitor->isConnected());

    user::click(window.checkManual);
    widgets::test::activate(&window);
    user::focus(window.EdtCodBar);
    user::typeText(window.EdtCodBar, QString::fromLatin1(boxBarcode(241102101)) + u'\n');
    EXPECT_EQ(orderOf(721), QStringLiteral("12"));

    // A second terminal has a different port name. The database row still names the first one, so
    // the new name can only come from the setup dialog.
    testing::PseudoTerminal pluggedAgain;
    responder.onModal(QStringLiteral("SerialSetupDialog"), [&](QWidget *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("cbPorta"))->setCurrentText(pluggedAgain.portName());
        user::click(dialog->findChild<QPushButton *>(QStringLiteral("btnOk")));
    });
    user::click(window.B_Configurar);
    ASSERT_TRUE(window.ComPortLeitor->isConnected());
    // The fixture's scan writes to the terminal that was hung up, so the free function is called
    // with the new one.
    test::scan(pluggedAgain, window, boxBarcode(241102201));
    EXPECT_EQ(orderOf(722), QStringLiteral("12"));
    // One typed box and one read after reconnecting: the total carries on across the loss of the
    // port and its reopening.
    EXPECT_EQ(count(), QStringLiteral("Total de Caixas transferidas: 2"));
}

// "&Configurar": the port closes, the setup dialog's choices go to the port only, and it opens again with them.
TEST_F(LabelReaderTest, ConfigureReopensThePortWithTheDialogsChoicesAndStoresNothing)
{
    TF_OrdemVendaLeituraEtiquetas &window = openReader();
    responder.onModal(QStringLiteral("SerialSetupDialog"), [](QWidget *dialog) {
        // Only the speed is changed. Choosing 19200 must show in the port's settings, while the
        // row keeps 9600.
        EXPECT_TRUE(
            user::choose(dialog->findChild<QComboBox *>(QStringLiteral("cbVelocidade")), QStringLiteral("19200")));
        user::click(dialog->findChild<QPushButton *>(QStringLiteral("btnOk")));
    });
    user::click(window.B_Configurar);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_TRUE(window.ComPortLeitor->isConnected());
    EXPECT_EQ(window.ComPortLeitor->settings().baudRate, 19200);
    EXPECT_EQ(rows(QStringLiteral("select bits_segundos_leitor from zelta_pcp.parametro_balanca where estacao = "
                                  "'EXPEDICAO-01'")),
              QStringList{QStringLiteral("9600")});
    // The reopened port still reads.
    scan(boxBarcode(241102101));
    EXPECT_EQ(orderOf(721), QStringLiteral("12"));
}

// With the company's automatic messages a refusal is confirmed by Timer2 after 3000 ms; without, it waits.
TEST_F(LabelReaderTest, AutomaticMessagesCloseWhenTimer2Fires)
{
    // Both settings run through the same refusal, each with a newly opened window after the row
    // was changed.
    for (const char *automatic : {"1", "0"}) {
        session->execute(
            QStringLiteral("update zelta_pcp.parametros set mensagem_automatica = :m where codigo_empresa = 1"),
            {{QStringLiteral("m"), QString::fromLatin1(automatic)}});
        TF_OrdemVendaLeituraEtiquetas &window = openReader();
        bool timerRan = false;
        responder.onModal(QStringLiteral("F_ImpressaoEtiquetasMensagem"), [&](QWidget *message) {
            // Read while the message is still open, because the timer must be stopped again once
            // it has closed.
            timerRan = window.Timer2->isActive();
            EXPECT_EQ(window.Timer2->interval(), 3000);
            // Invoking the timeout signal runs what is connected to it at once, so the test does
            // not wait the three seconds. Without automatic messages nothing would close the
            // window, hence the click.
            if (timerRan)
                QMetaObject::invokeMethod(window.Timer2, "timeout");
            else
                static_cast<TF_ImpressaoEtiquetasMensagem *>(message)->BtnOk->click();
        });
        scan("1234567890123");
        // "1" expects a running timer inside the message and "0" an idle one.
        EXPECT_EQ(timerRan, *automatic == '1') << automatic;
        // Both ways of closing must leave the same result, so the outcome does not depend on who
        // confirmed the message.
        EXPECT_EQ(window.mensagem()->resultado, widgets::ModalResult::Ok) << automatic;
        EXPECT_FALSE(window.mensagem()->isVisible()) << automatic;
        // A timer left running would fire again after its message is gone.
        EXPECT_FALSE(window.Timer2->isActive()) << automatic;
    }
}

} // namespace
} // namespace zelta::exportorders::test

/*
 * Reads the barcodes of boxes and pallets and moves what each one names from the origin order to
 * the destination order, one read at a time. Codes come from the serial reader or, with "Manual"
 * ticked, from the edit, and both ways meet in leCodigoBarras, which picks lePallet or leCaixa.
 * These check product, order and state, then hand over to transferePallet or transfereCaixa, which
 * write to the database, and somaCaixas adds to the total. DadosEntrada and numero_pallet carry
 * the current read between the methods. FormShow has to run before the first read, because it
 * loads the parameters and creates the message window that every refusal uses.
 */
#include "exportorders/production/U_OrdemVendaLeituraEtiquetas.h"

#include "exportorders/orders/OneUseQuery.h"
#include "exportorders/production/ProductionStatements.h"
#include "exportorders/production/U_ImpressaoEtiquetasMensagem.h"
#include "exportorders/production/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "framework/session/U_ZELTA.h"
#include "platform/data/Formats.h"
#include "platform/db/Transaction.h"
#include "platform/serial/LinePacket.h"
#include "platform/serial/SerialPort.h"
#include "platform/serial/SerialSetupDialog.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace zelta::exportorders {

using namespace U_ZELTA;
namespace sqls = statements;
using W = TF_OrdemVendaLeituraEtiquetas;

namespace {

// The fixed part of the total's caption. somaCaixas builds the whole text from it again for each
// move, so the count is never appended to an earlier count.
const QString TotalCaixas = QStringLiteral("Total de Caixas transferidas: ");
constexpr int ConfirmacaoAutomaticaMs = 3000;

QString orderText(double id)
{
    // The ids are held as double, and QString::number on a double writes six significant digits:
    // 1234567 would come out as "1.23457e+06". Through qint64 it stays "1234567".
    return QString::number(qint64(id));
}

// The reader's line settings from its row of PARAMETRO_BALANCA; a value the row does not name keeps the
// port's own setting (baud rate, data bits, flow control) or falls to the last choice (stop bits, parity).
serial::PortSettings readerSettings(const data::Query &row, serial::PortSettings settings)
{
    settings.portName = row.fieldByName(QStringLiteral("PORTA_LEITOR")).asString();
    const qint64 baud = row.fieldByName(QStringLiteral("BITS_SEGUNDOS_LEITOR")).asInteger();
    // Only the listed speeds are taken over. A row with 115200, for example, leaves the speed that
    // came in with `settings`.
    if (baud == 2400 || baud == 4800 || baud == 9600 || baud == 14400 || baud == 19200 || baud == 38400)
        settings.baudRate = int(baud);
    const qint64 dataBits = row.fieldByName(QStringLiteral("BITS_DADOS_LEITOR")).asInteger();
    if (dataBits >= 5 && dataBits <= 8)
        settings.dataBits = int(dataBits);
    const double stopBits = row.fieldByName(QStringLiteral("BITS_PARADA_LEITOR")).asFloat();
    // Comparing doubles for equality is sound here, since 1 and 1.5 both have an exact binary
    // form.
    settings.stopBits = stopBits == 1     ? serial::StopBits::One
                        : stopBits == 1.5 ? serial::StopBits::OneAndHalf
                                          : serial::StopBits::Two;
    const QString parity = row.fieldByName(QStringLiteral("PARIDADE_LEITOR")).asString();
    // The match is exact, accent and capitals included: "Ímpar" gives odd parity, while "Impar" or
    // an empty text ends at Space.
    settings.parity = parity == QStringLiteral("Nenhum")  ? serial::Parity::None
                      : parity == QStringLiteral("Par")   ? serial::Parity::Even
                      : parity == QStringLiteral("Ímpar") ? serial::Parity::Odd
                      : parity == QStringLiteral("Marca") ? serial::Parity::Mark
                                                          : serial::Parity::Space;
    const QString flow = row.fieldByName(QStringLiteral("CONTROLE_FLUXO_LEITOR")).asString();
    if (flow == QStringLiteral("Nenhum"))
        settings.flowControl = serial::FlowControl::None;
    else if (flow == QStringLiteral("Hardware"))
        settings.flowControl = serial::FlowControl::Hardware;
    else if (flow == QStringLiteral("Software"))
        settings.flowControl = serial::FlowControl::Software;
    return settings;
}

// A code as a number; nullopt when it is none (so that it equals no other).
std::optional<double> asNumber(const QString &code)
{
    // Comparing as numbers makes leading zeros and outer blanks irrelevant: "00123" and " 123"
    // both give 123.
    bool ok = false;
    const double value = code.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Guards the conversion of a pallet id: toLongLong gives 0 for text that is no number, which would
// turn an unreadable label into a search for pallet 0. Empty text is refused too, because all_of
// alone would accept it.
bool onlyDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Any answer other than Yes counts as a refusal, so nothing moves unless the user agreed.
bool confirma(const QString &text)
{
    return widgets::Dialogs::message(widgets::MessageKind::Confirmation, text, widgets::Buttons::YesNo) ==
           widgets::ModalResult::Yes;
}

} // namespace

// "Ler Etiqueta" of the label transfer opens this window: owned by the application, shown modally, released.
[[maybe_unused]] const bool readerInstalled = [] {
    // Runs while the program's static objects are initialised; the constant exists just to trigger
    // the call. The transfer window thus reaches this one through the installed function and needs
    // to know nothing of its class. A link that dropped this object file would leave "Ler
    // Etiqueta" without an opener.
    instalaLeituraEtiquetas([](const LeituraEtiquetasPedido &pedido) {
        // runModal blocks until the window is closed, and the unique_ptr then destroys it, so each
        // opening starts with a new window and a total of zero.
        const std::unique_ptr<TF_OrdemVendaLeituraEtiquetas> window(
            windows::createForm<TF_OrdemVendaLeituraEtiquetas>(pedido.origem, pedido.destino, pedido.produto));
        widgets::Dialogs::runModal(window.get());
    });
    return true;
}();

// One field of a barcode layout: where it starts (1-based) and how many characters it takes.
struct TF_OrdemVendaLeituraEtiquetas::LayoutField
{
    int posicao = 0;
    int digitos = 0;
};

// A copy of the pallet's row, so that the values outlive the one-use query that buscaPallet closes
// on return. A situacao of "E" marks a closed pallet, which may not be moved.
struct TF_OrdemVendaLeituraEtiquetas::Pallet
{
    QString id;
    qint64 quantidadeCaixas = 0;
    QString codigoProduto;
    double idOrdemVenda = 0;
    QString situacao;
};

TF_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas(double origem, double destino, const QString &produto,
                                                             QWidget *owner)
    : TF_DetailGrid5(owner), OrdemVendaOrigem(origem), OrdemVendaDestino(destino)
{
    setObjectName(QStringLiteral("F_OrdemVendaLeituraEtiquetas"));
    setWindowTitle(QStringLiteral("Leitura de Etiquetas paraTransferência entre Ordens de Venda"));
    widgets::LayoutBuilder ui(this);

    // The inherited New and Save commands are hidden both as buttons and as menu actions: each
    // accepted read is written at once, so there is no record to add or to save later.
    B_Novo->hide();
    Novo1->setVisible(false);
    B_Grava->hide();
    Grava1->setVisible(false);
    B_Configurar = ui.button(ToolBar1, QStringLiteral("B_Configurar"), {"&Configurar"},
                             {"Configurar a porta do leitor"}, widgets::Glyph::Edit, &W::B_ConfigurarClick);

    QFrame *orders = widgets::panel(this, QStringLiteral("pnlOrdens"), Qt::Vertical);
    lblOrigem = widgets::labelled<QLabel>(orders, QStringLiteral("lblOrigem"), QStringLiteral("Ordem de Venda Origem"));
    lblDestino =
        widgets::labelled<QLabel>(orders, QStringLiteral("lblDestino"), QStringLiteral("Ordem de Venda Destino"));
    lblProduto = widgets::labelled<QLabel>(orders, QStringLiteral("lblProduto"), QStringLiteral("Produto"));
    // This text is also data: mesmoProduto takes the product's code from the part before the first
    // "-". Changing how it is shown changes which labels are accepted.
    lblProduto->setText(produto);

    QFrame *reading = widgets::panel(this, QStringLiteral("pnlLeitura"), Qt::Horizontal);
    EdtCodBar = widgets::labelled<widgets::Edit>(reading, QStringLiteral("EdtCodBar"), QStringLiteral("Código "), 260);
    EdtCodBar->onExit = [this](QWidget *) { EdtCodBarExit(); };
    checkManual = widgets::make<widgets::CheckBox>(reading, QStringLiteral("checkManual"), QStringLiteral("Manual"));
    ui.bind(checkManual, &W::checkManualClick);
    // "Manual" on the edit's line, right beside it.
    auto *readingRow = static_cast<QBoxLayout *>(reading->layout());
    readingRow->setAlignment(checkManual, Qt::AlignBottom);
    readingRow->addStretch(1);
    QFrame *total = widgets::panel(this, QStringLiteral("pnlTotal"), Qt::Horizontal);
    lblTotalCaixas = widgets::label(total, QStringLiteral("lblTotalCaixas"), TotalCaixas);
    QFont emphasis = lblTotalCaixas->font();
    emphasis.setBold(true);
    emphasis.setPointSizeF(emphasis.pointSizeF() * 1.3);
    lblTotalCaixas->setFont(emphasis);
    if (auto *window = qobject_cast<QBoxLayout *>(layout()))
        window->addStretch(1);

    ComPortLeitor = new serial::SerialPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComDataPacketLeitor = new serial::LinePacket(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    ComDataPacketLeitor->attach(*ComPortLeitor);
    // One barcode a line, however the port's reads cut it (also on a port "&Configurar" opens).
    ComDataPacketLeitor->setStartText({});
    // A read is delivered when CR LF arrives, so the reader has to be set to send both characters
    // after each code.
    ComDataPacketLeitor->setStopText("\r\n");
    connect(ComDataPacketLeitor, &serial::LinePacket::packet, this,
            widgets::guard([this](const QString &line) { ComDataPacketLeitorPacket(line); }));
    connect(ComPortLeitor, &serial::SerialPort::lost, this, widgets::guard([this] { ComPortLeitorLost(); }));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Only the interval is set here. The timer is started by mostraMensagem, and only when
    // automatic confirmation is on.
    Timer2->setInterval(ConfirmacaoAutomaticaMs);
    connect(Timer2, &QTimer::timeout, this, widgets::guard([this] { Timer2Timer(); }));

    // Called by hand because no click has happened yet: it brings the edit's enabled state and
    // colour in line with the check box from the start.
    checkManualClick();
    FirstTabField = checkManual;
    setActiveControl(checkManual);
    resize(560, 300);
}

// Defaulted here, where the message window's header is included, since a unique_ptr needs the
// complete type to destroy what it holds.
TF_OrdemVendaLeituraEtiquetas::~TF_OrdemVendaLeituraEtiquetas() = default;

void TF_OrdemVendaLeituraEtiquetas::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The order matters: abrePorta may already show a message, which needs both the automatic
    // confirmation flag read here and the message window created below.
    readParameters();
    tot_caixas = 0;
    m_mensagem = std::make_unique<TF_ImpressaoEtiquetasMensagem>();
    abrePorta();
    // Builds "id-description" for an order, for example "1520-" followed by the text found in its
    // descricao column.
    const auto caption = [](double id) {
        return orderText(id) + QStringLiteral("-") +
               BuscaValor(QStringLiteral("zelta_ven.ordem_venda"), QStringLiteral("descricao"),
                          QStringLiteral("id_ordem_venda"), {}, id)
                   .toText();
    };
    lblDestino->setText(caption(OrdemVendaDestino));
    lblOrigem->setText(caption(OrdemVendaOrigem));
}

void TF_OrdemVendaLeituraEtiquetas::readParameters()
{
    // Both settings belong to the current company. MENSAGEM_AUTOMATICA makes messages confirm
    // themselves after three seconds; IMPRIME_EMPRESA tells leCaixa that the box number in the
    // barcode is longer by the digits of the factory code.
    OneUseQuery production(sqls::ParametrosProducao);
    production.bind("codigo_empresa", EmpresaAtual()).query.open();
    m_mensagemAutomatica =
        production.query.fieldByName(QStringLiteral("MENSAGEM_AUTOMATICA")).asString().trimmed() == QStringLiteral("1");
    OneUseQuery numbering(sqls::NumeracaoEtiqueta);
    numbering.bind("codigo_empresa", EmpresaAtual()).query.open();
    m_imprimeEmpresa = numbering.query.fieldByName(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1;
}

void TF_OrdemVendaLeituraEtiquetas::abrePorta()
{
    if (ComPortLeitor->isConnected())
        return;
    // The reader's settings are looked up by workstation and company together, so two stations of
    // one company can use different ports.
    OneUseQuery reader(sqls::ParametrosLeitor);
    reader.bind("estacao", NomeEstacao()).bind("codigo_empresa", EmpresaAtual()).query.open();
    // Without a port name there is nothing to open: the user is told, and the window stays usable
    // with typed codes.
    if (reader.query.fieldByName(QStringLiteral("PORTA_LEITOR")).asString().trimmed().isEmpty()) {
        mostraMensagem({},
                       QStringLiteral("É necessário configurar a porta do Leitor\rnos \"Parâmetros de Produção\"!"));
        return;
    }
    // A port that does not open (a name refused, a device missing or refusing a setting) leaves the window
    // to typed barcodes: its errors are not shown.
    ComPortLeitor->setSettings(readerSettings(reader.query, ComPortLeitor->settings()));
    if (ComPortLeitor->open().isEmpty())
        (void)ComPortLeitor->clearBuffers();
}

void TF_OrdemVendaLeituraEtiquetas::limpaPorta()
{
    // Called after reads and after configuring whether or not a reader is present, so a closed
    // port is a normal case and simply does nothing.
    if (!ComPortLeitor->isConnected())
        return;
    (void)ComPortLeitor->clearBuffers();
    (void)ComPortLeitor->setDiscardNullCharacters(false);
}

void TF_OrdemVendaLeituraEtiquetas::B_ConfigurarClick()
{
    // The port is closed before its settings are edited and opened again afterwards, whatever came
    // of the dialog. If it does not open, limpaPorta finds it closed and returns.
    ComPortLeitor->close();
    serial::setUpPort(*ComPortLeitor, this);
    (void)ComPortLeitor->open();
    limpaPorta();
}

void TF_OrdemVendaLeituraEtiquetas::checkManualClick()
{
    const bool manual = checkManual->isChecked();
    EdtCodBar->setEnabled(manual);
    EdtCodBar->setColor(manual ? widgets::Colors::Window : widgets::Colors::BtnFace);
}

// Enter in the code edit reads what was typed, as leaving it does.
void TF_OrdemVendaLeituraEtiquetas::FormKeyPress(QChar &Key)
{
    // Enter is used up here and the base handler is skipped. EdtCodBarExit empties the edit, so
    // when the focus does leave it later, the exit finds no text and the code is not read twice.
    if (Key == u'\r' && focusWidget() == EdtCodBar) {
        Key = QChar();
        EdtCodBarExit();
        return;
    }
    TF_DetailGrid5::FormKeyPress(Key);
}

void TF_OrdemVendaLeituraEtiquetas::EdtCodBarExit()
{
    const QString typed = EdtCodBar->text().trimmed();
    if (typed.isEmpty())
        return;
    // The read comes before the clearing: in manual mode leCodigoBarras writes the code into an
    // empty edit, so clearing first would put the text back and leave it there.
    leCodigoBarras(typed);
    EdtCodBar->clear();
    // Given back once the focus change that ran this step is over.
    QTimer::singleShot(0, EdtCodBar, [edit = EdtCodBar] {
        // "Manual" may have been unticked by the time this runs, and a disabled edit cannot take
        // the focus.
        if (edit->isEnabled())
            edit->setFocus(Qt::OtherFocusReason);
    });
}

void TF_OrdemVendaLeituraEtiquetas::ComDataPacketLeitorPacket(const QString &Str)
{
    leCodigoBarras(Str);
}

// The reader hung up or failed and its port is closed: the window goes on with typed barcodes only, as
// with a port that does not open, and "&Configurar" may open it again.
void TF_OrdemVendaLeituraEtiquetas::ComPortLeitorLost()
{
    ComDataPacketLeitor->reset();
    // The message window exists only from FormShow on; a port lost earlier is not reported.
    if (!m_mensagem)
        return;
    // A message already waiting for its answer is answered first.
    if (m_mensagem->isVisible())
        return QTimer::singleShot(100, this, widgets::guard([this] { ComPortLeitorLost(); }));
    mostraMensagem(QStringLiteral("Leitor desconectado!"));
}

void TF_OrdemVendaLeituraEtiquetas::Timer2Timer()
{
    // A QTimer repeats unless stopped, so it is stopped first and gives one automatic answer per
    // message. Clicking the button takes the same path as the user's own confirmation.
    Timer2->stop();
    if (m_mensagem)
        m_mensagem->BtnOk->click();
}

void TF_OrdemVendaLeituraEtiquetas::mostraMensagem(const QString &principal, const QString &detalhe)
{
    // One message window is shared by all notices, so a second notice must not be raised while the
    // first is open; ComPortLeitorLost waits for that reason. The timer has to start before
    // runModal, which does not return until the message is answered, and it fires inside that
    // modal loop.
    m_mensagem->mostraAviso(principal, detalhe);
    if (m_mensagemAutomatica)
        Timer2->start();
    widgets::Dialogs::runModal(m_mensagem.get());
    // A message the user answered first is not answered again for the next one.
    Timer2->stop();
}

// The common entry for typed and scanned codes. The layout is chosen by the number of characters
// left after trimming, so a 20-character code is looked up under key 20. The results of the
// previous read are cleared first, so that a pallet number from an earlier label cannot reach
// transferePallet.
void TF_OrdemVendaLeituraEtiquetas::leCodigoBarras(const QString &texto)
{
    DadosEntrada = texto.trimmed();
    numero_pallet.clear();
    numero_caixa.clear();
    OneUseQuery fields(sqls::CamposCodigoBarras);
    fields.bind("campo_chave", qint64(DadosEntrada.size())).bind("coluna_relacionada", QString()).query.open();
    const bool hasLayout = !fields.query.isEmpty();
    if (checkManual->isChecked() && EdtCodBar->text().isEmpty())
        EdtCodBar->setText(DadosEntrada);
    // Tested before the layout, so a code starting with "P" or "p" is taken as a pallet label even
    // when its length also has a box layout.
    if (DadosEntrada.left(1).toUpper() == QStringLiteral("P")) {
        lePallet();
    } else if (hasLayout) {
        leCaixa();
    } else {
        mostraMensagem(QStringLiteral("Código de Barras não parametrizado!"));
        return;
    }
    limpaPorta();
    DadosEntrada.clear();
}

bool TF_OrdemVendaLeituraEtiquetas::mesmoProduto(const QString &codigo) const
{
    // Compares the read code with the one in front of the first "-" of the product label: with
    // "1050-..." shown, a read "01050" matches. A read code that is no number matches nothing, not
    // even a label without a number.
    const std::optional<double> read = asNumber(codigo);
    return read && read == asNumber(lblProduto->text().section(u'-', 0, 0));
}

std::optional<TF_OrdemVendaLeituraEtiquetas::LayoutField>
TF_OrdemVendaLeituraEtiquetas::campoLayout(const QString &coluna) const
{
    // Looks up one column's place in the layout for the current barcode's length. It relies on
    // DadosEntrada, so it is meaningful only while leCodigoBarras is handling a read.
    OneUseQuery field(sqls::CamposCodigoBarras);
    field.bind("campo_chave", qint64(DadosEntrada.size())).bind("coluna_relacionada", coluna).query.open();
    if (field.query.isEmpty())
        return std::nullopt;
    return LayoutField{int(field.query.fieldByName(QStringLiteral("POSICAO")).asInteger()),
                       int(field.query.fieldByName(QStringLiteral("QTD_DIGITOS")).asInteger())};
}

std::optional<TF_OrdemVendaLeituraEtiquetas::Pallet> TF_OrdemVendaLeituraEtiquetas::buscaPallet(const QString &id) const
{
    OneUseQuery pallet(sqls::PalletPorId);
    // The id goes through a 64-bit integer into a double. Fourteen digits stay well below 2^53, so
    // no digit is lost.
    pallet.bind("id_pallet", double(id.toLongLong())).query.open();
    const data::Query &row = pallet.query;
    if (row.isEmpty())
        return std::nullopt;
    return Pallet{row.fieldByName(QStringLiteral("ID_PALLET")).asString(),
                  row.fieldByName(QStringLiteral("QUANTIDADE_CAIXAS")).asInteger(),
                  row.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(),
                  row.fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asFloat(),
                  row.fieldByName(QStringLiteral("SITUACAO")).asString()};
}

// A pallet label: "P" and the pallet's id on 14 digits.
void TF_OrdemVendaLeituraEtiquetas::lePallet()
{
    // Skips the "P" and takes up to 14 characters: "P00000000001234" gives "00000000001234", which
    // is searched as pallet 1234. The text stays in numero_pallet, from where transferePallet
    // reads it after the user agrees.
    numero_pallet = DadosEntrada.mid(1, 14);
    // A label whose id is no number names no pallet.
    const std::optional<Pallet> pallet = onlyDigits(numero_pallet) ? buscaPallet(numero_pallet) : std::nullopt;
    if (!pallet)
        return mostraMensagem(QStringLiteral("Pallet não encontrado !"));
    if (!mesmoProduto(pallet->codigoProduto))
        return mostraMensagem(QStringLiteral("O Produto informado não pertence ao Pallet Lido!"));
    if (pallet->idOrdemVenda != OrdemVendaOrigem)
        return mostraMensagem(QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !"));
    if (pallet->situacao == QStringLiteral("E"))
        return mostraMensagem(QStringLiteral("Pallet encerrado! "));
    if (confirma(QStringLiteral("Este Pallet possui: ") + QString::number(pallet->quantidadeCaixas) +
                 QStringLiteral(" caixas. ") + QStringLiteral("\r") +
                 QStringLiteral("Deseja transferir todas as caixas deste pallet?")))
        transferePallet();
}

// A box label: its number is cut out of the barcode by the layout of the barcode's length.
void TF_OrdemVendaLeituraEtiquetas::leCaixa()
{
    const QString invalido = QStringLiteral("Código de barra inválido !");
    std::optional<LayoutField> campo = campoLayout(QStringLiteral("NUMERO_CAIXA"));
    if (!campo || campo->posicao < 1 || campo->digitos < 1)
        return mostraMensagem(invalido);
    int digitos = campo->digitos;
    if (m_imprimeEmpresa) {
        const std::optional<LayoutField> fabrica = campoLayout(QStringLiteral("CODIGO_FABRICA"));
        if (!fabrica)
            return mostraMensagem(invalido);
        // Only the length of the factory code is used, not its position: the number is cut as one
        // unbroken piece starting at the box number's position.
        digitos += fabrica->digitos;
    }
    // Layout positions count from 1 and QString from 0. With position 3, 8 digits and a factory
    // code of 2, mid(2, 10) takes the 3rd to the 12th character.
    numero_caixa = DadosEntrada.mid(campo->posicao - 1, digitos);
    if (numero_caixa.size() < digitos)
        return;

    OneUseQuery box(sqls::CaixaPorNumero);
    box.bind("numero_caixa", numero_caixa).query.open();
    const data::Query &caixa = box.query;
    // Returns a reference into the open query, so `box` has to stay alive as long as the fields
    // are read.
    const auto field = [&caixa](const char *name) -> const data::Field & {
        return caixa.fieldByName(QLatin1String(name));
    };
    if (caixa.isEmpty())
        return mostraMensagem(QStringLiteral("Etiqueta não localizada!"));
    if (!mesmoProduto(field("COD_PRODUTO").asString()))
        return mostraMensagem(QStringLiteral("O Produto informado não pertence a caixa lida!"));
    // For a box on a pallet the pallet's order decides, not the box's own, because the whole
    // pallet will move. For a loose box the order id 0 is tested before the comparison with the
    // origin, so that a box without an order gets its own message.
    std::optional<Pallet> pallet;
    if (!field("ID_PALLET").isNull()) {
        pallet = buscaPallet(field("ID_PALLET").asString());
        if (!pallet)
            return mostraMensagem(QStringLiteral("Esta caixa pertence a um Pallet não localizado!"));
        if (pallet->idOrdemVenda != OrdemVendaOrigem)
            return mostraMensagem(QStringLiteral("Este Pallet não pertence a Ordem de Venda Origem !"));
        // A box of a closed pallet would move the closed pallet with it.
        if (pallet->situacao == QStringLiteral("E"))
            return mostraMensagem(QStringLiteral("Pallet encerrado! "));
        // transferePallet takes no argument and works on numero_pallet, so the pallet found
        // through the box must be stored there before the question below.
        numero_pallet = pallet->id;
    } else if (field("ID_ORDEM_VENDA").asFloat() == 0) {
        return mostraMensagem(QStringLiteral("Esta caixa não pertence a nenhuma Ordem de Venda !"));
    } else if (field("ID_ORDEM_VENDA").asFloat() != OrdemVendaOrigem) {
        return mostraMensagem(QStringLiteral("Esta caixa não pertence a Ordem de Venda Origem !"));
    }
    // Shipped and cancelled are checked for loose boxes and pallet boxes alike, on the box that
    // was read.
    if (field("EXPEDIDO").asInteger() == 1)
        return mostraMensagem(QStringLiteral("Esta caixa está expedida no sistema !"));
    if (field("CANCELADO").asInteger() == 1)
        return mostraMensagem(QStringLiteral("Esta caixa está cancelada no sistema !"));
    // A loose box moves without a question. A box on a pallet goes on to the confirmation, since
    // agreeing moves more than the box in hand.
    if (!pallet)
        return transfereCaixa(field("ID_LOTE_ENTRADA").asFloat());
    if (confirma(QStringLiteral("Esta caixa pertence a um pallet que possui ") +
                 QString::number(pallet->quantidadeCaixas) + QStringLiteral(" caixas.") + QStringLiteral("\r") +
                 QStringLiteral("Somente será possível transferir todas as caixas do pallet.") + QStringLiteral("\r") +
                 QStringLiteral("Deseja transferir todas as caixas?")))
        transferePallet();
}

void TF_OrdemVendaLeituraEtiquetas::transfereCaixa(double idLoteEntrada)
{
    // A failed statement ends in a message and leaves the total as it was; the window stays open
    // for the next read.
    try {
        OneUseQuery move(sqls::MoveEtiquetaLida);
        move.bind("id_ordem_venda", OrdemVendaDestino).bind("id_lote_entrada", idLoteEntrada).query.execSql();
    } catch (const std::exception &) {
        return mostraMensagem(QStringLiteral("Erro na transferência da caixa para a nova ordem de venda !"));
    }
    somaCaixas(1);
}

// The pallet's open boxes and the pallet itself go to the destination together; the count grows by the
// boxes that moved.
void TF_OrdemVendaLeituraEtiquetas::transferePallet()
{
    // Declared outside the try block so that the total is raised only after the commit. A failure
    // in either statement goes to the catch and adds nothing.
    qint64 moved = 0;
    const double idPallet = double(numero_pallet.toLongLong());
    try {
        OneUseQuery boxes(sqls::MovePalletEtiquetasAbertas);
        // Both updates share one transaction on the session of the boxes query, so boxes and
        // pallet cannot end up committed under different orders. The commit has to stay after the
        // second update.
        db::Transaction transaction(boxes.query.session(), db::Transaction::Nesting::Savepoint);
        boxes.bind("id_ordem_venda", OrdemVendaDestino).bind("numero_pallet", idPallet).query.execSql();
        // This count may be lower than the number in the confirmation question, which comes from
        // the pallet's row, while the update reaches only its open boxes.
        moved = boxes.query.rowsAffected();
        OneUseQuery pallet(sqls::MovePallet);
        pallet.bind("id_ordem_venda", OrdemVendaDestino).bind("numero_pallet", idPallet).query.execSql();
        transaction.commit();
    } catch (const std::exception &) {
        return mostraMensagem(QStringLiteral("Erro na transferência do pallet para a nova ordem de venda !"));
    }
    somaCaixas(moved);
}

void TF_OrdemVendaLeituraEtiquetas::somaCaixas(qint64 caixas)
{
    // Adds up the boxes moved since FormShow set the count to zero: a pallet of 40 moved boxes
    // followed by one loose box makes 41.
    tot_caixas += caixas;
    lblTotalCaixas->setText(TotalCaixas + data::formatFloat(QStringLiteral("0,"), double(tot_caixas)));
}

} // namespace zelta::exportorders

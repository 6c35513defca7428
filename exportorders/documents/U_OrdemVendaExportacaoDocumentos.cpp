/*
 * Builds the window that sends an export order's documents. It lists the order's invoices and, for
 * the current one, its documents, with ticks in both lists. A send walks the ticked invoices and,
 * inside that, the ticked documents; the generating methods read the current rows of those queries
 * instead of taking arguments. Each document comes from a word-processor model or a report with
 * queries of its own, is shown or mailed, and is then logged. The flag executando must be set
 * while code walks the lists, or the scroll handler reloads the documents and their ticks are
 * lost.
 */
#include "exportorders/documents/U_OrdemVendaExportacaoDocumentos.h"

#include "exportorders/documents/DocumentStatements.h"
#include "exportorders/documents/U_OrdemVendaExportacaoDocumentosEmail.h"
#include "exportorders/orders/U_OrdemVendaExportacao.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/windows/PreviewWindow.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/Session.h"
#include "platform/office/DocxFiller.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/reports/ReportTemplate.h"
#include "platform/settings/IniFile.h"
#include "platform/sql/Translator.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>

namespace zelta::exportorders {

using W = TF_OrdemVendaExportacaoDocumentos;
namespace sqls = statements::documents;

namespace {

// These captions are also values: isPrinter and enviaDocumento compare them with the text of
// ComboBox1 to choose the route, so a changed caption must be changed here and nowhere else.
const QString Impressora = QStringLiteral("Impressora");
const QString Email = QStringLiteral("E-mail");
// Must equal the view name given to groupGrid for the invoices. B_SelecionaTodosClick compares it
// with the name of the last pressed grid, and a mismatch would send every "select all" to the
// documents.
const QString InvoiceGrid = QStringLiteral("cxGrid1DBTableView1");

// A report pipeline of the window: the row source the template names, owned by the window under its name.
class ReportPipeline : public QObject
{
public:
    // The row source is built on the query's data set, so a pipeline has to go before its query;
    // DestroyReportDataSource deletes them in that order.
    ReportPipeline(data::DataSet &dataSet, const QString &userName, QObject *owner)
        : QObject(owner), rows(dataSet), userName(userName)
    {}
    reports::DataSetRowSource rows;
    // The stored query's name, under which LoadReport offers the rows to the report.
    QString userName;
};

data::Query *windowQuery(widgets::LayoutBuilder<W> &ui, const char *name, const QString &sql)
{
    auto *query = ui.component<data::Query>(QLatin1String(name), data::Generation::First);
    query->setDatabaseName(QStringLiteral("Data_Base"));
    query->sql().setText(sql);
    return query;
}

// A list whose ticks live in the window only: cached, with an update object that holds no statement.
data::Query *tickedList(widgets::LayoutBuilder<W> &ui, const char *name, const QString &sql, data::UpdateSql *&update,
                        const char *updateName)
{
    // The query and its update object are both created here; the update object goes back through
    // the reference so that the constructor can keep it in a member.
    data::Query *list = windowQuery(ui, name, sql);
    list->setCachedUpdates(true);
    update = ui.component<data::UpdateSql>(QLatin1String(updateName));
    list->setUpdateObject(update);
    return list;
}

// Returns the view still without columns: the caller adds them, and only then can tickColumn find
// ENVIAR. The grid is handed back through the reference parameter, because the constructor later
// needs its tree and expandAll.
widgets::GridView *groupGrid(W *window, QGroupBox *group, const char *gridName, widgets::Grid *&grid,
                             const char *viewName, data::DataSource *source)
{
    new QVBoxLayout(group);
    grid = widgets::make<widgets::Grid>(group, QLatin1String(gridName));
    widgets::place(group, grid, 1);
    auto *view = new widgets::GridView(window, QLatin1String(viewName));
    view->setDataSource(source);
    view->setEditable(true);
    grid->setRootView(view);
    return view;
}

// The checked value "1" is the same text that ticked tests and B_SelecionaTodosClick writes; the
// three must stay in step.
void tickColumn(widgets::GridView *view)
{
    widgets::GridColumn *tick = view->columnByField(QStringLiteral("ENVIAR"));
    tick->setEditor(widgets::ColumnEditor::CheckBox);
    tick->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
}

bool ticked(const data::DataSet &list)
{
    return list.fieldByName(QStringLiteral("ENVIAR")).asString() == QLatin1String("1");
}

// The query is closed before the parameter changes, so that open runs the statement again with the
// new value instead of keeping the rows of the old one.
void reopen(data::Query &query, const char *param, const data::Variant &value)
{
    query.close();
    query.paramByName(QLatin1String(param)).setValue(value);
    query.open();
}

// Each invoice's generated documents go to a folder of their own in the user's temporary folder, so a
// document still open in the word processor is never overwritten by the next invoice's.
QString invoiceFolder(const QString &tempZelta, double idInvoice)
{
    // The id is held as a double; the cast to qint64 gives plain digits, so 1234567 becomes
    // "invoice-1234567" and not a rounded exponent form.
    const QString path = QDir(tempZelta).filePath(QStringLiteral("invoice-%1").arg(qint64(idInvoice)));
    // An existing folder counts as success, since several documents of one invoice, or a repeated
    // send, share it. Mode 0700 keeps a newly created folder to the current user.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error(QStringLiteral("Não foi possível criar a pasta %1.").arg(path).toStdString());
    return path;
}

// The text a control of the window shows, for a parameter named like it.
std::optional<QString> controlText(const QWidget *window, const QString &name)
{
    // The search goes through all descendants of the window, so a report parameter named ComboBox1
    // receives the chosen destination. With no such control the parameter keeps the value it had.
    const auto *control = window->findChild<QWidget *>(name);
    if (!control)
        return std::nullopt;
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    // A widget without a "text" property, such as a QGroupBox, yields an invalid variant and is
    // treated like a missing control.
    const QVariant text = control->property("text");
    return text.isValid() ? std::optional<QString>(text.toString()) : std::nullopt;
}

} // namespace

TF_OrdemVendaExportacaoDocumentos::TF_OrdemVendaExportacaoDocumentos(TF_OrdemVendaExportacaoDetalhe *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_OrdemVendaExportacaoDocumentos"));
    setWindowTitle(QStringLiteral("Enviar Documentos"));
    widgets::LayoutBuilder ui(this);

    Q_Invoices = tickedList(ui, "Q_Invoices", sqls::InvoicesDocumentos, UPD_Invoices, "UPD_Invoices");
    Q_Invoices->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setDataType(data::DataType::Float);
    // Scrolling drives the window: a new invoice row reloads the documents, and a new document row
    // reloads its model.
    ui.bind(Q_Invoices->afterScroll, &W::Q_InvoicesAfterScroll);
    DS_Invoices = ui.component<data::DataSource>(QStringLiteral("DS_Invoices"));
    DS_Invoices->setDataSet(Q_Invoices);
    Q_Documentos = tickedList(ui, "Q_Documentos", sqls::DocumentosInvoice, UPD_Documentos, "UPD_Documentos");
    for (const char *param : {"ID_ORDEM_VENDA", "ID_INVOICE"})
        Q_Documentos->paramByName(QLatin1String(param)).setDataType(data::DataType::Float);
    ui.bind(Q_Documentos->afterScroll, &W::Q_DocumentosAfterScroll);
    DS_Documentos = ui.component<data::DataSource>(QStringLiteral("DS_Documentos"));
    DS_Documentos->setDataSet(Q_Documentos);
    Q_ModeloDocumento = windowQuery(ui, "Q_ModeloDocumento", sqls::ModeloDocumento);
    Q_Temp = windowQuery(ui, "Q_Temp", {});
    Q_Reports = windowQuery(ui, "Q_Reports", sqls::ModeloPorNome);
    DS_Reports = ui.component<data::DataSource>(QStringLiteral("DS_Reports"));
    DS_Reports->setDataSet(Q_Reports);
    Q_ModeloDocumentoQuery = windowQuery(ui, "Q_ModeloDocumentoQuery", sqls::ConsultasModelo);
    Q_Param = windowQuery(ui, "Q_Param", sqls::ParametrosModelo);

    B_Enviar = ui.button(ToolBar1, QStringLiteral("B_Enviar"), {"&Enviar"}, {}, widgets::Glyph::Ok, &W::B_EnviarClick);
    B_SelecionaTodos = ui.button(ToolBar1, QStringLiteral("B_SelecionaTodos"), {"&Selecionar Todos"}, {},
                                 widgets::Glyph::Edit, &W::B_SelecionaTodosClick);
    // The base window's exit button is moved behind the two buttons added above.
    windows::moveToEnd(B_Sair);

    QFrame *destination = widgets::panel(this, QStringLiteral("pnlDestino"), Qt::Horizontal);
    QWidget *destinationCell = widgets::captionCell(destination, QStringLiteral("Destino"), 160);
    ComboBox1 = widgets::make<widgets::ComboBox>(destinationCell, QStringLiteral("ComboBox1"),
                                                 widgets::ComboBox::Style::DropDownList);
    widgets::setCaptionBuddy(destinationCell, ComboBox1);
    ComboBox1->setFixedWidth(160);
    // The items are set before the change signal is bound, so filling the box cannot call
    // ComboBox1Change during construction. Impressora comes first because FormShow selects index 0
    // as the starting destination.
    ComboBox1->setItems({Impressora, Email});
    ui.bind(ComboBox1, &QComboBox::currentIndexChanged, &W::ComboBox1Change);

    QFrame *lists = widgets::panel(this, QStringLiteral("pnlListas"), Qt::Horizontal, 1);
    GroupBox1 = widgets::make<QGroupBox>(lists, QStringLiteral("GroupBox1"), QStringLiteral("Invoices"));
    widgets::place(lists, GroupBox1);
    cxGrid1DBTableView1 = groupGrid(this, GroupBox1, "cxGrid1", cxGrid1, "cxGrid1DBTableView1", DS_Invoices);
    widgets::addColumns(cxGrid1DBTableView1, {{"NUMERO_INVOICE", "Número", 90, {}, true}, {"ENVIAR", "Enviar", 50}});
    tickColumn(cxGrid1DBTableView1);
    GroupBox2 = widgets::make<QGroupBox>(lists, QStringLiteral("GroupBox2"), QStringLiteral("Documentos"));
    widgets::place(lists, GroupBox2, 1);
    cxGrid2DBTableView1 = groupGrid(this, GroupBox2, "cxGrid2", cxGrid2, "cxGrid2DBTableView1", DS_Documentos);
    widgets::addColumns(cxGrid2DBTableView1, {
                                                 {"PASTA", "Pasta", 160, {}, true},
                                                 {"DESCRICAO", "Descrição", 240, {}, true},
                                                 {"ENVIO", "Envio", 140, {}, true},
                                                 {"USUARIO", "Usuário", 90, {}, true},
                                                 {"DESCRICAO_FORMA_ENVIO", "Forma", 70, {}, true},
                                                 {"ENVIAR", "Enviar", 50},
                                             });
    widgets::GridColumn *folder = cxGrid2DBTableView1->columnByField(QStringLiteral("PASTA"));
    // Documents are grouped by folder; the column itself is hidden since the group already stands
    // for its value.
    folder->setGroupIndex(0);
    folder->setVisible(false);
    tickColumn(cxGrid2DBTableView1);
    cxGrid2->expandAll();
    // A press in either tree records which list the user last worked in, and that is the list
    // "select all" will act on.
    ui.bind(cxGrid1->tree(), &QTreeView::pressed, &W::cxGrid1DBTableView1CellClick);
    ui.bind(cxGrid2->tree(), &QTreeView::pressed, &W::cxGrid2DBTableView1CellClick);
}

// Defined here because the header only forward-declares reports::Report, and the unique_ptr needs
// the full type to delete it. The member CurrentReport is destroyed before QObject deletes the
// window's children, so the report goes before the pipelines it points to.
TF_OrdemVendaExportacaoDocumentos::~TF_OrdemVendaExportacaoDocumentos() = default;

// The cast is unchecked: it holds because the constructor accepts only a detail window as owner,
// and the window must not be given another parent.
TF_OrdemVendaExportacaoDetalhe &W::detail() const
{
    return *static_cast<TF_OrdemVendaExportacaoDetalhe *>(parentWidget());
}

// The order's id from the list window the detail window belongs to.
double W::idOrdemVenda() const
{
    return detail().listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asFloat();
}

// Reads the current row of Q_Invoices. During a send B_EnviarClick moves that row, so the
// generating and logging steps get the right invoice without being told.
double W::idInvoice() const
{
    return Q_Invoices->fieldByName(QStringLiteral("ID_INVOICE")).asFloat();
}

bool W::isPrinter() const
{
    return ComboBox1->currentText() == Impressora;
}

// TempZelta is taken over at each show, before a document can be generated. The last call to
// habilitaBotoes is needed even though the combo box has a change handler: when index 0 is already
// selected, no change signal comes.
void W::FormShow()
{
    TF_Single_Form5::FormShow();
    TempZelta = detail().TempZelta;
    abreListas();
    B_Enviar->setEnabled(false);
    B_SelecionaTodos->setEnabled(false);
    executando = false;
    ComboBox1->setCurrentIndex(0);
    habilitaBotoes();
}

void W::ComboBox1Change()
{
    habilitaBotoes();
}

// Both lists need at least one row, and isActive is asked before isEmpty because the documents
// query may still be closed. Ticks are not looked at: a send with nothing ticked generates nothing
// and just reads the lists again.
void W::habilitaBotoes()
{
    const bool both = !Q_Invoices->isEmpty() && Q_Documentos->isActive() && !Q_Documentos->isEmpty();
    B_Enviar->setEnabled(both);
    B_SelecionaTodos->setEnabled(both);
}

// The documents are loaded explicitly, since the scroll handler skips them while executando is
// set. Reading the lists again replaces ticks made in the window with the values the queries
// return.
void W::abreListas()
{
    reopen(*Q_Invoices, "ID_ORDEM_VENDA", idOrdemVenda());
    abreDocumentosDaInvoice();
}

void W::abreDocumentosDaInvoice()
{
    Q_Documentos->close();
    Q_Documentos->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(idOrdemVenda());
    // With no invoice there is no row to read an id from, so 0 is passed; the query is opened all
    // the same and stays active for habilitaBotoes.
    Q_Documentos->paramByName(QStringLiteral("ID_INVOICE")).setValue(Q_Invoices->isEmpty() ? 0.0 : idInvoice());
    Q_Documentos->open();
    cxGrid2->expandAll();
}

void W::Q_InvoicesAfterScroll(data::DataSet &)
{
    // Without this test each step of a send or of "select all" over the invoices would reopen the
    // documents, and the ticks the loop is working from would be gone.
    if (!executando)
        abreDocumentosDaInvoice();
}

void W::Q_DocumentosAfterScroll(data::DataSet &DataSet)
{
    // On an empty list there is no model id to read, so Q_ModeloDocumento is left as it was.
    if (!DataSet.isEmpty())
        reopen(*Q_ModeloDocumento, "id_modelo_documento",
               DataSet.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat());
}

void W::cxGrid1DBTableView1CellClick()
{
    Grid = cxGrid1DBTableView1->objectName();
}

void W::cxGrid2DBTableView1CellClick()
{
    Grid = cxGrid2DBTableView1->objectName();
}

void W::B_SelecionaTodosClick()
{
    // Anything other than the invoice view's name selects the documents, which includes the state
    // before the first press in either grid.
    data::Query &list = Grid == InvoiceGrid ? *Q_Invoices : *Q_Documentos;
    executando = true;
    try {
        for (list.first(); !list.eof(); list.next()) {
            list.edit();
            list.fieldByName(QStringLiteral("ENVIAR")).setAsString(QStringLiteral("1"));
            list.post();
        }
        list.first();
    } catch (...) {
        // The flag is cleared before the lists are read again, so the scroll handler works
        // normally; the new read also discards the ticks of a loop that stopped halfway.
        executando = false;
        abreListas();
        throw;
    }
    executando = false;
}

// Every ticked document of every ticked invoice, with the document list and ticks shown when the send
// began. Whatever ends the send, both lists are read again (the log rows written show).
void W::B_EnviarClick()
{
    // From here to the end of the loops the document list stays as shown, so the same ticks apply
    // to each invoice: two ticked invoices and three ticked documents give six calls of
    // enviaDocumento.
    executando = true;
    try {
        for (Q_Invoices->first(); !Q_Invoices->eof(); Q_Invoices->next()) {
            if (!ticked(*Q_Invoices))
                continue;
            for (Q_Documentos->first(); !Q_Documentos->eof(); Q_Documentos->next())
                if (ticked(*Q_Documentos))
                    enviaDocumento();
        }
    } catch (...) {
        // The same clean-up as after a normal end, then the exception goes on to the caller. An
        // error in one document therefore stops the remaining ones, while log calls for earlier
        // documents have already run.
        executando = false;
        abreListas();
        habilitaBotoes();
        throw;
    }
    executando = false;
    abreListas();
    habilitaBotoes();
}

void W::enviaDocumento()
{
    // Generation comes first, and a failure in it leaves by exception, so no log row is written
    // for a document that was not produced.
    geraDocumento();
    if (ComboBox1->currentText() != Email) {
        GravaLogImpressao(isPrinter() ? QStringLiteral("I") : QStringLiteral("E"), idInvoice());
        return;
    }
    const std::unique_ptr<TF_OrdemVendaExportacaoDocumentosEmail> dialog(
        windows::createForm<TF_OrdemVendaExportacaoDocumentosEmail>(this));
    dialog->arquivo = NomeArquivo;
    // The dialog is modal and sends the file itself. Only its Enviou flag leads to a log row, so
    // closing it without sending logs nothing and the loop goes on to the next document.
    dialog->showModal();
    if (dialog->Enviou)
        GravaLogImpressao(QStringLiteral("E"), idInvoice());
}

void W::geraDocumento()
{
    // The model is read again for the current document, because both generating methods take the
    // name, query or file from this row. An empty result means the document cannot be built and
    // ends the send with a message.
    reopen(*Q_ModeloDocumento, "id_modelo_documento",
           Q_Documentos->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat());
    if (Q_ModeloDocumento->isEmpty())
        throw std::runtime_error(QStringLiteral("O modelo de documento \"%1\" não tem consulta cadastrada.")
                                     .arg(Q_Documentos->fieldByName(QStringLiteral("DESCRICAO")).asString())
                                     .toStdString());
    // TIPO "D" marks a word-processor model; any other value is treated as a report.
    if (Q_Documentos->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("D"))
        GeraDocumentoWord();
    else
        GeraDocumentoRelatorio();
}

// A stored text runs only when it is one SELECT: a model never changes data in the user's session.
QString W::consultaDoModelo(const QString &text) const
{
    const QString model = Q_ModeloDocumento->fieldByName(QStringLiteral("descricao")).asString();
    // Only the parse is inside the try. Text that cannot be parsed gets the "inválida" message
    // with the parser's reason, while a valid UPDATE, for instance, passes the parse, fails the
    // kind test and reaches the last throw with its own message.
    try {
        if (Q_Temp->session().translate(text).kind == sql::StatementKind::Select)
            return text;
    } catch (const std::exception &error) {
        throw std::runtime_error(QStringLiteral("O modelo de documento \"%1\" tem uma consulta inválida: %2")
                                     .arg(model, QString::fromUtf8(error.what()))
                                     .toStdString());
    }
    throw std::runtime_error(
        QStringLiteral("O modelo de documento \"%1\" tem uma consulta que não é um SELECT.").arg(model).toStdString());
}

// The model file, filled with the first row of its query for the current invoice: "<<COLUMN>>" becomes
// the column's text.
void W::GeraDocumentoWord()
{
    const QString model = Q_ModeloDocumento->fieldByName(QStringLiteral("descricao")).asString();
    Q_Temp->close();
    // The query text is checked before the model file is written, so a rejected query leaves no
    // new file behind. The parameter id_invoice is set further down, once the text that contains
    // it is in place.
    Q_Temp->sql().setText(consultaDoModelo(Q_ModeloDocumento->fieldByName(QStringLiteral("comando_sql")).asString()));
    NomeArquivo = writeTemporaryFile(invoiceFolder(TempZelta, idInvoice()),
                                     Q_ModeloDocumento->fieldByName(QStringLiteral("nome_arquivo")).asString(),
                                     Q_ModeloDocumento->fieldByName(QStringLiteral("modelo")).asBytes());
    Q_Temp->paramByName(QStringLiteral("id_invoice")).setAsFloat(idInvoice());
    Q_Temp->open();
    QList<office::Replacement> values;
    // Only the first row is used, and a null column replaces its mark with empty text. When the
    // query returns no row the list stays empty and no mark is replaced.
    if (!Q_Temp->isEmpty())
        for (int i = 0; i < Q_Temp->fieldCount(); ++i) {
            const data::Field &column = Q_Temp->field(i);
            values.append(
                {QStringLiteral("<<%1>>").arg(column.fieldName()), column.isNull() ? QString() : column.asString()});
        }
    Q_Temp->close();
    try {
        // Source and target are the same path: the copy of the model is filled in place.
        office::fillDocx(NomeArquivo, NomeArquivo, values);
    } catch (const office::DocxError &error) {
        throw std::runtime_error(
            QStringLiteral("Modelo de documento \"%1\": %2").arg(model, QString::fromUtf8(error.what())).toStdString());
    }
    // For e-mail the file is only left in NomeArquivo, from where enviaDocumento passes it to the
    // dialog.
    if (isPrinter())
        AbreDocumentoWord(NomeArquivo);
}

QString W::arquivoAbreIni()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zelta/ABRE.INI"));
}

// The word processor from the user's own settings; asked for once when it is not an executable file.
QString W::programaEditor()
{
    const QString ini = arquivoAbreIni();
    settings::IniFile file(ini);
    const QString program = file.readString(QStringLiteral("Editor"), QStringLiteral("WinWord"));
    // The isFile test is needed as well as isExecutable, because directories normally carry the
    // execute permission too.
    const auto runnable = [](const QString &path) {
        const QFileInfo info(path);
        return !path.isEmpty() && info.isFile() && info.isExecutable();
    };
    if (runnable(program))
        return program;
    const std::optional<QString> chosen =
        widgets::Dialogs::openFileName(QStringLiteral("Localize o programa Word para abrir o arquivo"));
    // The abort must not return: the next statements read the chosen path, which does not exist
    // when the user cancels.
    if (!chosen)
        data::silentAbort();
    if (!runnable(*chosen)) {
        widgets::Dialogs::error(QStringLiteral("O arquivo escolhido não é um programa: %1").arg(*chosen));
        data::silentAbort();
    }
    // The settings folder may not exist yet, so it is created before the write. If the write
    // fails, the chosen program is still used for this document, and the question comes again next
    // time.
    QDir().mkpath(QFileInfo(ini).absolutePath());
    if (!file.writeString(QStringLiteral("Editor"), QStringLiteral("WinWord"), *chosen))
        widgets::Dialogs::warning(QStringLiteral("Não foi possível gravar a escolha em %1.").arg(ini));
    return *chosen;
}

// The program gets the document as its only argument; the send waits until the program ends.
void W::AbreDocumentoWord(const QString &Arquivo)
{
    const QString program = programaEditor();
    const QString error = widgets::Dialogs::runProgram(program, {Arquivo});
    // An empty text means the program ran. Otherwise the abort ends the send here, before
    // enviaDocumento reaches its log call.
    if (!error.isEmpty()) {
        widgets::Dialogs::error(QStringLiteral("Não foi possível abrir o editor de textos: ") + error);
        data::silentAbort();
    }
}

// The order is fixed: LoadReport creates the queries closed, AssignParameters fills and opens
// them, and only then can the report be generated or previewed.
void W::GeraDocumentoRelatorio()
{
    LoadReport();
    AssignParameters(CurrentReportID);
    if (!isPrinter()) {
        // One file name serves all reports. That works because the e-mail dialog is modal and
        // finishes with the file before the loop generates the next one.
        NomeArquivo = QDir(TempZelta).filePath(QStringLiteral("relatorio.pdf"));
        if (const settings::WriteResult written = reports::writePdf(CurrentReport->generate(), NomeArquivo); !written)
            throw std::runtime_error(written.error().toStdString());
        return;
    }
    const std::unique_ptr<windows::TF_Preview> preview(windows::createForm<windows::TF_Preview>(this));
    // The preview borrows the report; CurrentReport remains the owner until the next LoadReport or
    // the end of the window.
    preview->Execute(CurrentReport.get());
}

void W::LoadReport()
{
    // Data sources of the previous report are removed first. Otherwise the loop over the children
    // below would also bind the old pipelines to the new report.
    if (CurrentReportID > 0)
        DestroyReportDataSource(CurrentReportID);
    NewReport();
    const QString model = Q_ModeloDocumento->fieldByName(QStringLiteral("descricao")).asString();
    reopen(*Q_Reports, "NOME", model);
    if (Q_Reports->isEmpty())
        throw std::runtime_error(
            QStringLiteral("O modelo de documento \"%1\" não foi encontrado.").arg(model).toStdString());
    // The id is stored before the data sources are created, so if creation fails halfway the next
    // LoadReport still knows which ones to remove.
    CurrentReportID = Q_Reports->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO")).asFloat();
    CreateReportDataSource(CurrentReportID);
    reports::TemplateResult parsed = reports::parseTemplate(Q_Reports->fieldByName(QStringLiteral("MODELO")).asBytes());
    if (!parsed)
        throw std::runtime_error(QStringLiteral("O modelo de relatório \"%1\" não pôde ser lido: %2")
                                     .arg(model, parsed.error)
                                     .toStdString());
    CurrentReport->definition() = std::move(*parsed.definition);
    for (QObject *child : children())
        if (auto *pipeline = dynamic_cast<ReportPipeline *>(child))
            CurrentReport->setPipeline(pipeline->userName, &pipeline->rows);
}

void W::NewReport()
{
    CurrentReport = std::make_unique<reports::Report>();
}

// One query, data source and pipeline per stored query of the model, masters first; a detail query reads
// its master's current row.
void W::CreateReportDataSource(double ReportID)
{
    reopen(*Q_ModeloDocumentoQuery, "ID_MODELO_DOCUMENTO", ReportID);
    reopen(*Q_Param, "ID_MODELO_DOCUMENTO", ReportID);
    for (Q_ModeloDocumentoQuery->first(); !Q_ModeloDocumentoQuery->eof(); Q_ModeloDocumentoQuery->next()) {
        const QString name = Q_ModeloDocumentoQuery->fieldByName(QStringLiteral("NOME")).asString();
        auto *query = new data::Query(data::Generation::First, this);
        // The name is set before consultaDoModelo can throw, so DestroyReportDataSource can find
        // this query even if its text is rejected.
        query->setObjectName(QStringLiteral("rbq_") + name);
        query->setDatabaseName(QStringLiteral("Data_Base"));
        query->sql().setText(
            consultaDoModelo(Q_ModeloDocumentoQuery->fieldByName(QStringLiteral("COMANDO_SQL")).asString()));
        const QString master = Q_ModeloDocumentoQuery->fieldByName(QStringLiteral("MASTER_NAME")).asString();
        // The master's data source is found by name among those already created, which is why the
        // stored queries must arrive masters first.
        if (!master.isEmpty())
            query->setMasterSource(findChild<data::DataSource *>(QStringLiteral("rbds_") + master));
        // The parameter rows belong to the model, not to one query, so each is offered to every
        // query and applied where the name exists.
        for (Q_Param->first(); !Q_Param->eof(); Q_Param->next()) {
            data::Param *param = query->params().findParam(Q_Param->fieldByName(QStringLiteral("NOME")).asString());
            if (!param)
                continue; // a parameter the query lacks
            const QString type = Q_Param->fieldByName(QStringLiteral("TIPO")).asString();
            if (type == QLatin1String("Caracter"))
                param->setDataType(data::DataType::String);
            else if (type == QLatin1String("Numérico"))
                param->setDataType(data::DataType::Float);
            else if (type == QLatin1String("Data"))
                param->setDataType(data::DataType::DateTime);
            // A parameter with PARAMETRO_INTERNO 0 starts from its stored default: type "Numérico"
            // with default 5 becomes a Float holding 5. Others get no value here and depend on
            // AssignParameters.
            if (Q_Param->fieldByName(QStringLiteral("PARAMETRO_INTERNO")).asFloat() == 0)
                param->setValue(Q_Param->fieldByName(QStringLiteral("VALOR_DEFAULT")).value());
        }
        auto *source = new data::DataSource(this);
        source->setObjectName(QStringLiteral("rbds_") + name);
        source->setDataSet(query);
        auto *pipeline = new ReportPipeline(*query, name, this);
        pipeline->setObjectName(QStringLiteral("rbpl_") + name);
    }
}

void W::AssignParameters(double)
{
    QList<data::Query *> queries;
    for (Q_ModeloDocumentoQuery->first(); !Q_ModeloDocumentoQuery->eof(); Q_ModeloDocumentoQuery->next())
        if (auto *query = findChild<data::Query *>(
                QStringLiteral("rbq_") + Q_ModeloDocumentoQuery->fieldByName(QStringLiteral("NOME")).asString()))
            queries << query;
    // All queries are closed and given the control texts before the next loop opens the first one.
    // A control's text replaces the default set in CreateReportDataSource.
    for (data::Query *query : std::as_const(queries)) {
        query->close();
        for (int i = 0; i < query->params().count(); ++i)
            if (const std::optional<QString> text = controlText(this, query->params()[i].name()))
                query->params()[i].setAsString(*text);
    }
    for (data::Query *query : std::as_const(queries)) {
        query->close();
        // The invoice id is set last, so it wins over a default or control text for the same
        // parameter. The queries open in stored order, masters before the details that read their
        // rows.
        query->paramByName(QStringLiteral("id_invoice")).setAsFloat(idInvoice());
        query->open();
    }
}

void W::DestroyReportDataSource(double ReportID)
{
    // The report goes first because it points into the pipelines deleted below.
    CurrentReport.reset();
    // The names are read again with the old report's id, as they are the only link to the objects
    // created for it. Prepending them turns the masters-first order round.
    reopen(*Q_ModeloDocumentoQuery, "ID_MODELO_DOCUMENTO", ReportID);
    QStringList names;
    for (Q_ModeloDocumentoQuery->first(); !Q_ModeloDocumentoQuery->eof(); Q_ModeloDocumentoQuery->next())
        names.prepend(Q_ModeloDocumentoQuery->fieldByName(QStringLiteral("NOME")).asString());
    // Details before their masters.
    for (const QString &name : std::as_const(names))
        for (const QString &prefix : {QStringLiteral("rbpl_"), QStringLiteral("rbds_"), QStringLiteral("rbq_")})
            delete findChild<QObject *>(prefix + name, Qt::FindDirectChildrenOnly);
}

// Uses a query of its own, so the rows the send loop is standing on are not disturbed. The codes
// passed in are "I" for print and "E" for e-mail.
void W::GravaLogImpressao(const QString &FormaEnvio, double IdInvoice)
{
    data::Query log(data::Generation::First);
    log.setDatabaseName(QStringLiteral("Data_Base"));
    log.sql().setText(sqls::LogImpressao);
    log.paramByName(QStringLiteral("ID_INVOICE")).setAsFloat(IdInvoice);
    log.paramByName(QStringLiteral("FORMA_ENVIO")).setAsString(FormaEnvio);
    log.execSql();
}

} // namespace zelta::exportorders

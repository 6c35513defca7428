/*
 * Runs the View and Print clicks of a report window through one guard and turns reports and
 * datasets into files. A click goes from its Chama method to runGuarded, which commits the pending
 * edit, refuses a second run and then calls the virtual handler a descendant supplies. The exports
 * take their report or dataset as arguments and do not read the window's own ppRelatorio or
 * caminho fields. Failures leave exportar_pdf and exportar_excel as exceptions, while
 * exportar_excel2 turns standard exceptions into a message.
 */
#include "framework/windows/C_Print_Form5.h"

#include "framework/session/U_Datamodule_Library.h"
#include "framework/windows/EnterKeyRule.h"
#include "framework/windows/U_Preview.h"
#include "framework/windows/U_RelatorioExportar.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Formats.h"
#include "platform/data/Variant.h"
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/reports/SpreadsheetWriter.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Language.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QPrintDialog>
#include <QToolButton>

#include <memory>
#include <stdexcept>

namespace zelta::windows {
namespace {

using widgets::MessageKind;
using widgets::Dialogs::message;

const QString overwriteQuestion =
    QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString exportedMessage = QStringLiteral("Relatório exportado com sucesso");

// Holds the opener shared by all windows of this class; a function-local static is built on first
// use, so it is ready whenever setSpreadsheetOpener is called. Empty means the desktop default.
TF_Print_Form5::FileOpener &spreadsheetOpener()
{
    static TF_Print_Form5::FileOpener opener;
    return opener;
}

// A cell written from its value's text: a number when the text reads as one, else a date when it reads
// as one, else the text itself.
void writeConverted(reports::SpreadsheetWriter &sheet, int row, int column, const QString &text)
{
    // Numbers are tried first, so a text that reads both ways becomes a number. A ConversionError
    // only moves on to the next attempt; other exceptions leave the function.
    try {
        sheet.writeNumber(0, row, column, data::textToFloat(text));
        return;
    } catch (const data::ConversionError &) {
    }
    try {
        const QDateTime when = data::textToDateTime(text);
        // A time of exactly 00:00 is taken to mean a plain date, so the cell format drops the time
        // part; one second later, 00:00:01, gets the long format.
        sheet.writeDateTime(0, row, column, when,
                            when.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                       : QStringLiteral("dd/mm/yyyy hh:mm:ss"));
        return;
    } catch (const data::ConversionError &) {
    }
    sheet.writeText(0, row, column, text);
}

void save(reports::SpreadsheetWriter &sheet)
{
    // Turns the writer's false result into an exception, so that a caller cannot go on to its
    // success message after a failed write.
    QString error;
    if (!sheet.save(&error))
        throw std::runtime_error(error.toStdString());
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *owner) : ToolPanelForm(owner)
{
    using W = TF_Print_Form5;
    setObjectName(QStringLiteral("F_Print_Form5"));
    widgets::LayoutBuilder ui(this);
    siLang_F_Print_Form5 = ui.translator("siLang_F_Print_Form5", mainLanguageDispatcher());
    ui.translate(objectName(), {"Relatorio", "Reporte", "Report"});
    B_Visualiza = ui.button(ToolBar1, "B_Visualiza", {"&Visualiza", "&Ver", "&View"},
                            {"Exibir o relatório em vídeo", "Vea el informe en video", "View the report on video"},
                            Glyph::Find, &W::ChamaVisualizaFilho);
    B_Imprime = ui.button(ToolBar1, "B_Imprime", {"&Imprime", "&Imprime", "&Print"},
                          {"Imprimir o relatório", "Imprimir el informe", "Print the report"}, Glyph::Print,
                          &W::ChamaImprimeFilho);
    B_Exportar = ui.button(ToolBar1, "B_Exportar", {"E&xportar"}, {"Exportar"}, Glyph::Save);
    // Created without a click handler and hidden; a descendant that offers export has to show the
    // button and bind it itself.
    B_Exportar->hide();
    B_Envia = ui.button(ToolBar1, "B_Envia", {"&Envia", "&Envia", "&Send"},
                        {"Enviar E-mail", "Enviar correo", "Send E-mail"});
    B_Envia->hide();
    ToolButton1 = ui.separator(ToolBar1, "ToolButton1");
    B_Sair = ui.button(ToolBar1, "B_Sair", {"&Sair", "&Salir", "E&xit"},
                       {"Fechar a janela", "Cierre la ventana", "Close the window"}, Glyph::Exit, &W::B_SairClick);

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    ui.bind(OnCreate, &W::FormCreate);
    ui.bind(OnShow, &W::FormShow);
    ui.bind(OnKeyPress, &W::FormKeyPress);
}

void TF_Print_Form5::FormCreate()
{
    QCoreApplication::processEvents();
    BotaoClicado = false;
}

void TF_Print_Form5::FormShow() {}

void TF_Print_Form5::FormKeyPress(QChar &Key)
{
    enterKeyRule(this, Key, EnterVariant::WithMemo);
}

void TF_Print_Form5::B_VisualizaClick(QObject *) {}

void TF_Print_Form5::B_ImprimeClick(QObject *) {}

void TF_Print_Form5::B_SairClick()
{
    close();
}

void TF_Print_Form5::ToolButton6Click()
{
    close();
}

void TF_Print_Form5::B_ConfiguraClick()
{
    // Made on the first call and parented to the window, so later calls reuse it and Qt deletes it
    // with the window.
    if (!PrintDialog1) {
        PrintDialog1 = new QPrintDialog(this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
        PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    widgets::Dialogs::runModal(PrintDialog1);
}

void TF_Print_Form5::ChamaVisualizaFilho()
{
    runGuarded(B_Visualiza, &TF_Print_Form5::B_VisualizaClick);
}

void TF_Print_Form5::ChamaImprimeFilho()
{
    runGuarded(B_Imprime, &TF_Print_Form5::B_ImprimeClick);
}

// One flag serves both buttons: while either handler runs, a click on either ends silently.
void TF_Print_Form5::runGuarded(QObject *Sender, void (TF_Print_Form5::*handler)(QObject *))
{
    setActiveControl(nullptr); // the focused edit writes its text into its field
    // The focus is dropped before this test, so even a refused click commits the edit. The abort
    // leaves before Release exists, which matters: a refused click must not clear the flag of the
    // handler still running.
    if (BotaoClicado)
        data::silentAbort();
    BotaoClicado = true;
    // Clears the flag when the handler returns or throws; without it an exception would leave both
    // buttons refusing clicks for the life of the window.
    struct Release
    {
        bool &clicked;
        ~Release() { clicked = false; }
    } release{BotaoClicado};
    (this->*handler)(Sender);
}

void TF_Print_Form5::Preview(QObject *, reports::Report *Report)
{
    const std::unique_ptr<TF_Preview> F_Preview(createForm<TF_Preview>());
    F_Preview->Execute(Report);
}

bool TF_Print_Form5::mayReplace(const QString &path) const
{
    // For a new path the || stops at the first test and no question appears; for an existing file
    // any answer but Yes counts as a refusal.
    return !QFileInfo::exists(path) ||
           message(MessageKind::Warning, overwriteQuestion, widgets::Buttons::YesNo) == widgets::ModalResult::Yes;
}

void TF_Print_Form5::exportar_pdf(reports::Report *ppRelatorio, const QString &caminho)
{
    if (!mayReplace(caminho))
        return;
    if (const settings::WriteResult written = reports::writePdf(ppRelatorio->generate(), caminho); !written)
        throw reports::ReportError(written.error());
    widgets::Dialogs::information(exportedMessage);
}

void TF_Print_Form5::exportar_excel2(data::DataSet *Q_Registro, const QString &caminho)
{
    try {
        reports::SpreadsheetWriter XLS(caminho);
        const int report = XLS.addSheet(QStringLiteral("Relatório"));
        XLS.addSheet();
        reports::DataSetRowSource rows(*Q_Registro);
        reports::writeRows(XLS, report, rows);
        save(XLS);
        if (message(MessageKind::Confirmation,
                    QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"), widgets::Buttons::YesNo,
                    QStringLiteral(".:: Processo Concluído ::.")) == widgets::ModalResult::Yes)
            AbrePlanilha(caminho);
    } catch (const data::Abort &) {
        // Passed on so that a deliberate silent stop does not end in the failure message below.
        throw;
    } catch (const std::exception &) {
        widgets::Dialogs::information(QStringLiteral(
            "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
    }
}

void TF_Print_Form5::exportar_excel(data::DataSet *Q_Registro, const QString &caminho, int NumeroTotalColunas)
{
    if (!mayReplace(caminho))
        return;
    reports::SpreadsheetWriter sheet(caminho);
    sheet.addSheet();
    // Zero means every field. Other counts are held between 0 and the field count: with 8 fields,
    // 0 gives 8, 3 gives 3, 20 gives 8 and -1 gives no columns.
    const int columns = NumeroTotalColunas == 0 ? Q_Registro->fieldCount()
                                                : std::clamp(NumeroTotalColunas, 0, Q_Registro->fieldCount());
    QList<double> widths(columns, 8.43); // the spreadsheet's standard column width
    {
        const widgets::HourglassCursor wait;
        Q_Registro->first();
        // Row 0 of the sheet is kept for the headings, so data starts at r = 1. The headings are
        // written along with the first record; an empty dataset skips the loop and leaves the
        // sheet blank.
        for (int r = 1; !Q_Registro->eof(); Q_Registro->next(), ++r) {
            for (int c = 0; c < columns; ++c) {
                const data::Field &field = Q_Registro->field(c);
                if (r == 1) {
                    if (widths[c] < field.displayName().size())
                        widths[c] = field.displayName().size() + 3;
                    sheet.writeText(0, 0, c, field.displayName());
                }
                const QString text = field.asString();
                // Widths only grow, and with slack: a 12-character heading gives 15, a later
                // 16-character value raises that to 26, and a 20-character one then changes
                // nothing. Null fields affect neither the width nor the cell.
                if (!field.isNull() && widths[c] < text.size())
                    widths[c] = text.size() + 10;
                if (!field.isNull())
                    writeConverted(sheet, r, c, text);
            }
        }
    }
    for (int c = 0; c < columns; ++c)
        sheet.setColumnWidth(0, c, widths[c]);
    save(sheet);
    widgets::Dialogs::information(exportedMessage);
}

void TF_Print_Form5::exportar_relatorio(data::DataSet *Q_Registro, reports::Report *ppRelatorio, int NumeroTotalColunas)
{
    const std::unique_ptr<TF_RelatorioExportar> F_RelatorioExportar(createForm<TF_RelatorioExportar>());
    F_RelatorioExportar->Q_Registro = Q_Registro;
    F_RelatorioExportar->ppRelatorio = ppRelatorio;
    F_RelatorioExportar->NumeroTotalColunas = NumeroTotalColunas;
    F_RelatorioExportar->showModal();
}

void TF_Print_Form5::AbrePlanilha(const QString &Arquivo)
{
    // The conditional yields a temporary copy whose life the reference extends, so the call stays
    // valid even if the opener is replaced while it runs.
    const FileOpener &open = spreadsheetOpener() ? spreadsheetOpener() : FileOpener(widgets::Dialogs::openWithDesktop);
    if (!open(Arquivo))
        widgets::Dialogs::warning(
            QStringLiteral(
                "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão instalado!"),
            widgets::Titles::Warning);
}

TF_Print_Form5::FileOpener TF_Print_Form5::setSpreadsheetOpener(FileOpener opener)
{
    return std::exchange(spreadsheetOpener(), std::move(opener));
}

} // namespace zelta::windows

// The print window base: the re-entry guard of View and Print, the PDF export with its overwrite
// question, and the spreadsheet exports read back from the file's XML.
#include "PrintFixture.h"
#include "framework/session/U_Datamodule_Library.h"
#include "framework/windows/C_Print_Form5.h"
#include "framework/windows/U_RelatorioExportar.h"
#include "platform/data/Abort.h"
#include "platform/data/Field.h"
#include "platform/reports/Report.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Language.h"
#include "platform/widgets/LayoutBuilder.h"
#include "tests/platform/reports/XlsxReader.h"

#include <QComboBox>
#include <QFile>
#include <QToolButton>

namespace zelta::windows {
namespace {

using namespace printtest;
using reports::testing::Cell;
using reports::testing::cellFormats;
using reports::testing::sheetCells;
using reports::testing::zipEntry;
using widgets::ModalResult::No;
using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

// The responder is given these texts to match against what the windows ask, so they must equal the
// messages to the letter, line breaks included.
const QString overwriteQuestion =
    QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString exported = QStringLiteral("Relatório exportado com sucesso");
// Asked by exportar_excel2 when it is done; exportar_excel and exportar_pdf end with the plain
// success message instead.
const QString viewQuestion = QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?");

// A report dialog as the system writes one: its View and Print handlers call the base as inherited.
class ReportDialog : public TF_Print_Form5
{
public:
    ReportDialog() { edit = widgets::make<widgets::Edit>(this, QStringLiteral("Edit1")); }

    void B_VisualizaClick(QObject *Sender) override
    {
        // The inherited call comes first and the log entry after it, so a click that the guard
        // stops leaves no entry.
        TF_Print_Form5::B_VisualizaClick(Sender);
        log << QStringLiteral("view");
        // Runs while the View handler is still active, which lets a test click again or break off
        // in the middle of it.
        if (duringView)
            duringView();
    }
    void B_ImprimeClick(QObject *Sender) override
    {
        TF_Print_Form5::B_ImprimeClick(Sender);
        log << QStringLiteral("print");
    }

    widgets::Edit *edit;
    // Collects the order of events: the handlers add their names, and a test may add entries of
    // its own, such as the edit's exit.
    QStringList log;
    std::function<void()> duringView;
};

// Gives each test a fresh ReportDialog on top of the print fixture, with helpers for a small
// report and for files with known content.
class PrintForm : public PrintTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so that the dialog is created in the environment it
        // prepares.
        PrintTest::SetUp();
        dialog.reset(createForm<ReportDialog>());
    }

    // A one-page report with a title.
    static reports::ReportDefinition titled(const QString &title)
    {
        reports::ReportDefinition definition;
        definition.body.title = reports::Band{QStringLiteral("Title"), 12};
        // The label's text is what the PDF tests look for, since it ends up as readable text on
        // the page.
        definition.body.title->elements.push_back(
            reports::Element::label(QStringLiteral("Caption"), title, 0, 0, 150, 8));
        return definition;
    }

    void writeFile(const QString &file, const QByteArray &content)
    {
        QFile out(file);
        // ASSERT_TRUE returns from the function it stands in, so it needs a void helper, and a
        // failure here ends only this helper and not the calling test.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    static QByteArray readFile(const QString &file)
    {
        QFile in(file);
        // A file that is missing or cannot be opened gives the same empty result as an empty one,
        // so comparing with "old" also fails when the file has disappeared.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    std::unique_ptr<ReportDialog> dialog;
};

TEST_F(PrintForm, ClicksOnViewOrPrintWhileEitherRunsAreDropped)
{
    // Both clicks arrive synchronously inside the outer View click. With the guard held they add
    // neither a second "view" nor a "print", which leaves a single entry.
    dialog->duringView = [this] {
        dialog->B_Visualiza->click();
        dialog->B_Imprime->click();
    };
    dialog->B_Visualiza->click();
    EXPECT_EQ(dialog->log, QStringList{QStringLiteral("view")});

    // With the hook gone the same buttons work again, one after the other: each handler gives the
    // guard back when it ends, and the log grows from one entry to three.
    dialog->duringView = nullptr;
    dialog->B_Imprime->click();
    dialog->B_Visualiza->click();
    EXPECT_EQ(dialog->log, (QStringList{"view", "print", "view"}));
}

TEST_F(PrintForm, AFailedHandlerReleasesTheGuard)
{
    // Leaves the handler early, after "view" was logged. If the guard stayed set, the second click
    // would be dropped and the log would hold one entry instead of two.
    dialog->duringView = [] { data::silentAbort(); };
    dialog->B_Visualiza->click();
    dialog->B_Visualiza->click();
    EXPECT_EQ(dialog->log, (QStringList{"view", "view"}));
}

TEST_F(PrintForm, TheFocusedEditIsLeftBeforeTheHandlerRuns)
{
    widgets::test::activate(dialog.get());
    widgets::test::focus(dialog->edit);
    dialog->edit->onExit = [this](QWidget *) { dialog->log << QStringLiteral("exit"); };
    // A click from code does not take the focus from the edit, so the exit entry shows that the
    // window leaves the edit itself. An edit can thus finish its input before the report uses it.
    dialog->B_Imprime->click();
    EXPECT_EQ(dialog->log, (QStringList{"exit", "print"}));
}

TEST_F(PrintForm, TheToolBarShowsViewPrintAndExit)
{
    // Shows the window first, because isVisible() is false for each child of a window that is not
    // on screen.
    widgets::test::activate(dialog.get());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Relatorio"));
    EXPECT_TRUE(dialog->B_Visualiza->isVisible());
    EXPECT_TRUE(dialog->B_Imprime->isVisible());
    EXPECT_TRUE(dialog->B_Sair->isVisible());
    EXPECT_FALSE(dialog->B_Exportar->isVisible());
    EXPECT_FALSE(dialog->B_Envia->isVisible());
    EXPECT_EQ(dialog->B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
    dialog->B_Sair->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST(PrintFormLanguage, CaptionsFollowTheLanguageOfTheDataModule)
{
    TDataModule_Library module;
    // The window finds its language through this global, so it must point to the module before the
    // window is created.
    DataModule_Library = &module;
    module.siLangDispatcher_Main->setActive(widgets::Language::English);
    const std::unique_ptr<TF_Print_Form5> english(createForm<TF_Print_Form5>());
    EXPECT_EQ(english->windowTitle(), QStringLiteral("Report"));
    EXPECT_EQ(english->B_Visualiza->text(), QStringLiteral("&View"));
    // Switched while the window exists: its captions and hints must change in place, without a new
    // window.
    module.siLangDispatcher_Main->setActive(widgets::Language::Spanish);
    EXPECT_EQ(english->B_Sair->text(), QStringLiteral("&Salir"));
    EXPECT_EQ(english->B_Sair->toolTip(), QStringLiteral("Cierre la ventana"));
    // The module lives on this test's stack, so the global is cleared before it goes and later
    // tests do not find a dangling pointer.
    DataModule_Library = nullptr;
}

TEST_F(PrintForm, PdfExportAsksBeforeReplacingAFile)
{
    struct Case
    {
        const char *id;
        bool exists;
        int answer; // to the overwrite question; 0 when none is asked
        bool written;
    };
    // A new file is written without a question. An existing one is replaced only after Yes; after
    // No there is no success message and the old content stays.
    const Case cases[] = {
        {"new file", false, 0, true},
        {"replaced", true, Yes, true},
        {"kept", true, No, false},
    };
    reports::Report report(titled(QStringLiteral("Vendas por cliente")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // The file is named after the case, so no case finds a file left by another.
        const QString file = path(QLatin1String(c.id) + QStringLiteral(".pdf"));
        if (c.exists)
            writeFile(file, "old");
        // Answers are queued before the export, because the questions come up inside the call and
        // block it until they are answered.
        if (c.answer)
            responder.answer(overwriteQuestion, c.answer);
        if (c.written)
            responder.answer(exported, Ok);
        dialog->exportar_pdf(&report, file);
        // A queued answer that was not used means an expected question or message never appeared,
        // so this checks the dialogue as well as the file.
        EXPECT_TRUE(responder.allAnswered());
        if (c.written) {
            // value(0) gives an empty page when the PDF has none, so a bad export fails the check
            // instead of reading past the end.
            EXPECT_TRUE(pdfPages(file).value(0).contains(QStringLiteral("Vendas por cliente")));
        } else
            EXPECT_EQ(readFile(file), QByteArray("old"));
    }
}

// Adds a query with a text, a date and a number column, and a reader that turns one sheet row into
// a list of values.
class SpreadsheetExport : public PrintForm
{
protected:
    // Index values: a text, a date and a number per row.
    std::unique_ptr<data::Query> indexValues(const QString &condition = QString())
    {
        // The condition is pasted in after the join, so it has to start with AND; the default
        // empty one leaves every row in.
        auto query = openQuery(
            QStringLiteral("SELECT I.DESCRICAO, M.DATA, M.VALOR FROM ZELTA_FIN.MOVIMENTO_INDICE M, ZELTA_FIN.INDICE I "
                           "WHERE I.CODIGO_INDICE = M.CODIGO_INDICE %1 ORDER BY M.CODIGO_INDICE, M.DATA")
                .arg(condition));
        // Only this field gets a label. The header row then shows that the export writes the label
        // where it is set, and the other two appear under their field names.
        query->fieldByName(QStringLiteral("DESCRICAO")).setDisplayLabel(QStringLiteral("Índice"));
        return query;
    }

    static QStringList row(const QMap<QString, Cell> &cells, int row, const char *columns = "ABC")
    {
        QStringList values;
        // Walks the column letters, so "ABC" and row 2 read A2, B2 and C2. A cell that is not in
        // the sheet reads as an empty value.
        for (const char *c = columns; *c; ++c)
            values << cells.value(QStringLiteral("%1%2").arg(QLatin1Char(*c)).arg(row)).value;
        return values;
    }
};

TEST_F(SpreadsheetExport, RowsGoUnderAHeaderAsTypedCellsOnTheReportSheet)
{
    const auto query = indexValues();
    const QString file = path(QStringLiteral("indices.xlsx"));
    responder.answer(viewQuestion, No);
    dialog->exportar_excel2(query.get(), file);

    // An xlsx file is a zip archive of XML parts, so the tests read those parts directly and need
    // no spreadsheet program.
    const QByteArray workbook = zipEntry(file, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains("name=\"Relatório\""));
    EXPECT_TRUE(workbook.contains("name=\"Sheet2\""));
    EXPECT_LT(workbook.indexOf("Relatório"), workbook.indexOf("Sheet2"));
    const QMap<QString, Cell> cells = sheetCells(file, 1);
    EXPECT_EQ(row(cells, 1), (QStringList{"Índice", "DATA", "VALOR"}));
    // In the sheet's XML the type "s" marks a string kept in the shared table, while a cell
    // without a type is a number.
    EXPECT_EQ(cells[QStringLiteral("A2")].type, QStringLiteral("s"));
    EXPECT_EQ(cells[QStringLiteral("B2")].type, QString());
    EXPECT_EQ(cells[QStringLiteral("B2")].value, QStringLiteral("45352")); // 01/03/2024 as a serial day
    // The cell holds only the day number; the format found through its style index is what makes
    // it appear as a date.
    EXPECT_EQ(cellFormats(file).value(cells[QStringLiteral("B2")].style), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(cells[QStringLiteral("C2")].type, QString());
    EXPECT_EQ(cells[QStringLiteral("C2")].value, QStringLiteral("4.9712"));
    EXPECT_EQ(cells.count(), 3 * 10); // the header and the demo's nine rates
    // The second sheet is present but has no cells.
    EXPECT_TRUE(zipEntry(file, QStringLiteral("xl/worksheets/sheet2.xml")).contains("<sheetData/>"));
}

TEST_F(SpreadsheetExport, AnEmptyQueryGivesTheHeaderRowAndTheSecondSheet)
{
    const auto query = indexValues(QStringLiteral("AND 1 = 0"));
    const QString file = path(QStringLiteral("vazio.xlsx"));
    responder.answer(viewQuestion, No);
    dialog->exportar_excel2(query.get(), file);
    // The header comes from the fields and not from the rows, so it is written even when the query
    // returns nothing: three cells in all.
    const QMap<QString, Cell> cells = sheetCells(file, 1);
    EXPECT_EQ(row(cells, 1), (QStringList{"Índice", "DATA", "VALOR"}));
    EXPECT_EQ(cells.count(), 3);
    EXPECT_FALSE(zipEntry(file, QStringLiteral("xl/worksheets/sheet2.xml")).isEmpty());
}

TEST_F(SpreadsheetExport, TheSpreadsheetOpensOnRequestOrAWarningSaysWhyNot)
{
    QStringList opened;
    // The opener captures this by reference, so changing it later makes the same opener report a
    // failure.
    bool opens = true;
    // The opener is static and shared by all print windows, so the earlier one is kept here and
    // put back at the end of the test.
    const auto previous = TF_Print_Form5::setSpreadsheetOpener([&](const QString &file) {
        opened << file;
        return opens;
    });
    const auto query = indexValues();
    const QString file = path(QStringLiteral("aberta.xlsx"));
    responder.answer(viewQuestion, Yes);
    dialog->exportar_excel2(query.get(), file);
    EXPECT_EQ(opened, QStringList{file});

    opens = false;
    responder.answer(viewQuestion, Yes);
    responder.answer(
        QStringLiteral(
            "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão instalado!"),
        Ok);
    // The file is there from the first export, yet only the view question and the warning are
    // queued: this export replaces a file without asking.
    dialog->exportar_excel2(query.get(), file);
    EXPECT_EQ(responder.asked().last().title, QStringLiteral(".:: Advertência ::."));
    // Failing to open the spreadsheet does not undo the export; the file stays.
    EXPECT_TRUE(QFile::exists(file));
    TF_Print_Form5::setSpreadsheetOpener(previous);
}

TEST_F(SpreadsheetExport, AFileThatCannotBeWrittenIsReportedByTheExportsOwnMessage)
{
    const auto query = indexValues();
    responder.answer(
        QStringLiteral(
            "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."),
        Ok);
    // The folder in this path is not created by the test, so the file cannot be written. Only the
    // error message is answered, as neither the view question nor a success message follows.
    dialog->exportar_excel2(query.get(), path(QStringLiteral("sem-pasta/indices.xlsx")));
    EXPECT_TRUE(responder.allAnswered());
}

TEST_F(SpreadsheetExport, CellsFromTextBecomeNumbersDatesOrTextOverTheFirstColumnsAsked)
{
    struct Case
    {
        const char *id;
        const char *sql;
        // Counts the leading fields to export, with 0 standing for all of them: 2 of five leaves
        // column C empty, 0 of three fills A to C.
        int columns;
        QStringList header;
        QStringList firstRow;
        QStringList types; // "" number, "s" text
    };
    // A text is turned into a number or a date only if it is one as a whole. "2 - indice" begins
    // with a digit and still stays text, while the date becomes the day number 45352.
    const Case cases[] = {
        {"two of five",
         "SELECT CODIGO_CLIENTE, NUMERO, RAZAO_SOCIAL, CIDADE, FONE FROM ZELTA_FIN.CLIENTE ORDER BY 1",
         2,
         {"CODIGO_CLIENTE", "NUMERO", ""},
         {"101", "1501", ""},
         {"", "", ""}},
        {"all fields",
         "SELECT DATA, VALOR, CODIGO_INDICE || ' - indice' NOME FROM ZELTA_FIN.MOVIMENTO_INDICE ORDER BY CODIGO_INDICE, DATA",
         0,
         {"DATA", "VALOR", "NOME"},
         {"45352", "4.9712", "2 - indice"},
         {"", "", "s"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const auto query = openQuery(QLatin1String(c.sql));
        const QString file = path(QLatin1String(c.id) + QStringLiteral(".xlsx"));
        responder.answer(exported, Ok);
        dialog->exportar_excel(query.get(), file, c.columns);
        const QMap<QString, Cell> cells = sheetCells(file, 1);
        EXPECT_EQ(row(cells, 1), c.header);
        EXPECT_EQ(row(cells, 2), c.firstRow);
        QStringList types;
        // A missing cell is given an empty type, the same as a number's. In the first case the
        // empty value in firstRow is what shows that C2 is not there.
        for (const char *column : {"A2", "B2", "C2"})
            types << cells.value(QLatin1String(column), Cell{QString()}).type;
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(SpreadsheetExport, ExcelExportKeepsAnExistingFileWhenTheAnswerIsNo)
{
    const auto query = indexValues();
    const QString file = path(QStringLiteral("existente.xlsx"));
    writeFile(file, "old");
    responder.answer(overwriteQuestion, No);
    // Unlike exportar_excel2, this export asks before replacing a file. After No it ends without a
    // further message.
    dialog->exportar_excel(query.get(), file, 0);
    EXPECT_EQ(readFile(file), QByteArray("old"));
}

TEST_F(SpreadsheetExport, TheExportDialogWritesTheChosenFileInTheChosenFormat)
{
    const auto query = indexValues();
    reports::Report report(titled(QStringLiteral("Cotações")));
    // The handler plays the user while exportar_relatorio, called at the end of the test, waits in
    // the modal dialog; the steps build on one another in this order.
    responder.onModal(QStringLiteral("F_RelatorioExportar"), [&](QWidget *window) {
        auto *d = static_cast<TF_RelatorioExportar *>(window);
        widgets::test::activate(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Exportar"));
        EXPECT_EQ(d->B_Localiza->text(), QStringLiteral("&Salvar"));
        EXPECT_FALSE(d->b_detalhe->isVisible());
        EXPECT_FALSE(d->b_imprime->isVisible());
        EXPECT_EQ(d->cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
        // The dialog works on the caller's own query object, and the column count is the 3 passed
        // to exportar_relatorio.
        EXPECT_EQ(d->Q_Registro, query.get());
        EXPECT_EQ(d->NumeroTotalColunas, 3);

        responder.answer(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                         Ok);
        // Saving without a path only warns and moves the focus to the path field; the dialog stays
        // open for another try.
        d->B_Localiza->click();
        EXPECT_EQ(QApplication::focusWidget(), d->caminho);

        d->caminho->setText(path(QStringLiteral("cotacoes.xlsx")));
        // The Excel format ends with the view question, as exportar_excel2 does.
        responder.answer(viewQuestion, No);
        d->B_Localiza->click();
        EXPECT_EQ(sheetCells(path(QStringLiteral("cotacoes.xlsx")), 1).value(QStringLiteral("A1")).value,
                  QStringLiteral("Índice"));

        // A name chosen in the save dialog takes its default extension; as a PDF it takes ".pdf" instead.
        responder.answerFile(path(QStringLiteral("cotacoes")));
        d->b_arquivo->click();
        EXPECT_EQ(d->caminho->text(), path(QStringLiteral("cotacoes.xlsx")));
        d->cxComboFormaExportar->setCurrentText(QStringLiteral("PDF"));
        responder.answer(exported, Ok);
        d->B_Localiza->click();
        // The PDF carries the report's title, so this format prints the report, while the Excel
        // file was filled from the query, whose label stands in A1.
        EXPECT_TRUE(pdfPages(path(QStringLiteral("cotacoes.pdf"))).value(0).contains(QStringLiteral("Cotações")));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("cotacoes.xlsx.pdf"))));
        d->B_Sair->click();
    });
    // Returns only after the handler has pressed B_Sair, so the checks in the handler have run by
    // then.
    dialog->exportar_relatorio(query.get(), &report, 3);
    EXPECT_TRUE(responder.allAnswered());
}

TEST(ExportDialog, APdfFileNameTakesTheDefaultExtensionsPlace)
{
    // Only an xlsx ending, in either case, gives way to ".pdf", and a name that already ends in
    // ".pdf" is kept. Any other suffix counts as part of the name: "relatorio.v2" becomes
    // "relatorio.v2.pdf".
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {
        {"/tmp/relatorio", "/tmp/relatorio.pdf"},       {"/tmp/relatorio.xlsx", "/tmp/relatorio.pdf"},
        {"/tmp/relatorio.XLSX", "/tmp/relatorio.pdf"},  {"/tmp/relatorio.pdf", "/tmp/relatorio.pdf"},
        {"/tmp/relatorio.v2", "/tmp/relatorio.v2.pdf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TF_RelatorioExportar::pdfFileName(QLatin1String(c.typed)), QLatin1String(c.written)) << c.typed;
}

} // namespace
} // namespace zelta::windows

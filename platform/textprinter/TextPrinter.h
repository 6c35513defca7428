// The text-mode printer of the certificate windows: the host opens a report on it, the prints write texts
// at line and column positions in a style and start new pages, and the host previews, prints or saves
// the pages (PrintedReport, PagePainter, TextPrinterPreview).
#pragma once

#include "platform/textprinter/PrintedReport.h"
#include "platform/textprinter/WriteRecord.h"

#include <QObject>

#include <functional>

namespace zelta::textprinter {

class TextPrinter : public QObject
{
    Q_OBJECT

public:
    using ErrorHandler = std::function<void(const QString &message)>;
    using NewPageHandler = std::function<void(int page)>;

    explicit TextPrinter(QObject *parent = nullptr);
    ~TextPrinter() override;

    // Page geometry; a print may change it after the report was opened, and the change stays.
    int linesPerPage() const { return m_report.geometry.linesPerPage; }
    void setLinesPerPage(int lines) { m_report.geometry.linesPerPage = lines; }
    int columnsPerLine() const { return m_report.geometry.columnsPerLine; }
    void setColumnsPerLine(int columns) { m_report.geometry.columnsPerLine = columns; }
    LinesPerInch linesPerInch() const { return m_report.geometry.linesPerInch; }
    void setLinesPerInch(LinesPerInch lpi) { m_report.geometry.linesPerInch = lpi; }
    Pitch defaultPitch() const { return m_report.geometry.defaultPitch; }
    void setDefaultPitch(Pitch pitch) { m_report.geometry.defaultPitch = pitch; }
    std::pair<int, int> furtherSettings() const { return m_report.geometry.furtherSettings; }
    void setFurtherSettings(int first, int second) { m_report.geometry.furtherSettings = {first, second}; }
    bool transliteratesAccents() const { return m_report.geometry.transliterateAccents; }
    void setTransliterateAccents(bool on) { m_report.geometry.transliterateAccents = on; }

    // The error event: receives every error message. Without it, "report not open" errors go to the
    // error box and rejected positions are dropped silently.
    void setErrorHandler(ErrorHandler handler) { m_onError = std::move(handler); }
    // Where "report not open" errors go when no error event is assigned; by default a critical message
    // box.
    void setErrorBox(ErrorHandler box) { m_errorBox = std::move(box); }
    // The new-page event: runs when a page starts, the first page of a report included, after the page
    // was added, with its number.
    void setNewPageHandler(NewPageHandler handler) { m_onNewPage = std::move(handler); }

    // Starts a new report with one empty page; the pages and the write record of the previous report are
    // dropped.
    void open();
    // Ends the report; its pages stay readable until the next open().
    void close();
    bool isOpen() const { return m_open; }

    // Writes text at line and column (both from 1) on the current page. Rejects a line or column outside
    // 1..999 or a column beyond columnsPerLine() through the error event; a line beyond linesPerPage()
    // is accepted, and only the start column is checked. An empty text writes nothing. True when the
    // text was taken. The colour is always the printer's own. With a report open, the write record
    // keeps the call, taken or not.
    bool print(int line, int column, const QString &text, int style, quint32 colour = OwnColour);
    // print() in the report's default style.
    bool printDefault(int line, int column, const QString &text, quint32 colour = OwnColour);
    // Closes the current page and starts the next; returns the new page count, or -1 with no report open.
    int newPage();

    // The operation names the prints call.
    bool ImpF(int line, int column, const QString &text, int style, quint32 colour = OwnColour)
    {
        return print(line, column, text, style, colour);
    }
    bool Imp(int line, int column, const QString &text, quint32 colour = OwnColour)
    {
        return printDefault(line, column, text, colour);
    }
    int NovaPagina() { return newPage(); }

    // The pages written so far with the current geometry.
    const PrintedReport &report() const { return m_report; }
    int pageCount() const { return m_report.pageCount(); }
    QStringList pageText(int n) const { return m_report.pageText(n); }
    QString plainText() const { return m_report.plainText(); }
    // Every write of the open report as the print called it, and its pages (1 + the new-page calls).
    const WriteRecord &writeRecord() const { return m_record; }

private:
    void reportError(const QString &message);
    void reportNotOpen(const QString &message);

    PrintedReport m_report;
    WriteRecord m_record;
    bool m_open = false;
    ErrorHandler m_onError;
    ErrorHandler m_errorBox;
    NewPageHandler m_onNewPage;
};

} // namespace zelta::textprinter

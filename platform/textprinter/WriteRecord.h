// A record of the writes a print made, as it called them: every write with a text, on the page that was
// current at the call, also those the page model refuses (a column past the page's width or a line
// past its length). The call log built from it is what golden tests and print fixtures compare.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zelta::textprinter {

struct WriteCall
{
    int page = 0; // from 1
    int line = 0;
    int column = 0;
    int style = 0; // the style bits as the caller passed them; 0 for a write in the default style
    QString text;
};

class WriteRecord
{
public:
    // Forgets every write; the next page is page 1.
    void clear();
    // A page starts: later writes go on it.
    void newPage() { ++m_pages; }
    void write(int line, int column, const QString &text, int style);

    int pageCount() const { return m_pages; }
    const std::vector<WriteCall> &calls() const { return m_calls; }
    // The writes in the call-log form (see callLog below).
    QStringList callLog() const;

private:
    int m_pages = 0;
    std::vector<WriteCall> m_calls;
};

// One line per write, P<page> L<line> C<column> S<style> "<text>", sorted by page, then line, then
// column, then call order. The text is quoted with quotedLogText.
QStringList callLog(std::vector<WriteCall> calls);

// A text as the call log writes it, so that every entry stays on one line: a carriage return, line
// feed or tab as \r, \n or \t, any other control character as \xHH.
QString logText(const QString &text);
// logText between double quotes, an inner double quote doubled.
QString quotedLogText(const QString &text);

} // namespace zelta::textprinter

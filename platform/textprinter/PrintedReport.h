// The page model of the text printer: the texts written on each page, the page geometry, and the
// plain-text forms that tests compare and the host writes out.
#pragma once

#include "platform/textprinter/TextStyle.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zelta::textprinter {

struct PageGeometry
{
    int linesPerPage = 66;
    int columnsPerLine = 80; // the highest start column a write may use
    LinesPerInch linesPerInch = LinesPerInch::Seis;
    Pitch defaultPitch = Pitch::S10cpp;
    // Two further settings that some prints set as bare integers; their meaning belongs to the printer
    // model they were written for, so they are kept as given and do not change the layout.
    std::pair<int, int> furtherSettings{0, 0};
    // Accented letters print as their base letters ("Ç" as "C", "º" as "o").
    bool transliterateAccents = false;
};

// One accepted write: a text at a line and column (both from 1), with the style as the caller gave it
// and the pitch it resolved to at the time of the call.
struct PrintedText
{
    int line = 0;
    int column = 0;
    QString text;
    int style = 0;
    Pitch pitch = Pitch::S10cpp;
};

struct PrintedPage
{
    std::vector<PrintedText> texts; // in call order

    int highestLine() const; // 0 for a page with nothing on it
};

struct PrintedReport
{
    PageGeometry geometry;
    std::vector<PrintedPage> pages;

    int pageCount() const { return int(pages.size()); }

    // Lines of page n (from 1): max(linesPerPage, highest line used) lines, each without trailing
    // blanks, so that line L of the page is element L - 1. Later writes overwrite earlier ones, except
    // that blanks are transparent: a label survives the blanks that indent a later text over it.
    QStringList pageText(int n) const;

    // All pages as plain text: each line ends with "\n", and a form feed starts every page after the
    // first.
    QString plainText() const;

    // The texts on the pages in the call-log form (WriteRecord.h): one line per accepted write, sorted
    // within each page by line, column and call order. The style is the one the caller passed (0 for a
    // write in the default style).
    QStringList callLog() const;
};

} // namespace zelta::textprinter

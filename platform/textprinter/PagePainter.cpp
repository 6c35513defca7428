/*
 * Draws the pages of a printed report as text, on a given painter or into a PDF file. Positions
 * are worked out in inches and multiplied by the dots per inch only when drawing, so one layout
 * serves every resolution. For each page a PageGrid decides which write owns each cell; the line
 * is then cut into runs of one owner, and each run is drawn in its write's style and pitch. The
 * PDF path sizes its pages from the whole report first and then paints them one by one through the
 * same page routine.
 */
#include "platform/textprinter/PagePainter.h"

#include "platform/settings/PrivateFile.h"
#include "platform/textprinter/PageGrid.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace zelta::textprinter {

namespace {

constexpr double MarginInches = 0.4;
constexpr double FontHeightShare = 0.8; // of the line height
constexpr int PdfResolution = 1200;

// Width of one column at the report's default pitch. It fixes where a write starts, whatever pitch
// the write itself uses.
double columnInches(const PageGeometry &geometry)
{
    return 1.0 / charactersPerInch(geometry.defaultPitch);
}

double lineInches(const PageGeometry &geometry)
{
    return 1.0 / linesPerInchValue(geometry.linesPerInch);
}

// Width of one character of this write: at 10 characters per inch 0.1 inch, or 0.2 when expanded.
double advanceInches(const PrintedText &text)
{
    const double widthFactor = (text.style & Style::Expanded) ? 2.0 : 1.0;
    return widthFactor / charactersPerInch(text.pitch);
}

double startInches(const PrintedText &text, const PageGeometry &geometry)
{
    return (text.column - 1) * columnInches(geometry);
}

QFont fontForStyle(int style, int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    // The computed size can truncate to 0 at a low resolution, and Qt requires a pixel size above
    // 0.
    font.setPixelSize(std::max(1, pixelSize));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(style & Style::Bold);
    font.setItalic(style & Style::Italic);
    font.setUnderline(style & Style::Underline);
    return font;
}

// Draws the cells [first, first + run.size()) of one line that belong to one write; the font is
// scaled horizontally so that each character takes exactly the write's advance.
void drawRun(QPainter &painter, const PrintedText &source, int firstColumn, const QString &run, int line,
             const PageGeometry &geometry, double dpi)
{
    const double lineHeight = lineInches(geometry) * dpi;
    // At 6 lines per inch and 1200 dpi a line is 200 dots high and the font 160 pixels.
    const QFont font = fontForStyle(source.style, int(lineHeight * FontHeightShare));
    const QFontMetricsF metrics(font, painter.device());
    const double advance = advanceInches(source) * dpi;
    // The write's start uses the default pitch, the offset inside it the write's own. With 10 per
    // inch by default, a write at column 11 with an advance of 0.05 inch has its cell 13 at 0.4 +
    // 1.0 + 2 * 0.05 = 1.5 inches.
    const double x = (MarginInches + startInches(source, geometry)) * dpi + (firstColumn - source.column) * advance;
    const double top = (MarginInches + (line - 1) * lineInches(geometry)) * dpi;
    const double baseline = top + (lineHeight - metrics.height()) / 2 + metrics.ascent();

    painter.save();
    painter.setFont(font);
    painter.translate(x, baseline);
    // Scaling after the translation leaves the origin in place. One letter can stand for all
    // because the font is monospaced.
    painter.scale(advance / metrics.horizontalAdvance(QLatin1Char('M')), 1.0);
    painter.drawText(QPointF(0, 0), run);
    painter.restore();
}

} // namespace

QSizeF pageSizeInches(const PrintedReport &report)
{
    const PageGeometry &geometry = report.geometry;
    // The nominal size is a minimum: 80 columns at 10 per inch give 8 inches, 8.8 with both
    // margins. Writes that run past the edge, or pages with more lines, enlarge every page of the
    // report.
    double width = geometry.columnsPerLine * columnInches(geometry);
    int lines = geometry.linesPerPage;
    for (const PrintedPage &page : report.pages) {
        lines = std::max(lines, page.highestLine());
        for (const PrintedText &text : page.texts)
            width = std::max(width, startInches(text, geometry) + text.text.size() * advanceInches(text));
    }
    return {width + 2 * MarginInches, lines * lineInches(geometry) + 2 * MarginInches};
}

void paintPage(QPainter &painter, const PrintedReport &report, int n, double dotsPerInch)
{
    if (n < 1 || n > report.pageCount())
        return;
    const PrintedPage &page = report.pages[size_t(n - 1)];
    const PageGrid grid(page, report.geometry);
    painter.setPen(Qt::black);
    for (int line = 1; line <= grid.lineCount(); ++line) {
        const QList<GridCell> &cells = grid.cells(line);
        int column = 0;
        while (column < cells.size()) {
            const int source = cells[column].source;
            const int first = column;
            QString run;
            // Takes at least one cell, so the outer loop always advances. A write partly covered
            // by another is split into several runs, each placed by its own first column.
            while (column < cells.size() && cells[column].source == source)
                run.append(cells[column++].character);
            // Unwritten cells have source -1 and must not be used as an index into the texts.
            if (source >= 0 && !run.trimmed().isEmpty())
                drawRun(painter, page.texts[size_t(source)], first + 1, run, line, report.geometry, dotsPerInch);
        }
    }
}

settings::WriteResult writePdf(const PrintedReport &report, const QString &fileName)
{
    return settings::writePrivateFile(fileName, [&report](QFile &file) {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        // The page size already includes the margins, so the writer's own are set to zero below;
        // otherwise they would be added twice.
        writer.setPageSize(QPageSize(pageSizeInches(report), QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("zelta"));
        // Declared after the writer, so it is destroyed first, also on the early return.
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("the PDF cannot be started");
        for (int n = 1; n <= report.pageCount(); ++n) {
            // The writer starts on its first page, so a new one is needed only from the second on.
            if (n > 1)
                writer.newPage();
            // Must be the resolution set on the writer, or the text would not fit the page size.
            paintPage(painter, report, n, PdfResolution);
        }
        return painter.end() ? QString() : QStringLiteral("the PDF cannot be finished");
    });
}

} // namespace zelta::textprinter

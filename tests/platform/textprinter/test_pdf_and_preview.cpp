// The drawn renderings: a PDF read back with poppler's pdftotext, and the preview window.
#include "platform/textprinter/PagePainter.h"
#include "platform/textprinter/TextPrinter.h"
#include "platform/textprinter/TextPrinterPreview.h"

#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelta::textprinter;

namespace {

// A two-page certificate-like report on a 44 x 136 form at 17 characters per inch.
PrintedReport certificateReport()
{
    TextPrinter printer;
    printer.setLinesPerPage(44);
    printer.setColumnsPerLine(136);
    printer.setDefaultPitch(Pitch::S17cpp);
    printer.open();
    printer.ImpF(11, 9, QStringLiteral("CARNE BOVINA CONGELADA"), 64);
    // The six leading blanks put the first digit at column 82. This amount and the one on the next
    // line are both 16 characters long, so they end together at column 91.
    printer.ImpF(11, 76, QStringLiteral("      12.345,678"), 64);
    printer.ImpF(12, 9, QStringLiteral("MIUDOS BOVINOS"), 64);
    printer.ImpF(12, 76, QStringLiteral("         850,000"), 64);
    // At 10 characters per inch the 73 asterisks take 7.3 inches. Starting 8/17 inch in, they end
    // near 7.8, inside the 8 inches of the form.
    printer.ImpF(13, 9, QString(73, QLatin1Char('*')), 16);
    printer.ImpF(34, 86, QStringLiteral("MARÇO"), 16);
    printer.ImpF(2, 50, QStringLiteral("WIDE"), 8);
    printer.ImpF(3, 50, QStringLiteral("TWENTY"), 128);
    printer.NovaPagina();
    printer.ImpF(11, 9, QStringLiteral("SECOND PAGE ITEM"), 64);
    printer.ImpF(50, 9, QStringLiteral("BELOW THE FORM"), 64);
    return printer.report();
}

// Waits up to 60 seconds for the tool. A tool that cannot start, runs too long or exits with an
// error gives an empty string, which the callers notice as too few pages.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct WordBox
{
    double xMin, yMin, xMax;
};

// Word boxes of pdftotext -bbox, in points, by page and word.
QList<QHash<QString, WordBox>> wordBoxes(const QString &pdf)
{
    QList<QHash<QString, WordBox>> pages;
    // Matches either the start of a page or a whole word element. Only the word branch fills the
    // captures, so an empty fourth capture marks a page.
    static const QRegularExpression pageOrWord(QString::fromLatin1(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    auto it = pageOrWord.globalMatch(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (it.hasNext()) {
        const auto m = it.next();
        // A page tag precedes its words, so pages.last() exists by the time a word is stored. A
        // word that occurs twice on a page keeps only its last box.
        if (m.captured(4).isEmpty())
            pages.append(QHash<QString, WordBox>());
        else
            pages.last().insert(m.captured(4),
                                {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    return pages;
}

TEST(TextPrinterPdf, LayoutTextShowsTheLinesInPlaceOnEveryPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(writePdf(certificateReport(), pdf));

    // pdftotext ends each page with a form feed, so the split can leave an empty piece after the
    // last page; hence at least two pieces and not exactly two.
    const QStringList pages =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    QStringList first = pages[0].split(QLatin1Char('\n'));
    first.removeIf([](const QString &l) { return l.trimmed().isEmpty(); });
    ASSERT_EQ(first.size(), 6);
    const QStringList expectedStarts{
        QStringLiteral("WIDE"),           QStringLiteral("TWENTY"),      QStringLiteral("CARNE BOVINA CONGELADA"),
        QStringLiteral("MIUDOS BOVINOS"), QString(73, QLatin1Char('*')), QStringLiteral("MARÇO")};
    for (int i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i].trimmed().startsWith(expectedStarts[i])) << first[i].toStdString();
    EXPECT_TRUE(first[2].trimmed().endsWith(QStringLiteral("12.345,678")));
    EXPECT_TRUE(first[3].trimmed().endsWith(QStringLiteral("850,000")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("SECOND PAGE ITEM")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("BELOW THE FORM")));
}

TEST(TextPrinterPdf, ColumnsFollowTheDefaultPitchAndEachTextItsOwn)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(writePdf(certificateReport(), pdf));
    const auto pages = wordBoxes(pdf);
    ASSERT_EQ(pages.size(), 2);

    constexpr double margin = 0.4 * 72;
    constexpr double column = 72.0 / 17; // the default pitch sets the grid
    constexpr double line = 72.0 / 6;
    // The page is an index from 0, while line and column count from 1 as in ImpF. The advance is
    // the width of one character in points.
    struct Case
    {
        QString word;
        int page;
        int line;
        int column;
        double advance;
    };
    const Case cases[] = {
        {QStringLiteral("CARNE"), 0, 11, 9, 72.0 / 17},    {QStringLiteral("12.345,678"), 0, 11, 82, 72.0 / 17},
        {QStringLiteral("MARÇO"), 0, 34, 86, 72.0 / 10},   // style 16: 10 characters per inch
        {QStringLiteral("TWENTY"), 0, 3, 50, 72.0 / 20},   // style 128
        {QStringLiteral("WIDE"), 0, 2, 50, 2 * 72.0 / 17}, // expanded at the default pitch
        {QStringLiteral("BELOW"), 1, 50, 9, 72.0 / 17},    // beyond the page length, still on the page
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        // value() would return a default box for a missing word and blur the failure, so presence
        // is asserted first.
        ASSERT_TRUE(pages[c.page].contains(c.word));
        const WordBox box = pages[c.page].value(c.word);
        // The start column is measured on the default grid even for a text with another pitch.
        // MARÇO at column 86 starts at 28.8 + 85 * 72/17 = 388.8 points, yet its five letters are
        // 7.2 points wide each, 36 in all.
        EXPECT_NEAR(box.xMin, margin + (c.column - 1) * column, 0.5);
        EXPECT_NEAR(box.xMax - box.xMin, c.word.size() * c.advance, 1.5);
        const double top = margin + (c.line - 1) * line;
        EXPECT_GE(box.yMin, top);
        EXPECT_LT(box.yMin, top + line);
    }
}

TEST(TextPrinterPdf, PageHoldsTheFormAndEveryWrite)
{
    const PrintedReport report = certificateReport();
    const QSizeF size = pageSizeInches(report);
    // 136 columns at 17 per inch are 8 inches, and a 0.4 inch margin on both sides makes 8.8. The
    // height comes to about 9.13 inches, where the 44 lines of the form alone would give 8.13.
    EXPECT_NEAR(size.width(), 136 / 17.0 + 0.8, 1e-9);
    EXPECT_NEAR(size.height(), 50 / 6.0 + 0.8, 1e-9); // the write at line 50 lengthens every page
}

TEST(TextPrinterPdf, UnwritableFileIsReported)
{
    EXPECT_FALSE(writePdf(certificateReport(), QStringLiteral("/nonexistent-folder/report.pdf")));
}

// Returns at the first pixel darker than mid grey; an image without pixels has no ink.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(TextPrinterPreview, NavigatesThePagesAndDrawsThem)
{
    TextPrinterPreview preview(certificateReport());
    // The widgets are looked up by object name, so renaming one in the preview makes findChild
    // return null and stops the test at the assertion below.
    auto *label = preview.findChild<QLabel *>(QStringLiteral("pageLabel"));
    auto *next = preview.findChild<QPushButton *>(QStringLiteral("nextPageButton"));
    auto *previous = preview.findChild<QPushButton *>(QStringLiteral("previousPageButton"));
    auto *last = preview.findChild<QPushButton *>(QStringLiteral("lastPageButton"));
    auto *first = preview.findChild<QPushButton *>(QStringLiteral("firstPageButton"));
    auto *view = preview.findChild<QWidget *>(QStringLiteral("pageView"));
    ASSERT_TRUE(label && next && previous && last && first && view);

    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 2"));
    EXPECT_FALSE(previous->isEnabled());
    // grab() renders the widget into a pixmap, so the drawing can be checked without showing the
    // window.
    EXPECT_TRUE(hasInk(view->grab().toImage()));

    next->click();
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_EQ(label->text(), QStringLiteral("Página 2 de 2"));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(last->isEnabled());
    first->click();
    EXPECT_EQ(preview.currentPage(), 1);
    // A page number past the end is clamped to the last page, here 9 to 2.
    preview.showPage(9);
    EXPECT_EQ(preview.currentPage(), 2);
}

} // namespace

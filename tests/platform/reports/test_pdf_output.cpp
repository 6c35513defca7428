// Reports written to PDF and read back with poppler: a listing built from grid columns and a report
// grouped on two levels. Also the listing's page orientation and the columns it leaves out.
#include "ReportFixtures.h"
#include "platform/reports/ListingBuilder.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/reports/TextPainter.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace zelta::reports;
using namespace zelta::reports::testing;

namespace {

// Builds report definitions, generates their pages, writes them to PDF in a temporary folder and
// reads the files back with poppler's tools to check texts, page counts, page sizes and images.
// Rows reach a report through a named pipeline, which has to be bound before generate() is called.
// A tool that fails gives an empty string, so a page count check then finds no pages. The later
// tests compare page images with pages painted by QPainter's own text layout, and check the thread
// that shapes lines ahead of the writing.
QList<ListingColumn> clientColumns()
{
    return {
        {QStringLiteral("Código"), QStringLiteral("CODIGO"), 60, FieldKind::Integer},
        {QStringLiteral("Cliente"), QStringLiteral("NOME"), 220, FieldKind::Text},
        {QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 120, FieldKind::Text},
        {QStringLiteral("Limite de Crédito"), QStringLiteral("LIMITE"), 110, FieldKind::Float, std::nullopt,
         QStringLiteral(",0.00")},
        {QStringLiteral("Cadastro"), QStringLiteral("DATA"), 80, FieldKind::Date, std::nullopt,
         QStringLiteral("dd/mm/yyyy")},
    };
}

// Each value follows from the row number, so a test can work out the row it looks for. Row 1 gets
// city 1 % 3 = 1, Cuiabá, the value 1234.5 and the date 02/02/2024. Row 60 gets city 0, Campo
// Grande, and 60 * 1234.5 = 74070. The remainders keep the month within 1 to 12 and the day within
// 1 to 28, so the date is valid in any month.
TableRowSource clientRows(int count)
{
    TableRowSource rows({{QStringLiteral("CODIGO"), FieldKind::Integer},
                         {QStringLiteral("NOME")},
                         {QStringLiteral("CIDADE")},
                         {QStringLiteral("LIMITE"), FieldKind::Float},
                         {QStringLiteral("DATA"), FieldKind::Date}});
    const QStringList cities = {QStringLiteral("Campo Grande"), QStringLiteral("Cuiabá"), QStringLiteral("Goiânia")};
    for (int n = 1; n <= count; ++n)
        rows.addRow({n, QStringLiteral("Cliente número %1").arg(n), cities[n % 3], n * 1234.5,
                     date(2024, 1 + n % 12, 1 + n % 28)});
    return rows;
}

// GoogleTest builds a new fixture for each test, so each has its own folder, and QTemporaryDir
// removes it with its files when the test ends.
class PdfOutput : public ::testing::Test
{
protected:
    QString pdf(const QString &name) const { return m_dir.filePath(name); }

    QString pdfInfo(const QString &file) const { return runTool(QStringLiteral("pdfinfo"), {file}); }

    // Image lines of pdfimages -list, per page.
    QList<int> imagePages(const QString &file) const
    {
        QList<int> pages;
        const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(u'\n');
        // The first two lines are the table's heading and its rule. In the rows, the first cell is
        // the page and the third the type, so masks listed beside a picture are not counted. The
        // size check drops the empty piece after the last line break.
        for (const QString &line : lines.mid(2)) {
            const QStringList cells = line.simplified().split(u' ');
            if (cells.size() > 3 && cells[2] == QLatin1String("image"))
                pages.append(cells[0].toInt());
        }
        return pages;
    }

    QTemporaryDir m_dir;
};

TEST_F(PdfOutput, ListingShowsTitleColumnsFormattedValuesLogoAndPageNumbers)
{
    ListingOptions options;
    options.title = QStringLiteral("Listagem de Clientes");
    options.logo = logoPng();
    Listing listing = buildListing(clientColumns(), options);
    // The widths add up to 590 px. With the leading 1 and four gaps of 10 that makes 631, below
    // the 718 px of an upright page, so the listing is neither turned nor narrowed.
    EXPECT_EQ(listing.columnScale, 1);
    EXPECT_FALSE(listing.definition.page.landscape);
    TableRowSource rows = clientRows(60);
    Report report(listing.definition);
    // The report is given the address of the rows and reads them in generate(), so they have to
    // live until then. The name must be the one the built listing reads from.
    report.setPipeline(QStringLiteral("main"), &rows);
    // A fixed print time makes the footer's text predictable.
    report.setPrintTime(QDateTime(QDate(2024, 5, 17), QTime(15, 42, 7)));
    const QString file = pdf(QStringLiteral("listing.pdf"));
    const zelta::settings::WriteResult written = writePdf(report.generate(), file);
    ASSERT_TRUE(written) << written.error().toStdString();

    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 2);
    const QString &first = pages[0];
    EXPECT_TRUE(first.contains(QStringLiteral("Listagem de Clientes")));
    // The -layout option pads columns with a varying number of spaces, hence " +" between the
    // cells here and in the patterns below.
    EXPECT_TRUE(
        first.contains(QRegularExpression(QStringLiteral("Código +Cliente +Cidade +Limite de Crédito +Cadastro"))));
    EXPECT_TRUE(
        first.contains(QRegularExpression(QStringLiteral("\\n +1 +Cliente número 1 +Cuiabá +1.234,50 +02/02/2024"))));
    EXPECT_TRUE(first.contains(
        QRegularExpression(QStringLiteral("ZELTA - Sistemas Corporativos +Emissão: 17/05/2024 15:42:07 +Página: +1"))));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Código +Cliente")))); // column titles on each page
    EXPECT_TRUE(
        pages[1].contains(QRegularExpression(QStringLiteral("60 +Cliente número 60 +Campo Grande +74.070,00"))));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Página: +2"))));
    EXPECT_EQ(imagePages(file), (QList<int>{1, 2})); // the logo on both pages
    // A4 upright is 210 by 297 mm, about 595 by 842 points. The pattern leaves the decimals
    // optional.
    EXPECT_TRUE(
        pdfInfo(file).contains(QRegularExpression(QStringLiteral("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts"))));
}

TEST_F(PdfOutput, WideListingTurnsToLandscapeAndNarrowsWhatStillDoesNotFit)
{
    // The running widths are 401 px for the first column, 811 with the second, 1221 with the third
    // and 1331 with the fourth. The first alone serves as the upright listing to compare with.
    const QList<ListingColumn> columns = {
        {QStringLiteral("Um"), QStringLiteral("A"), 400},
        {QStringLiteral("Dois"), QStringLiteral("B"), 400}, // past 718 px of portrait: turns the page
        {QStringLiteral("Três"), QStringLiteral("C"), 400}, // past 1047 px of landscape: all narrowed
        {QStringLiteral("Quatro"), QStringLiteral("D"), 100},
    };
    ListingOptions options;
    options.logo = QByteArrayLiteral("not a picture"); // a failed logo leaves the frame empty
    const Listing portrait = buildListing(columns.mid(0, 1));
    const Listing listing = buildListing(columns, options);
    EXPECT_TRUE(listing.definition.page.landscape);
    EXPECT_EQ(portrait.columnScale, 1);
    // This is 1047 / 1331, about 0.787. The position and font checks below multiply by the
    // listing's own columnScale, so the tolerance allowed here does not add to theirs.
    const double scale = 1047.0 / (1 + 1300 + 3 * 10); // the columns and their gaps on the landscape width
    EXPECT_NEAR(listing.columnScale, scale, 1e-3);
    ReportDefinition wide = listing.definition;
    ReportDefinition narrow = portrait.definition;
    // Turning A4 widens the page from 210 to 297 mm. These elements must move right by the whole
    // 87 mm to keep their distance from the right edge.
    for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        EXPECT_DOUBLE_EQ(findElement(wide, QLatin1String(name))->left - findElement(narrow, QLatin1String(name))->left,
                         87)
            << name;
    // The fourth column stands three narrowed columns and gaps right of the first, and ends at the margin.
    const Element &fourth = *findElement(wide, QStringLiteral("ColumnLabel4"));
    // Pixels become millimetres at 96 to the inch: 1231 px narrowed by 0.787 is about 968 px, or
    // 256 mm. The font shrinks by the same factor, from 8 to about 6.3 points, so that the titles
    // still suit their narrower columns.
    EXPECT_NEAR(fourth.left, (1 + 3 * 410) * listing.columnScale * 25.4 / 96, 1e-6);
    EXPECT_NEAR(fourth.left + fourth.width, wide.page.contentWidth(), 1e-3);
    EXPECT_NEAR(fourth.font.pointSize, 8 * listing.columnScale, 1e-9);

    TableRowSource rows({{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C")}, {QStringLiteral("D")}});
    rows.addRow({"a1", "b1", "c1", "d1"});
    Report report(wide);
    report.setPipeline(QStringLiteral("main"), &rows);
    const QString file = pdf(QStringLiteral("wide.pdf"));
    ASSERT_TRUE(writePdf(report.generate(), file));
    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Um +Dois +Três +Quatro"))));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("a1 +b1 +c1 +d1"))));
    EXPECT_TRUE(imagePages(file).isEmpty());
    EXPECT_TRUE(
        pdfInfo(file).contains(QRegularExpression(QStringLiteral("Page size: +842(\\.\\d+)? x 595(\\.\\d+)? pts"))));
}

TEST_F(PdfOutput, GroupedReportReadsBackWithItsTotalsAndPageNumbers)
{
    TableRowSource sales = salesRows();
    Report report;
    ReportDefinition &d = report.definition();
    d.pageHeader = Band{QStringLiteral("Header"), 12};
    Element title = Element::label({}, QStringLiteral("Vendas por Região e Cidade"), 0, 2, 190, 8);
    title.font.pointSize = 14;
    title.font.bold = true;
    d.pageHeader->elements = {title};
    d.pageFooter = Band{QStringLiteral("Footer"), 8};
    Element page = Element::label({}, {}, 150, 2, 40, 5);
    // Changing the kind turns the label into a page number field, whose value replaces the %1 of
    // the format.
    page.kind = ElementKind::SystemField;
    page.format = QStringLiteral("Página: %1");
    page.align = HAlign::Right;
    d.pageFooter->elements = {page};
    d.body.pipeline = QStringLiteral("sales");
    // Both group levels use this footer. The Calc element names no group: what it adds up depends
    // on the group whose footer holds it, so the city sum starts again at each city while the
    // region sum runs on.
    const auto total = [](const QString &caption) {
        Band footer{{}, 7};
        Element label = Element::label({}, caption, 10, 1, 60, 5);
        label.font.bold = true;
        Element sum = Element::dataField({}, QStringLiteral("VALOR"), 120, 1, 40, 5);
        sum.kind = ElementKind::Calc;
        sum.format = QStringLiteral(",0.00");
        sum.align = HAlign::Right;
        footer.elements = {label, sum};
        return footer;
    };
    Group region{QStringLiteral("Region"), QStringLiteral("REGIAO")};
    region.header = Band{{}, 7, false, true, QColor(0xdd, 0xdd, 0xdd)};
    region.header->elements = {Element::dataField({}, QStringLiteral("REGIAO"), 0, 1, 60, 5)};
    region.footer = total(QStringLiteral("Total da região"));
    Group city{QStringLiteral("City"), QStringLiteral("CIDADE")};
    city.header = Band{{}, 6};
    city.header->elements = {Element::dataField({}, QStringLiteral("CIDADE"), 5, 0.5, 60, 5)};
    city.footer = total(QStringLiteral("Total da cidade"));
    // The order sets the nesting, outer group first. A city's total therefore prints before that
    // of its region. The rows must arrive sorted the same way, as salesRows gives them, because a
    // group closes when its field changes.
    d.body.groups = {region, city};
    d.body.detail = Band{{}, 5};
    Element value = Element::dataField({}, QStringLiteral("VALOR"), 120, 0, 40, 5);
    value.format = QStringLiteral(",0.00");
    value.align = HAlign::Right;
    d.body.detail->elements = {Element::dataField({}, QStringLiteral("CLIENTE"), 10, 0, 80, 5), value};
    report.setPipeline(QStringLiteral("sales"), &sales);
    const QString file = pdf(QStringLiteral("grouped.pdf"));
    ASSERT_TRUE(writePdf(report.generate(), file));

    const QStringList pages = pdfPages(file);
    ASSERT_EQ(pages.size(), 1);
    // Blank lines and runs of spaces depend on how pdftotext lays out the page, so they are
    // removed before the comparison.
    QStringList lines;
    for (const QString &line : pages[0].split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    }
    // Belém gives 1234.5 + 100 = 1334.50, and Manaus adds 2000.25 for the 3334.75 of Norte. In
    // Sul, 99999.999 prints rounded as 100.000,00, and the region's 100009.999 prints as
    // 100.010,00.
    EXPECT_EQ(lines,
              (QStringList{"Vendas por Região e Cidade", "Norte", "Belém", "Açaí Ltda 1.234,50", "Castanha SA 100,00",
                           "Total da cidade 1.334,50", "Manaus", "Rio Negro 2.000,25", "Total da cidade 2.000,25",
                           "Total da região 3.334,75", "Sul", "Curitiba", "Pinhão ME 10,00", "Total da cidade 10,00",
                           "Porto Alegre", "Gaúcha Carnes 100.000,00", "Total da cidade 100.000,00",
                           "Total da região 100.010,00", "Página: 1"}));
}

TEST_F(PdfOutput, PrinterGetsThePagesOfItsRange)
{
    TableRowSource rows = numberedRows(4);
    Report report;
    report.definition().body.pipeline = QStringLiteral("rows");
    // The last value asks for a new page for each group. N differs in every row, so four rows make
    // four pages, each showing its own number.
    Group each{QStringLiteral("each"), QStringLiteral("N"), true};
    report.definition().body.groups = {each};
    report.definition().body.detail = Band{{}, 5};
    report.definition().body.detail->elements = {Element::dataField({}, QStringLiteral("N"), 0, 0, 20, 5)};
    report.setPipeline(QStringLiteral("rows"), &rows);
    const RenderedDocument doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 4);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf(QStringLiteral("printed.pdf")));
    printer.setPrintRange(QPrinter::PageRange);
    // The range counts from 1 and includes both ends. The document still holds four pages, so it
    // is printDocument that has to leave out the first and the last.
    printer.setFromTo(2, 3);
    ASSERT_TRUE(printDocument(doc, printer));
    const QStringList pages = pdfPages(pdf(QStringLiteral("printed.pdf")));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("2"));
    EXPECT_EQ(pages[1].trimmed(), QStringLiteral("3"));
}

TEST_F(PdfOutput, NothingIsWrittenForAReportWithoutPagesOrAnUnwritablePath)
{
    const QString empty = pdf(QStringLiteral("empty.pdf"));
    // A document without pages is refused before a file is created, and the message names the
    // path.
    EXPECT_EQ(writePdf(RenderedDocument{}, empty).error(),
              QStringLiteral("cannot write %1: the report has no pages").arg(empty));
    EXPECT_FALSE(QFile::exists(empty));

    RenderedDocument one;
    // One blank page gets past the check for an empty report, so the failure that follows comes
    // from the missing folders. The message is compared up to the path, as the reason after it is
    // left open.
    one.pages.emplace_back();
    const QString unwritable = pdf(QStringLiteral("no/such/folder/x.pdf"));
    EXPECT_TRUE(writePdf(one, unwritable).error().startsWith(QStringLiteral("cannot write %1: ").arg(unwritable)));
}

} // namespace

// A text is drawn as Qt's full text layout draws it in its box, whichever way it takes: one line that fits
// (each alignment, repeated on the page), one that overflows the box that clips it or a memo line that is
// not clipped, several lines, an underlined font. The page images match pages painted with the full
// layout, on screen and in a PDF as poppler renders it (page after page, the texts in one order and then
// in the other, over more pages than the PDF's texts are shaped ahead of its writing), and the PDF holds
// every text as text.
TEST_F(PdfOutput, TextsLookAsTheFullLayoutDrawsThemAndStayTextInThePdf)
{
    FontSpec plain;
    plain.family = QStringLiteral("DejaVu Sans");
    plain.pointSize = 9;
    FontSpec underlined = plain;
    underlined.underline = true;
    underlined.color = Qt::darkBlue;
    // The boxes share one size, 40 by 5 mm, so the length of the text and its line breaks decide
    // whether it fits.
    const auto item = [](double top, const QString &text, const FontSpec &font, HAlign align, bool clip = true) {
        return TextItem{QRectF(20, top, 40, 5), text, font, align, clip};
    };
    const std::vector<TextItem> items = {
        item(10, QStringLiteral("Código"), plain, HAlign::Left),
        item(16, QStringLiteral("1.234,50"), plain, HAlign::Right),
        item(22, QStringLiteral("Campo Grande"), plain, HAlign::Center),
        item(28, QStringLiteral("Campo Grande"), plain, HAlign::Center),
        item(34, QStringLiteral("Um texto longo demais para a sua caixa"), plain, HAlign::Left),
        item(40, QStringLiteral("Outro texto longo demais, à direita"), plain, HAlign::Right),
        item(46, QStringLiteral("Linha de memo que passa da caixa"), plain, HAlign::Left, false),
        item(52, QStringLiteral("Duas\nlinhas"), plain, HAlign::Left),
        item(64, QStringLiteral("Sublinhado"), underlined, HAlign::Right),
    };
    const std::vector<TextItem> reversed(items.rbegin(), items.rend());
    std::vector<std::vector<TextItem>> pageItems;
    RenderedDocument document;
    document.pageSize = QSizeF(100, 120);
    // Odd pages take the texts in their given order and even pages in reverse. The same lists are
    // kept in pageItems for the reference painting, so both sides draw the same texts in the same
    // order.
    for (int n = 1; n <= 12; ++n) {
        pageItems.push_back(n % 2 ? items : reversed);
        document.pages.push_back({{pageItems.back().begin(), pageItems.back().end()}});
    }
    // k is the number of device units in a millimetre: 300 / 25.4 is about 11.8 for the image and
    // 1200 / 25.4 about 47.2 for the PDF. The boxes are multiplied by it and the painter is left
    // unscaled, because fonts sized in points already follow the device's resolution and would
    // otherwise be enlarged twice.
    const auto paintWithFullLayout = [](QPainter &painter, const std::vector<TextItem> &texts, double k) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const TextItem &text : texts) {
            painter.setFont(toQFont(text.font));
            painter.setPen(text.font.color);
            const Qt::Alignment align = text.align == HAlign::Right    ? Qt::AlignRight
                                        : text.align == HAlign::Center ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
            painter.drawText(
                QRectF(text.rect.x() * k, text.rect.y() * k, text.rect.width() * k, text.rect.height() * k),
                int(align) | Qt::AlignTop | (text.clip ? 0 : Qt::TextDontClip), text.text);
        }
    };

    const double dpi = 300;
    // Two pages are enough here, as they cover both orders of the texts.
    for (int n = 1; n <= 2; ++n) {
        // At 300 dpi the 100 by 120 mm page is 1181 by 1417 pixels. QImage's comparison also needs
        // equal size and format, so these must agree with what renderPage returns.
        QImage expected(qRound(100 * dpi / 25.4), qRound(120 * dpi / 25.4), QImage::Format_RGB32);
        // The resolution is set before the painter starts, since the pixel size of a font given in
        // points is worked out from it.
        expected.setDotsPerMeterX(qRound(dpi / 0.0254));
        expected.setDotsPerMeterY(qRound(dpi / 0.0254));
        expected.fill(Qt::white);
        QPainter painter(&expected);
        paintWithFullLayout(painter, pageItems[n - 1], dpi / 25.4);
        painter.end();
        EXPECT_EQ(renderPage(document, n, dpi), expected) << "page " << n;
    }

    const QString file = pdf(QStringLiteral("texts.pdf"));
    ASSERT_TRUE(writePdf(document, file));
    const QString reference = pdf(QStringLiteral("reference.pdf"));
    {
        // The inner block ends the painter and then the writer, which completes the file before
        // pdftoppm opens it.
        QPdfWriter writer(reference);
        writer.setResolution(1200);
        // ExactMatch keeps the page at 100 by 120 mm instead of a standard size close to it. Zero
        // margins put the painter's origin at the corner of the paper, from which the boxes are
        // measured.
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(100, 120), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter(&writer);
        for (const std::vector<TextItem> &texts : pageItems) {
            // The writer starts with its first page open, so a new one is begun from the second
            // list on. Comparing addresses tells the first list apart from the others with equal
            // contents.
            if (&texts != &pageItems.front())
                writer.newPage();
            paintWithFullLayout(painter, texts, 1200 / 25.4);
        }
    }
    // pdftoppm writes one picture per page, named by the prefix and the page number. With twelve
    // pages the numbers are padded to two digits, so sorting by name gives the page order. The
    // prefix in the filter keeps the two files' pictures apart in the shared folder.
    const auto pageImages = [this](const QString &pdfFile, const QString &prefix) {
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdfFile, m_dir.filePath(prefix)});
        QList<QImage> pages;
        for (const QFileInfo &png :
             QDir(m_dir.path()).entryInfoList({prefix + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
            pages.append(QImage(png.filePath()));
        return pages;
    };
    const QList<QImage> written = pageImages(file, QStringLiteral("texts"));
    const QList<QImage> painted = pageImages(reference, QStringLiteral("reference"));
    // Without this count, a failed pdftoppm would leave an empty list and the loop below would
    // compare nothing.
    ASSERT_EQ(written.size(), qsizetype(pageItems.size()));
    // value() gives a null image where the reference has no such page, so a missing page fails the
    // comparison instead of reading past the end.
    for (qsizetype n = 0; n < written.size(); ++n)
        EXPECT_EQ(written[n], painted.value(n)) << "page " << n + 1;
    // Equal pictures would not show whether letters were drawn as outlines, so the texts are also
    // looked up as text. Two of the overflowing ones are searched for by their opening words.
    const QString text = runTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    for (const char *shown : {"Código", "1.234,50", "Campo Grande", "Outro texto longo", "Linha de memo que passa",
                              "Duas", "linhas", "Sublinhado"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

// The thread that shapes a PDF's texts ahead of its pages hands each page its own lines, and stops when the
// writing stops early (a painter that takes only the first pages), though it waits for the painter.
TEST(ShapingAhead, PagesGetTheirOwnLinesAndAnEarlyStopEndsTheThread)
{
    FontSpec font;
    font.family = QStringLiteral("DejaVu Sans");
    // Thirty pages are more than the thread prepares in advance, so it is still waiting for the
    // painter when the writing stops.
    std::vector<RenderedPage> pages(30);
    // The line item comes first so that the text has index 1: the shaped lines are numbered like
    // the page's items, with a null entry for an item that is not a text.
    for (std::size_t n = 0; n < pages.size(); ++n)
        pages[n].items = {LineItem{}, TextItem{QRectF(10, 10, 80, 5), QStringLiteral("Página %1").arg(n + 1), font}};
    // The list points into the vector, which must not grow from here on and must outlive the
    // thread that reads the pages.
    std::vector<const RenderedPage *> list;
    for (const RenderedPage &page : pages)
        list.push_back(&page);
    // A second shaper with the same resolution and direction works out the expected lines on the
    // test's own thread.
    LineShaper shaper(1200, Qt::LeftToRight);
    {
        ShapingAhead ahead(list, 1200, Qt::LeftToRight);
        for (std::size_t n : {0, 1, 2}) {
            const ShapedLines lines = ahead.take(n);
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0], nullptr); // not a text
            ASSERT_NE(lines[1], nullptr);
            const auto expected = shaper.shape(font, QStringLiteral("Página %1").arg(n + 1));
            // The texts of these pages differ in their last digit alone, so it is the glyphs that
            // would give away a line handed to the wrong page.
            EXPECT_EQ(lines[1]->glyphs, expected->glyphs) << "page " << n + 1;
            EXPECT_EQ(lines[1]->positions, expected->positions) << "page " << n + 1;
        }
        // The pause makes it likely that the thread is blocked when the block ends. A destructor
        // that did not wake it would hang the test rather than fail a check.
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the thread fills its lead, then waits
    }                                                                // destroyed with 27 pages not taken: returns
}

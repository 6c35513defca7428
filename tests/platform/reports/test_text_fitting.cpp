// Printed texts stay inside their boxes and frames, read back from the PDF's word boxes: a text too wide
// wraps or shrinks, a frame grows with the memo it holds, and a heading never ends a page.
#include "PdfWordBoxes.h"
#include "platform/reports/Report.h"

#include <gtest/gtest.h>

using namespace zelta::reports;
using namespace zelta::reports::testing;

namespace {

const QString Bank = QStringLiteral("EAST CHINA TRADE BANK - PUDONG BRANCH\nSWIFT: ECTBCNSHXXX\nACCOUNT: 4410 2290 "
                                    "5517 0032\nBENEFICIARY: ZELTA ALIMENTOS S.A.\nADDRESS: 1200 CENTURY AVENUE, "
                                    "PUDONG NEW DISTRICT, SHANGHAI 200120, CHINA\nINTERMEDIARY: BANCO DO BRASIL S.A. "
                                    "- NEW YORK BRANCH");

Element label(const QString &name, const QString &caption, double left, double top, double width, double height = 5)
{
    Element e = Element::label(name, caption, left, top, width, height);
    e.font.pointSize = 8;
    e.font.bold = true;
    return e;
}

Element memo(const QString &name, const QString &text, double left, double top, double width, double height,
             bool stretch)
{
    Element e = label(name, text, left, top, width, height);
    e.kind = ElementKind::Memo;
    e.font.bold = false;
    e.stretch = stretch;
    return e;
}

Element frame(double left, double top, double width, double height)
{
    Element e = Element::label(QString(), QString(), left, top, width, height);
    e.kind = ElementKind::Shape;
    return e;
}

Band band(const QString &name, double height, std::vector<Element> elements)
{
    Band b{name, height};
    b.elements = std::move(elements);
    return b;
}

std::vector<const TextItem *> texts(const RenderedDocument &document)
{
    std::vector<const TextItem *> found;
    for (const RenderedPage &page : document.pages)
        for (const PageItem &item : page.items)
            if (const auto *text = std::get_if<TextItem>(&item); text && !text->text.isEmpty())
                found.push_back(text);
    return found;
}

// The lines printed for the element laid out at `left`, top to bottom.
QStringList linesAt(const RenderedDocument &document, double left)
{
    QStringList lines;
    for (const TextItem *text : texts(document))
        if (qFuzzyCompare(text->rect.left(), left))
            lines << text->text;
    return lines;
}

// The font sizes of those lines.
QList<double> sizesAt(const RenderedDocument &document, double left)
{
    QList<double> sizes;
    for (const TextItem *text : texts(document))
        if (qFuzzyCompare(text->rect.left(), left))
            sizes << text->font.pointSize;
    return sizes;
}

TEST(TextFitting, TextsStayInsideTheirBoxesAndFrames)
{
    Report report;
    Band detail = band(QStringLiteral("ppDetail"), 60, {});
    detail.autoHeight = true;
    detail.elements = {
        // A bank text that grows its memo inside a box, and the box under it.
        frame(0, 0, 100, 24),
        label(QStringLiteral("lblBank"), QStringLiteral("BENEFECIARY'S BANK:"), 3, 1, 95),
        memo(QStringLiteral("BancoExterior"), Bank, 2, 6, 96, 17, true),
        frame(0, 26, 100, 10),
        label(QStringLiteral("lblBelow"), QStringLiteral("EXIGENCES:"), 3, 27, 40),
        // Two column titles side by side, the first too wide for its box; one too wide in a box of two lines.
        label(QStringLiteral("lblQuantidade"), QStringLiteral("Quantidade por porção"), 110, 45, 26),
        label(QStringLiteral("lblVD"), QStringLiteral("%VD**"), 136, 45, 17),
        label(QStringLiteral("lblTwoLines"), QStringLiteral("Tipo de Embalagem Primária: caixa de papelão"), 110, 52,
              40, 9),
        // A memo of fixed size in a frame, with more than it can hold at any size.
        frame(110, 62, 60, 8.5),
        memo(QStringLiteral("Fixed"), Bank + u'\n' + Bank, 111, 63, 58, 7, false),
    };
    report.definition().page.marginLeft = report.definition().page.marginTop = 0; // the band's places are the page's
    report.definition().body.detail = detail;
    const RenderedDocument document = report.generate();

    EXPECT_EQ(textCrossings(document).join(u'\n').toStdString(), "");
    // The memo wraps without losing a word, and its box grows below the last line.
    EXPECT_EQ(linesAt(document, 2).join(u' ').simplified(), QString(Bank).replace(u'\n', u' ').simplified());
    // The titles too wide for their boxes show all their words, a little smaller, down to 60 % of their size;
    // the title beside them keeps its size.
    const QStringList titles = linesAt(document, 110);
    EXPECT_EQ(titles.join(u' '), QStringLiteral("Quantidade por porção Tipo de Embalagem Primária: caixa de papelão"));
    for (double size : sizesAt(document, 110)) {
        EXPECT_LT(size, 8);
        EXPECT_GE(size, 8 * 0.6);
    }
    EXPECT_EQ(sizesAt(document, 136), QList<double>{8});
    // What the fixed memo cannot hold is cut after a whole line, which says so.
    const QStringList fixed = linesAt(document, 111);
    ASSERT_FALSE(fixed.isEmpty());
    EXPECT_TRUE(fixed.last().endsWith(QChar(0x2026))) << fixed.join(u'|').toStdString();
}

// A sub-report's title that would end a page goes on the next page with the first band under it.
TEST(TextFitting, HeadingGoesOnTheNextPageWithWhatFollowsIt)
{
    TableRowSource pictures = numberedRows(2);
    Report report;
    Band body = band(QStringLiteral("ppBody"), 240,
                     {label(QStringLiteral("lblTop"), QStringLiteral("EMBALAGEM PRIMÁRIA"), 0, 0, 60)});
    SubReport photos{QStringLiteral("ppPhotos")};
    photos.body.pipeline = QStringLiteral("pictures");
    photos.body.title = band(QStringLiteral("ppPhotosTitle"), 5, {label({}, QStringLiteral("FOTOS"), 0, 0, 40)});
    photos.body.detail = band(QStringLiteral("ppPhoto"), 42, {frame(2, 0, 60, 40)});
    body.subReports = {photos};
    report.definition().body.detail = body;
    report.setPipeline(QStringLiteral("pictures"), &pictures);

    const RenderedDocument document = report.generate();
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pageTexts(1), QStringList{QStringLiteral("EMBALAGEM PRIMÁRIA")});
    EXPECT_EQ(document.pageTexts(2), QStringList{QStringLiteral("FOTOS")});
    const auto &second = document.pages[1].items;
    const auto title = std::find_if(second.begin(), second.end(),
                                    [](const PageItem &item) { return std::holds_alternative<TextItem>(item); });
    const auto picture = std::find_if(second.begin(), second.end(),
                                      [](const PageItem &item) { return std::holds_alternative<ShapeItem>(item); });
    ASSERT_TRUE(title != second.end() && picture != second.end());
    EXPECT_NEAR(std::get<ShapeItem>(*picture).rect.top(), std::get<TextItem>(*title).rect.bottom(), 1e-6);
}

} // namespace

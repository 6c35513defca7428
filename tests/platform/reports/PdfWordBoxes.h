// Where a printed PDF puts its words, read back with pdftotext -bbox, and the words that cross a frame of
// their page (an outlined shape or a line of the document it was written from) or another word.
#pragma once

#include "platform/reports/ReportPainter.h"
#include "tests/platform/reports/ReportFixtures.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace zelta::reports::testing {

struct PdfWord
{
    int page = 0; // from 1
    QRectF box;   // millimetres from the paper's top-left corner
    QString text;
};

inline QString unescaped(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

inline std::vector<PdfWord> pdfWords(const QString &pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                       "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    constexpr double mmPerPoint = 25.4 / 72;
    std::vector<PdfWord> words;
    int page = 0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0) == u"<page ") {
            ++page;
            continue;
        }
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * mmPerPoint,
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * mmPerPoint);
        words.push_back({page, box, unescaped(m.captured(5))});
    }
    return words;
}

// The edges of the frames drawn on a page: the outlines of shapes and the lines.
inline std::vector<QLineF> frameEdges(const RenderedPage &page)
{
    std::vector<QLineF> edges;
    for (const PageItem &item : page.items) {
        if (const auto *line = std::get_if<LineItem>(&item); line && line->width > 0)
            edges.push_back(line->line);
        if (const auto *shape = std::get_if<ShapeItem>(&item); shape && shape->penWidth > 0) {
            const QRectF &r = shape->rect;
            edges.insert(edges.end(), {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                                       QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())});
        }
    }
    return edges;
}

// Whether an upright or level edge passes through the inside of a word's box (its outer `margin` mm, where
// glyphs seldom reach, left out).
inline bool crosses(const QLineF &edge, const QRectF &word, double margin)
{
    const QRectF inside = word.adjusted(margin, margin, -margin, -margin);
    if (qFuzzyCompare(edge.x1(), edge.x2()))
        return edge.x1() > inside.left() && edge.x1() < inside.right() &&
               std::max(edge.y1(), edge.y2()) > inside.top() && std::min(edge.y1(), edge.y2()) < inside.bottom();
    if (qFuzzyCompare(edge.y1(), edge.y2()))
        return edge.y1() > inside.top() && edge.y1() < inside.bottom() &&
               std::max(edge.x1(), edge.x2()) > inside.left() && std::min(edge.x1(), edge.x2()) < inside.right();
    return false; // a slanting line: none is drawn among texts
}

// The document written to a PDF and read back: each word that a frame's edge crosses, and each word
// printed over another, as "page n: word / what it meets".
inline QStringList textCrossings(const RenderedDocument &document)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("crossings.pdf"));
    if (!writePdf(document, pdf))
        return {QStringLiteral("no PDF written")};
    constexpr double margin = 0.3;
    const std::vector<PdfWord> words = pdfWords(pdf);
    QStringList found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PdfWord &word = words[i];
        const auto where = QStringLiteral("page %1: %2 / ").arg(word.page).arg(word.text);
        for (const QLineF &edge : frameEdges(document.pages[std::size_t(word.page - 1)]))
            if (crosses(edge, word.box, margin))
                found << where + QStringLiteral("frame edge at (%1, %2)").arg(edge.x1()).arg(edge.y1());
        for (std::size_t j = i + 1; j < words.size(); ++j)
            if (words[j].page == word.page &&
                word.box.adjusted(margin, margin, -margin, -margin).intersects(words[j].box))
                found << where + words[j].text;
    }
    return found;
}

} // namespace zelta::reports::testing

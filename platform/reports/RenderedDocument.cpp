/*
 * Lists the texts of a finished page in reading order and turns font descriptions into Qt fonts.
 */
#include "platform/reports/RenderedDocument.h"

#include <QFont>

#include <algorithm>

namespace zelta::reports {

QStringList RenderedDocument::pageTexts(int n) const
{
    if (n < 1 || n > pageCount())
        return {};
    // Pointers are sorted instead of the items, so the page keeps its own item order.
    std::vector<const TextItem *> texts;
    for (const PageItem &item : pages[n - 1].items) {
        if (const auto *text = std::get_if<TextItem>(&item))
            texts.push_back(text);
    }
    // Tops are compared exactly: a text at top 10.1 follows one at 10.0 even if it lies further
    // left. Texts at the same spot keep their page order.
    std::stable_sort(texts.begin(), texts.end(), [](const TextItem *a, const TextItem *b) {
        return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
    });
    QStringList result;
    for (const TextItem *text : texts)
        result.append(text->text);
    return result;
}

QFont toQFont(const FontSpec &spec)
{
    // A QFont carries no colour, so spec.color has to be applied by whoever paints.
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace zelta::reports

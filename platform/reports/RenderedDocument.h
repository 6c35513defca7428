// The pages a report produces: positioned texts, lines, shapes and pictures in millimetres from the
// paper's top-left corner. Every device (PDF, printer, preview) paints this one model.
#pragma once

#include "platform/reports/ReportDefinition.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <variant>
#include <vector>

class QFont;

namespace zelta::reports {

struct TextItem
{
    QRectF rect;
    QString text;
    FontSpec font;
    HAlign align = HAlign::Left;
    bool clip = true; // false for the lines of a memo, which were measured to fit
};

struct LineItem
{
    QLineF line;
    double width = 0.2;
    QColor color = Qt::black;
};

struct ShapeItem
{
    QRectF rect;
    ShapeKind shape = ShapeKind::Rectangle;
    double penWidth = 0.2; // 0: no outline
    QColor penColor = Qt::black;
    QColor fill;
};

struct ImageItem
{
    QRectF rect;
    QImage image;
    ImageFit fit = ImageFit::Stretch;
};

using PageItem = std::variant<TextItem, LineItem, ShapeItem, ImageItem>;

struct RenderedPage
{
    std::vector<PageItem> items;
    int number = 0; // the number printed on the page (it starts again where a group resets it)
    int count = 0;  // the page count printed on the page
};

struct RenderedDocument
{
    QString title;
    QSizeF pageSize{210, 297}; // mm, as oriented
    std::vector<RenderedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The texts of page n (from 1), top to bottom and left to right; for tests and searching.
    QStringList pageTexts(int n) const;
};

// The Qt font of a font description.
QFont toQFont(const FontSpec &spec);

} // namespace zelta::reports

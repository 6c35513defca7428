/*
 * Paints small icons onto a transparent 24 by 24 pixmap. drawnGlyph() prepares the painter with
 * antialiasing and a thin outline, then hands it to the function that draws the glyph. Later
 * shapes cover earlier ones, so the order of the calls matters.
 */
#include "platform/widgets/DrawnGlyphs.h"

#include <QPainter>
#include <QPixmap>

namespace zelta::widgets {
namespace {

const QColor Ink(60, 60, 60);

void drawPrinter(QPainter &painter)
{
    painter.setBrush(Qt::white);
    // The body, drawn next, covers this sheet's lower edge, so the paper seems to enter from
    // behind.
    painter.drawRect(QRectF(6.5, 2.5, 11, 7)); // the sheet going in
    painter.setBrush(QColor(150, 155, 165));
    painter.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2); // the body
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 14.5, 11, 7)); // the sheet printed
    painter.drawLine(QLineF(8.5, 17, 15.5, 17));
    painter.drawLine(QLineF(8.5, 19, 13.5, 19));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 170, 70));
    painter.drawEllipse(QRectF(17, 10.5, 2.5, 2.5)); // the power light
}

void drawPreview(QPainter &painter)
{
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 2.5, 13, 17)); // the page
    for (qreal y : {6.0, 9.0, 12.0})
        painter.drawLine(QLineF(6, y, 14, y));
    painter.setBrush(QColor(200, 225, 250, 200));
    painter.setPen(QPen(Ink, 2));
    painter.drawEllipse(QRectF(10.5, 10.5, 8, 8)); // the magnifier over it
    painter.drawLine(QLineF(17.5, 17.5, 21.5, 21.5));
}

} // namespace

QIcon drawnGlyph(DrawnGlyph glyph)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.2));
    if (glyph == DrawnGlyph::Printer)
        drawPrinter(painter);
    else
        drawPreview(painter);
    // The painter has to let go of the pixmap before the icon takes its copy.
    painter.end();
    return QIcon(pixmap);
}

} // namespace zelta::widgets

/*
 * Draws a text as a clickable link whose look follows the mouse: entering and leaving alter only
 * the weight, pressing and releasing only the colour, each handing the other's current value back
 * through setLook().
 */
#include "platform/widgets/LinkLabel.h"

#include "platform/widgets/LayoutBuilder.h"

#include <QMouseEvent>

namespace zelta::widgets {

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setLook(false, QColor(Qt::darkBlue));
}

void LinkLabel::setLook(bool bold, const QColor &colour)
{
    QFont look = font();
    look.setUnderline(true);
    look.setBold(bold);
    setFont(look);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    setLook(true, palette().color(QPalette::WindowText));
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    unsetCursor();
    setLook(false, palette().color(QPalette::WindowText));
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        setLook(font().bold(), QColor(Qt::red));
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return QLabel::mouseReleaseEvent(event);
    // The colour goes back before onClick runs, so the label is not red while the handler works.
    setLook(font().bold(), QColor(Qt::darkBlue));
    // Qt keeps sending the mouse to the pressed widget, so a release after dragging off the label
    // arrives here too and must not count as a click.
    if (rect().contains(event->position().toPoint()) && onClick)
        guarded(onClick);
}

} // namespace zelta::widgets

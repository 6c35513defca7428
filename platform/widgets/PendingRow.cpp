/*
 * Finds the controls that hold an unposted row and has them post it, and brings a control on a
 * hidden tab page into view before focusing it.
 */
#include "platform/widgets/PendingRow.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

namespace zelta::widgets {

void postPendingRows(QWidget *window)
{
    for (QWidget *child : window->findChildren<QWidget *>()) {
        // findChildren() also descends into windows owned by this one; their controls report
        // another window().
        if (child->window() != window)
            continue;
        if (auto *control = dynamic_cast<PendingRowControl *>(child))
            control->postPendingRow();
    }
}

void revealAndFocus(QWidget *control)
{
    for (QWidget *page = control; page && !page->isWindow(); page = page->parentWidget()) {
        // A QTabWidget keeps its pages in an inner stacked widget, so it is the page's
        // grandparent.
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(page) < 0 || tabs->currentWidget() == page)
            continue;
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentWidget(page);
    }
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace zelta::widgets

#include "platform/widgets/LayoutCheck.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

namespace zelta::widgets {
namespace {

// Room around a caption that its control's frame and margins take.
constexpr int CaptionPadding = 8;
// How far a lookup button may stand from its edit and still read as its button.
constexpr int LookupGap = 6;

QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    // A caption cell's label has no name of its own: its text says which it is.
    if (const auto *text = qobject_cast<const QLabel *>(widget))
        return QStringLiteral("label \"%1\"").arg(text->text());
    return QString::fromLatin1(widget->metaObject()->className());
}

QString shownText(QString text)
{
    // A single '&' marks the mnemonic and takes no room; "&&" shows one.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int textWidth(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(shownText(text));
}

// The width a control needs to show its caption whole; 0 for a control without one, or whose caption the
// check does not measure.
int neededWidth(const QWidget *widget)
{
    if (const auto *text = qobject_cast<const QLabel *>(widget)) {
        if (text->wordWrap() || text->text().isEmpty() || Qt::mightBeRichText(text->text()))
            return 0;
        return text->minimumSizeHint().width();
    }
    if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget))
        return widget->sizeHint().width();
    if (const auto *tool = qobject_cast<const QToolButton *>(widget)) {
        if (tool->text().isEmpty() || (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
            return 0;
        const int glyph = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? tool->iconSize().width() + 4 : 0;
        return textWidth(tool, tool->text()) + glyph + CaptionPadding / 2;
    }
    if (const auto *push = qobject_cast<const QPushButton *>(widget)) {
        if (push->text().isEmpty())
            return 0;
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        return textWidth(push, push->text()) + icon + 2 * CaptionPadding;
    }
    return 0;
}

void checkCaption(const QWidget *widget, QStringList &faults)
{
    const int needed = neededWidth(widget);
    if (needed > widget->width())
        faults << QStringLiteral("%1: its caption is cut (needs %2 px, has %3)")
                      .arg(nameOf(widget))
                      .arg(needed)
                      .arg(widget->width());
}

void checkHint(const QAbstractButton *button, QStringList &faults)
{
    // A tool button that shows its glyph only shows its text when it has no glyph.
    const auto *tool = qobject_cast<const QToolButton *>(button);
    const bool glyphOnly = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
    const bool captionShown = !button->text().isEmpty() && !glyphOnly;
    if (!captionShown && button->toolTip().isEmpty())
        faults << QStringLiteral("%1: a button without caption has no hint").arg(nameOf(button));
}

void checkTabs(const QTabBar *tabs, QStringList &faults)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        const QRect tab = tabs->tabRect(i);
        const int needed = textWidth(tabs, tabs->tabText(i)) + CaptionPadding;
        if (tab.width() < needed || tab.right() > tabs->width() || tab.left() < 0)
            faults
                << QStringLiteral("%1: the tab \"%2\" is cut").arg(nameOf(tabs->parentWidget())).arg(tabs->tabText(i));
    }
}

// The root level's captions are drawn by the tree's header, a detail level's in bold within its columns.
void checkGridColumns(const Grid *grid, QStringList &faults)
{
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics header = grid->tree()->header()->fontMetrics();
    const QFontMetrics detail(bold);
    for (const GridView *level : grid->levels())
        for (const GridColumn *column : level->visibleColumns()) {
            const QFontMetrics &metrics = level == grid->rootView() ? header : detail;
            const int needed = metrics.horizontalAdvance(column->caption()) + CaptionPadding;
            if (column->width() < needed)
                faults << QStringLiteral("%1: the column \"%2\" cuts its header (needs %3 px, has %4)")
                              .arg(nameOf(grid), column->caption())
                              .arg(needed)
                              .arg(column->width());
        }
}

void checkLookupButton(const QAbstractButton *button, QStringList &faults)
{
    // Set by attachLookupButton.
    const QWidget *edit = button->property("lookupEdit").value<QPointer<QWidget>>();
    if (!edit || !edit->isVisible())
        return;
    const QWidget *window = button->window();
    const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
    const QRect of(edit->mapTo(window, QPoint(0, 0)), edit->size());
    const bool sameRow = std::abs(at.center().y() - of.center().y()) <= of.height() / 2;
    const int gap = at.left() - of.right() - 1;
    if (!sameRow || gap < 0 || gap > LookupGap)
        faults << QStringLiteral("%1: the lookup button does not stand beside %2 (%3 px away)")
                      .arg(nameOf(button), nameOf(edit))
                      .arg(sameRow ? gap : at.top() - of.top());
}

// A control's inner parts (a combo box's edit, a spin box's arrows, a scroll area's viewport and bars, a
// tab widget's bar and pages) are laid out by the control itself: the walk checks the control, not them.
bool isComposite(const QWidget *widget)
{
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget) ||
           qobject_cast<const Grid *>(widget);
}

QList<QWidget *> shownChildren(const QWidget *parent)
{
    QList<QWidget *> shown;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisible())
            shown << child;
    return shown;
}

void checkOverlaps(const QWidget *parent, const QList<QWidget *> &children, QStringList &faults)
{
    if (qobject_cast<const QTabWidget *>(parent))
        return; // the tab bar stands over the page frame's edge by design
    for (int i = 0; i < children.size(); ++i)
        for (int j = i + 1; j < children.size(); ++j) {
            const QRect common = children[i]->geometry().intersected(children[j]->geometry());
            if (common.width() > 1 && common.height() > 1)
                faults << QStringLiteral("%1 and %2 overlap").arg(nameOf(children[i]), nameOf(children[j]));
        }
}

void checkInside(const QWidget *widget, const QWidget *parent, QStringList &faults)
{
    if (!parent->rect().contains(widget->geometry()))
        faults << QStringLiteral("%1 lies partly outside %2").arg(nameOf(widget), nameOf(parent));
}

void walk(const QWidget *parent, QStringList &faults)
{
    const QList<QWidget *> children = shownChildren(parent);
    checkOverlaps(parent, children, faults);
    for (const QWidget *child : children) {
        checkInside(child, parent, faults);
        checkCaption(child, faults);
        if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
            checkHint(button, faults);
            checkLookupButton(button, faults);
        }
        if (const auto *tabs = qobject_cast<const QTabBar *>(child))
            checkTabs(tabs, faults);
        if (const auto *grid = qobject_cast<const Grid *>(child))
            checkGridColumns(grid, faults);
        if (const auto *pages = qobject_cast<const QTabWidget *>(child)) {
            checkTabs(pages->tabBar(), faults);
            if (pages->currentWidget())
                walk(pages->currentWidget(), faults);
            continue;
        }
        if (!isComposite(child))
            walk(child, faults);
    }
}

} // namespace

QStringList layoutFaults(QWidget *window)
{
    QStringList faults;
    walk(window, faults);
    for (QString &fault : faults)
        fault.prepend(nameOf(window) + QStringLiteral(": "));
    return faults;
}

} // namespace zelta::widgets

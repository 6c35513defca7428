/*
 * Finds a window's controls by object name and describes them as text: their kind, what they show
 * and whether they can be used. The search and the full listing share one recursive walk over the
 * QObject tree, so both see the same objects in the same order. The listing builds each line from
 * the other public functions, which also work on a single control. Nothing here changes the window
 * or keeps state between calls.
 */
#include "platform/widgets/ControlTree.h"

#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>

namespace zelta::widgets {
namespace {

// Visits the objects that belong to `window`, parents before children, with their nesting among named
// objects; `visit` returns false to stop. Child windows are skipped, but for popup menus, whose items
// act in the window.
bool walk(QObject *object, int depth, const std::function<bool(QObject *, int)> &visit)
{
    // Unnamed objects and those with Qt's own "qt_" names are not visited, but their children are,
    // at the same depth, so helper widgets add no level. The list is read in place, so a visitor
    // must not add or remove children.
    for (QObject *child : object->children()) {
        if (child->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(child);
            if (widget->isWindow() && !qobject_cast<QMenu *>(widget))
                continue;
        }
        const bool named = !child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"));
        if (named && !visit(child, depth))
            return false;
        if (!walk(child, named ? depth + 1 : depth, visit))
            return false;
    }
    return true;
}

// A caption as the user reads it: "&Sair" is "Sair", "&&" is "&".
QString withoutAccelerator(QString caption)
{
    // Double ampersands are set aside first, or the removal would take them too: "Save && &Close"
    // ends as "Save & Close".
    caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    return caption;
}

// The focused cell stands for the whole grid; without a focused view, column or row the text is
// empty.
QString gridCellText(const Grid *grid)
{
    GridView *view = grid->focusedView();
    GridColumn *column = grid->focusedColumn();
    if (!view || !column || view->focusedRow() < 0)
        return {};
    return view->cellText(view->focusedRow(), column);
}

QString widgetText(const QWidget *widget)
{
    // The displayed text keeps a password field's characters masked, as on the screen.
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->displayText();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return memo->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(widget))
        return rich->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return withoutAccelerator(button->text());
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // Tested before QGroupBox, its base class, which would otherwise answer with the title instead
    // of the chosen item.
    if (auto *group = qobject_cast<const RadioGroup *>(widget))
        return group->itemIndex() < 0 ? QString() : withoutAccelerator(group->items().value(group->itemIndex()));
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return withoutAccelerator(box->title());
    if (auto *tabs = qobject_cast<const QTabWidget *>(widget))
        return withoutAccelerator(tabs->tabText(tabs->currentIndex()));
    if (auto *grid = dynamic_cast<const Grid *>(widget))
        return gridCellText(grid);
    if (widget->isWindow())
        return widget->windowTitle();
    return {};
}

} // namespace

QObject *findControl(QWidget *window, const QString &name)
{
    // The window itself is not compared, only what lies below it. With duplicate names the first
    // in walk order wins, a parent before its children; the result is null when none matches.
    QObject *found = nullptr;
    walk(window, 0, [&](QObject *object, int) {
        if (object->objectName() != name)
            return true;
        found = object;
        return false;
    });
    return found;
}

QString unusableReason(const QObject *control)
{
    // An empty result means usable, and hidden takes precedence over disabled. A widget's
    // visibility and enabled state include its ancestors', so a control on a tab page that is not
    // showing counts as hidden. The control must not be null, so a failed findControl has to be
    // caught before this call.
    if (auto *action = qobject_cast<const QAction *>(control)) {
        if (!action->isVisible())
            return QStringLiteral("hidden");
        return action->isEnabled() ? QString() : QStringLiteral("disabled");
    }
    if (auto *column = qobject_cast<const GridColumn *>(control))
        return column->isVisible() ? QString() : QStringLiteral("hidden");
    if (!control->isWidgetType())
        return {};
    auto *widget = static_cast<const QWidget *>(control);
    if (!widget->isVisible())
        return QStringLiteral("hidden");
    return widget->isEnabled() ? QString() : QStringLiteral("disabled");
}

QString shownText(const QObject *control)
{
    if (auto *action = qobject_cast<const QAction *>(control))
        return withoutAccelerator(action->text());
    if (auto *column = qobject_cast<const GridColumn *>(control))
        return column->caption();
    if (control->isWidgetType())
        return widgetText(static_cast<const QWidget *>(control));
    return {};
}

QString controlKind(const QObject *control)
{
    // "zelta::widgets::CheckBox" gives "CheckBox"; without a colon the search returns -1 and the
    // name is kept from position 0. A class without Q_OBJECT reports its nearest base that has it.
    const QString name = QString::fromLatin1(control->metaObject()->className());
    return name.mid(name.lastIndexOf(u':') + 1);
}

QStringList controlTree(QWidget *window)
{
    const auto line = [](QObject *object, int depth) {
        QString text =
            QString(2 * depth, u' ') + object->objectName() + QStringLiteral(" (") + controlKind(object) + u')';
        // Line breaks are written as a backslash and n, so that each control stays on one line.
        const QString shown = shownText(object);
        if (!shown.isEmpty())
            text += QStringLiteral(" \"") + QString(shown).replace(u'\n', QLatin1String("\\n")) + u'"';
        const QString unusable = unusableReason(object);
        text += u' ' + (unusable.isEmpty() ? QStringLiteral("enabled") : unusable);
        return text;
    };
    // The window is at depth 0 and the walk starts at 1, so its direct controls are indented by
    // two spaces.
    QStringList lines{line(window, 0)};
    walk(window, 1, [&](QObject *object, int depth) {
        // Data objects (queries, data sources) and layouts are no controls.
        if (object->isWidgetType() || qobject_cast<QAction *>(object) || qobject_cast<GridColumn *>(object))
            lines << line(object, depth);
        return true;
    });
    return lines;
}

} // namespace zelta::widgets

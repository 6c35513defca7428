// The builder with which a window is written as its list of components, one line each: panels, a tool
// bar of flat buttons with captions under their glyphs and hints, popup menus whose shortcuts act where
// the menu is attached, page controls with tab pages, labels and labelled editors, grid columns from a
// table, and the window's translator. Every helper gives the component its system name as Qt object name
// and places it in its parent's layout (before a trailing stretch).
//
// LayoutBuilder<Window> adds what ties a line to its window: the handler (a member of the window, bound
// through the exception boundary; a virtual handler answers in the descendant that overrides it) and the
// translations of captions and hints, which go into the window's translator and are applied once the
// builder is done (at the end of the constructor that made it).
#pragma once

#include "platform/widgets/Language.h"

#include <QIcon>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zelta::widgets {

class DataGrid;
class GridView;

// The exception boundary's runner (ExceptionBoundary.h, not included: it keeps moc away from <concepts>).
bool guarded(const std::function<void()> &handler) noexcept;

// Adds `widget` to the layout of `parent`, if it has one, before a trailing stretch; `stretch` as in
// QBoxLayout (1 for the control that takes the remaining room).
void place(QWidget *parent, QWidget *widget, int stretch = 0);

// Creates a `T` named `name` in `parent` and places it.
template<typename T, typename... Args> T *make(QWidget *parent, const QString &name, Args &&...args)
{
    T *widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    place(parent, widget);
    return widget;
}

// A panel whose children stack in `orientation`; `stretch` 1 takes the remaining room of its parent.
QFrame *panel(QWidget *parent, const QString &name, Qt::Orientation orientation = Qt::Vertical, int stretch = 0);
// A horizontal bar of tool buttons (white); buttons added later line up from the left.
QFrame *toolBar(QWidget *parent, const QString &name);
// A flat speed button: caption under the glyph, `hint` as tool tip.
QToolButton *toolButton(QWidget *toolBar, const QString &name, const QString &caption, const QString &hint = {},
                        const QIcon &glyph = {});
// The thin divider between groups of tool buttons.
QFrame *toolSeparator(QWidget *toolBar, const QString &name);
// A horizontal line, as under the tool bar.
QFrame *bevel(QWidget *parent, const QString &name);

QMenu *popupMenu(QWidget *owner, const QString &name);
// A menu item; its shortcut acts wherever the menu is attached (see attachPopupMenu).
QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {});
QAction *menuSeparator(QMenu *menu, const QString &name);
// `menu` opens on a right click in `control`, and its items' shortcuts act while the focus is in
// `control` or any of its children (the window itself: anywhere in the window). Items added later follow.
void attachPopupMenu(QWidget *control, QMenu *menu);

// The small lookup button beside a code edit; F3 in `edit` presses it (only while it is enabled, unless
// `alsoWhenDisabled`).
QToolButton *lookupButton(QWidget *parent, const QString &name, QWidget *edit, bool alsoWhenDisabled = false);

QTabWidget *pageControl(QWidget *parent, const QString &name, int stretch = 1);
// A tab page with a vertical layout.
QWidget *tabPage(QTabWidget *pages, const QString &name, const QString &caption);
void setTabPageVisible(QWidget *page, bool visible);
bool isTabPageVisible(const QWidget *page);

QLabel *label(QWidget *parent, const QString &name, const QString &caption);
// A caption over an editor, as one cell placed in `parent` (typically a horizontal panel: a row of
// editors). Returns the cell, into which the editor goes. `width` > 0 fixes the editor's width.
QWidget *captionCell(QWidget *parent, const QString &caption, int width = -1);
void setCaptionBuddy(QWidget *cell, QWidget *editor);
// Creates a `T` named `name` under `caption` in `parent` (see captionCell) and returns it.
template<typename T> T *labelled(QWidget *parent, const QString &name, const QString &caption, int width = -1)
{
    QWidget *cell = captionCell(parent, caption, width);
    T *editor = make<T>(cell, name);
    setCaptionBuddy(cell, editor);
    if (width > 0)
        editor->setFixedWidth(width);
    return editor;
}

enum class Glyph {
    None,
    New,
    Edit,
    Delete,
    Find,
    Search,
    Filter,
    Print,
    Exit,
    Save,
    Ok,
    Cancel,
    Details,
    Chart,
    FirstPage,
    PriorPage,
    NextPage,
    LastPage
};
QIcon glyph(Glyph glyph);

// A tool command as a family of windows shares it: caption (Portuguese, then Spanish and English where
// the window translates it), hint and glyph.
struct ToolCommand
{
    Texts caption;
    Texts hint = {};
    Glyph glyph = Glyph::None;
};

// One line of a grid's column table: field, caption, width, number format (empty: the field's own text),
// read-only.
struct Column
{
    QString field;
    QString caption;
    int width = 80;
    QString format = {};
    bool readOnly = false;
};
// The columns of a data grid, or of a grid view (named after the view and the field), in table order.
void addColumns(DataGrid *grid, std::initializer_list<Column> columns);
void addColumns(GridView *view, std::initializer_list<Column> columns);

// Runs `handler` through the exception boundary on each click of `button` (trigger of `item`) while
// `receiver` lives.
void onClick(QAbstractButton *button, QObject *receiver, std::function<void()> handler);
void onClick(QAction *item, QObject *receiver, std::function<void()> handler);
// Puts the translations of a component's caption and hint into `translator`; texts without any are left
// out, so that a descendant's own caption for them stays.
void addTranslations(Translator *translator, const QString &name, const Texts &caption, const Texts &hint = {});

// The builder of a window of class Window: components named once, with caption, hint, glyph or shortcut
// and handler in one line.
template<typename Window> class LayoutBuilder
{
public:
    using Handler = void (Window::*)();

    explicit LayoutBuilder(Window *window) : m_window(window) {}
    ~LayoutBuilder()
    {
        if (m_translator)
            m_translator->apply();
    }
    LayoutBuilder(const LayoutBuilder &) = delete;
    LayoutBuilder &operator=(const LayoutBuilder &) = delete;

    // The window's translator, following `dispatcher`; the lines built after it put their translations
    // into it. `strings` are the texts that code reads by id ("IDS_0").
    Translator *translator(const QString &name, LanguageDispatcher *dispatcher,
                           std::initializer_list<std::pair<QString, Texts>> strings = {})
    {
        m_translator = new Translator(m_window, dispatcher);
        m_translator->setObjectName(name);
        for (const auto &[id, texts] : strings)
            m_translator->string(id, texts);
        return m_translator;
    }
    // A caption of the window or of a component built elsewhere, in the languages of `texts`.
    void translate(const QString &name, const Texts &caption, const Texts &hint = {})
    {
        addTranslations(m_translator, name, caption, hint);
    }

    QToolButton *button(QWidget *bar, const QString &name, const Texts &caption, const Texts &hint,
                        Glyph icon = Glyph::None, Handler onClicked = nullptr)
    {
        QToolButton *made = toolButton(bar, name, caption.portuguese, hint.portuguese, glyph(icon));
        translate(name, caption, hint);
        bind(made, onClicked);
        return made;
    }
    QToolButton *button(QWidget *bar, const QString &name, const ToolCommand &command, Handler onClicked = nullptr)
    {
        return button(bar, name, command.caption, command.hint, command.glyph, onClicked);
    }
    QAction *item(QMenu *menu, const QString &name, const Texts &caption, const QKeySequence &shortcut = {},
                  Handler onClicked = nullptr)
    {
        QAction *made = menuItem(menu, name, caption.portuguese, shortcut);
        translate(name, caption);
        bind(made, onClicked);
        return made;
    }
    // A tab page with its caption in the languages of `caption`.
    QWidget *page(QTabWidget *pages, const QString &name, const Texts &caption)
    {
        QWidget *made = tabPage(pages, name, caption.portuguese);
        translate(name, caption);
        return made;
    }
    QLabel *text(QWidget *parent, const QString &name, const Texts &caption)
    {
        QLabel *made = label(parent, name, caption.portuguese);
        translate(name, caption);
        return made;
    }
    QFrame *separator(QWidget *bar, const QString &name) { return toolSeparator(bar, name); }
    QAction *separator(QMenu *menu, const QString &name) { return menuSeparator(menu, name); }

    // A component that is not shown (a query, a data source), owned by the window.
    template<typename T, typename... Args> T *component(const QString &name, Args &&...args)
    {
        T *made = new T(std::forward<Args>(args)..., m_window);
        made->setObjectName(name);
        return made;
    }

    // Binds an event slot of the window or of one of its components (a std::function member) to a
    // handler of the window.
    template<typename... Args>
    void bind(std::function<void(Args...)> &event, std::type_identity_t<void (Window::*)(Args...)> handler)
    {
        event = [window = m_window, handler](Args... args) { (window->*handler)(std::forward<Args>(args)...); };
    }
    template<typename Clickable> void bind(Clickable *clickable, Handler handler)
    {
        if (handler)
            onClick(clickable, m_window, [window = m_window, handler] { (window->*handler)(); });
    }
    // Binds a Qt signal of a component to a handler of the window, which takes the signal's leading
    // arguments (or none).
    template<typename Sender, typename Signal, typename Class, typename... Args>
    requires std::is_base_of_v<Class, Window>
    void bind(Sender *sender, Signal signal, void (Class::*handler)(Args...))
    {
        Class *window = m_window;
        QObject::connect(sender, signal, m_window,
                         [window, handler](Args... args) { guarded([&] { (window->*handler)(args...); }); });
    }

private:
    Window *m_window;
    Translator *m_translator = nullptr;
};

} // namespace zelta::widgets

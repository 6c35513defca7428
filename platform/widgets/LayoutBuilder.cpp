#include "platform/widgets/LayoutBuilder.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DrawnGlyphs.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/Keyboard.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace zelta::widgets {
namespace {

QBoxLayout *newBox(QWidget *owner, Qt::Orientation orientation, int margin, int spacing)
{
    auto *box = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, owner);
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(spacing);
    return box;
}

void setWhite(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

// The key press that follows a shortcut override claimed by a control's menu: it triggers the claimed item
// and goes no further. It is the first application filter (installed last), so that no window's key
// preview sees the key first, as no window sees a key its shortcut took.
class ClaimedMenuKey : public QObject
{
public:
    ClaimedMenuKey(QAction *item, QKeyCombination key) : QObject(qApp), m_item(item), m_key(key)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        if (static_cast<QKeyEvent *>(event)->keyCombination() != m_key || !m_item)
            return false;
        m_item->trigger();
        return true;
    }

private:
    QPointer<QAction> m_item;
    QKeyCombination m_key;
};

// Keeps a control's shortcuts in step with the items of a popup menu attached to it. The menu of a control
// inside the window takes its keys before the window's own shortcuts, as a control's pop-up menu is
// expected to: without that, a key that both carry (Ins of a record editor and of its child grid's menu)
// is ambiguous to Qt and neither acts. The key's shortcut override reaches the focused control and then
// its parents, so the innermost menu that has an enabled item for the key claims it.
class MenuShortcuts : public QObject
{
public:
    MenuShortcuts(QWidget *control, QMenu *menu) : QObject(menu), m_control(control), m_menu(menu)
    {
        for (QAction *action : menu->actions())
            adopt(action);
        menu->installEventFilter(this);
        if (!control->isWindow())
            control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_menu && event->type() == QEvent::ActionAdded)
            adopt(static_cast<QActionEvent *>(event)->action());
        else if (watched == m_control && event->type() == QEvent::ShortcutOverride)
            return claim(static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    void adopt(QAction *action)
    {
        action->setShortcutContext(m_control->isWindow() ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut);
        m_control->addAction(action);
    }

    bool claim(QKeyEvent *event)
    {
        const QKeySequence key(event->keyCombination());
        for (QAction *item : m_menu->actions()) {
            if (item->isEnabled() && item->isVisible() && item->shortcuts().contains(key)) {
                event->accept();
                new ClaimedMenuKey(item, event->keyCombination());
                return true;
            }
        }
        return false;
    }

    QWidget *m_control;
    QMenu *m_menu;
};

} // namespace

void place(QWidget *parent, QWidget *widget, int stretch)
{
    auto *box = parent ? qobject_cast<QBoxLayout *>(parent->layout()) : nullptr;
    if (!box)
        return;
    // Placing a widget again moves it (with its new stretch); the index is taken after it left, so that it never
    // points past the end of the box.
    box->removeWidget(widget);
    const int last = box->count() - 1;
    const bool trailingStretch = last >= 0 && box->itemAt(last)->spacerItem() != nullptr;
    box->insertWidget(trailingStretch ? last : box->count(), widget, stretch);
}

QFrame *panel(QWidget *parent, const QString &name, Qt::Orientation orientation, int stretch)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    newBox(frame, orientation, 4, 6);
    place(parent, frame, stretch);
    return frame;
}

QFrame *toolBar(QWidget *parent, const QString &name)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(name);
    setWhite(bar);
    newBox(bar, Qt::Horizontal, 2, 1)->addStretch(1);
    place(parent, bar);
    return bar;
}

namespace {

// A speed button at least 64 pixels wide, and never narrower than its caption: a layout short of room
// squeezes other controls, never its caption.
class SpeedButton : public QToolButton
{
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override { return QToolButton::sizeHint().expandedTo(QSize(64, 0)); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QToolButton *toolButton(QWidget *toolBar, const QString &name, const QString &caption, const QString &hint,
                        const QIcon &glyph)
{
    auto *button = new SpeedButton(toolBar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus from the control being edited
    button->setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    button->setIcon(glyph);
    button->setIconSize(QSize(24, 24));
    place(toolBar, button);
    return button;
}

namespace {

QFrame *sunkenLine(QWidget *parent, const QString &name, QFrame::Shape shape)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    place(parent, line);
    return line;
}

} // namespace

QFrame *toolSeparator(QWidget *toolBar, const QString &name)
{
    return sunkenLine(toolBar, name, QFrame::VLine);
}

QFrame *bevel(QWidget *parent, const QString &name)
{
    return sunkenLine(parent, name, QFrame::HLine);
}

QMenu *popupMenu(QWidget *owner, const QString &name)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut)
{
    QAction *action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

QAction *menuSeparator(QMenu *menu, const QString &name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(name);
    return action;
}

void attachPopupMenu(QWidget *control, QMenu *menu)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint &at) { menu->popup(control->mapToGlobal(at)); });
    new MenuShortcuts(control, menu);
}

namespace {

// The property that marks a caption cell (captionCell).
constexpr char CaptionCellProperty[] = "captionCell";

// Puts `button` right beside `edit` on the editor's line of its caption cell: a caption wider than its editor
// would otherwise leave the button past the caption's end, away from the edit.
void besideInCell(QWidget *cell, QWidget *edit, QToolButton *button)
{
    auto *column = static_cast<QBoxLayout *>(cell->layout());
    const int at = column->indexOf(edit);
    column->removeWidget(edit);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    line->addWidget(edit);
    line->addWidget(button);
    if (edit->minimumWidth() == edit->maximumWidth()) // a fixed editor keeps to the left under its caption
        line->addStretch(1);
    column->insertLayout(at, line);
}

} // namespace

QToolButton *lookupButton(QWidget *parent, const QString &name, QWidget *edit, bool alsoWhenDisabled)
{
    QWidget *cell = edit->parentWidget();
    const bool inCell = cell && cell != parent && cell->property(CaptionCellProperty).toBool();
    auto *button = new QToolButton(inCell ? cell : parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(24);
    attachLookupButton(edit, button, alsoWhenDisabled ? F3Press::AlsoWhenDisabled : F3Press::WhenEnabled);
    if (inCell) {
        besideInCell(cell, edit, button);
        return button;
    }
    place(parent, button);
    // In a row of captioned editors the button stands on the editors' line, not between caption and editor.
    if (auto *row = qobject_cast<QBoxLayout *>(parent->layout()); row && row->direction() == QBoxLayout::LeftToRight)
        row->setAlignment(button, Qt::AlignBottom);
    return button;
}

QTabWidget *pageControl(QWidget *parent, const QString &name, int stretch)
{
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(name);
    pages->setDocumentMode(false);
    place(parent, pages, stretch);
    return pages;
}

QWidget *tabPage(QTabWidget *pages, const QString &name, const QString &caption)
{
    auto *page = new QWidget(pages);
    page->setObjectName(name);
    newBox(page, Qt::Vertical, 6, 6);
    pages->addTab(page, caption);
    return page;
}

namespace {

std::pair<QTabWidget *, int> pagesOf(const QWidget *page)
{
    for (QWidget *parent = page->parentWidget(); parent; parent = parent->parentWidget())
        if (auto *pages = qobject_cast<QTabWidget *>(parent))
            return {pages, pages->indexOf(const_cast<QWidget *>(page))};
    return {nullptr, -1};
}

} // namespace

void setTabPageVisible(QWidget *page, bool visible)
{
    if (auto [pages, index] = pagesOf(page); pages && index >= 0)
        pages->setTabVisible(index, visible);
}

bool isTabPageVisible(const QWidget *page)
{
    auto [pages, index] = pagesOf(page);
    return pages && index >= 0 && pages->isTabVisible(index);
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption)
{
    auto *text = new QLabel(caption, parent);
    text->setObjectName(name);
    place(parent, text);
    return text;
}

QWidget *captionCell(QWidget *parent, const QString &caption, int width)
{
    auto *cell = new QWidget(parent);
    cell->setProperty(CaptionCellProperty, true);
    newBox(cell, Qt::Vertical, 0, 2);
    place(cell, new QLabel(caption, cell));
    place(parent, cell, width > 0 ? 0 : 1);
    return cell;
}

void setCaptionBuddy(QWidget *cell, QWidget *editor)
{
    if (auto *caption = cell->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        caption->setBuddy(editor);
    // A memo takes the room its page leaves, its caption right above it, rather than a thin strip under a
    // caption left far above.
    if (qobject_cast<QPlainTextEdit *>(editor) || qobject_cast<QTextEdit *>(editor)) {
        editor->setSizePolicy(editor->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        cell->setSizePolicy(cell->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
}

namespace {

QIcon styleGlyph(Glyph glyph)
{
    if (glyph == Glyph::Print)
        return drawnGlyph(DrawnGlyph::Printer);
    static const struct
    {
        Glyph glyph;
        QStyle::StandardPixmap pixmap;
    } pixmaps[] = {
        {Glyph::New, QStyle::SP_FileIcon},
        {Glyph::Edit, QStyle::SP_FileDialogDetailedView},
        {Glyph::Delete, QStyle::SP_TrashIcon},
        {Glyph::Find, QStyle::SP_FileDialogContentsView},
        {Glyph::Search, QStyle::SP_FileDialogContentsView},
        {Glyph::Filter, QStyle::SP_FileDialogListView},
        {Glyph::Exit, QStyle::SP_DialogCloseButton},
        {Glyph::Save, QStyle::SP_DialogSaveButton},
        {Glyph::Ok, QStyle::SP_DialogOkButton},
        {Glyph::Cancel, QStyle::SP_DialogCancelButton},
        {Glyph::Details, QStyle::SP_FileDialogInfoView},
        {Glyph::Chart, QStyle::SP_ComputerIcon},
        {Glyph::FirstPage, QStyle::SP_MediaSkipBackward},
        {Glyph::PriorPage, QStyle::SP_MediaSeekBackward},
        {Glyph::NextPage, QStyle::SP_MediaSeekForward},
        {Glyph::LastPage, QStyle::SP_MediaSkipForward},
    };
    for (const auto &entry : pixmaps)
        if (entry.glyph == glyph)
            return QApplication::style()->standardIcon(entry.pixmap);
    return {};
}

// The glyphs asked for so far, for the application's style: asking the style reads its icon files again.
// Emptied with the application, whose style the icons belong to.
struct GlyphCache
{
    const QStyle *style = nullptr;
    QHash<int, QIcon> icons;
};

GlyphCache &glyphCache()
{
    static GlyphCache cache;
    return cache;
}

} // namespace

QIcon glyph(Glyph glyph)
{
    GlyphCache &cache = glyphCache();
    if (cache.style != QApplication::style()) {
        if (!cache.style)
            qAddPostRoutine([] { glyphCache() = {}; });
        cache.icons.clear();
        cache.style = QApplication::style();
    }
    const auto known = cache.icons.constFind(int(glyph));
    if (known != cache.icons.cend())
        return *known;
    return cache.icons.insert(int(glyph), styleGlyph(glyph)).value();
}

namespace {

void configure(GridColumn *made, const Column &column)
{
    if (!column.format.isEmpty())
        made->setDisplayFormat(column.format);
    if (column.readOnly)
        made->setReadOnly(true);
}

} // namespace

void addColumns(DataGrid *grid, std::initializer_list<Column> columns)
{
    for (const Column &column : columns)
        configure(grid->addColumn(column.field, column.caption, column.width), column);
}

void addColumns(GridView *view, std::initializer_list<Column> columns)
{
    for (const Column &column : columns)
        configure(view->addColumn(view->objectName() + column.field, column.field, column.caption, column.width),
                  column);
}

void onClick(QAbstractButton *button, QObject *receiver, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, receiver, guard([handler = std::move(handler)] { handler(); }));
}

void onClick(QAction *item, QObject *receiver, std::function<void()> handler)
{
    QObject::connect(item, &QAction::triggered, receiver, guard([handler = std::move(handler)] { handler(); }));
}

void addTranslations(Translator *translator, const QString &name, const Texts &caption, const Texts &hint)
{
    const auto translated = [](const Texts &texts) { return !texts.spanish.isEmpty() || !texts.english.isEmpty(); };
    if (!translator)
        return;
    if (translated(caption))
        translator->caption(name, caption);
    if (translated(hint))
        translator->hint(name, hint);
}

} // namespace zelta::widgets

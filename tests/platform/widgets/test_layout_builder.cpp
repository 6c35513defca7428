// The layout helpers: names, placement, popup menu shortcuts, tab pages; the window builder: one line per
// component with its handler and translations, and column tables.
#include "WidgetTesting.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zelta::widgets;

TEST(LayoutBuilder, ComponentsCarryTheirNamesAndLineUpInOrder)
{
    QWidget window;
    // The window gets its layout before the helpers are called, so that the tool bar and the panel
    // have a box to be placed in.
    new QVBoxLayout(&window);
    QWidget *bar = toolBar(&window, QStringLiteral("ToolBar1"));
    QToolButton *novo =
        toolButton(bar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    toolSeparator(bar, QStringLiteral("Template_Separator1"));
    QToolButton *sair =
        toolButton(bar, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    QWidget *row = panel(&window, QStringLiteral("Panel_Header"), Qt::Horizontal);
    // The helper puts caption and editor together in a holder widget inside the row. That is why
    // the label is looked up below through the editor's parent and not in the row.
    Edit *descricao = labelled<Edit>(row, QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), 200);

    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("B_Novo")), novo);
    EXPECT_EQ(window.findChild<Edit *>(QStringLiteral("DBEdit1")), descricao);
    EXPECT_EQ(novo->toolTip(), QStringLiteral("Cria um novo registro"));
    EXPECT_EQ(descricao->width(), 200);
    // The buttons sit left of the bar's trailing stretch, in the order they were added.
    auto *box = static_cast<QBoxLayout *>(bar->layout());
    // The separator takes index 1, so the second button is at 2 and the stretch at 3.
    EXPECT_EQ(box->indexOf(novo), 0);
    EXPECT_EQ(box->indexOf(sair), 2);
    EXPECT_NE(box->itemAt(3)->spacerItem(), nullptr);
    // The caption above the editor focuses it.
    auto *caption = descricao->parentWidget()->findChild<QLabel *>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->buddy(), descricao);
}

// Placing a widget a second time (to give it a stretch) moves it, in a box with and without a trailing stretch;
// the box keeps one item per widget.
TEST(LayoutBuilder, PlacingAWidgetAgainMovesIt)
{
    for (const bool trailingStretch : {false, true}) {
        SCOPED_TRACE(trailingStretch ? "trailing stretch" : "no stretch");
        QWidget window;
        auto *box = new QVBoxLayout(&window);
        QWidget *first = panel(&window, QStringLiteral("first"));
        // panel() already puts the widget into the window's box, so the place() call below is the
        // second placement of grid.
        QWidget *grid = panel(&window, QStringLiteral("grid"));
        if (trailingStretch)
            box->addStretch();
        place(&window, grid, 1);
        // Two widgets give 2 items, and the trailing stretch makes it 3. A placement that left the
        // old item behind would count one more. The index check also shows that grid stays before
        // the stretch.
        EXPECT_EQ(box->count(), trailingStretch ? 3 : 2);
        EXPECT_EQ(box->indexOf(first), 0);
        EXPECT_EQ(box->indexOf(grid), 1);
        EXPECT_EQ(box->stretch(1), 1);
        window.show(); // lays the box out: a stale item would be touched here
    }
}

TEST(LayoutBuilder, PopupMenuShortcutsActWhereTheMenuIsAttached)
{
    QWidget window;
    new QVBoxLayout(&window);
    // One edit sits directly in the window and the other inside the grid panel, so the same key
    // can be tried within and outside the reach of the grid's menu.
    Edit *header = make<Edit>(&window, QStringLiteral("DBEdit1"));
    QWidget *gridPanel = panel(&window, QStringLiteral("Panel_Grid"));
    Edit *cell = make<Edit>(gridPanel, QStringLiteral("GridEdit"));

    QMenu *windowMenu = popupMenu(&window, QStringLiteral("PopupMenu1"));
    // This menu is attached while still empty and the grid's menu after it has an item. Shortcuts
    // must work in both orders, so items added later have to be picked up too.
    attachPopupMenu(&window, windowMenu);
    QAction *sair =
        menuItem(windowMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    QMenu *gridMenu = popupMenu(&window, QStringLiteral("PopupMenu2"));
    QAction *adiciona =
        menuItem(gridMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    attachPopupMenu(gridPanel, gridMenu);
    menuSeparator(gridMenu, QStringLiteral("N1"));

    int exits = 0, adds = 0;
    QObject::connect(sair, &QAction::triggered, [&] { ++exits; });
    QObject::connect(adiciona, &QAction::triggered, [&] { ++adds; });
    test::activate(&window);

    test::focus(header);
    test::keyClick(header, Qt::Key_Escape);
    test::keyClick(header, Qt::Key_Insert); // outside the grid panel: not the grid menu's
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(adds, 0);

    // Inside the panel both menus apply: Insert belongs to the panel's own menu, and Escape still
    // reaches the one attached to the window around it. This raises adds to 1 and exits to 2.
    test::focus(cell);
    test::keyClick(cell, Qt::Key_Insert);
    test::keyClick(cell, Qt::Key_Escape);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(exits, 2);

    // A disabled item must not act through its shortcut either, so adds stays at 1.
    adiciona->setEnabled(false);
    test::keyClick(cell, Qt::Key_Insert);
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(gridMenu->findChild<QAction *>(QStringLiteral("N1"))->isSeparator(), true);
}

TEST(LayoutBuilder, TabPagesHideAndShow)
{
    QWidget window;
    new QVBoxLayout(&window);
    QTabWidget *pages = pageControl(&window, QStringLiteral("PageControl1"));
    QWidget *venda = tabPage(pages, QStringLiteral("TabDados"), QStringLiteral("Venda"));
    QWidget *invoices = tabPage(pages, QStringLiteral("TabInvoices"), QStringLiteral("Invoices"));
    // The window is never shown in this test, so the answers below must come from the state of the
    // tab and not from whether the page is on screen. The page keeps its place while hidden: it is
    // at index 1 again afterwards, with its caption.
    setTabPageVisible(invoices, false);
    EXPECT_FALSE(isTabPageVisible(invoices));
    EXPECT_TRUE(isTabPageVisible(venda));
    setTabPageVisible(invoices, true);
    EXPECT_TRUE(isTabPageVisible(invoices));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Invoices"));
}

namespace {

// A base window built with the builder, and a descendant that overrides one of its handlers.
class BaseWindow : public QWidget
{
public:
    explicit BaseWindow(LanguageDispatcher *dispatcher)
    {
        // The name must be set first, because the title's translation below is registered under
        // objectName().
        setObjectName(QStringLiteral("F_Base"));
        new QVBoxLayout(this);
        // The builder lives only as long as this constructor. The texts of the active language are
        // applied when it is done, so a window created under English comes up in English without a
        // change of language.
        LayoutBuilder ui(this);
        ui.translator("siLang_F_Base", dispatcher, {{"IDS_0", {"Listagem ", "Listado", "Report"}}});
        ui.translate(objectName(), {"Base", "Base", "Basis"});
        ToolBar1 = toolBar(this, QStringLiteral("ToolBar1"));
        // The handler is a pointer to a virtual member. It is bound while the object is still only
        // a BaseWindow, but the call is resolved when the button is clicked, and by then a
        // descendant's override is in place. Both text lists run Portuguese, Spanish, English.
        B_Novo = ui.button(ToolBar1, "B_Novo", {"&Novo", "&Nuevo", "&New"}, {"Cria um novo registro", {}, "New record"},
                           Glyph::New, &BaseWindow::B_NovoClick);
        // A list with a single text is Portuguese only and is not registered for translation.
        B_Sair = ui.button(ToolBar1, "B_Sair", {"&Sair"}, {"Fechar a janela"}, Glyph::Exit, &BaseWindow::B_SairClick);
        PopupMenu1 = popupMenu(this, QStringLiteral("PopupMenu1"));
        // The item shares its handler with the button, so overriding B_NovoClick changes both.
        Novo1 = ui.item(PopupMenu1, "Novo1", {"&Novo", "&Nuevo", "&New"}, Qt::Key_Insert, &BaseWindow::B_NovoClick);
        Sair1 = ui.item(PopupMenu1, "Sair1", {"&Sair"}, Qt::CTRL | Qt::Key_F4);
        PageControl1 = pageControl(this, QStringLiteral("PageControl1"));
        TabDados = ui.page(PageControl1, "TabDados", {"Venda", "Venta", "Sale"});
        Label1 = ui.text(TabDados, "Label1", {"Cliente", {}, "Customer"});
        // The slot is an ordinary std::function member. Binding fills it with a call to the member
        // function on this window, and it is empty until then.
        ui.bind(OnKey, &BaseWindow::FormKeyPress);
    }

    QFrame *ToolBar1;
    QToolButton *B_Novo;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Sair1;
    QTabWidget *PageControl1;
    QWidget *TabDados;
    QLabel *Label1;
    std::function<void(QChar &key)> OnKey;
    QStringList calls;

    virtual void B_NovoClick() { calls << QStringLiteral("base novo"); }
    // Throws so that a test can follow the exception from a click to the application handler.
    virtual void B_SairClick() { throw std::runtime_error("sair failed"); }
    // Clearing the key shows the caller that its own variable arrived here by reference; a copy
    // passed on the way would leave it unchanged.
    virtual void FormKeyPress(QChar &key) { key = QChar(); }
};

class Descendant : public BaseWindow
{
public:
    using BaseWindow::BaseWindow;
    // Records its own entry before calling the base, so the order in calls shows which handler ran
    // first.
    void B_NovoClick() override
    {
        calls << QStringLiteral("descendant novo");
        BaseWindow::B_NovoClick();
    }
};

} // namespace

TEST(LayoutBuilder, LinesCarryNameCaptionHintShortcutAndHandler)
{
    LanguageDispatcher dispatcher;
    Descendant window(&dispatcher);
    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("B_Novo")), window.B_Novo);
    EXPECT_EQ(window.B_Novo->text(), QStringLiteral("&Novo"));
    EXPECT_EQ(window.B_Novo->toolTip(), QStringLiteral("Cria um novo registro"));
    EXPECT_FALSE(window.B_Novo->icon().isNull());
    EXPECT_EQ(window.Sair1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_EQ(window.findChild<Translator *>(QStringLiteral("siLang_F_Base"))->text(QStringLiteral("IDS_0")),
              QStringLiteral("Listagem "));

    // The handler a base binds is the descendant's override, which calls the base's as inherited; the
    // menu item bound to the same handler does the same.
    window.B_Novo->click();
    window.Novo1->trigger();
    // Click and trigger each leave two entries, the override's and then the inherited one's, so
    // the count is 4 and must stay there after the item without a handler.
    EXPECT_EQ(window.calls, (QStringList{"descendant novo", "base novo", "descendant novo", "base novo"}));
    // A line without a handler binds nothing.
    window.Sair1->trigger();
    EXPECT_EQ(window.calls.size(), 4);

    // An event slot bound to a handler passes its arguments on.
    QChar key(u'\r');
    window.OnKey(key);
    EXPECT_TRUE(key.isNull());
}

TEST(LayoutBuilder, AHandlerThatThrowsEndsAtTheExceptionBoundary)
{
    QStringList handled;
    // An exception_ptr can be read only by rethrowing it, hence the try block inside the handler.
    const ExceptionHandler previous = setApplicationExceptionHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            handled << QString::fromUtf8(e.what());
        }
    });
    LanguageDispatcher dispatcher;
    BaseWindow window(&dispatcher);
    // The click must return normally: an exception may not travel through Qt's signal delivery, so
    // the bound handler has to be wrapped where the builder connects it.
    window.B_Sair->click();
    setApplicationExceptionHandler(previous);
    EXPECT_EQ(handled, QStringList{QStringLiteral("sair failed")});
}

TEST(LayoutBuilder, OnlyTranslatedTextsFollowTheLanguage)
{
    LanguageDispatcher dispatcher;
    // The language is chosen before the window exists. No change signal follows, so the window has
    // to ask the dispatcher for the current language.
    dispatcher.setActive(Language::English);
    BaseWindow window(&dispatcher); // applied when the builder is done
    EXPECT_EQ(window.B_Novo->text(), QStringLiteral("&New"));
    EXPECT_EQ(window.B_Novo->toolTip(), QStringLiteral("New record"));
    EXPECT_EQ(window.Novo1->text(), QStringLiteral("&New"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Basis"));
    EXPECT_EQ(window.PageControl1->tabText(0), QStringLiteral("Sale"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Customer"));

    // A line in Portuguese only stays out of the translator: a descendant's own caption for it survives a
    // change of language.
    window.B_Sair->setText(QStringLiteral("C&ancelar"));
    // The open window follows through the dispatcher's signal. Texts with a Spanish form switch to
    // it, while the hint and the label, which have none, go back to Portuguese instead of keeping
    // the English text.
    dispatcher.setActive(Language::Spanish);
    EXPECT_EQ(window.B_Novo->text(), QStringLiteral("&Nuevo"));
    EXPECT_EQ(window.B_Novo->toolTip(), QStringLiteral("Cria um novo registro")); // no Spanish hint
    EXPECT_EQ(window.B_Sair->text(), QStringLiteral("C&ancelar"));
    EXPECT_EQ(window.PageControl1->tabText(0), QStringLiteral("Venta"));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Cliente"));
}

TEST(LayoutBuilder, ColumnTablesGiveFieldCaptionWidthFormatAndReadOnly)
{
    DataGrid grid;
    grid.setObjectName(QStringLiteral("DBGrid1"));
    // A row may stop early: the first gives only field, caption and width, which leaves the format
    // empty and the column editable. The second also sets the display format and the read-only
    // flag.
    addColumns(&grid, {{"NUMERO", "Número", 80}, {"VALOR", "Valor", 90, ",0.00", true}});
    GridView view(nullptr, QStringLiteral("cxGridTV"));
    addColumns(&view, {{"PESO", "Peso", 70, ",0.000"}});

    // This must stop the test on failure, because the next lines index both columns.
    ASSERT_EQ(grid.columns().size(), 2);
    const GridColumn *numero = grid.columns()[0];
    const GridColumn *valor = grid.columns()[1];
    EXPECT_EQ(numero->fieldName(), QStringLiteral("NUMERO"));
    EXPECT_EQ(numero->caption(), QStringLiteral("Número"));
    EXPECT_EQ(numero->width(), 80);
    EXPECT_TRUE(numero->displayFormat().isEmpty());
    EXPECT_FALSE(numero->isReadOnly());
    EXPECT_EQ(valor->displayFormat(), QStringLiteral(",0.00"));
    EXPECT_TRUE(valor->isReadOnly());
    // A view's column is named after the view followed by the field: "cxGridTV" and "PESO" give
    // "cxGridTVPESO".
    const GridColumn *peso = view.column(QStringLiteral("cxGridTVPESO"));
    ASSERT_NE(peso, nullptr);
    EXPECT_EQ(peso->fieldName(), QStringLiteral("PESO"));
    EXPECT_EQ(peso->displayFormat(), QStringLiteral(",0.000"));
}

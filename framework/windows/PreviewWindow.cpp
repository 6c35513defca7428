/*
 * Builds the preview's controls in code and connects them to handlers that mostly pass the work on
 * to the viewer. Showing the window makes the viewer generate its pages; the viewer's page and
 * status signals then update the page field and the status line. Keys typed in the page field pass
 * through the event filter first, which leaves menu shortcuts to the menu, turns navigation keys
 * into scrolling or page turns and lets the rest reach the edit. The members are assigned during
 * construction, so the order in which the controls are built matters.
 */
#include "framework/windows/PreviewWindow.h"

#include "framework/windows/PreviewViewer.h"
#include "platform/reports/ReportPreview.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace zelta::windows {

using widgets::Glyph;

namespace {

// A caption over a row of controls.
QFrame *captionedGroup(QWidget *parent, const QString &name, QLabel *&caption, const QString &captionName,
                       const QString &text)
{
    // The caption label is handed back through the reference, since the caller keeps both the
    // group and its label as members.
    QFrame *group = widgets::panel(parent, name);
    group->layout()->setContentsMargins(2, 0, 2, 0);
    group->layout()->setSpacing(1);
    caption = widgets::label(group, captionName, text);
    caption->setAlignment(Qt::AlignCenter);
    return group;
}

} // namespace

PreviewWindow::PreviewWindow(QWidget *owner, const QString &name) : Form(owner)
{
    using W = PreviewWindow;
    setObjectName(name);
    setWindowTitle(QStringLiteral("Visualização"));
    widgets::LayoutBuilder ui(this);
    // Must come before the bindings below, because it creates the page field and the zoom list
    // they connect to. The handlers are virtual and bound as member pointers, so a descendant's
    // override is the one that runs.
    buildToolBar(ui);
    ppViewer1 = new PreviewViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    widgets::place(this, ppViewer1, 1);
    Panel1 = widgets::panel(this, "Panel1", Qt::Horizontal);
    L_Status = widgets::label(Panel1, "L_Status", "...");

    PopupMenu1 = widgets::popupMenu(this, "PopupMenu1");
    // The shortcuts given to these items are also what eventFilter compares keys with, so a new
    // item with a shortcut works from inside the page field without further code.
    Imprime1 = ui.item(PopupMenu1, "Imprime1", {"Imprime"}, Qt::CTRL | Qt::Key_P, &W::Imprime1Click);
    N1 = ui.separator(PopupMenu1, "N1");
    Irparapgina1 =
        ui.item(PopupMenu1, "Irparapgina1", {"Ir para página ..."}, Qt::CTRL | Qt::Key_G, &W::Irparapgina1Click);
    Zoom1 = ui.item(PopupMenu1, "Zoom1", {"Zoom"}, Qt::CTRL | Qt::Key_Z, &W::Zoom1Click);
    N3 = ui.separator(PopupMenu1, "N3");
    Sair1 = ui.item(PopupMenu1, "Sair1", {"Sair"}, Qt::Key_Escape, &W::Sair1Click);
    widgets::attachPopupMenu(this, PopupMenu1);
    setWindowState(Qt::WindowMaximized);

    ui.bind(ppViewer1, &PreviewViewer::pageChanged, &W::ppViewer1PageChange);
    ui.bind(ppViewer1, &PreviewViewer::statusChanged, &W::ppViewer1StatusChange);
    // The user's choice, also of the item the list already shows: the list opens on "Largura da Página"
    // while the page is at 100 %, and choosing it must fit the page.
    ui.bind(AdrockComboBox1, &QComboBox::activated, &W::AdrockComboBox1Change);
    NumEdit1->onExit = [this](QWidget *) { NumEdit1Exit(); };
    // Without this filter the page field would neither navigate by keyboard nor generate the
    // report when it gets the focus.
    NumEdit1->installEventFilter(this);
    ui.bind(OnShow, &W::FormShow);
}

// Exit and Print, a divider, then the page navigation and the zoom list.
void PreviewWindow::buildToolBar(widgets::LayoutBuilder<PreviewWindow> &ui)
{
    using W = PreviewWindow;
    ToolBar1 = widgets::toolBar(this, "ToolBar1");
    B_Sair = ui.button(ToolBar1, "B_Sair", {"&Sair"}, {"Fechar a janela"}, Glyph::Exit, &W::B_SairClick);
    B_Imprime =
        ui.button(ToolBar1, "B_Imprime", {"&Imprime"}, {"Imprimir o relatório"}, Glyph::Print, &W::B_ImprimeClick);
    ToolButton7 = ui.separator(ToolBar1, "ToolButton7");
    Panel4 = widgets::panel(ToolBar1, "Panel4", Qt::Horizontal);

    Panel2 = captionedGroup(Panel4, "Panel2", Label2, "Label2", "Paginação");
    QFrame *pages = widgets::panel(Panel2, QString(), Qt::Horizontal);
    pages->layout()->setContentsMargins(0, 0, 0, 0);
    pages->layout()->setSpacing(1);
    SpeedButton3 = ui.button(pages, "SpeedButton3", {}, {"Primeira página"}, Glyph::FirstPage, &W::SpeedButton3Click);
    SpeedButton4 = ui.button(pages, "SpeedButton4", {}, {"Página anterior"}, Glyph::PriorPage, &W::SpeedButton4Click);
    NumEdit1 = widgets::make<widgets::NumericEdit>(pages, "NumEdit1");
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    // Page numbers are whole, so the field takes no decimals.
    NumEdit1->setDecimals(0);
    NumEdit1->setThousandsSeparator(true);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setFixedWidth(56);
    NumEdit1->setValue(1);
    SpeedButton5 = ui.button(pages, "SpeedButton5", {}, {"Próxima página"}, Glyph::NextPage, &W::SpeedButton5Click);
    SpeedButton6 = ui.button(pages, "SpeedButton6", {}, {"Última página"}, Glyph::LastPage, &W::SpeedButton6Click);
    for (QToolButton *pageButton : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6}) {
        pageButton->setMinimumWidth(0);
        pageButton->setIconSize(QSize(16, 16));
    }

    Panel3 = captionedGroup(Panel4, "Panel3", Label3, "Label3", "Zoom");
    AdrockComboBox1 = widgets::make<QComboBox>(Panel3, "AdrockComboBox1");
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->addItems(reports::ReportPreview::zoomChoices());
}

void PreviewWindow::Execute(reports::Report *Report)
{
    // The report goes in before the window is shown, because the viewer's first show is what
    // generates the pages. The viewer keeps the pointer after the window closes, so the report
    // must outlive its use there.
    ppViewer1->setReport(Report);
    showModal();
}

void PreviewWindow::FormShow()
{
    // Each show starts afresh, as the window may by now hold another report.
    Executed = false;
    const QSignalBlocker quiet(AdrockComboBox1); // the list shows its first item; the viewer's zoom stays
    AdrockComboBox1->setCurrentIndex(0);
}

void PreviewWindow::NumEdit1Enter()
{
    // Usually the viewer has generated its pages when it was shown, and the call below returns at
    // once. The flag is set after the call, so an error leaves it unset and the next focus comes
    // through here again.
    if (Executed)
        return;
    ppViewer1->generate();
    Executed = true;
}

void PreviewWindow::NumEdit1Exit()
{
    // An empty field has no value and leaves the current page where it is.
    if (const std::optional<double> page = NumEdit1->value())
        ppViewer1->showPage(int(*page));
}

// Returning true keeps the key from the edit; digits and other keys return false and are typed as
// usual. End and Home move within the page, and with Ctrl alone they go to the last or first page;
// Ctrl+Shift+End still scrolls the page.
bool PreviewWindow::NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    const QScrollBar *vertical = ppViewer1->verticalScrollBar();
    const bool ctrlAlone = Shift == Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: NumEdit1->runExitStep(); return true;
    case Qt::Key_PageUp:
        // Page Up scrolls until the top is reached, and the next press turns back a page. With a
        // single step of 20, position 300 goes to 100, then to 0, and the third press shows the
        // prior page from its bottom.
        if (vertical->value() != 0) {
            scrollBy(Qt::Vertical, -10);
        } else {
            ppViewer1->priorPage();
            // The bottom is read after the page has turned, since the scroll range may differ from
            // the page before.
            scrollTo(scrollBottom());
        }
        return true;
    case Qt::Key_PageDown:
        if (vertical->value() != scrollBottom()) {
            scrollBy(Qt::Vertical, 10);
        } else {
            ppViewer1->nextPage();
            scrollTo(0);
        }
        return true;
    case Qt::Key_End: ctrlAlone ? ppViewer1->lastPage() : scrollTo(scrollBottom()); return true;
    case Qt::Key_Home: ctrlAlone ? ppViewer1->firstPage() : scrollTo(0); return true;
    case Qt::Key_Up: scrollBy(Qt::Vertical, -1); return true;
    case Qt::Key_Down: scrollBy(Qt::Vertical, 1); return true;
    case Qt::Key_Left: scrollBy(Qt::Horizontal, -1); return true;
    case Qt::Key_Right: scrollBy(Qt::Horizontal, 1); return true;
    default: return false;
    }
}

void PreviewWindow::ppViewer1PageChange()
{
    // The field follows the viewer whichever way the page was turned, by button, key or typed
    // number.
    NumEdit1->setValue(ppViewer1->currentPage());
}

void PreviewWindow::ppViewer1StatusChange()
{
    L_Status->setText(ppViewer1->statusText());
}

void PreviewWindow::AdrockComboBox1Change()
{
    // The list was filled from these same choices, so the first three are matched by position. A
    // later choice must be a whole number followed by one character: "75%" loses its last
    // character and gives 75.
    const QStringList choices = reports::ReportPreview::zoomChoices();
    const QString choice = AdrockComboBox1->currentText();
    if (choice == choices[0])
        ppViewer1->setZoomMode(reports::ReportViewer::ZoomMode::PageWidth);
    else if (choice == choices[1])
        ppViewer1->setZoomMode(reports::ReportViewer::ZoomMode::WholePage);
    else if (choice == choices[2])
        ppViewer1->setZoomPercent(100);
    else
        ppViewer1->setZoomPercent(choice.chopped(1).toInt()); // "75%"
    // Back in the page field, the navigation keys work again right after a zoom is chosen.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void PreviewWindow::SpeedButton1Click()
{
    ppViewer1->print();
}

void PreviewWindow::SpeedButton2Click()
{
    close();
}

void PreviewWindow::SpeedButton3Click()
{
    ppViewer1->firstPage();
}

void PreviewWindow::SpeedButton4Click()
{
    ppViewer1->priorPage();
}

void PreviewWindow::SpeedButton5Click()
{
    ppViewer1->nextPage();
}

void PreviewWindow::SpeedButton6Click()
{
    ppViewer1->lastPage();
}

void PreviewWindow::B_ImprimeClick()
{
    ppViewer1->print();
}

void PreviewWindow::B_SairClick()
{
    close();
}

void PreviewWindow::Imprime1Click()
{
    // Going through the button keeps the two alike: a click on a disabled button does nothing.
    B_Imprime->click();
}

void PreviewWindow::Irparapgina1Click()
{
    // Getting the focus also runs NumEdit1Enter through the event filter.
    NumEdit1->setFocus(Qt::ShortcutFocusReason);
}

void PreviewWindow::Zoom1Click()
{
    AdrockComboBox1->setFocus(Qt::ShortcutFocusReason);
}

void PreviewWindow::Sair1Click()
{
    B_Sair->click();
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1 && event->type() == QEvent::ShortcutOverride) {
        // The window menu's shortcuts win over the edit's own use of a key (Ctrl+Z is the zoom, not undo).
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        // Returning true keeps the edit from claiming the key, so Qt goes on to trigger the menu
        // item. Separators have no shortcut and are passed over.
        for (const QAction *item : PopupMenu1->actions())
            if (!item->shortcut().isEmpty() && item->shortcut() == pressed)
                return true;
    } else if (watched == NumEdit1 && event->type() == QEvent::FocusIn) {
        // The event is not consumed here, so the edit still receives its focus.
        widgets::guarded([this] { NumEdit1Enter(); });
    } else if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        bool used = false;
        // Keypad keys carry an extra modifier; without removing it, Ctrl+Home on the keypad would
        // not count as Ctrl alone.
        widgets::guarded([&] { used = NumEdit1KeyDown(key->key(), key->modifiers() & ~Qt::KeypadModifier); });
        return used;
    }
    return Form::eventFilter(watched, event);
}

void PreviewWindow::scrollBy(Qt::Orientation orientation, int steps)
{
    QScrollBar *bar = orientation == Qt::Vertical ? ppViewer1->verticalScrollBar() : ppViewer1->horizontalScrollBar();
    // Steps are counted in the bar's single steps, and a negative count moves up or left.
    bar->setValue(bar->value() + steps * bar->singleStep()); // the bar keeps the value within its range
}

void PreviewWindow::scrollTo(int position)
{
    ppViewer1->verticalScrollBar()->setValue(position);
}

// The position at which the page's bottom is in view: the scroll range less the visible height.
int PreviewWindow::scrollBottom() const
{
    return ppViewer1->verticalScrollBar()->maximum();
}

} // namespace zelta::windows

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
namespace {

QToolButton *pageButton(QWidget *parent, const QString &name, const QString &hint, QStyle::StandardPixmap pixmap)
{
    QToolButton *button = widgets::toolButton(parent, name, QString(), hint, QApplication::style()->standardIcon(pixmap));
    button->setMinimumWidth(0);
    button->setIconSize(QSize(16, 16));
    return button;
}

// A caption over a row of controls.
QFrame *captionedGroup(QWidget *parent, const QString &name, QLabel *&caption, const QString &captionName, const QString &text)
{
    QFrame *group = widgets::panel(parent, name);
    group->layout()->setContentsMargins(2, 0, 2, 0);
    group->layout()->setSpacing(1);
    caption = widgets::label(group, captionName, text);
    caption->setAlignment(Qt::AlignCenter);
    return group;
}

} // namespace

PreviewWindow::PreviewWindow(QWidget *owner) : Form(owner)
{
    setWindowTitle(QStringLiteral("Visualização"));
    buildToolBar();
    ppViewer1 = new PreviewViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    widgets::place(this, ppViewer1, 1);
    Panel1 = widgets::panel(this, QStringLiteral("Panel1"), Qt::Horizontal);
    L_Status = widgets::label(Panel1, QStringLiteral("L_Status"), QStringLiteral("..."));
    buildMenu();
    setWindowState(Qt::WindowMaximized);

    connect(ppViewer1, &PreviewViewer::pageChanged, this, widgets::guard([this] { ppViewer1PageChange(); }));
    connect(ppViewer1, &PreviewViewer::statusChanged, this, widgets::guard([this] { ppViewer1StatusChange(); }));
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this, widgets::guard([this] { AdrockComboBox1Change(); }));
    NumEdit1->onExit = [this](QWidget *) { NumEdit1Exit(); };
    NumEdit1->installEventFilter(this);
    bindClick(B_Imprime, [this] { B_ImprimeClick(); });
    bindClick(B_Sair, [this] { B_SairClick(); });
    bindClick(SpeedButton3, [this] { SpeedButton3Click(); });
    bindClick(SpeedButton4, [this] { SpeedButton4Click(); });
    bindClick(SpeedButton5, [this] { SpeedButton5Click(); });
    bindClick(SpeedButton6, [this] { SpeedButton6Click(); });
    bindClick(Imprime1, [this] { Imprime1Click(); });
    bindClick(Irparapgina1, [this] { Irparapgina1Click(); });
    bindClick(Zoom1, [this] { Zoom1Click(); });
    bindClick(Sair1, [this] { Sair1Click(); });
    OnShow = [this] { FormShow(); };
}

// Exit and Print, a divider, then the page navigation and the zoom list.
void PreviewWindow::buildToolBar()
{
    ToolBar1 = widgets::toolBar(this, QStringLiteral("ToolBar1"));
    B_Sair = widgets::toolButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                                 QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Imprime = widgets::toolButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"),
                                    QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
    ToolButton7 = widgets::toolSeparator(ToolBar1, QStringLiteral("ToolButton7"));
    Panel4 = widgets::panel(ToolBar1, QStringLiteral("Panel4"), Qt::Horizontal);

    Panel2 = captionedGroup(Panel4, QStringLiteral("Panel2"), Label2, QStringLiteral("Label2"), QStringLiteral("Paginação"));
    QFrame *pages = widgets::panel(Panel2, QString(), Qt::Horizontal);
    pages->layout()->setContentsMargins(0, 0, 0, 0);
    pages->layout()->setSpacing(1);
    SpeedButton3 = pageButton(pages, QStringLiteral("SpeedButton3"), QStringLiteral("Primeira página"), QStyle::SP_MediaSkipBackward);
    SpeedButton4 = pageButton(pages, QStringLiteral("SpeedButton4"), QStringLiteral("Página anterior"), QStyle::SP_MediaSeekBackward);
    NumEdit1 = widgets::make<widgets::NumericEdit>(pages, QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setDecimals(0);
    NumEdit1->setThousandsSeparator(true);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setFixedWidth(56);
    NumEdit1->setValue(1);
    SpeedButton5 = pageButton(pages, QStringLiteral("SpeedButton5"), QStringLiteral("Próxima página"), QStyle::SP_MediaSeekForward);
    SpeedButton6 = pageButton(pages, QStringLiteral("SpeedButton6"), QStringLiteral("Última página"), QStyle::SP_MediaSkipForward);

    Panel3 = captionedGroup(Panel4, QStringLiteral("Panel3"), Label3, QStringLiteral("Label3"), QStringLiteral("Zoom"));
    AdrockComboBox1 = widgets::make<QComboBox>(Panel3, QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->addItems(reports::ReportPreview::zoomChoices());
}

void PreviewWindow::buildMenu()
{
    PopupMenu1 = widgets::popupMenu(this, QStringLiteral("PopupMenu1"));
    Imprime1 = widgets::menuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = widgets::menuSeparator(PopupMenu1, QStringLiteral("N1"));
    Irparapgina1 = widgets::menuItem(PopupMenu1, QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                                     QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = widgets::menuItem(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    N3 = widgets::menuSeparator(PopupMenu1, QStringLiteral("N3"));
    Sair1 = widgets::menuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    widgets::attachPopupMenu(this, PopupMenu1);
}

void PreviewWindow::Execute(reports::Report *Report)
{
    ppViewer1->setReport(Report);
    showModal();
}

void PreviewWindow::FormShow()
{
    Executed = false;
    const QSignalBlocker quiet(AdrockComboBox1); // the list shows its first item; the viewer's zoom stays
    AdrockComboBox1->setCurrentIndex(0);
}

void PreviewWindow::NumEdit1Enter()
{
    if (Executed)
        return;
    ppViewer1->generate();
    Executed = true;
}

void PreviewWindow::NumEdit1Exit()
{
    if (const std::optional<double> page = NumEdit1->value())
        ppViewer1->showPage(int(*page));
}

bool PreviewWindow::NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    const QScrollBar *vertical = ppViewer1->verticalScrollBar();
    const bool ctrlAlone = Shift == Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1->runExitStep();
        return true;
    case Qt::Key_PageUp:
        if (vertical->value() != 0) {
            scrollBy(Qt::Vertical, -10);
        } else {
            ppViewer1->priorPage();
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
    case Qt::Key_End:
        ctrlAlone ? ppViewer1->lastPage() : scrollTo(scrollBottom());
        return true;
    case Qt::Key_Home:
        ctrlAlone ? ppViewer1->firstPage() : scrollTo(0);
        return true;
    case Qt::Key_Up:
        scrollBy(Qt::Vertical, -1);
        return true;
    case Qt::Key_Down:
        scrollBy(Qt::Vertical, 1);
        return true;
    case Qt::Key_Left:
        scrollBy(Qt::Horizontal, -1);
        return true;
    case Qt::Key_Right:
        scrollBy(Qt::Horizontal, 1);
        return true;
    default:
        return false;
    }
}

void PreviewWindow::ppViewer1PageChange()
{
    NumEdit1->setValue(ppViewer1->currentPage());
}

void PreviewWindow::ppViewer1StatusChange()
{
    L_Status->setText(ppViewer1->statusText());
}

void PreviewWindow::AdrockComboBox1Change()
{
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
    B_Imprime->click();
}

void PreviewWindow::Irparapgina1Click()
{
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
        for (const QAction *item : PopupMenu1->actions())
            if (!item->shortcut().isEmpty() && item->shortcut() == pressed)
                return true;
    } else if (watched == NumEdit1 && event->type() == QEvent::FocusIn) {
        widgets::guarded([this] { NumEdit1Enter(); });
    } else if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        bool used = false;
        widgets::guarded([&] { used = NumEdit1KeyDown(key->key(), key->modifiers() & ~Qt::KeypadModifier); });
        return used;
    }
    return Form::eventFilter(watched, event);
}

void PreviewWindow::scrollBy(Qt::Orientation orientation, int steps)
{
    QScrollBar *bar = orientation == Qt::Vertical ? ppViewer1->verticalScrollBar() : ppViewer1->horizontalScrollBar();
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

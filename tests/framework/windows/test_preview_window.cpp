// The report preview windows: the report rendered when the window shows, page navigation by buttons,
// the page field and its keys, zoom, the status line, and the print window's preview.
#include "PrintFixture.h"
#include "framework/windows/C_Print_Form5.h"
#include "framework/windows/PreviewViewer.h"
#include "framework/windows/U_Preview.h"
#include "framework/windows/U_PreviewXE.h"
#include "platform/reports/Report.h"
#include "platform/widgets/Screenshot.h"
#include "platform/widgets/UserInput.h"
#include "platform/widgets/ValueEdits.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace zelta::windows {
namespace {

using widgets::test::activate;
using widgets::test::focus;
using widgets::test::keyClick;
using widgets::test::keyClicks;

// Three pages of two tall rows each; the detail band's code counts its printings.
class ThreePages
{
public:
    ThreePages() : m_rows({{QStringLiteral("LINHA")}})
    {
        for (int n = 1; n <= 6; ++n)
            m_rows.addRow({QStringLiteral("Linha %1").arg(n)});
        reports::ReportDefinition definition;
        definition.body.pipeline = QStringLiteral("main");
        definition.body.detail = reports::Band{QStringLiteral("Detail"), 120};
        definition.body.detail->elements.push_back(
            reports::Element::dataField(QStringLiteral("Texto"), QStringLiteral("LINHA"), 0, 0, 100, 8));
        report.definition() = definition;
        report.setPipeline(QStringLiteral("main"), &m_rows);
        report.setBeforePrint(QStringLiteral("Detail"), [this](reports::BandEvent &) { ++detailPrints; });
    }

    reports::Report report;
    int detailPrints = 0;

private:
    reports::TableRowSource m_rows;
};

class Preview : public ::testing::Test
{
protected:
    // Shows the report in a TF_Preview; `act` works on the shown window, which is closed afterwards.
    void preview(const std::function<void(PreviewWindow &)> &act)
    {
        const std::unique_ptr<TF_Preview> window(createForm<TF_Preview>());
        responder.onModal(QStringLiteral("F_Preview"), [&](QWidget *) {
            activate(window.get());
            act(*window);
            window->B_Sair->click();
        });
        window->Execute(&pages.report);
        EXPECT_TRUE(responder.allAnswered());
    }

    static int scroll(PreviewWindow &w) { return w.ppViewer1->verticalScrollBar()->value(); }
    static int bottom(PreviewWindow &w) { return w.ppViewer1->verticalScrollBar()->maximum(); }
    static int page(PreviewWindow &w) { return w.ppViewer1->currentPage(); }
    static int field(PreviewWindow &w) { return int(w.NumEdit1->value().value_or(0)); }

    ThreePages pages;
    widgets::test::Responder responder;
};

TEST_F(Preview, TheReportIsRenderedWhenTheWindowShowsAndTheStatusLineFollows)
{
    EXPECT_EQ(pages.detailPrints, 0);
    preview([&](PreviewWindow &w) {
        EXPECT_EQ(pages.detailPrints, 6);
        EXPECT_EQ(w.ppViewer1->pageCount(), 3);
        EXPECT_EQ(page(w), 1);
        EXPECT_EQ(w.L_Status->text(), QStringLiteral("Página 1 de 3"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Visualização"));
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
        focus(w.NumEdit1); // entering the page field does not run the report again
        EXPECT_EQ(pages.detailPrints, 6);
        EXPECT_TRUE(widgets::saveWindowImage(&w, QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/../screenshots/preview_window.png")));
    });
    EXPECT_EQ(pages.detailPrints, 6);
}

TEST_F(Preview, TheButtonsPageThroughTheReportAndTheFieldFollows)
{
    preview([&](PreviewWindow &w) {
        const struct
        {
            QToolButton *button;
            int page;
        } steps[] = {{w.SpeedButton6, 3}, {w.SpeedButton4, 2}, {w.SpeedButton3, 1}, {w.SpeedButton4, 1},
                     {w.SpeedButton5, 2}, {w.SpeedButton5, 3}, {w.SpeedButton5, 3}};
        for (const auto &step : steps) {
            step.button->click();
            EXPECT_EQ(page(w), step.page) << step.button->objectName().toStdString();
            EXPECT_EQ(field(w), step.page);
        }
        EXPECT_EQ(w.L_Status->text(), QStringLiteral("Página 3 de 3"));
    });
}

TEST_F(Preview, ATypedPageIsShownOnEnterOrOnLeavingTheField)
{
    preview([&](PreviewWindow &w) {
        focus(w.NumEdit1);
        w.NumEdit1->selectAll();
        keyClicks(w.NumEdit1, QStringLiteral("3"));
        keyClick(w.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(page(w), 3);

        w.NumEdit1->selectAll();
        keyClicks(w.NumEdit1, QStringLiteral("2"));
        focus(w.AdrockComboBox1);
        EXPECT_EQ(page(w), 2);
        EXPECT_EQ(field(w), 2);
    });
}

TEST_F(Preview, KeysInThePageFieldScrollThePageAndTurnPagesAtItsEdges)
{
    preview([&](PreviewWindow &w) {
        focus(w.NumEdit1);
        ASSERT_GT(bottom(w), 0) << "the page must be taller than the viewer";
        const int step = w.ppViewer1->verticalScrollBar()->singleStep();
        const auto key = [&](int k, Qt::KeyboardModifiers m = Qt::NoModifier) { keyClick(w.NumEdit1, k, m); };

        key(Qt::Key_Down);
        EXPECT_EQ(scroll(w), step);
        key(Qt::Key_Up);
        EXPECT_EQ(scroll(w), 0);
        key(Qt::Key_PageDown); // inside the page: ten steps down
        EXPECT_EQ(page(w), 1);
        EXPECT_EQ(scroll(w), std::min(10 * step, bottom(w)));
        key(Qt::Key_End); // alone: the bottom of the same page
        EXPECT_EQ(page(w), 1);
        EXPECT_EQ(scroll(w), bottom(w));
        key(Qt::Key_PageDown); // at the bottom: the next page, at its top
        EXPECT_EQ(page(w), 2);
        EXPECT_EQ(scroll(w), 0);
        key(Qt::Key_PageUp); // at the top: the previous page, at its bottom
        EXPECT_EQ(page(w), 1);
        EXPECT_EQ(scroll(w), bottom(w));
        key(Qt::Key_Home);
        EXPECT_EQ(page(w), 1);
        EXPECT_EQ(scroll(w), 0);

        key(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(page(w), 3);
        EXPECT_EQ(field(w), 3);
        key(Qt::Key_End);
        key(Qt::Key_PageDown); // the bottom of the last page: it stays, at its top
        EXPECT_EQ(page(w), 3);
        EXPECT_EQ(scroll(w), 0);
        key(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(page(w), 1);
        key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier); // not Ctrl alone: only scrolls
        EXPECT_EQ(page(w), 1);
    });
}

TEST_F(Preview, ZoomChoicesSetTheViewerAndGiveTheFocusBackToThePageField)
{
    preview([&](PreviewWindow &w) {
        EXPECT_EQ(w.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_DOUBLE_EQ(w.ppViewer1->zoomFactor(), 1.0); // showing the list's first item leaves the zoom alone
        widgets::user::choose(w.AdrockComboBox1, QStringLiteral("Página Inteira"));
        EXPECT_EQ(w.ppViewer1->zoomMode(), reports::ReportViewer::ZoomMode::WholePage);
        EXPECT_EQ(bottom(w), 0);
        EXPECT_EQ(QApplication::focusWidget(), w.NumEdit1);
        widgets::user::choose(w.AdrockComboBox1, QStringLiteral("50%"));
        EXPECT_DOUBLE_EQ(w.ppViewer1->zoomFactor(), 0.5);
        widgets::user::choose(w.AdrockComboBox1, QStringLiteral("Tamanho Normal"));
        EXPECT_DOUBLE_EQ(w.ppViewer1->zoomFactor(), 1.0);
    });
}

// On a desktop that does not maximise it, the window still opens wide enough for a whole page width at
// 100 %; fitted to the width, the page stays clear of the vertical scroll bar that its height brings.
TEST_F(Preview, TheWindowOpensShowingAWholePageWidthAndPageWidthShowsAllOfIt)
{
    const std::unique_ptr<TF_Preview> window(createForm<TF_Preview>());
    window->setWindowState(Qt::WindowNoState);
    responder.onModal(QStringLiteral("F_Preview"), [&](QWidget *) {
        QCoreApplication::processEvents();
        PreviewViewer &viewer = *window->ppViewer1;
        const QLabel *page = viewer.findChild<QLabel *>(QStringLiteral("page"));
        EXPECT_DOUBLE_EQ(viewer.zoomFactor(), 1.0);
        EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), 0) << "the page's width is all in view";

        // The list shows "Largura da Página" from the start; choosing it fits the page.
        window->resize(600, 400); // a page much taller than the window
        widgets::user::choose(window->AdrockComboBox1, QStringLiteral("Largura da Página"));
        EXPECT_EQ(viewer.zoomMode(), reports::ReportViewer::ZoomMode::PageWidth);
        QCoreApplication::processEvents();
        EXPECT_TRUE(viewer.verticalScrollBar()->isVisible());
        EXPECT_EQ(viewer.horizontalScrollBar()->maximum(), 0) << "nothing of the right edge is hidden";
        EXPECT_GE(page->width(), viewer.viewport()->width() - 2);
        window->B_Sair->click();
    });
    window->Execute(&pages.report);
    EXPECT_TRUE(responder.allAnswered());
}

TEST_F(Preview, MenuShortcutsFocusThePageFieldAndTheZoomListAndEscCloses)
{
    const std::unique_ptr<TF_Preview> window(createForm<TF_Preview>());
    responder.onModal(QStringLiteral("F_Preview"), [&](QWidget *) {
        activate(window.get());
        focus(window->AdrockComboBox1);
        keyClick(window->AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), window->NumEdit1);
        keyClick(window->NumEdit1, Qt::Key_Z, Qt::ControlModifier); // the menu's, not the edit's undo
        EXPECT_EQ(QApplication::focusWidget(), window->AdrockComboBox1);
        keyClick(window->AdrockComboBox1, Qt::Key_Escape);
    });
    window->Execute(&pages.report);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Preview, ACallerMaySetTheViewersReportAndClearItAfterwards)
{
    const std::unique_ptr<TCF_PreviewXE> window(createForm<TCF_PreviewXE>());
    window->ppViewer1->setReport(&pages.report);
    responder.onModal(QStringLiteral("CF_PreviewXE"), [&](QWidget *) {
        EXPECT_EQ(window->ppViewer1->pageCount(), 3);
        window->Sair1->trigger();
    });
    window->showModal();
    window->ppViewer1->setReport(nullptr);
    EXPECT_EQ(window->ppViewer1->pageCount(), 0);
}

TEST_F(Preview, ThePrintWindowPreviewsAReportModallyAndReleasesTheViewer)
{
    const std::unique_ptr<TF_Print_Form5> dialog(createForm<TF_Print_Form5>());
    QPointer<QWidget> shown;
    responder.onModal(QStringLiteral("F_Preview"), [&](QWidget *window) {
        shown = window;
        EXPECT_EQ(static_cast<PreviewWindow *>(window)->ppViewer1->pageCount(), 3);
        static_cast<PreviewWindow *>(window)->B_Sair->click();
    });
    dialog->Preview(dialog.get(), &pages.report);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_TRUE(shown.isNull());
}

} // namespace
} // namespace zelta::windows

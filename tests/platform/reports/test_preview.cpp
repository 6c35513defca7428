// The preview window over a three-page report: page buttons, the page field, zoom choices, status.
#include "ReportFixtures.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zelta::reports;
using namespace zelta::reports::testing;

namespace {

// The third Group flag starts a page at each new value of N, so the three rows give three pages.
// No header or footer is defined, which leaves the row's number as the only text on a page.
RenderedDocument threePages()
{
    TableRowSource rows = numberedRows(3);
    Report report;
    report.definition().body.pipeline = QStringLiteral("rows");
    report.definition().body.detail = Band{QStringLiteral("detail"), 5};
    report.definition().body.detail->elements = {Element::dataField({}, QStringLiteral("N"), 0, 0, 20, 5)};
    Group each{QStringLiteral("each"), QStringLiteral("N"), true};
    report.definition().body.groups = {each};
    // The report is given the address of a local, so generate() must run before this function
    // returns; the finished document is used after both are gone.
    report.setPipeline(QStringLiteral("rows"), &rows);
    return report.generate();
}

class PreviewTest : public ::testing::Test
{
protected:
    // Shown at once because isVisible() is false for children of a hidden window, and the zoom
    // test asks that of the scroll bar.
    PreviewTest() : preview(threePages()) { preview.show(); }

    // Object name and type must both match, or findChild gives null; renaming a widget in the
    // preview therefore means changing these tests too.
    template<class T> T *child(const char *name) { return preview.findChild<T *>(QLatin1String(name)); }

    void click(const char *name) { child<QToolButton>(name)->click(); }
    QString pageField() { return child<QLineEdit>("pageNumber")->text(); }

    ReportPreview preview;
};

TEST_F(PreviewTest, ButtonsWalkThePagesAndKeepTheFieldAndStatusInStep)
{
    ReportViewer *viewer = preview.viewer();
    ASSERT_EQ(viewer->pageCount(), 3);
    EXPECT_EQ(viewer->currentPage(), 1);
    EXPECT_EQ(pageField(), QStringLiteral("1"));
    EXPECT_FALSE(child<QToolButton>("priorPage")->isEnabled());

    click("nextPage");
    EXPECT_EQ(viewer->currentPage(), 2);
    EXPECT_EQ(pageField(), QStringLiteral("2"));
    EXPECT_EQ(child<QLabel>("status")->text(), QStringLiteral("Página 2 de 3"));

    click("lastPage");
    EXPECT_EQ(viewer->currentPage(), 3);
    EXPECT_FALSE(child<QToolButton>("nextPage")->isEnabled());
    viewer->nextPage(); // past the end stays on the last page
    EXPECT_EQ(viewer->currentPage(), 3);

    click("priorPage");
    EXPECT_EQ(viewer->currentPage(), 2);
    click("firstPage");
    EXPECT_EQ(viewer->currentPage(), 1);
    EXPECT_EQ(viewer->document().pageTexts(viewer->currentPage()), QStringList{"1"});
}

TEST_F(PreviewTest, TypedPageNumberIsShownAndClamped)
{
    QLineEdit *field = child<QLineEdit>("pageNumber");
    field->setText(QStringLiteral("3"));
    // setText() does not emit editingFinished, which Qt sends on Enter or loss of focus, so the
    // test emits it itself.
    emit field->editingFinished();
    EXPECT_EQ(preview.viewer()->currentPage(), 3);
    field->setText(QStringLiteral("9"));
    emit field->editingFinished();
    EXPECT_EQ(preview.viewer()->currentPage(), 3);
    // The field is rewritten as well: the typed 9 gives way to 3, the page really shown.
    EXPECT_EQ(pageField(), QStringLiteral("3"));
}

TEST_F(PreviewTest, ZoomChoicesScaleThePage)
{
    ReportViewer *viewer = preview.viewer();
    QComboBox *zoom = child<QComboBox>("zoom");
    EXPECT_EQ(zoom->count(), 9);
    const QLabel *page = viewer->findChild<QLabel *>(QStringLiteral("page"));
    // Reads the label's pixmap afresh on each call, so a width taken after a zoom change is the
    // new one.
    const auto pageWidth = [&] { return page->pixmap().width(); };

    preview.applyZoomChoice(QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(viewer->zoomFactor(), 0.5);
    const int half = pageWidth();
    preview.applyZoomChoice(QStringLiteral("Tamanho Normal"));
    // Pixel widths are whole numbers, and doubling the half-size width doubles its rounding error
    // too, hence the tolerance of 2.
    EXPECT_NEAR(pageWidth(), 2 * half, 2);

    preview.applyZoomChoice(QStringLiteral("Página Inteira"));
    EXPECT_EQ(viewer->zoomMode(), ReportViewer::ZoomMode::WholePage);
    EXPECT_EQ(zoom->currentText(), QStringLiteral("Página Inteira"));
    EXPECT_LE(page->pixmap().height(), viewer->viewport()->height());
    // Fitted to the width, the page (taller than the window) stands beside the vertical scroll bar.
    preview.applyZoomChoice(QStringLiteral("Largura da Página"));
    // Lets pending layout and resize events run before the scroll bars and the viewport are
    // measured.
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer->verticalScrollBar()->isVisible());
    EXPECT_EQ(viewer->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(pageWidth(), viewer->viewport()->width());
    // Without this lower bound a page far too narrow would also pass the check above.
    EXPECT_GE(pageWidth(), viewer->viewport()->width() - 70);
}

TEST(Preview, EmptyDocumentShowsNoPage)
{
    ReportPreview preview{RenderedDocument{}};
    // Pages count from 1, so 0 stands for no page, and the field stays blank instead of showing
    // it.
    EXPECT_EQ(preview.viewer()->currentPage(), 0);
    EXPECT_FALSE(preview.findChild<QToolButton *>(QStringLiteral("print"))->isEnabled());
    EXPECT_TRUE(preview.findChild<QLineEdit *>(QStringLiteral("pageNumber"))->text().isEmpty());
}

} // namespace

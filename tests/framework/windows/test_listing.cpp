// Listings built at run time from grids: read back from PDF (titles, columns, formatted values, footer
// texts, the logo), the turn to landscape and the narrowing of what still does not fit, alignment by grid
// kind, which columns each kind of grid lists, the list window's print command, the grid printer, and a
// page as a picture.
#include "PrintFixture.h"
#include "framework/windows/GridPrinter.h"
#include "framework/windows/U_Listagem5.h"
#include "host/demo/DemoClientWindows.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "platform/reports/ReportPreview.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QToolButton>

namespace zelta::windows {
namespace {

using namespace printtest;
using reports::HAlign;

// The row order is fixed by client code, so the order of the printed lines does not vary. E_MAIL
// is selected for the tests that add a fifth column.
const QString clientsSql = QStringLiteral(
    "SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, FONE, E_MAIL FROM ZELTA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE");

// A data grid and a data source already bound to the open client query, built anew for each test.
// A test that needs other data points the same source at its own query. The members are destroyed
// in reverse order of declaration, so the grid goes before the source and the source before the
// query.
class Listing : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        clients = openQuery(clientsSql);
        source.setDataSet(clients.get());
        grid.setDataSource(&source);
    }

    // The demo clients as a list window shows them.
    void addClientColumns()
    {
        grid.addColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
        grid.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 260);
        grid.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 130);
        grid.addColumn(QStringLiteral("FONE"), QStringLiteral("Telefone"), 120);
    }

    // Generates the listing, writes it under the given name and returns the path. A failed write
    // is reported without ending the test, so the path comes back even then and the checks that
    // read the file fail after it.
    QString pdf(TF_Listagem5 &listing, const QString &name)
    {
        // Must be set before generate(), because the time becomes part of the page. With the fixed
        // value the footer reads "20/05/2024 14:30:00" on any day the test runs.
        listing.report().setPrintTime(QDateTime(QDate(2024, 5, 20), QTime(14, 30)));
        const QString file = path(name);
        const settings::WriteResult written = reports::writePdf(listing.generate(), file);
        EXPECT_TRUE(written) << written.error().toStdString();
        return file;
    }

    // Where the listing puts each column's caption and field, and how it aligns them.
    static QList<HAlign> alignments(TF_Listagem5 &listing)
    {
        // One entry per element of the detail band, in the order of the elements. Callers compare
        // it with a list in the order the columns were added.
        QList<HAlign> result;
        for (const reports::Element &e : listing.DetailBand1()->elements)
            result << e.align;
        return result;
    }

    // The texts of the column header band in order. They show which grid columns were taken into
    // the listing, and the list is empty when there were none.
    static QStringList captions(TF_Listagem5 &listing)
    {
        QStringList result;
        for (const reports::Element &e : listing.ColumnHeaderBand1()->elements)
            result << e.text;
        return result;
    }

    std::unique_ptr<data::Query> clients;
    data::DataSource source;
    widgets::DataGrid grid;
};

// Checks the whole path from grid to paper by reading the text back from the written PDF, not by
// looking at the report's objects.
TEST_F(Listing, AListingOfADataGridReadsBackWithTitleColumnsValuesFooterAndLogo)
{
    storeLogo(logoPng());
    addClientColumns();
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    // The title is set on the label after CriaRelatorio and before pdf(), which is what lays out
    // the pages with the text the label holds at that moment.
    listing.QRLabel1()->text = QStringLiteral("Listagem Clientes");
    const QString file = pdf(listing, QStringLiteral("clientes.pdf"));

    const QStringList pages = pdfPages(file);
    // Fatal, because pages[0] below would be out of range if nothing could be read back.
    ASSERT_EQ(pages.size(), 1);
    const QString &page = pages[0];
    for (const char *text : {"Listagem Clientes", "Código", "Razão Social", "Cidade", "Telefone",
                             "SHANGHAI FOOD IMPORT CO., LTD.", "SAINT PETERSBURG", "+971 4 555 0404",
                             "ZELTA - Sistemas Corporativos", "Emissão:", "20/05/2024 14:30:00", "Página:"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
    // The reader may put any amount of space between label and number. The word boundary keeps a
    // page number such as 10 or 12 from passing as 1.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Página:\\s+1\\b"))));
    EXPECT_FALSE(listing.report().definition().page.landscape);
    // The stored logo is the one picture expected in the file. The tests without a usable logo
    // expect 0 here.
    EXPECT_EQ(pdfImageCount(file), 1);
}

// The date and the value are matched by one expression with just white space between them, so they
// must stand side by side in the same printed row.
TEST_F(Listing, FieldsPrintThroughTheirDisplayFormats)
{
    const auto values =
        openQuery(QStringLiteral("SELECT DATA, VALOR FROM ZELTA_FIN.MOVIMENTO_INDICE ORDER BY CODIGO_INDICE, DATA"));
    // The format belongs to the field and not to the grid column, and it is set before the listing
    // is built. Four decimals are asked for, which print with a decimal comma as in 4,9712.
    values->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.0000"));
    source.setDataSet(values.get());
    grid.addColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 90);
    grid.addColumn(QStringLiteral("VALOR"), QStringLiteral("Cotação"), 90);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    // value(0) gives an empty text when no page was read, so the checks below fail instead of
    // reading out of range.
    const QString page = pdfPages(pdf(listing, QStringLiteral("indices.pdf"))).value(0);
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("01/03/2024\\s+4,9712"))));
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("02/05/2024\\s+5,4821"))));
}

// The column widths add up in steps: the first three take 760 px, the first four 1,160 px and all
// five 1,280 px, before the gaps between them. That passes the portrait width and then the
// landscape width, so both the turn and the narrowing are exercised.
TEST_F(Listing, ColumnsThatDoNotFitTurnThePageAndAreNarrowedWithTheirFontUntilAllPrint)
{
    grid.addColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
    grid.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 400);
    grid.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 300); // beyond portrait: landscape
    grid.addColumn(QStringLiteral("E_MAIL"), QStringLiteral("E-mail"), 400); // beyond landscape: all narrowed
    grid.addColumn(QStringLiteral("FONE"), QStringLiteral("Telefone"), 120);
    TF_Listagem5 listing;
    // The two footer positions are read before CriaRelatorio, since turning the page moves them
    // and the portrait values would be lost.
    const double dateLeft = listing.QRLabel5()->left;
    const double pageLeft = listing.QRSysData2()->left;
    listing.CriaRelatorio(&grid);

    const reports::ReportDefinition &layout = listing.report().definition();
    EXPECT_TRUE(layout.page.landscape);
    EXPECT_EQ(captions(listing), (QStringList{"Código", "Razão Social", "Cidade", "E-mail", "Telefone"}));
    // 328 px at 96 px to the inch and 25.4 mm to the inch is 86.78 mm, the distance by which the
    // right-hand footer parts must follow the wider page.
    const double moved = 328 * 25.4 / 96; // units of the portrait layout
    EXPECT_NEAR(listing.QRLabel5()->left - dateLeft, moved, 0.5);
    EXPECT_NEAR(listing.QRSysData2()->left - pageLeft, moved, 0.5);
    // 1,331 px of columns and gaps on 1,047 px of landscape: everything at 78.7 %, the font too.
    const reports::Element &last = listing.DetailBand1()->elements.back();
    // The last column has to end at the right edge of the printable area: further out it would be
    // cut off, and short of it the columns would be narrower than needed.
    EXPECT_NEAR(last.left + last.width, layout.page.contentWidth(), 0.01);
    // Captions and values must shrink by the same factor as the widths: 1,047 / 1,331 is 0.787,
    // which takes the 8 point font to about 6.29 points.
    for (const reports::Band *band : {listing.ColumnHeaderBand1(), listing.DetailBand1()})
        for (const reports::Element &element : band->elements)
            EXPECT_NEAR(element.font.pointSize, 8 * 1047.0 / 1331, 0.05) << element.name.toStdString();

    // The layout checks above say nothing about clipped text, so the captions and two long values
    // are also looked for in the written page.
    const QString page = pdfPages(pdf(listing, QStringLiteral("largo.pdf"))).value(0);
    for (const char *text : {"Código", "Razão Social", "Cidade", "E-mail", "Telefone", "SHANGHAI FOOD IMPORT CO., LTD.",
                             "+971 4 555 0404"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
}

// The counterpart of the test before: the four columns take 570 px, so neither the page nor the
// footer may change. The position is compared exactly, without a tolerance, because nothing should
// have recalculated it.
TEST_F(Listing, ColumnsThatFitKeepThePortraitPageAndTheFooterInPlace)
{
    addClientColumns();
    TF_Listagem5 listing;
    const double dateLeft = listing.QRLabel5()->left;
    listing.CriaRelatorio(&grid);
    EXPECT_FALSE(listing.report().definition().page.landscape);
    EXPECT_EQ(listing.QRLabel5()->left, dateLeft);
    EXPECT_EQ(captions(listing).size(), 4);
}

// The columns are a text, a date and a number, in that order, and each expected list follows it.
// The data grid gives left, left, right, while the grid view gives right for the three of them.
TEST_F(Listing, NumbersAreRightAlignedEverywhereTextAndDatesOnlyFromAGridView)
{
    const auto values = openQuery(
        QStringLiteral("SELECT I.DESCRICAO, M.DATA, M.VALOR FROM ZELTA_FIN.MOVIMENTO_INDICE M, ZELTA_FIN.INDICE I "
                       "WHERE I.CODIGO_INDICE = M.CODIGO_INDICE"));
    source.setDataSet(values.get());
    widgets::GridView view(nullptr, QStringLiteral("cxGridTV"));
    view.setDataSource(&source);
    // Both grids get the same columns over the same source, so the kind of grid is what makes the
    // alignments differ.
    for (const char *field : {"DESCRICAO", "DATA", "VALOR"}) {
        grid.addColumn(QLatin1String(field), QLatin1String(field), 100);
        view.addColumn(QLatin1String(field), QLatin1String(field), QLatin1String(field), 100);
    }
    TF_Listagem5 fromGrid;
    fromGrid.CriaRelatorio(&grid);
    EXPECT_EQ(alignments(fromGrid), (QList<HAlign>{HAlign::Left, HAlign::Left, HAlign::Right}));
    TF_Listagem5 fromView;
    fromView.CriaRelatorio(&view);
    EXPECT_EQ(alignments(fromView), (QList<HAlign>{HAlign::Right, HAlign::Right, HAlign::Right}));
}

// The views get identical columns with Nome hidden. They differ in their name and in the band
// added to one of them, and the hidden caption must appear just in the listing of the view without
// a band.
TEST_F(Listing, ATableViewListsItsHiddenColumnsABandedViewDoesNot)
{
    widgets::GridView table(nullptr, QStringLiteral("cxGridTV"));
    widgets::GridView banded(nullptr, QStringLiteral("cxGridBandTV"));
    banded.addBand(QStringLiteral("Cliente"));
    for (widgets::GridView *view : {&table, &banded}) {
        view->setDataSource(&source);
        view->addColumn(QStringLiteral("Codigo"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
        view->addColumn(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 200)
            ->setVisible(false);
        view->addColumn(QStringLiteral("Cidade"), QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 120);
    }
    TF_Listagem5 fromTable;
    fromTable.CriaRelatorio(&table);
    EXPECT_EQ(captions(fromTable), (QStringList{"Código", "Razão Social", "Cidade"}));
    TF_Listagem5 fromBanded;
    fromBanded.CriaRelatorio(&banded);
    EXPECT_EQ(captions(fromBanded), (QStringList{"Código", "Cidade"}));
}

// Covers an empty logo and bytes that are no image. The client name is checked too, because a
// count of 0 pictures would also be true of a page that failed to print.
TEST_F(Listing, AMissingOrUnreadableLogoLeavesTheListingWithoutOne)
{
    addClientColumns();
    for (const QByteArray &stored : {QByteArray(), QByteArray("not a picture")}) {
        storeLogo(stored);
        TF_Listagem5 listing;
        listing.CriaRelatorio(&grid);
        const QString file = pdf(listing, QStringLiteral("sem-logo.pdf"));
        EXPECT_EQ(pdfImageCount(file), 0);
        EXPECT_TRUE(pdfPages(file).value(0).contains(QStringLiteral("SHANGHAI")));
    }
}

// The column is defined but has no data behind it, so it is left out of the header. Generating
// still works and gives one page, not a document with none.
TEST_F(Listing, AGridWithoutDatasetGivesAnEmptyListing)
{
    widgets::DataGrid unbound;
    unbound.addColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&unbound);
    EXPECT_TRUE(captions(listing).isEmpty());
    EXPECT_EQ(listing.generate().pageCount(), 1);
}

// The second grid has neither columns nor data, so finding the client captions in the preview
// shows that the first one was used.
TEST_F(Listing, ThePrintCommandPreviewsTheTitledListingOfTheFirstGridGiven)
{
    addClientColumns();
    widgets::GridView view(nullptr, QStringLiteral("cxGridTV"));
    // The answer is registered before the command runs, because the preview is modal and the test
    // gets no other chance to act while it is open.
    responder.onModal(QStringLiteral("reportPreview"), [](QWidget *window) {
        auto *preview = static_cast<reports::ReportPreview *>(window);
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(preview->viewer()->zoomMode(), reports::ReportViewer::ZoomMode::WholePage);
        const QStringList texts = preview->viewer()->document().pageTexts(1);
        // This compares whole entries of the list, so the title must be a text of its own and not
        // part of a longer one.
        EXPECT_TRUE(texts.contains(QStringLiteral("Listagem Clientes")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Razão Social")));
        // Ends the modal window; without it previewListing would not return to the test.
        widgets::closeModal(window, widgets::ModalResult::Cancel);
    });
    previewListing(&grid, &view, nullptr, QStringLiteral("Listagem Clientes"));
    EXPECT_TRUE(responder.allAnswered());

    previewListing(nullptr, nullptr, nullptr, QStringLiteral("nada")); // nothing to list: no window
}

// The grid, its columns and the title come from the demo window here, not from the fixture's grid.
// The test presses the button and looks at what the preview received.
TEST_F(Listing, TheListWindowsPrintButtonPreviewsItsGridTitledAfterTheWindow)
{
    const std::unique_ptr<DemoClientList> list(createForm<DemoClientList>());
    list->show();
    responder.onModal(QStringLiteral("reportPreview"), [](QWidget *window) {
        const QStringList texts = static_cast<reports::ReportPreview *>(window)->viewer()->document().pageTexts(1);
        EXPECT_TRUE(texts.contains(QStringLiteral("Listagem Clientes")));
        EXPECT_TRUE(texts.contains(QStringLiteral("País")));
        EXPECT_TRUE(texts.contains(QStringLiteral("GOLDEN HARBOUR TRADING LIMITED")));
        widgets::closeModal(window, widgets::ModalResult::Cancel);
    });
    list->B_Print->click();
    EXPECT_TRUE(responder.allAnswered());
}

// No modal answer is registered, since preview() returns while its window stays open. Unlike the
// listing of a table view, a hidden column is left out here.
TEST_F(Listing, TheGridPrinterPreviewsTheVisibleColumnsWithoutWaiting)
{
    widgets::GridView view(nullptr, QStringLiteral("cxGridPrincipalDBTV"));
    view.setDataSource(&source);
    view.addColumn(QStringLiteral("Codigo"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
    view.addColumn(QStringLiteral("Fone"), QStringLiteral("FONE"), QStringLiteral("Telefone"), 120)->setVisible(false);
    view.addColumn(QStringLiteral("Nome"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 200);
    GridPrinter PrintGrid;
    // With no grid linked there is nothing to preview, and the result is null instead of an empty
    // window.
    EXPECT_EQ(PrintGrid.preview(), nullptr);
    PrintGrid.setCurrentLink(&view);
    PrintGrid.setTitle(QStringLiteral("Ordens de Compra"));
    // A QPointer turns null when its object is deleted, which lets the last check see that the
    // window went away after closing.
    QPointer<reports::ReportPreview> preview = PrintGrid.preview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    const QStringList texts = preview->viewer()->document().pageTexts(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("Ordens de Compra")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Razão Social")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Telefone")));
    preview->close();
    // Closing merely schedules the deletion, and no event loop runs inside the test to carry it
    // out, so the pending deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

// A page of the demo clients' listing as a picture, for people to look at (build/screenshots).
TEST_F(Listing, APageOfTheListingAsAPicture)
{
    storeLogo(logoPng());
    // The widths are smaller than in addClientColumns: the five columns take 670 px, so that
    // E-mail fits as well and the page stays upright.
    grid.addColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 50);
    grid.addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 230);
    grid.addColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 110);
    grid.addColumn(QStringLiteral("FONE"), QStringLiteral("Telefone"), 110);
    grid.addColumn(QStringLiteral("E_MAIL"), QStringLiteral("E-mail"), 170);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    listing.QRLabel1()->text = QStringLiteral("Listagem Clientes");
    const QString file = pdf(listing, QStringLiteral("clientes.pdf"));
    // Relative to the test program, so the picture lands in the same folder whatever directory the
    // test is started from.
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    // pdftoppm does not create folders. mkpath makes the missing ones and accepts those that
    // exist.
    QDir().mkpath(shots);
    const QString prefix = shots + QStringLiteral("/listing_clients");
    // With -singlefile just one page is drawn and no page number is added to the name, so the
    // result is the prefix plus ".png", as opened below.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-singlefile"), file, prefix});
    const QImage picture(prefix + QStringLiteral(".png"));
    // A null image means that the file is missing or unreadable, and its size would then say
    // nothing about the orientation.
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.height(), picture.width()); // portrait
}

} // namespace
} // namespace zelta::windows

// The order print: "&Imprimir" saves first, the print window picks the layout by the configuration, and
// both layouts render the order confirmation.
#include "exportorders/orders/U_OrdemVendaImpressao.h"
#include "platform/data/Query.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportPainter.h"
#include "tests/exportorders/orders/HeaderTesting.h"
#include "tests/platform/reports/PdfWordBoxes.h"

#include <QCheckBox>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using OrderPrint = OrderHeaderTest;

// The texts of each page of the layout, rendered for the order.
std::vector<QStringList> renderedPages(TF_OrdemVendaExportacaoDetalhe &detail, reports::Report &layout, int order)
{
    // The query is closed and opened again so that the new order number takes effect; the layout
    // is generated from the rows it then holds, so these steps must come before generate().
    detail.Q_Relatorio->close();
    detail.Q_Relatorio->paramByName(QStringLiteral("ID_ORDEM_VENDA")).setValue(double(order));
    detail.Q_Relatorio->open();
    const reports::RenderedDocument document = layout.generate();
    std::vector<QStringList> pages;
    // Document pages count from 1 and the vector from 0, so pages[0] holds the texts of page 1.
    for (int page = 1; page <= document.pageCount(); ++page)
        pages.push_back(document.pageTexts(page));
    return pages;
}

// The texts of every page of the layout, rendered for the order.
QStringList rendered(TF_OrdemVendaExportacaoDetalhe &detail, reports::Report &layout, int order)
{
    // Joins the pages in order into one list, for checks that do not care on which page a text
    // stands.
    QStringList texts;
    for (const QStringList &page : renderedPages(detail, layout, order))
        texts << page;
    return texts;
}

// The print button runs the save first. With the description cleared that save is refused, so the
// warning is the one dialog scripted and the order stays in edit mode with its change pending.
TEST_F(OrderPrint, RefusedPendingChangeOpensNoPrintWindow)
{
    openList();
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        set("DESCRICAO", data::Variant::null());
        // Scripted before the click, because the message appears while the click is still being
        // handled.
        responder.answer(QStringLiteral("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda."),
                         widgets::ModalResult::Ok);
        detail.B_Imprimir->click(); // an unexpected print window would fail the test
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_TRUE(list->MainTable->isEditing());
        // The refused change is still pending, so the window cannot be left by a plain click on
        // B_Sair as in the other tests.
        leaveWithoutSaving(detail);
    });
}

// Runs the path from the configuration to the preview once for each stored value, opening the
// order anew each time so that the window works with the value just written.
TEST_F(OrderPrint, WindowPreviewsTheConfiguredLayout)
{
    openList();
    const auto previewWith = [&](const char *configuration, bool expectA) {
        // A null configuration pointer becomes an empty database value, which stores NULL in the
        // column.
        session->execute(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET LAYOUT_ORDEM_VENDA = :L"),
                         {{QStringLiteral("L"), configuration ? db::Value(configuration) : db::Value()}});
        editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            responder.onModal(QStringLiteral("F_OrdemVendaImpressao"), [&](QWidget *window) {
                auto &print = *static_cast<TF_OrdemVendaImpressao *>(window);
                EXPECT_EQ(window->windowTitle(), QStringLiteral("Impressão Ordem Venda Exportação"));
                EXPECT_FALSE(print.B_Exportar->isVisibleTo(window));
                // Compares addresses: the print window must hand out the very report object owned
                // by the detail window, not an equal copy.
                EXPECT_EQ(&print.layout(), expectA ? detail.RB_Relatorio.get() : detail.ppRep_LayoutB.get());
                // Registered from inside the print window's handler, since the preview opens on
                // top of that window and has to be closed before the click on B_Visualiza returns.
                responder.onModal(QStringLiteral("F_Preview"),
                                  [](QWidget *preview) { widgets::closeModal(preview, widgets::ModalResult::Ok); });
                print.B_Visualiza->click();
                // The preview has opened the report query for this order, which has two rows.
                EXPECT_EQ(detail.Q_Relatorio->recordCount(), 2);
                // Closing the preview leaves the print window open, so it needs its own close or
                // the click on B_Imprimir would not return.
                widgets::closeModal(window, widgets::ModalResult::Ok);
            });
            detail.B_Imprimir->click();
            EXPECT_TRUE(responder.allAnswered());
            detail.B_Sair->click();
        });
    };
    // Just the exact capital "A" picks RB_Relatorio. "B", NULL and the lower-case "a" all end at
    // ppRep_LayoutB, so that layout is the fallback and the comparison is case-sensitive.
    previewWith("A", true);
    previewWith("B", false);
    previewWith(nullptr, false);
    previewWith("a", false);
}

// Renders both reports directly from the detail window, without the print window, and checks first
// the texts they share and then those that tell them apart.
TEST_F(OrderPrint, BothLayoutsPrintTheOrderConfirmation)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        for (reports::Report *layout : {detail.RB_Relatorio.get(), detail.ppRep_LayoutB.get()}) {
            SCOPED_TRACE(layout->definition().name.toStdString());
            const QStringList texts = rendered(detail, *layout, OrderWithProformaAndThreeInvoices);
            const QString all = texts.join(QLatin1Char('\n'));
            for (const char *text : {"FRIGORÍFICO ZELTA S.A.", "BRAZIL", "Contract Nº: ZT-0001/24", "INCLUDED PRODUCTS",
                                     "FROZEN BONELESS BEEF STRIPLOIN", "FROZEN BONELESS BEEF CHUCK", "Total",
                                     "Total of Advanced : ", "SHIPMENTS DATE",
                                     "BENEFECIARY'S BANK:", "EXIGENCES:", "SELLER", "BUYER", "SHANGHAI - CHINA"})
                EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;
            // The buyer's free-text address stands in place of its structured lines; the notify party and the
            // consignee (the same client, without free text) show theirs.
            EXPECT_TRUE(all.contains(QStringLiteral("NO. 88 PUDONG AVENUE, 1501")));
            // The two spellings differ in the space after the comma. The buyer's free text has it
            // and is not counted here, so the count of 2 is one for the notify party and one for
            // the consignee.
            EXPECT_EQ(all.count(QStringLiteral("NO. 88 PUDONG AVENUE,1501")), 2) << all.toStdString();
            // Totals are printed with a dot between thousands and a comma before the decimals: 52
            // thousand with three decimals, 333 950 with two.
            for (const char *total : {"52.000,000", "333.950,00"})
                EXPECT_TRUE(all.contains(QLatin1String(total))) << total;
        }
        // Layout A has a "Trader" text that layout B must not show; this is what would reveal the
        // two reports being swapped or built from the same definition.
        const QString a = rendered(detail, *detail.RB_Relatorio, OrderWithProformaAndThreeInvoices).join(u'\n');
        EXPECT_TRUE(a.contains(QStringLiteral("UNIT PRICE US$")));
        EXPECT_TRUE(a.contains(QStringLiteral("Trader")));
        const QString b = rendered(detail, *detail.ppRep_LayoutB, OrderWithProformaAndThreeInvoices).join(u'\n');
        EXPECT_FALSE(b.contains(QStringLiteral("Trader")));
        detail.B_Sair->click();
    });
}

// The totals and conditions follow the items on the first page and go on on the next only where the page
// ends; every page closes with the exporter's and the buyer's names over their signature captions.
TEST_F(OrderPrint, FooterFollowsTheItemsAndEveryPageIsSignedByName)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        for (reports::Report *layout : {detail.RB_Relatorio.get(), detail.ppRep_LayoutB.get()}) {
            SCOPED_TRACE(layout->definition().name.toStdString());
            const std::vector<QStringList> pages = renderedPages(detail, *layout, OrderWithProformaAndThreeInvoices);
            // Asserted rather than expected, because pages[1] is read below and would be out of
            // range in a one-page document.
            ASSERT_EQ(pages.size(), 2u);
            for (const char *text :
                 {"FROZEN BONELESS BEEF CHUCK", "Total of Advanced : ", "PAYMENT CONDITIONS", "BENEFECIARY'S BANK:"})
                EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
            // The break falls between the bank block, which still fits on page 1, and the
            // requirements, which open page 2.
            EXPECT_TRUE(pages[1].contains(QStringLiteral("EXIGENCES:")));
            const QStringList signatures = {QStringLiteral("FRIGORÍFICO ZELTA S.A."),
                                            QStringLiteral("SHANGHAI FOOD IMPORT CO., LTD."), QStringLiteral("SELLER"),
                                            QStringLiteral("BUYER")};
            // The signature block must be the last four texts of the page, in this order: both
            // names, then both captions. Any text that a layout emits after them, such as a new
            // footer line, shifts the slice and fails the check.
            for (const QStringList &page : pages)
                EXPECT_EQ(page.mid(page.size() - 4), signatures);
        }
        detail.B_Sair->click();
    });
}

// An order whose report query returns no rows must still render; the check is for the absence of
// an exception, not for what the page shows.
TEST_F(OrderPrint, OrderWithoutItemsPrintsAnEmptyReport)
{
    openList();
    // Order 5 is OrderMaskedReference. Its items go before the window is opened, so the window
    // loads the order already without them.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 5"));
    editOrder(OrderMaskedReference, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        EXPECT_NO_THROW(rendered(detail, *detail.RB_Relatorio, OrderMaskedReference));
        detail.B_Sair->click();
    });
}

// "Imprimir Ficha Técnica dos Produtos": the order first, then one sheet in the export layout covering each
// of its products once, in code order; the item list stays on its last row. An order without items warns
// after the order was printed.
// Printed from the print window in either layout, no text of the confirmation crosses a frame or another
// text: the client's bank text grows its box, which pushes the requirements' box down.
TEST_F(OrderPrint, PrintedTextsStayInsideTheirFrames)
{
    std::vector<reports::RenderedDocument> printed;
    // Printing is diverted into a local vector, which makes the documents available for
    // inspection. The destination outlives the test unless it is put back, and its function refers
    // to that vector, so the previous one is kept for restoring.
    reports::PrintDestination previous = reports::setPrintDestination([&](const reports::RenderedDocument &document) {
        printed.push_back(document);
        return true;
    });
    openList();
    for (const char *layout : {"A", "B"}) {
        // Written before the order is opened, so that the print window of this round works with
        // this layout.
        session->execute(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET LAYOUT_ORDEM_VENDA = :L"),
                         {{QStringLiteral("L"), QString::fromLatin1(layout)}});
        editOrder(OrderWithProformaAndThreeInvoices, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            responder.onModal(QStringLiteral("F_OrdemVendaImpressao"), [&](QWidget *window) {
                // Prints through the window's own button, so the layout goes through the same
                // choice as for a user instead of being rendered directly as in the tests above.
                widgets::user::click(static_cast<TF_OrdemVendaImpressao *>(window)->B_Imprime);
                widgets::closeModal(window, widgets::ModalResult::Ok);
            });
            detail.B_Imprimir->click();
            detail.B_Sair->click();
        });
    }
    // Restored before the assertion that follows, which would leave the test early on failure and
    // keep a destination that refers to a dead vector.
    reports::setPrintDestination(std::move(previous));
    // One document for each of the two layouts.
    ASSERT_EQ(printed.size(), 2u);
    for (const reports::RenderedDocument &document : printed) {
        SCOPED_TRACE(document.title.toStdString());
        QStringList texts;
        for (int page = 1; page <= document.pageCount(); ++page)
            texts << document.pageTexts(page);
        // Makes sure that the client's bank text is in the document at all; without it no box
        // would grow and the crossing check could pass without testing that.
        EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("EAST CHINA TRADE BANK")));
        // The crossings are joined into one string and compared with an empty one, so a failure
        // lists them instead of giving a mere count.
        EXPECT_EQ(reports::testing::textCrossings(document).join(u'\n').toStdString(), "");
    }
}

// Uses the same diverted printing to look at the order in which documents arrive: the confirmation
// is printed[0] and the technical sheets, as a single document, are printed[1].
TEST_F(OrderPrint, TechnicalSheetsFollowTheOrder)
{
    std::vector<reports::RenderedDocument> printed;
    reports::PrintDestination previous = reports::setPrintDestination([&](const reports::RenderedDocument &document) {
        printed.push_back(document);
        return true;
    });
    openList();
    // Prints one order with the sheets requested. The check runs after the print window has closed
    // but before the detail window does, because it may read that window's datasets.
    const auto printWithSheets = [&](qint64 order, bool warns,
                                     const std::function<void(TF_OrdemVendaExportacaoDetalhe &)> &check) {
        // Emptied for each run, so the counts in the checks belong to one order alone.
        printed.clear();
        editOrder(order, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
            responder.onModal(QStringLiteral("F_OrdemVendaImpressao"), [&](QWidget *window) {
                auto &print = *static_cast<TF_OrdemVendaImpressao *>(window);
                // The option starts unchecked in a fresh window, so one click switches it on.
                EXPECT_FALSE(print.chkImpressaoFichaTecnica->isChecked());
                widgets::user::click(print.chkImpressaoFichaTecnica);
                // The warning comes up during the click on B_Imprime, so its answer has to be in
                // place before it.
                if (warns)
                    responder.answer(QStringLiteral("Atenção! É necessário informar um produto. Por favor verifique!"),
                                     widgets::ModalResult::Ok);
                widgets::user::click(print.B_Imprime);
                widgets::closeModal(window, widgets::ModalResult::Ok);
            });
            detail.B_Imprimir->click();
            check(detail);
            detail.B_Sair->click();
        });
    };

    printWithSheets(OrderWithProformaAndThreeInvoices, false, [&](TF_OrdemVendaExportacaoDetalhe &detail) {
        // Stops the check before printed[1] is read when the sheets were not printed.
        ASSERT_EQ(printed.size(), 2u);
        EXPECT_TRUE(printed[0].pageTexts(1).contains(QStringLiteral("INCLUDED PRODUCTS")));
        QStringList codes;
        for (int n = 1; n <= printed[1].pageCount(); ++n) {
            // A product's code is the text right after its caption. A page without the caption,
            // such as the continuation of a long sheet, adds nothing. So the list shows both the
            // order of the products and that none is repeated.
            const QStringList texts = printed[1].pageTexts(n);
            if (const qsizetype at = texts.indexOf(QStringLiteral("Código Produto:")); at >= 0)
                codes << texts.value(at + 1);
        }
        EXPECT_EQ(codes, (QStringList{QStringLiteral("10101"), QStringLiteral("10102")}));
        EXPECT_TRUE(printed[1].pageTexts(1).contains(QStringLiteral("Descrição English"))); // the export layout
        // Printing the sheets reads the products of the order; afterwards the item dataset must
        // stand on its last row, where record number and record count are equal.
        EXPECT_EQ(detail.Q_Produto->recNo(), detail.Q_Produto->recordCount());
    });

    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 5"));
    printWithSheets(OrderMaskedReference, true,
                    [&](TF_OrdemVendaExportacaoDetalhe &) { EXPECT_EQ(printed.size(), 1u); });
    EXPECT_TRUE(responder.allAnswered());
    reports::setPrintDestination(std::move(previous));
}

} // namespace
} // namespace zelta::exportorders::test

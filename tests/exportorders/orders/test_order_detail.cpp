// The detail window frame: start-up by category and company, the tabs that load once per order, the
// satellite table and the temporary folder.
#include "platform/data/Abort.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"
#include "tests/exportorders/orders/OrderFixture.h"

#include <QFileInfo>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>

#include <sys/stat.h>

namespace zelta::exportorders::test {
namespace {

using OrderDetail = OrderTest;

// Walks the pages in tab order and keeps the captions isTabPageVisible accepts, so one list
// comparison checks which tabs show and their order.
QStringList visibleTabs(TF_OrdemVendaExportacaoDetalhe &detail)
{
    QStringList captions;
    for (int i = 0; i < detail.PageControl1->count(); ++i)
        if (widgets::isTabPageVisible(detail.PageControl1->widget(i)))
            captions << detail.PageControl1->tabText(i);
    return captions;
}

// Runs the four orders through one list window, so each case starts from the filter and company
// the case before it left. That makes the order of the cases matter: the third has to switch back
// to the orders with contract after the second, and the fourth has to change company.
TEST_F(OrderDetail, StartUpShowsTheTabsTheCategoryTypeAndCompanyAllow)
{
    struct Case
    {
        int order;
        QStringList tabs;
        bool headOfficeParameters;
    };
    const Case cases[] = {
        {OrderWithProformaAndThreeInvoices,
         {"Venda", "Produtos", "Contra Marca", "Produção", "Invoices", "Financeiro", "Documentos", "Documentos Anexos",
          "Ordens Pagamento"},
         false},
        {OrderWithoutContract, {"Venda", "Produtos", "Produção"}, false},
        {OrderIndirectPurchase,
         {"Venda", "Produtos", "Ordem Compra", "Invoices", "Financeiro", "Documentos", "Documentos Anexos",
          "Ordens Pagamento"},
         false},
        {OrderBranch,
         {"Venda", "Produtos", "Produção", "Invoices", "Financeiro", "Documentos", "Documentos Anexos",
          "Ordens Pagamento"},
         true},
    };
    TF_OrdemVendaExportacao &window = openList();
    // "Ambas" lists open and closed orders alike, so no case depends on whether its order is
    // closed.
    window.RdBtnAmbas->click();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        if (c.order == OrderWithoutContract)
            window.RdBtnSemContrato->click();
        if (c.order == OrderBranch) {
            window.RdBtnComContrato->click();
            // OrderBranch belongs to company 2 and is not in company 1's list. Setting the key is
            // followed by the signal a closing drop-down would send, so the window takes the new
            // company.
            window.DBLookupComboBox1->setKeyValue(QStringLiteral("2"));
            emit window.DBLookupComboBox1->closedUp();
        }
        if (c.order == OrderIndirectPurchase)
            window.RdBtnComContrato->click();
        editOrder(c.order, [&c](TF_OrdemVendaExportacaoDetalhe &detail) {
            EXPECT_EQ(visibleTabs(detail), c.tabs);
            EXPECT_EQ(detail.Q_ParametroMatriz->isActive(), c.headOfficeParameters);
            EXPECT_FALSE(detail.rgCategoria->isEnabled());
            EXPECT_EQ(detail.PageControl1->currentWidget(), detail.TabDados);
            // Closed by hand because the detail window is reused: a query found open in the next
            // case can then only come from that case's own start-up.
            detail.Q_ParametroMatriz->close();
            detail.B_Sair->click();
        });
    }
}

// Counts the loads of one tab over two orders, each of which visits that tab twice. The expected 2
// is one load per order; loading on each visit would give 4, and loading once per window would
// give 1.
TEST_F(OrderDetail, TabLoadsOnceForAnOrderAndAgainAfterAnotherStartUp)
{
    openList();
    int loads = 0;
    // The hook is added once, before any order opens. The same detail window serves both orders,
    // so the counter runs across both start-ups.
    list->detalhe()->tabEntry(list->detalhe()->TabInvoices).firstTime.push_back([&loads] { ++loads; });
    const auto switchTabs = [](TF_OrdemVendaExportacaoDetalhe &detail) {
        // The stop at TabProdutos makes the second switch to TabInvoices a real page change;
        // selecting the page that is already current would change nothing.
        for (QWidget *tab : {detail.TabInvoices, detail.TabProdutos, detail.TabInvoices})
            detail.PageControl1->setCurrentWidget(tab);
        detail.B_Sair->click();
    };
    // "Produtos" posts the order: leaving asks whether to save it, and the test says no.
    for (int order : {int(OrderWithProformaAndThreeInvoices), int(OrderMaskedReference)}) {
        // Change works on the list's current row, so the row is located first. A failed locate
        // ends the test, as the wrong order would be opened otherwise.
        ASSERT_TRUE(list->MainTable->locate(QStringLiteral("ID_ORDEM_VENDA"), data::Variant(double(order))));
        // The callback and the answer are both set before the click, because the window and its
        // question come up while the click is still running.
        onDetail(switchTabs);
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        list->B_Altera->click();
    }
    EXPECT_EQ(loads, 2);
}

// Checks the static table first, then asks the detail window for each entry by name, and finally
// destroys the list to see that the satellites do not outlive it.
TEST_F(OrderDetail, SatellitesAreMadeInTheTablesOrderWithTheDetailAsOwnerAndGoWithIt)
{
    QStringList names;
    std::vector<int> places;
    for (const TF_OrdemVendaExportacaoDetalhe::Satellite &entry : TF_OrdemVendaExportacaoDetalhe::satelliteTable()) {
        names << entry.name;
        places.push_back(entry.place);
    }
    EXPECT_EQ(names,
              (QStringList{"F_OrdemVendaExportacaoDetalheInvoice", "F_OrdemVendaExportacaoDetalheContainer",
                           "F_OrdemVendaExportacaoDetalheDesconto", "F_OrdemVendaExportacaoDetalheMoverContainer",
                           "F_OrdemVendaExportacaoDetalheCopiarContainer", "F_OrdemVendaExportacaoDetalheProduto",
                           "F_OrdemVendaExportacaoComplemento", "F_OrdemVendaExportacaoDetalheDocsAnexos",
                           "F_OrdemVendaExportacaoCopia", "F_OrdemVendaExportacaoDetalheContraMarca"}));
    // Places run from 1 to 10 without a gap or a repeat, in step with the names above; a new
    // satellite has to extend both lists.
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    openList();
    // A QPointer turns null when its widget is destroyed. A plain pointer would dangle after the
    // reset below and could not be tested.
    QList<QPointer<QWidget>> satellites;
    for (const QString &name : names) {
        QWidget *satellite = list->detalhe()->satellite(name);
        ASSERT_NE(satellite, nullptr) << name.toStdString();
        EXPECT_EQ(satellite->objectName(), name);
        // The parent is what ties the lifetimes together: Qt deletes the children along with their
        // parent.
        EXPECT_EQ(satellite->parent(), list->detalhe());
        satellites << satellite;
    }
    // Destroys the list, and through it the detail window with its satellites, while the pointers
    // above are still held.
    list.reset();
    for (const QPointer<QWidget> &satellite : satellites)
        EXPECT_TRUE(satellite.isNull());
}

TEST_F(OrderDetail, TemporaryFolderIsTheUsersOwnWithOwnerOnlyRights)
{
    openList();
    editOrder(OrderWithProformaAndThreeInvoices, [](TF_OrdemVendaExportacaoDetalhe &detail) {
        // The struct keyword is needed because stat is also the name of a function.
        struct stat info
        {
        };
        // lstat does not follow a symbolic link, so a link that points to a directory would fail
        // the directory check below.
        ASSERT_EQ(lstat(QFile::encodeName(detail.TempZelta).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The octal mask 077 covers the group and other bits: mode 0700 gives 0 and passes, while
        // 0755 would give 055 and fail.
        EXPECT_EQ(info.st_mode & 077, 0u);
        EXPECT_EQ(info.st_uid, getuid());
        detail.B_Sair->click();
    });
}

// Calls the static check on a throwaway dataset, so no window is opened. "N" is refused when
// either the date or the rate is missing, and "M" passes with neither.
TEST_F(OrderDetail, NegotiatedExchangeNeedsItsDateAndRate)
{
    struct Case
    {
        const char *name;
        const char *cambio;
        QDateTime date;
        double rate;
        bool refused;
    };
    // A valid date with an empty time means the start of that day. The {} in the table is an
    // invalid QDateTime and plays the missing date.
    const QDateTime day(QDate(2024, 5, 2), QTime());
    const Case cases[] = {
        {"N without date", "N", {}, 5.1, true},
        {"N with rate 0", "N", day, 0, true},
        {"N complete", "N", day, 5.1, false},
        {"M without anything", "M", {}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        data::ClientDataSet invoice;
        // The check takes the dataset as its argument, so these three fields are enough to run it.
        invoice.setFieldDefs({{QStringLiteral("CAMBIO"), data::DataType::String, 1},
                              {QStringLiteral("DATA_TAXA_CAMBIO"), data::DataType::DateTime},
                              {QStringLiteral("VALOR_TAXA_CAMBIO"), data::DataType::Float}});
        invoice.open();
        // The new row gives the fields something to write to. It is never posted: the check sees
        // it while it is still being entered.
        invoice.append();
        invoice.fieldByName(QStringLiteral("CAMBIO")).setAsString(QLatin1String(c.cambio));
        invoice.fieldByName(QStringLiteral("DATA_TAXA_CAMBIO")).setAsDateTime(c.date);
        invoice.fieldByName(QStringLiteral("VALOR_TAXA_CAMBIO")).setAsFloat(c.rate);
        if (c.refused) {
            // The same message covers a missing date and a zero rate. It has to be prepared before
            // the call, since the check shows it before it throws.
            responder.answer(
                QStringLiteral("Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do "
                               "câmbio! Por favor, verifique!"),
                widgets::ModalResult::Ok);
            EXPECT_THROW(TF_OrdemVendaExportacaoDetalhe::validaCambio(invoice), data::Abort);
        } else {
            EXPECT_NO_THROW(TF_OrdemVendaExportacaoDetalhe::validaCambio(invoice));
        }
        // The exception alone would not prove that the user was told; this fails if a refused case
        // ended without showing its message.
        EXPECT_TRUE(responder.allAnswered());
    }
}

} // namespace
} // namespace zelta::exportorders::test

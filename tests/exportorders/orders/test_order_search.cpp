// The export order list's advanced search: the origins listed for the list's company and situation, the
// window to open kept in the user's preferences, the search by a column, the confirmation rules and the
// jumps the list makes to the chosen order or invoice. The preferences file is the test's own.
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "exportorders/invoices/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "exportorders/orders/OrderStatements.h"
#include "exportorders/orders/U_OrdemVendaLocalizaInvoice.h"
#include "platform/settings/UserRegistry.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/OrderFixture.h"
#include "tests/support/StatementFiles.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <map>

namespace zelta::exportorders::test {
namespace {

using Search = TF_OrdemVendaLocalizaInvoice;
using namespace widgets::ModalResult;

class OrderSearch : public OrderTest
{
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", previousConfig);
        OrderTest::TearDown();
    }

    static QString stored()
    {
        settings::UserRegistry registry;
        return registry.openKey(Search::RegistryKey, false) ? registry.readString(Search::RegistryValue) : QString();
    }
    static void store(const QString &value)
    {
        settings::UserRegistry registry;
        ASSERT_TRUE(registry.openKey(Search::RegistryKey, true));
        ASSERT_TRUE(registry.writeString(Search::RegistryValue, value));
    }

    // "Pes&quisa Avançada" on the list; `action` runs on the search window shown, and `thenExpect` queues what
    // the window opened afterwards is expected to do.
    void search(const std::function<void(Search &)> &action, const std::function<void()> &thenExpect = {})
    {
        if (!list)
            openList();
        responder.onModal(QStringLiteral("F_OrdemVendaLocalizaInvoice"),
                          [action](QWidget *window) { action(*static_cast<Search *>(window)); });
        if (thenExpect)
            thenExpect();
        list->B_LocalizaInvoice->click();
        EXPECT_TRUE(responder.allAnswered());
    }

    // Chooses an origin as a user does: picks it in the box, then leaves the box for the field box.
    static void chooseOrigin(Search &window, const QString &origin)
    {
        widgets::test::activate(&window);
        widgets::user::focus(window.cbOrigem);
        ASSERT_TRUE(widgets::user::choose(window.cbOrigem, origin));
        // The focus comes back from the box's list, and the window is active again.
        QApplication::processEvents();
        widgets::test::activate(&window);
        widgets::user::focus(window.cbCampo);
    }

    static QStringList column(Search &window, const QString &caption)
    {
        QStringList values;
        data::Query &rows = *window.Q_Pesquisa;
        for (rows.first(); !rows.eof(); rows.next())
            values << rows.fieldByName(caption).asString();
        rows.first();
        return values;
    }

    QTemporaryDir config;
    QByteArray previousConfig;
};

TEST_F(OrderSearch, OriginTextsAreTheCorpusTexts)
{
    std::map<std::string, std::string> corpus;
    for (const CorpusStatement &statement : loadStatements(ZELTA_TEST_DATA "/statements"))
        corpus[statement.id] = statement.text;
    EXPECT_EQ(statements::PesquisaOrdensVenda.toStdString(), corpus["order-search-orders"]);
    EXPECT_EQ(statements::PesquisaInvoices.toStdString(), corpus["order-search-invoices"]);
    EXPECT_EQ(statements::PesquisaContainers.toStdString(), corpus["order-search-containers"]);
}

// First use: INVOICE in both boxes and in the preferences once closed; the value kept is the window to open, not
// the origin, and the next opening starts with it.
TEST_F(OrderSearch, WindowToOpenIsKeptForTheNextOpening)
{
    search([](Search &window) {
        EXPECT_EQ(window.cbOrigem->currentText(), QStringLiteral("INVOICE"));
        EXPECT_EQ(window.cbAcao->currentText(), QStringLiteral("Invoice"));
        EXPECT_EQ(window.focusWidget(), window.cbCampo);
        window.B_Sair->click();
    });
    EXPECT_EQ(stored(), QStringLiteral("\"INVOICE\""));
    search([](Search &window) {
        chooseOrigin(window, QStringLiteral("ORDEM VENDA"));
        ASSERT_TRUE(widgets::user::choose(window.cbAcao, QStringLiteral("Ordem Venda")));
        window.B_Sair->click();
    });
    EXPECT_EQ(stored(), QStringLiteral("\"ORDEM VENDA\""));
    search([](Search &window) {
        EXPECT_EQ(window.cbOrigem->currentText(), QStringLiteral("ORDEM VENDA"));
        ASSERT_TRUE(widgets::user::choose(window.cbAcao, QStringLiteral("Invoice")));
        window.B_Sair->click();
    });
    EXPECT_EQ(stored(), QStringLiteral("\"INVOICE\""));
    // An unknown word starts on INVOICE.
    store(QStringLiteral("ORDEM VENDA"));
    search([](Search &window) {
        EXPECT_EQ(window.cbOrigem->currentText(), QStringLiteral("INVOICE"));
        window.B_Sair->click();
    });
}

// The list's situation picks the orders: open, closed or both; an order with two proformas shows once per
// proforma, in proforma order; the key columns are neither shown nor offered.
TEST_F(OrderSearch, OrdersOfTheListsCompanyAndSituation)
{
    store(QStringLiteral("\"ORDEM VENDA\""));
    openList();
    const std::pair<QRadioButton *, QStringList> cases[] = {
        {list->RdBtnAbertas, {"1", "5", "5", "2", "6"}},
        {list->RdBtnFechadas, {"9"}},
        {list->RdBtnAmbas, {"1", "9", "5", "5", "2", "6"}},
    };
    for (const auto &[situation, orders] : cases) {
        situation->setChecked(true);
        search([&, orders = orders](Search &window) {
            QStringList listed = column(window, QStringLiteral("N° OV"));
            EXPECT_EQ(listed, orders) << situation->objectName().toStdString();
            EXPECT_EQ(window.cbCampo->findText(QStringLiteral("ID_ORDEM_VENDA")), -1);
            EXPECT_EQ(window.DbtvPesquisa->columnByField(QStringLiteral("ID_ORDEM_VENDA")), nullptr);
            EXPECT_NE(window.DbtvPesquisa->columnByField(QStringLiteral("N°. Proforma")), nullptr);
            window.B_Sair->click();
        });
    }
}

// A national currency that is no currency index empties the orders' origin.
TEST_F(OrderSearch, NationalCurrencyMissingFromTheIndicesListsNoOrder)
{
    store(QStringLiteral("\"ORDEM VENDA\""));
    session->execute(QStringLiteral("UPDATE ZELTA.CONFIG_ZELTA SET MOEDA_NACIONAL = 99"));
    search([](Search &window) {
        EXPECT_TRUE(window.Q_Pesquisa->isEmpty());
        window.B_Confirma->click();
        EXPECT_EQ(window.modalResult(), No);
    });
}

// Typing searches the chosen column from the start of its text, whatever the case; no match, or blanks, leave
// the position; "&Localiza" with blanks warns.
TEST_F(OrderSearch, TypingPositionsOnTheFirstMatch)
{
    search([this](Search &window) {
        widgets::test::activate(&window);
        ASSERT_TRUE(widgets::user::choose(window.cbCampo, QStringLiteral("Nome Navio")));
        ASSERT_TRUE(widgets::user::replaceText(window.edtConteudo, QStringLiteral("la 80")));
        EXPECT_EQ(window.Q_Pesquisa->fieldByName(QStringLiteral("N° Invoice")).asString(), QStringLiteral("41/24"));
        ASSERT_TRUE(widgets::user::replaceText(window.edtConteudo, QStringLiteral("la 80x")));
        EXPECT_EQ(window.Q_Pesquisa->fieldByName(QStringLiteral("N° Invoice")).asString(), QStringLiteral("41/24"));
        ASSERT_TRUE(widgets::user::replaceText(window.edtConteudo, QStringLiteral("   ")));
        responder.answer(QStringLiteral("Informe a Origem, Campo, Operador e conteúdo a ser buscado!"), Ok);
        window.B_Localiza->click();
        EXPECT_EQ(responder.asked().last().title, QStringLiteral(".:: Advertência ::."));
        window.B_Sair->click();
    });
}

// The orders' origin, picked in its box over the first use's INVOICE, holds no invoice: confirming it for the
// invoice window warns and keeps the window open. (The box's own list closing is no entry into the box: the
// result is rebuilt on leaving it.)
TEST_F(OrderSearch, ConfirmingAWindowTheOriginCannotOpenWarns)
{
    search([this](Search &window) {
        chooseOrigin(window, QStringLiteral("ORDEM VENDA"));
        EXPECT_EQ(window.Q_Pesquisa->findField(QStringLiteral("N° Invoice")), nullptr);
        ASSERT_TRUE(widgets::user::choose(window.cbAcao, QStringLiteral("Invoice")));
        responder.answer(QStringLiteral("Não foi encontrado a referência para a Invoice com a \"Origem\" escolhida.\r"
                                        "Dê preferência a \"Origem\" Invoice!"),
                         Ok);
        window.B_Confirma->click();
        EXPECT_TRUE(window.isVisible());
        window.B_Sair->click();
    });
}

// The orders' origin opens the chosen order's detail window.
TEST_F(OrderSearch, ConfirmedOrderOpensItsDetailWindow)
{
    store(QStringLiteral("\"ORDEM VENDA\""));
    QString opened;
    search(
        [](Search &window) {
            ASSERT_TRUE(window.Q_Pesquisa->locate(QStringLiteral("N° OV"), data::Variant(6.0)));
            window.B_Confirma->click();
        },
        [&] {
            onDetail([&opened](TF_OrdemVendaExportacaoDetalhe &detail) {
                opened = detail.MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).asString();
                detail.B_Sair->click();
            });
        });
    EXPECT_EQ(opened, QStringLiteral("6"));
}

// The invoices' origin opens the invoice window on the chosen invoice of its order.
TEST_F(OrderSearch, ConfirmedInvoiceOpensTheInvoiceWindowOnIt)
{
    QString opened;
    search(
        [](Search &window) {
            widgets::test::activate(&window);
            ASSERT_TRUE(widgets::user::choose(window.cbCampo, QStringLiteral("N° Invoice")));
            widgets::user::typeText(window.edtConteudo, QStringLiteral("41/"));
            window.B_Confirma->click();
        },
        [&] {
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"), [&opened](QWidget *window) {
                auto &invoice = *static_cast<TF_OrdemVendaExportacaoDetalheInvoice *>(window);
                opened = invoice.MainTable->fieldByName(QStringLiteral("NUMERO_INVOICE")).asString();
                widgets::closeModal(window, Cancel);
            });
        });
    EXPECT_EQ(opened, QStringLiteral("41/24"));
}

// The containers' origin opens the container window on the chosen container of its order.
TEST_F(OrderSearch, ConfirmedContainerOpensTheContainerWindowOnIt)
{
    store(QStringLiteral("\"CONTAINER\""));
    QString opened;
    search(
        [](Search &window) {
            chooseOrigin(window, QStringLiteral("CONTAINER"));
            ASSERT_TRUE(window.Q_Pesquisa->locate(QStringLiteral("N° Container"),
                                                  data::Variant(QStringLiteral("OSLU 135792-4"))));
            window.B_Confirma->click();
        },
        [&] {
            responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&opened](QWidget *window) {
                auto &container = *static_cast<TF_OrdemVendaExportacaoDetalheContainer *>(window);
                opened = container.MainTable->fieldByName(QStringLiteral("NUMERO_CONTAINER")).asString();
                if (container.MainTable->isEditing())
                    container.MainTable->cancel();
                widgets::closeModal(window, Cancel);
            });
        });
    EXPECT_EQ(opened, QStringLiteral("OSLU 135792-4"));
}

} // namespace
} // namespace zelta::exportorders::test

// The container window on the demo containers of order 1: what its opening enables and shows by the
// container's state, the lists written at once (certificates, shipping marks, referenced notes) each from
// its own grid and menu, the carrier and supplier checks, and the integration queue's lock.
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/EditMask.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/containers/ContainerFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::No;
using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

QAction *menuItem(QMenu *menu, const char *name)
{
    for (QAction *item : menu->actions())
        if (item->objectName() == QLatin1String(name))
            return item;
    return nullptr;
}

TEST_F(ContainerWindowTest, OpeningFollowsTheContainersReleaseNotesAndTransportMode)
{
    const struct
    {
        int container;
        const char *freightCaption;
        bool titleShown, exchangeChoice, addLine, loadingDate;
    } cases[] = {
        // Released and invoiced (sales order 501 'F'), sea, freight 3200 with title FRT-240318.
        {ReleasedPickedInvoiced, "Frete Marítimo", true, false, false, false},
        // Not released, road, freight 1200 without a title.
        {LocalTwoCompanies, "Frete Terrestre", true, true, true, true},
        // Air, no company freight: the title is hidden.
        {IndirectExportWithoutLine, "Frete Aéreo", false, true, true, true},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.container);
        onContainerWindow(expected.container, [&](Detail &, ContainerWindow &window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Detalhes Container"));
            EXPECT_EQ(window.lblFreteCompanhia->text(), QString::fromUtf8(expected.freightCaption));
            EXPECT_EQ(window.dbTituloPagar->isVisible(), expected.titleShown);
            EXPECT_EQ(window.cxDBRadioGroup2->isEnabled(), expected.exchangeChoice);
            EXPECT_EQ(window.b_adiciona->isEnabled(), expected.addLine);
            EXPECT_EQ(window.b_exclui->isEnabled(), expected.addLine);
            EXPECT_EQ(window.dbDataCarregamento->isEnabled(), expected.loadingDate);
            EXPECT_FALSE(window.dbDataAbate->isEnabled());
            EXPECT_EQ(window.dbNumeroContainer->editMask().text(), QStringLiteral("AAAA 999999-9"));
        });
    }
    onContainerWindow(ReleasedPickedInvoiced, [&](Detail &, ContainerWindow &window) {
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).asString(),
                  QStringLiteral("FRT-240318"));
        // Invoiced after the release: the negotiated exchange's date and rate stay locked.
        window.cxDBRadioGroup2->button(0)->click();
        EXPECT_FALSE(window.dbDataTaxaCambio->isEnabled());
        EXPECT_FALSE(window.dbValorTaxaCambio->isEnabled());
    });
}

TEST_F(ContainerWindowTest, StuffingTypeSwitchesTheWarehouseFieldsAndTheExchangeItsDateAndRate)
{
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        EXPECT_FALSE(window.dbArmazem->isEnabled());
        window.cxDBRadioGroup1->button(1)->click();
        EXPECT_TRUE(window.dbArmazem->isEnabled());
        EXPECT_TRUE(window.b_transportadora->isEnabled());
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("DESC_TIPO_ESTUFAGEM")).asString(),
                  QStringLiteral("Armazem"));
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("TIPO_ESTUFAGEM")).asString(), QStringLiteral("T"));
        EXPECT_FALSE(window.dbDataTaxaCambio->isEnabled()) << "index movement";
        window.cxDBRadioGroup2->button(0)->click();
        EXPECT_TRUE(window.dbDataTaxaCambio->isEnabled());
        EXPECT_TRUE(window.dbValorTaxaCambio->isEnabled());
        // A negotiated exchange without date and rate cannot be left through "Sair".
        responder.answer(QStringLiteral("Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do "
                                        "câmbio! Por favor, verifique!"),
                         Ok);
        window.B_Sair->click();
        EXPECT_TRUE(window.isVisible());
    });
}

// The demo's billed container has a negotiated exchange with its date and rate: its window is left with
// "Sair" and saved without a word, and the row keeps them.
TEST_F(ContainerWindowTest, BilledDemoContainerCarriesItsNegotiatedDateAndRate)
{
    const QString exchange = QStringLiteral("SELECT CAMBIO, TO_CHAR(DATA_TAXA_CAMBIO, 'DD/MM/YYYY'), VALOR_TAXA_CAMBIO "
                                            "FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = 1");
    EXPECT_EQ(rows(exchange), QStringList{"N|20/03/2024|4.9712"});
    for (const char *button : {"B_Sair", "B_Grava"}) {
        SCOPED_TRACE(button);
        onContainerWindow(ReleasedPickedInvoiced, [&](Detail &, ContainerWindow &window) {
            widgets::user::click(window.findChild<QToolButton *>(QLatin1String(button)));
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(rows(exchange), QStringList{"N|20/03/2024|4.9712"});
    }
}

// Inactive carriers and suppliers, and codes that name none, are refused with the edit kept.
TEST_F(ContainerWindowTest, CarrierAndSupplierMustNameAnActiveEntity)
{
    const QString carrierText = QStringLiteral(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
    const QString supplierText = QStringLiteral(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    onContainerWindow(WarehouseReadyForNote, [&](Detail &, ContainerWindow &window) {
        for (const QString &code : {QString::number(InactiveCarrier), QStringLiteral("9999")}) {
            responder.answer(carrierText, Ok);
            typeAndLeave(window.dbTransportadora, code);
            EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asString(), code);
        }
        typeAndLeave(window.dbTransportadora, QString::number(ActiveCarrier));
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).asString(),
                  QStringLiteral("TRANSPORTES FRIO SUL LTDA."));
    });
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        window.PageControl1->setCurrentWidget(window.tabExportacaoIndireta);
        for (const QString &code : {QString::number(InactiveSupplier), QStringLiteral("9999")}) {
            responder.answer(supplierText, Ok);
            typeAndLeave(window.dbFornecedorInd, code);
        }
    });
    EXPECT_TRUE(responder.allAnswered());
}

// Certificates and shipping marks are written as soon as each is posted or deleted; each grid's menu acts on
// its own list.
TEST_F(ContainerWindowTest, CertificatesAndMarksAreWrittenAtOnceEachFromItsOwnMenu)
{
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        window.PageControl1->setCurrentWidget(window.tabCertificados);
        menuItem(window.PopupCertificado, "AdicionaCertificado1")->trigger();
        EXPECT_EQ(window.Q_ContainerCertificado->fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(),
                  QStringLiteral("Sanitário"));
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.cxGridCertificado,
                                                window.DTVCertificado->columnByField(QStringLiteral("NUMERO")),
                                                QStringLiteral("0777/2024")));
        window.cxGridCertificado->postPendingRow();
        EXPECT_EQ(
            rows(QStringLiteral("SELECT TIPO, NUMERO FROM ZELTA_VEN.CONTAINER_CERTIFICADO WHERE ID_CONTAINER = 6")),
            QStringList{"SA|0777/2024"});

        window.PageControl1->setCurrentWidget(window.tabShippingMarks);
        menuItem(window.PopupShiping, "AdicionaShiping1")->trigger();
        widgets::GridColumn *mark = window.DTVShiping->columnByField(QStringLiteral("SHIPING_MARK"));
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.cxGridShiping, mark, QString()));
        responder.answer(QStringLiteral("Informe o Shiping! "), Ok);
        widgets::guarded([&] { window.cxGridShiping->postPendingRow(); });
        EXPECT_TRUE(window.Q_ShipingMarks->isEditing()) << "the empty mark stays in edit";
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.cxGridShiping, mark, QStringLiteral("KEEP FROZEN")));
        window.cxGridShiping->postPendingRow();
        EXPECT_EQ(rows(QStringLiteral("SELECT SHIPING_MARK FROM ZELTA_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 6")),
                  QStringList{"KEEP FROZEN"});
        // The marks' delete item deletes the mark, never the certificate.
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        menuItem(window.PopupShiping, "ExcluiShiping1")->trigger();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 6")),
                  QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_CERTIFICADO WHERE ID_CONTAINER = 6")),
                  QStringLiteral("1"));
    });
}

TEST_F(ContainerWindowTest, IndirectExportNotesAreLookedUpAmongTheSuppliersFreeNotesAndClearedWhenUnchecked)
{
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        window.PageControl1->setCurrentWidget(window.tabExportacaoIndireta);
        EXPECT_TRUE(window.gbNotasReferenciadas->isEnabled());
        // Note 751 is referenced already, 753 is cancelled and 754 of model '01': only 752 is offered.
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [](QWidget *lookup) {
            auto *dialog = static_cast<windows::TF_PesquisaGlobal5 *>(lookup);
            data::Query &rows = *dialog->Query;
            QStringList keys;
            for (rows.first(); !rows.eof(); rows.next())
                keys << rows.fieldByName(QStringLiteral("Chave")).asString();
            EXPECT_EQ(keys, QStringList{"752"});
            rows.first();
            dialog->B_OK->click();
        });
        window.B_IncluiNota->click();
        EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA "
                                      "WHERE ID_CONTAINER = 7 ORDER BY 1")),
                  (QStringList{"751", "752"}));
        window.DBCB_ExportacaoIndireta->click();
        EXPECT_EQ(
            value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA WHERE ID_CONTAINER = 7")),
            QStringLiteral("0"));
        EXPECT_EQ(rows(QStringLiteral("SELECT EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND FROM ZELTA_VEN.CONTAINER "
                                      "WHERE ID_CONTAINER = 7")),
                  QStringList{"0|"});
        EXPECT_FALSE(window.gbNotasReferenciadas->isEnabled());
        EXPECT_FALSE(window.B_IncluiNota->isEnabled());
    });
}

TEST_F(ContainerWindowTest, IndirectExportWithoutNotesKeepsTheWindowOpen)
{
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA WHERE ID_CONTAINER = 7"));
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        responder.answer(QStringLiteral("Este Container está marcado como Exportação Indireta e não foi informado "
                                        "nenhuma Nota de Entrada! Por favor, verifique!"),
                         Ok);
        window.close();
        EXPECT_TRUE(window.isVisible());
        // Unmarked and stored, the container may go.
        window.MainTable->fieldByName(QStringLiteral("EXPORTACAO_INDIRETA")).setAsFloat(0);
        window.MainTable->post();
    });
}

// The integration queue's lock (a company that may not edit containers there) holds through the window's own
// opening rules.
TEST_F(ContainerWindowTest, IntegrationLockSurvivesTheOpeningRules)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_DUZA = 1, "
                                    "DUZA_PERMITE_EDITAR_CONTAINER = 0 WHERE CODIGO_EMPRESA = 1"));
    onContainerWindow(LocalTwoCompanies, [](Detail &, ContainerWindow &locked) {
        EXPECT_FALSE(locked.b_adiciona->isEnabled());
        EXPECT_FALSE(locked.b_exclui->isEnabled());
        EXPECT_FALSE(locked.B_Grava->isEnabled());
        EXPECT_FALSE(locked.pnlCabecalho->isEnabled());
        EXPECT_FALSE(locked.PageControl1->isTabEnabled(locked.PageControl1->indexOf(locked.tabCertificados)));
        EXPECT_TRUE(locked.PageControl1->isTabEnabled(locked.PageControl1->indexOf(locked.tabProdutos)));
    });
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET DUZA_PERMITE_EDITAR_CONTAINER = 1 WHERE CODIGO_EMPRESA = 1"));
    onContainerWindow(LocalTwoCompanies,
                      [](Detail &, ContainerWindow &open) { EXPECT_TRUE(open.b_adiciona->isEnabled()); });
}

// The exchange date and rate follow the exchange kind, the release and the sales order's billing; once the
// container is released, "Destaca Valores no DANFE", "Frete" and "Valor Seguro" follow them too.
TEST_F(ContainerWindowTest, ExchangeEditorsAndReleaseExtrasFollowTheKindTheReleaseAndTheBilling)
{
    const struct
    {
        const char *name;
        int container;
        const char *exchange, *salesOrderSituation; // container 1's sales order 501
        bool kindChoice, dateAndRate, extras;
    } cases[] = {
        {"index movement", LocalTwoCompanies, "M", "F", true, false, true},
        {"negotiated, not released", LocalTwoCompanies, "N", "F", true, true, true},
        {"released, not invoiced", ReleasedPickedInvoiced, "N", "A", true, true, true},
        {"released and invoiced", ReleasedPickedInvoiced, "N", "F", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        session->execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET CAMBIO = :C WHERE ID_CONTAINER = :ID"),
                         {{QStringLiteral("C"), QString::fromLatin1(c.exchange)}, {QStringLiteral("ID"), c.container}});
        session->execute(QStringLiteral("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = :S WHERE SEQUENCIAL_PEDIDO = 501"),
                         {{QStringLiteral("S"), QString::fromLatin1(c.salesOrderSituation)}});
        onContainerWindow(c.container, [&](Detail &, ContainerWindow &window) {
            EXPECT_EQ(window.cxDBRadioGroup2->isEnabled(), c.kindChoice);
            EXPECT_EQ(window.dbDataTaxaCambio->isEnabled(), c.dateAndRate);
            EXPECT_EQ(window.dbValorTaxaCambio->isEnabled(), c.dateAndRate);
            for (QWidget *extra : std::initializer_list<QWidget *>{window.chkDestacaFreteSeguroNota,
                                                                   window.dbValorFrete, window.dbValorSeguro})
                EXPECT_EQ(extra->isEnabled(), c.extras) << extra->objectName().toStdString();
        });
    }
}

// Figures keep the digits of their field: the container's exchange rate (",0.0000") shows a stored 4,9712 and
// stores a typed 5,1234 whole; its product line's quantity (",0.000") stores all three decimals typed.
TEST_F(ContainerWindowTest, TypedFiguresKeepTheDecimalsOfTheirField)
{
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET CAMBIO = 'N', DATA_TAXA_CAMBIO = "
                                    "TO_DATE('10/05/2024', 'DD/MM/YYYY'), VALOR_TAXA_CAMBIO = 4.9712 WHERE "
                                    "ID_CONTAINER = :C"),
                     {{QStringLiteral("C"), int(LocalTwoCompanies)}});
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        EXPECT_EQ(window.dbValorTaxaCambio->text(), QStringLiteral("4,9712"));
        typeAndLeave(window.dbValorTaxaCambio, QStringLiteral("5,1234"));
        EXPECT_EQ(window.dbValorTaxaCambio->text(), QStringLiteral("5,1234"));

        ASSERT_TRUE(window.Q_ContainerProduto->locate(QStringLiteral("ID_CONTAINER_PRODUTO"), data::Variant(4.0)));
        onLineWindow([&](LineWindow &line) {
            typeAndLeave(line.dbQtd, QStringLiteral("12500,125"));
            EXPECT_EQ(line.dbQtd->text(), QStringLiteral("12.500,125"));
            line.B_Grava->click();
            EXPECT_FALSE(line.isVisible());
        });
        window.b_altera->click();
        EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE "
                                       "ID_CONTAINER_PRODUTO = 4")),
                  QStringLiteral("12500.125"));
        window.B_Grava->click();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(containerValue(LocalTwoCompanies, "VALOR_TAXA_CAMBIO"), QStringLiteral("5.1234"));
}

// A warehouse container whose remittance note was recorded without its lines gets the note's products when
// the container window saves it, in the save's transaction: a line refused on the second product leaves no
// line, nor the container's own change, and the window open; once the price is right both lines are stored.
TEST_F(ContainerWindowTest, RemittanceFillOnSaveIsStoredWholeOrNotAtAll)
{
    session->execute(
        QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET SEQUENCIAL_NOTA_REMESSA = 703 WHERE ID_CONTAINER = 5"));
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET PERMITE_ALTERAR_VLR_CONTAINER = 0 WHERE CODIGO_EMPRESA = 1"));
    const QString setPrice = QStringLiteral("UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM SET VALOR_UNITARIO = :V "
                                            "WHERE ID_ORDEM_VENDA = 1 AND SEQUENCIAL_PRODUTO = 2");
    const QString price = value(QStringLiteral(
        "SELECT VALOR_UNITARIO FROM ZELTA_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1 AND SEQUENCIAL_PRODUTO = 2"));
    session->execute(setPrice, {{QStringLiteral("V"), db::Value()}});
    const QString storedLines = QStringLiteral(
        "SELECT SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, QUANTIDADE FROM ZELTA_VEN.CONTAINER_PRODUTO "
        "WHERE ID_CONTAINER = 5 ORDER BY SEQUENCIAL_PRODUTO");
    onContainerWindow(WarehouseReadyForNote, [&](Detail &, ContainerWindow &window) {
        typeAndLeave(window.dbLacreSif, QStringLiteral("SIF7777"));
        responder.answer(
            QStringLiteral("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda."), Ok);
        window.B_Grava->click();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(rows(storedLines), QStringList{});
        EXPECT_EQ(containerValue(WarehouseReadyForNote, "LACRE_SIF"), QString());
        EXPECT_EQ(window.Q_ContainerProduto->recordCount(), 0);
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), No);
    });
    EXPECT_TRUE(responder.allAnswered());
    session->execute(setPrice, {{QStringLiteral("V"), price.toDouble()}});
    onContainerWindow(WarehouseReadyForNote, [&](Detail &, ContainerWindow &window) {
        window.B_Grava->click();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(rows(storedLines), (QStringList{"1|1|1|12000", "2|1|1|13500"}));
}

// A user who may only read opens a container through the advanced search in read-only mode: the lists
// written at once (certificates, shipping marks, the lines' "Expedir") take no typing, and nothing changes.
TEST_F(ContainerWindowTest, ReadOnlyOpeningTakesNoTypingInTheListsWrittenAtOnce)
{
    // Container 2 made 'A' shows the "Expedir" column of its line, shipped from the warehouse.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'A' WHERE ID_CONTAINER = 2"));
    const QString stored = QStringLiteral(
        "SELECT (SELECT NUMERO FROM ZELTA_VEN.CONTAINER_CERTIFICADO WHERE ID_CONTAINER = 1) || '|' || "
        "(SELECT SHIPING_MARK FROM ZELTA_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER_SHIPING = 1) || '|' || "
        "(SELECT LOCAL_EXPEDICAO FROM ZELTA_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 2) FROM DUAL");
    const QString before = value(stored);
    session->state().user = QStringLiteral("CONSULTA");
    openList();
    const struct
    {
        int container;
        const char *tab, *grid, *field;
        QString text;
    } cells[] = {
        {ReleasedPickedInvoiced, "tabCertificados", "cxGridCertificado", "NUMERO", QStringLiteral("9999/2024")},
        {ReleasedPickedInvoiced, "tabShippingMarks", "cxGridShiping", "SHIPING_MARK", QStringLiteral("OUTRA MARCA")},
        {WarehouseWithLine, "tabProdutos", "cxGridProdutos", "LOCAL_EXPEDICAO", QStringLiteral("Local")},
    };
    for (const auto &cell : cells) {
        SCOPED_TRACE(cell.field);
        bool opened = false;
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&](QWidget *shown) {
            opened = true;
            auto &window = *static_cast<ContainerWindow *>(shown);
            window.PageControl1->setCurrentWidget(window.findChild<QWidget *>(QLatin1String(cell.tab)));
            auto *grid = window.findChild<widgets::Grid *>(QLatin1String(cell.grid));
            widgets::GridColumn *column = grid->rootView()->columnByField(QLatin1String(cell.field));
            EXPECT_TRUE(column->isVisible());
            EXPECT_EQ(widgets::test::typeIntoCell(*grid, column, cell.text), nullptr);
            grid->postPendingRow();
            window.close(); // "Sair" would first ask for container 1's missing negotiated exchange rate
        });
        AbreContainerPesquisado(*list, 1, OrderWithProformaAndThreeInvoices, cell.container);
        EXPECT_TRUE(opened);
    }
    EXPECT_EQ(value(stored), before);
}

} // namespace
} // namespace zelta::exportorders::test

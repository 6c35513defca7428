// The container window on the demo containers of order 1: what its opening enables and shows by the
// container's state, the lists written at once (certificates, shipping marks, referenced notes) each from
// its own grid and menu, the carrier and supplier checks, and the integration queue's lock.
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/EditMask.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/ValueEdits.h"
#include "tests/exportorders/ContainerFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace zelta::exportorders::test {
namespace {

using widgets::ModalResult::Ok;
using widgets::ModalResult::Yes;

// Finds a menu entry by its object name, not by its caption. Only the menu's direct actions are
// searched, and the result is nullptr when none matches. The callers trigger the result at once,
// so the name given must exist in that menu.
QAction *menuItem(QMenu *menu, const char *name)
{
    for (QAction *item : menu->actions())
        if (item->objectName() == QLatin1String(name))
            return item;
    return nullptr;
}

// Runs one table of expectations over three containers, each in a window of its own, then opens
// the first container again for the rule that needs a click.
TEST_F(ContainerWindowTest, OpeningFollowsTheContainersReleaseNotesAndTransportMode)
{
    // One row per container state. The addLine value is expected of both b_adiciona and b_exclui,
    // so the two buttons must switch together.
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
        // The container's id goes into the trace because the expectations below are shared by the
        // three cases and a failure would not tell which one was open.
        SCOPED_TRACE(expected.container);
        onContainerWindow(expected.container, [&](Detail &, ContainerWindow &window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Detalhes Container"));
            EXPECT_EQ(window.lblFreteCompanhia->text(), QString::fromUtf8(expected.freightCaption));
            EXPECT_EQ(window.dbTituloPagar->isVisible(), expected.titleShown);
            EXPECT_EQ(window.cxDBRadioGroup2->isEnabled(), expected.exchangeChoice);
            EXPECT_EQ(window.b_adiciona->isEnabled(), expected.addLine);
            EXPECT_EQ(window.b_exclui->isEnabled(), expected.addLine);
            EXPECT_EQ(window.dbDataCarregamento->isEnabled(), expected.loadingDate);
            // The same in the three states, so it is asserted here and has no column in the table.
            EXPECT_FALSE(window.dbDataAbate->isEnabled());
            // original() is compared, the mask as it was set: four letters, six digits, a hyphen
            // and a digit, as in "OSLU 765432-1".
            EXPECT_EQ(window.dbNumeroContainer->editMask().original(), QStringLiteral("AAAA 999999-9"));
        });
    }
    onContainerWindow(ReleasedPickedInvoiced, [&](Detail &, ContainerWindow &window) {
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).asString(),
                  QStringLiteral("FRT-240318"));
        // Invoiced after the release: the negotiated exchange's date and rate stay locked.
        window.cxDBRadioGroup2->button(0)->click();
        // The same click unlocks both fields for LocalTwoCompanies in the next test, so it is this
        // container's state that keeps them locked here. The table above already expects the whole
        // radio group to be disabled for it.
        EXPECT_FALSE(window.dbDataTaxaCambio->isEnabled());
        EXPECT_FALSE(window.dbValorTaxaCambio->isEnabled());
    });
}

// Both radio groups are checked before and after the click, so that the enabled fields are shown
// to come from the click and not from the opening.
TEST_F(ContainerWindowTest, StuffingTypeSwitchesTheWarehouseFieldsAndTheExchangeItsDateAndRate)
{
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        EXPECT_FALSE(window.dbArmazem->isEnabled());
        window.cxDBRadioGroup1->button(1)->click();
        EXPECT_TRUE(window.dbArmazem->isEnabled());
        EXPECT_TRUE(window.b_transportadora->isEnabled());
        // The click reaches the row at once: the description and the code 'T' are both read back
        // before anything is posted.
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("DESC_TIPO_ESTUFAGEM")).asString(),
                  QStringLiteral("Armazem"));
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("TIPO_ESTUFAGEM")).asString(), QStringLiteral("T"));
        // The container opens with an exchange other than the negotiated one, so date and rate
        // start locked; button 0 below selects the negotiated one.
        EXPECT_FALSE(window.dbDataTaxaCambio->isEnabled()) << "index movement";
        window.cxDBRadioGroup2->button(0)->click();
        EXPECT_TRUE(window.dbDataTaxaCambio->isEnabled());
        EXPECT_TRUE(window.dbValorTaxaCambio->isEnabled());
        // A negotiated exchange without date and rate cannot be left through "Sair".
        responder.answer(QStringLiteral("Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do "
                                        "câmbio! Por favor, verifique!"),
                         Ok);
        // The answer has to be queued before this click, because the message appears while the
        // click is still running. Date and rate are still empty at this point, which is what
        // brings it up.
        window.B_Sair->click();
        EXPECT_TRUE(window.isVisible());
    });
}

// Inactive carriers and suppliers, and codes that name none, are refused with the edit kept.
TEST_F(ContainerWindowTest, CarrierAndSupplierMustNameAnActiveEntity)
{
    const QString carrierText = QStringLiteral(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
    const QString supplierText = QStringLiteral(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    onContainerWindow(WarehouseReadyForNote, [&](Detail &, ContainerWindow &window) {
        // An inactive carrier and a code that names no entity get the same message, so one text
        // serves both rounds.
        for (const QString &code : {QString::number(InactiveCarrier), QStringLiteral("9999")}) {
            responder.answer(carrierText, Ok);
            typeAndLeave(window.dbTransportadora, code);
            // The refused code stays in the row instead of being reset, so the user can correct
            // what was typed.
            EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asString(), code);
        }
        // No answer is queued for this code: an active carrier replaces the refused one without a
        // message, and its name is filled in from the code.
        typeAndLeave(window.dbTransportadora, QString::number(ActiveCarrier));
        EXPECT_EQ(window.MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).asString(),
                  QStringLiteral("TRANSPORTES FRIO SUL LTDA."));
    });
    // The supplier check needs a container marked as indirect export, and its field lies on a tab
    // that must be shown before the field can be typed into.
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        window.PageControl1->setCurrentWidget(window.tabExportacaoIndireta);
        for (const QString &code : {QString::number(InactiveSupplier), QStringLiteral("9999")}) {
            responder.answer(supplierText, Ok);
            typeAndLeave(window.dbFornecedorInd, code);
        }
    });
    // Two codes in each of the two fields queue four answers. One left over would mean that a
    // check let its code pass in silence.
    EXPECT_TRUE(responder.allAnswered());
}

// Certificates and shipping marks are written as soon as each is posted or deleted; each grid's menu acts on
// its own list.
TEST_F(ContainerWindowTest, CertificatesAndMarksAreWrittenAtOnceEachFromItsOwnMenu)
{
    onContainerWindow(LocalTwoCompanies, [&](Detail &, ContainerWindow &window) {
        window.PageControl1->setCurrentWidget(window.tabCertificados);
        // The new row already carries a type: its description reads "Sanitário" here and its code
        // is stored as SA below.
        menuItem(window.PopupCertificado, "AdicionaCertificado1")->trigger();
        EXPECT_EQ(window.Q_ContainerCertificado->fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString(),
                  QStringLiteral("Sanitário"));
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.cxGridCertificado,
                                                window.DTVCertificado->columnByField(QStringLiteral("NUMERO")),
                                                QStringLiteral("0777/2024")));
        // Posting the grid's row is the only save made. The SELECT that follows runs with the
        // window still open and without "Grava", which proves the immediate write.
        window.cxGridCertificado->postPendingRow();
        // rows() joins the columns of a row with '|', so type SA and number 0777/2024 read as
        // "SA|0777/2024".
        EXPECT_EQ(
            rows(QStringLiteral("SELECT TIPO, NUMERO FROM ZELTA_VEN.CONTAINER_CERTIFICADO WHERE ID_CONTAINER = 6")),
            QStringList{"SA|0777/2024"});

        window.PageControl1->setCurrentWidget(window.tabShippingMarks);
        menuItem(window.PopupShiping, "AdicionaShiping1")->trigger();
        widgets::GridColumn *mark = window.DTVShiping->columnByField(QStringLiteral("SHIPING_MARK"));
        // The empty text is typed on purpose, to make the post below fail its check.
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.cxGridShiping, mark, QString()));
        responder.answer(QStringLiteral("Informe o Shiping! "), Ok);
        // The refused post runs inside guarded() so that the refusal ends there and the test can
        // go on to look at the row.
        widgets::guarded([&] { window.cxGridShiping->postPendingRow(); });
        EXPECT_TRUE(window.Q_ShipingMarks->isEditing()) << "the empty mark stays in edit";
        // The same row is still in edit, so the mark is typed into it without adding another. The
        // query below therefore finds exactly one mark.
        ASSERT_TRUE(widgets::test::typeIntoCell(*window.cxGridShiping, mark, QStringLiteral("KEEP FROZEN")));
        window.cxGridShiping->postPendingRow();
        EXPECT_EQ(rows(QStringLiteral("SELECT SHIPING_MARK FROM ZELTA_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 6")),
                  QStringList{"KEEP FROZEN"});
        // The marks' delete item deletes the mark, never the certificate.
        responder.answer(QStringLiteral("Deseja excluir registro?"), Yes);
        menuItem(window.PopupShiping, "ExcluiShiping1")->trigger();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 6")),
                  QStringLiteral("0"));
        // The certificate posted in the first half is still needed here: without it, this count
        // could not show that the marks' menu left the other list alone.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_CERTIFICADO WHERE ID_CONTAINER = 6")),
                  QStringLiteral("1"));
    });
}

// Goes through the whole life of the references on container 7: one note is there at the start,
// the lookup adds a second, and unchecking the box removes both.
TEST_F(ContainerWindowTest, IndirectExportNotesAreLookedUpAmongTheSuppliersFreeNotesAndClearedWhenUnchecked)
{
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        window.PageControl1->setCurrentWidget(window.tabExportacaoIndireta);
        EXPECT_TRUE(window.gbNotasReferenciadas->isEnabled());
        // Note 751 is referenced already, 753 is cancelled and 754 of model '01': only 752 is offered.
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [](QWidget *lookup) {
            // Runs while the click on B_IncluiNota below is waiting for the dialog, so it must be
            // registered before that click and must close the dialog itself.
            auto *dialog = static_cast<windows::TF_PesquisaGlobal5 *>(lookup);
            data::Query &rows = *dialog->Query;
            QStringList keys;
            for (rows.first(); !rows.eof(); rows.next())
                keys << rows.fieldByName(QStringLiteral("Chave")).asString();
            EXPECT_EQ(keys, QStringList{"752"});
            // The walk above ended at eof. Going back to the first row makes 752 the current one
            // before B_OK takes the selection.
            rows.first();
            dialog->B_OK->click();
        });
        window.B_IncluiNota->click();
        // Note 751 must survive the addition: the lookup adds to the references and does not
        // replace them.
        EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA "
                                      "WHERE ID_CONTAINER = 7 ORDER BY 1")),
                  (QStringList{"751", "752"}));
        window.DBCB_ExportacaoIndireta->click();
        EXPECT_EQ(
            value(QStringLiteral("SELECT COUNT(*) FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA WHERE ID_CONTAINER = 7")),
            QStringLiteral("0"));
        // The flag is 0 and the supplier is null, which leaves nothing after the separator: "0|".
        EXPECT_EQ(rows(QStringLiteral("SELECT EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND FROM ZELTA_VEN.CONTAINER "
                                      "WHERE ID_CONTAINER = 7")),
                  QStringList{"0|"});
        EXPECT_FALSE(window.gbNotasReferenciadas->isEnabled());
        EXPECT_FALSE(window.B_IncluiNota->isEnabled());
    });
}

TEST_F(ContainerWindowTest, IndirectExportWithoutNotesKeepsTheWindowOpen)
{
    // Removes the reference before the window opens, so the container is still marked as indirect
    // export but has no note left.
    session->execute(QStringLiteral("DELETE FROM ZELTA_VEN.CONTAINER_EXPORT_INDIRETA WHERE ID_CONTAINER = 7"));
    onContainerWindow(IndirectExportWithoutLine, [&](Detail &, ContainerWindow &window) {
        responder.answer(QStringLiteral("Este Container está marcado como Exportação Indireta e não foi informado "
                                        "nenhuma Nota de Entrada! Por favor, verifique!"),
                         Ok);
        window.close();
        // close() was refused: the window is still there once the message has been answered.
        EXPECT_TRUE(window.isVisible());
        // Unmarked and stored, the container may go.
        window.MainTable->fieldByName(QStringLiteral("EXPORTACAO_INDIRETA")).setAsFloat(0);
        // The flag has to be cleared and posted before the action ends. While the container stays
        // marked without a note, the window keeps refusing to close.
        window.MainTable->post();
    });
}

// The integration queue's lock (a company that may not edit containers there) holds through the window's own
// opening rules.
TEST_F(ContainerWindowTest, IntegrationLockSurvivesTheOpeningRules)
{
    // The parameters are changed before each opening, so both windows start under the rule being
    // tested.
    session->execute(QStringLiteral("UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_INTEGRACAO_DUZA = 1, "
                                    "DUZA_PERMITE_EDITAR_CONTAINER = 0 WHERE CODIGO_EMPRESA = 1"));
    onContainerWindow(LocalTwoCompanies, [](Detail &, ContainerWindow &locked) {
        // Without the lock this same container opens with both line buttons enabled, as the first
        // test expects, so the difference here comes from the queue's parameters alone.
        EXPECT_FALSE(locked.b_adiciona->isEnabled());
        EXPECT_FALSE(locked.b_exclui->isEnabled());
        EXPECT_FALSE(locked.B_Grava->isEnabled());
        EXPECT_FALSE(locked.pnlCabecalho->isEnabled());
        // The lock works tab by tab: certificates cannot be reached, while the products can still
        // be looked at.
        EXPECT_FALSE(locked.PageControl1->isTabEnabled(locked.PageControl1->indexOf(locked.tabCertificados)));
        EXPECT_TRUE(locked.PageControl1->isTabEnabled(locked.PageControl1->indexOf(locked.tabProdutos)));
    });
    // Only the permission changes and the integration stays on, so the second opening shows that
    // using the queue does not lock a container by itself.
    session->execute(QStringLiteral(
        "UPDATE ZELTA_VEN.PARAMETRO_EXPORTACAO SET DUZA_PERMITE_EDITAR_CONTAINER = 1 WHERE CODIGO_EMPRESA = 1"));
    onContainerWindow(LocalTwoCompanies,
                      [](Detail &, ContainerWindow &open) { EXPECT_TRUE(open.b_adiciona->isEnabled()); });
}

} // namespace
} // namespace zelta::exportorders::test

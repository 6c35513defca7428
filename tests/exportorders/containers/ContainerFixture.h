// The container tests' set-up on the invoice fixture: the demo containers by the case each shows, and steps
// that put the "Invoices" tab's grid on a container.
#pragma once

#include "exportorders/containers/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainer.h"
#include "exportorders/containers/U_OrdemVendaExportacaoDetalheContainerProduto.h"
#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/UserInput.h"
#include "tests/exportorders/invoices/InvoiceFixture.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <QTreeView>

namespace zelta::exportorders::test {

// The hand-written containers of appdb/demo/demo.sql and export_orders.sql, by the case each shows.
enum FixtureContainer : int {
    ReleasedPickedInvoiced = 1,    // 'L', invoice 40/24 (sea): sales order 501 with a picked batch and note 15880;
                                   // freight title 721, paid advance on title 722, a certificate, two marks
    WarehouseWithLine = 2,         // 'T', invoice 41/24 (air): warehouse 1, carrier 311, plate and seal; one line
                                   // of company 2 with a criterion
    OtherOrderReleased = 3,        // 'A', invoice 7/24 of order 3: released and invoiced (sales order 502)
    DuzaCompanyLocal = 4,          // 'L', invoice ZC-0004/24-A of the DUZA order 4; a line without id
    WarehouseReadyForNote = 5,     // 'T', invoice 41/24: warehouse 1, carrier 311, plate, seal; no note, no line
    LocalTwoCompanies = 6,         // 'L', invoice 42/24 (road), not released: company 1 seq 1, company 2 seq 2
    IndirectExportWithoutLine = 7, // 'L', invoice 41/24: indirect export of supplier 303 referencing note 751
};

// Invoices of order 1 and the parties the container checks meet.
enum FixtureInvoice : int { InvoiceSea = 1, InvoiceAir = 2, InvoiceRoad = 4 };
inline constexpr int RemittanceNote = 703;   // number 15901: products 1 and 2 remitted to warehouse 1
inline constexpr int ActiveCarrier = 311;    // TRANSPORTES FRIO SUL LTDA.
inline constexpr int InactiveCarrier = 312;  // TRANSPORTES SERRA AZUL LTDA., entity 34 inactive
inline constexpr int IndirectSupplier = 303; // COOPERATIVA PECUÁRIA DO PANTANAL, active
inline constexpr int InactiveSupplier = 302; // on the inactive entity 14
inline constexpr int OtherWarehouse = 2;     // ARMAZÉM GERAL PARANAGUÁ, no remittance

class ContainerTest : public InvoiceTest
{
protected:
    // Moves the tab's grid to the container as a click on its row does, its invoice expanded first.
    static void focusContainer(Detail &detail, int container)
    {
        data::Query &containers = *detail.Q_Container;
        ASSERT_TRUE(containers.locate(QStringLiteral("ID_CONTAINER"), data::Variant(double(container)))) << container;
        const int containerRow = containers.recNo() - 1;
        const data::Variant invoice = containers.fieldByName(QStringLiteral("ID_INVOICE")).value();
        ASSERT_TRUE(detail.Q_Invoice->locate(QStringLiteral("ID_INVOICE"), invoice)) << container;
        detail.cxGrid1->setRecordExpanded(detail.DTVInvoice, detail.Q_Invoice->recNo() - 1, true);
        const QModelIndex index = detail.cxGrid1->recordIndex(detail.DTVContainer, containerRow);
        ASSERT_TRUE(index.isValid()) << container;
        detail.cxGrid1->setFocus(Qt::OtherFocusReason);
        detail.cxGrid1->tree()->setCurrentIndex(index);
        QApplication::processEvents();
    }

    // The user clicks the current invoice's row, leaving the container row that had the focus.
    static void leaveForTheInvoice(Detail &detail)
    {
        const int invoice = detail.Q_Invoice->recNo() - 1;
        const QRect row = detail.cxGrid1->cellRect(invoice, detail.DTVInvoice->visibleColumns().first());
        widgets::test::mouseClick(detail.cxGrid1->tree()->viewport(), row.center());
        QApplication::processEvents();
    }

    // Presses F3 in the focused container's cell of `fieldName`.
    static void pressF3InContainerCell(Detail &detail, const char *fieldName)
    {
        widgets::user::focus(detail.cxGrid1->tree());
        detail.cxGrid1->focusRecord(detail.DTVContainer, detail.Q_Container->recNo() - 1,
                                    detail.DTVContainer->columnByField(QLatin1String(fieldName)));
        widgets::user::pressKey(detail.cxGrid1->tree(), Qt::Key_F3);
    }

    // The next move or copy dialog gets the destination invoice typed (and `more` done) and its OK clicked; a
    // dialog left open is cancelled.
    template<typename Dialog>
    void onDestinationDialog(const char *name, const QString &invoice, const std::function<void(Dialog &)> &more = {})
    {
        responder.onModal(QLatin1String(name), [invoice, more](QWidget *window) {
            auto &dialog = *static_cast<Dialog *>(window);
            typeAndLeave(dialog.edInvoice, invoice);
            if (more)
                more(dialog);
            dialog.SpeedButton2->click();
            if (dialog.isVisible())
                dialog.SpeedButton1->click();
        });
    }

    // A new warehouse container typed into the container window with all it needs but its seal; its save is
    // refused with the four-field message, the window open with what was typed.
    void typeWarehouseContainerWithoutSeal(TF_OrdemVendaExportacaoDetalheContainer &window, const QString &number)
    {
        typeAndLeave(window.dbNumeroContainer, number);
        ASSERT_TRUE(widgets::user::choose(window.cxDBRadioGroup1, QStringLiteral("Armazem")));
        typeAndLeave(window.dbArmazem, QStringLiteral("1"));
        typeAndLeave(window.dbTransportadora, QString::number(ActiveCarrier));
        typeAndLeave(window.dbPlacaVeiculo, QStringLiteral("ABC1D23"));
        responder.answer(QStringLiteral("Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são "
                                        "obrigatórios! Verifique se todos estão preenchidos! "),
                         widgets::ModalResult::Ok);
        window.B_Grava->click();
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(window.dbPlacaVeiculo->text(), QStringLiteral("ABC1D23"));
    }

    // A column of a container in the database, as text.
    QString containerValue(int container, const char *column)
    {
        return session
            ->selectValue(
                QStringLiteral("SELECT %1 FROM ZELTA_VEN.CONTAINER WHERE ID_CONTAINER = :C").arg(QLatin1String(column)),
                {{QStringLiteral("C"), container}})
            .toText();
    }
};

// The container window's tests: the window opened on a container of order 1, and the line and criteria
// windows answered.
using ContainerWindow = TF_OrdemVendaExportacaoDetalheContainer;
using LineWindow = TF_OrdemVendaExportacaoDetalheContainerProduto;
using CriteriaWindow = TF_OrdemVendaExportacaoCriterioExpedicaoContainer;

class ContainerWindowTest : public ContainerTest
{
protected:
    static ContainerWindow &containerWindow(Detail &detail)
    {
        return *static_cast<ContainerWindow *>(
            detail.satellite(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer")));
    }

    // Focuses `container` on the tab and opens its window with "Altera Item"; `action` works on the window,
    // which is left without saving when it is still open.
    void openContainerWindow(Detail &detail, int container, const std::function<void(ContainerWindow &)> &action)
    {
        focusContainer(detail, container);
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&](QWidget *window) {
            auto &opened = *static_cast<ContainerWindow *>(window);
            action(opened);
            if (opened.isVisible())
                leaveWithoutSaving(opened);
        });
        detail.b_modifica->click();
    }

    // The same on order 1's "Invoices" tab.
    void onContainerWindow(int container, const std::function<void(Detail &, ContainerWindow &)> &action)
    {
        onInvoicesTab(OrderWithProformaAndThreeInvoices, [&](Detail &detail) {
            openContainerWindow(detail, container, [&](ContainerWindow &window) { action(detail, window); });
        });
    }

    static void leaveWithoutSaving(windows::TF_DetailGrid5 &window)
    {
        if (window.MainTable->isEditing())
            window.MainTable->cancel();
        widgets::closeModal(&window, widgets::ModalResult::Cancel);
    }

    // The next product line window runs `action`, which must close it.
    void onLineWindow(const std::function<void(LineWindow &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainerProduto"),
                          [action](QWidget *window) { action(*static_cast<LineWindow *>(window)); });
    }

    // The next criteria window runs `action`, which must close it.
    void onCriteriaWindow(const std::function<void(CriteriaWindow &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoCriterioExpedicaoContainer"),
                          [action](QWidget *window) { action(*static_cast<CriteriaWindow *>(window)); });
    }

    static data::Field &lineField(ContainerWindow &window, const char *name)
    {
        return window.Q_ContainerProduto->fieldByName(QLatin1String(name));
    }
};

} // namespace zelta::exportorders::test

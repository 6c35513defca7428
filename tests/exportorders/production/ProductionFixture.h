// Order 10's "Produção" tab as a user works it, for the tab, transfer, reader and walk tests: the detail
// window opened from the list on the order's company, the companies' "Liberado" ticks, the boxes grid's
// ticks, the transfer window filled and run, and barcodes sent through the pseudo-terminal that stands for
// the reader.
#pragma once

#include "exportorders/orders/U_OrdemVendaExportacaoDetalhe.h"
#include "exportorders/production/U_OrdemVendaExportacaoTransferenciaEtq.h"
#include "exportorders/production/U_OrdemVendaLeituraEtiquetas.h"
#include "platform/data/Query.h"
#include "platform/serial/LinePacket.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "tests/exportorders/orders/LookupFixture.h"
#include "tests/support/PseudoTerminal.h"

#include <QDeadlineTimer>
#include <QTabWidget>
#include <QToolButton>

namespace zelta::exportorders::test {

// The question an untick of company 2, which has a production distribution for order 10, asks.
inline const QString DistributionQuestion = QStringLiteral(
    "Existe Distribuição feita para a Empresa \"FRIGORÍFICO ZELTA S.A. - FILIAL ARAGUAÍNA\"!\rDeseja desmarcá-la e "
    "excluir os itens distribuídos relativos a esta Empresa?");

// Pieces of the transfer window's summary: the destination order 12, product 10101, and the rejected
// boxes' sentence up to their number.
inline const QString Destination12 = QStringLiteral("\rpara a Ordem de Venda 12-CONTRAFILÉ E ACÉM PARA HONG KONG.");
inline const QString Striploin = QStringLiteral("10101-CONTRAFILÉ BOVINO CONGELADO");
inline const QString Rejected =
    QStringLiteral("\r\rPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de produção\rna "
                   "Ordem de Venda Destino, ");

// The transfer window's refusals of order 10 itself, of order 13 (terms without payment order) and of
// order 14 (advance not paid in full) as destinations.
inline const QString SameOrderRefusal =
    QStringLiteral("A Ordem de Venda destino não deve ser a mesma de origem.\rInforme uma Ordem de Venda válida!");
inline const QString TermsRefusal =
    QStringLiteral("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma "
                   "ordem de pagamento de adiantamento vinculada!");
inline const QString AdvanceRefusal = QStringLiteral(
    "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor referente ao Adiantamento "
    "pago não corresponde aos 30% conforme condição de pagamento! Valor Adiantamento Calculado R$23.550,00 Valor "
    "Adiantamento Pago R$10.000,00");

// What the error window gets when a ticked box's product is not one of the destination's.
inline const QString ForeignProductRun = QStringLiteral(
    "Operação não Permitida! O Produto da Etiqueta selecionada não pertence à Ordem de Venda Destino!\r\rOperação "
    "não concluída!");

// A box label of the demo's layout of 29 characters: product, production date, weight, box number with
// the plant code.
inline QByteArray boxBarcode(qint64 boxNumber, const char *product = "00010101")
{
    return QByteArray(product) + "071124" + "025000" + QByteArray::number(boxNumber);
}

inline QByteArray palletLabel(int pallet, char letter = 'P')
{
    return QByteArray(1, letter) + QByteArray::number(pallet).rightJustified(14, '0');
}

// Sends a barcode through the reader's pseudo-terminal and waits until the reading window has handled it.
inline void scan(testing::PseudoTerminal &terminal, TF_OrdemVendaLeituraEtiquetas &reader, const QByteArray &barcode)
{
    bool handled = false;
    // Connected after the window's own handler, so it runs once the window is done with the line.
    const QMetaObject::Connection connection =
        QObject::connect(reader.ComDataPacketLeitor, &serial::LinePacket::packet, [&handled] { handled = true; });
    ASSERT_TRUE(terminal.writeLine(barcode));
    const QDeadlineTimer deadline(5000);
    while (!handled && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(connection);
    ASSERT_TRUE(handled) << "the reader's line never arrived: " << barcode.constData();
}

// How a transfer window is filled before "&Transferir".
struct TransferRun
{
    QString destination;
    const char *criterion;
    QString product = {};
    QString amount = {};
};

class ProductionTest : public LookupWindowTest
{
protected:
    using Detail = TF_OrdemVendaExportacaoDetalhe;
    using Transfer = TF_OrdemVendaExportacaoTransferenciaEtq;

    // The installation's NLS settings on the session, as the host sets them (amounts in the messages).
    void useInstallationNls() { session->execute(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;")); }

    // The order's detail window from the list on its company, on "Produção"; left afterwards when `action`
    // leaves it open.
    void onProductionTab(qint64 order, const std::function<void(Detail &)> &action)
    {
        openListOfOrder(order);
        editOrder(order, [&](Detail &detail) {
            detail.PageControl1->setCurrentWidget(detail.TabLinhaProducao);
            action(detail);
            if (detail.isVisible())
                widgets::user::click(detail.B_Sair);
        });
    }

    // Clicks the "Liberado" box of the company's row.
    static void clickRelease(Detail &detail, const QString &company)
    {
        widgets::GridView &view = *detail.DbtvProducao;
        for (int row = 0; row < view.source()->rowCount(); ++row)
            if (view.cellText(row, view.columnByField(QStringLiteral("EMPRESA"))) == company) {
                detail.cxGrdProducao->focusRecord(row, view.columnByField(QStringLiteral("LIBERADO")));
                widgets::user::pressKey(detail.cxGrdProducao->tree(), Qt::Key_Space);
                return;
            }
        ADD_FAILURE() << "no company " << company.toStdString();
    }

    // Each company of the grid with its tick.
    static QStringList companies(Detail &detail)
    {
        QStringList shown;
        data::Query &rows = *detail.Q_OrdemLinhaOP;
        for (rows.first(); !rows.eof(); rows.next())
            shown << rows.fieldByName(QStringLiteral("EMPRESA")).asString() + u'|' +
                         rows.fieldByName(QStringLiteral("LIBERADO")).asString();
        return shown;
    }

    // The labels ticked in the boxes grid, by label id.
    static QStringList tickedLabels(Detail &detail)
    {
        QStringList ticked;
        data::Query &rows = *detail.Q_EtqOv;
        for (rows.first(); !rows.eof(); rows.next())
            if (rows.fieldByName(QStringLiteral("SELECIONADO")).asString() == QLatin1String("1"))
                ticked << rows.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asString();
        ticked.sort();
        return ticked;
    }

    // The labels the boxes grid shows, by label id.
    static QStringList shownLabels(Detail &detail)
    {
        QStringList shown;
        data::Query &rows = *detail.Q_EtqOv;
        for (rows.first(); !rows.eof(); rows.next())
            shown << rows.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asString();
        shown.sort();
        return shown;
    }

    // Clicks the box's row in the boxes grid, in `column`.
    static void focusLabel(Detail &detail, int label, const char *column = "NUMERO_CAIXA")
    {
        ASSERT_TRUE(detail.Q_EtqOv->locate(QStringLiteral("ID_LOTE_ENTRADA"), data::Variant(double(label))));
        detail.cxGrdEtiquetas->focusRecord(detail.Q_EtqOv->recNo() - 1,
                                           detail.DbtvEtiquetas->columnByField(QLatin1String(column)));
    }

    // Ticks (or unticks) the box's row with Space on its tick cell.
    static void tickLabel(Detail &detail, int label)
    {
        focusLabel(detail, label, "SELECIONADO");
        widgets::user::pressKey(detail.cxGrdEtiquetas->tree(), Qt::Key_Space);
    }

    // Fills the transfer window as the run says and clicks "&Transferir".
    static void transfer(Transfer &window, const TransferRun &run)
    {
        typeAndLeave(window.edtOrdemVenda, run.destination);
        if (!run.product.isEmpty())
            typeAndLeave(window.edtProduto, run.product);
        ASSERT_TRUE(widgets::user::choose(window.rgCriterio, QString::fromUtf8(run.criterion)));
        if (!run.amount.isEmpty())
            typeAndLeave(QString::fromUtf8(run.criterion) == QStringLiteral("Peso Líquido") ? window.edtPesoEtq
                                                                                            : window.edtQtdEtq,
                         run.amount);
        widgets::user::click(window.B_Transferencia);
    }

    // Clicks the tab's "Transferir" with `action` on the transfer window.
    void onTransferWindow(Detail &detail, const std::function<void(Transfer &)> &action)
    {
        responder.onModal(QStringLiteral("F_OrdemVendaExportacaoTransferenciaEtq"),
                          [&](QWidget *window) { action(*static_cast<Transfer *>(window)); });
        widgets::user::click(detail.btnTransfEtqOV);
        EXPECT_TRUE(responder.allAnswered());
    }

    // Company 2, which has a production distribution for order 10, unticked: No keeps the release and the
    // distribution, Yes deletes both; ticked again, a new release row (a new id) is written. The companies
    // grid shows companies 1 and 2 released before and after.
    void untickAndTickCompany2Again(Detail &detail)
    {
        const auto releaseOfCompany2 = [this] {
            return rows(QStringLiteral("SELECT ID_ORDEM_VENDA_LINHA_PRODUCAO FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO "
                                       "WHERE ID_ORDEM_VENDA = 10 AND CODIGO_EMPRESA = 2"))
                .value(0);
        };
        EXPECT_EQ(companies(detail), (QStringList{"1|1", "2|1"}));
        const QString firstRelease = releaseOfCompany2();
        responder.answer(DistributionQuestion, widgets::ModalResult::No);
        clickRelease(detail, QStringLiteral("2"));
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_EQ(companies(detail), (QStringList{"1|1", "2|1"}));
        EXPECT_EQ(releases(OrderInProduction), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(releaseOfCompany2(), firstRelease);
        EXPECT_EQ(distribution(OrderInProduction), QStringList{"2"});

        responder.answer(DistributionQuestion, widgets::ModalResult::Yes);
        clickRelease(detail, QStringLiteral("2"));
        EXPECT_TRUE(responder.allAnswered());
        EXPECT_EQ(releases(OrderInProduction), (QStringList{"1", "3"}));
        EXPECT_TRUE(distribution(OrderInProduction).isEmpty());

        clickRelease(detail, QStringLiteral("2"));
        EXPECT_EQ(releases(OrderInProduction), (QStringList{"1", "2", "3"}));
        EXPECT_NE(releaseOfCompany2(), firstRelease);
        EXPECT_EQ(companies(detail), (QStringList{"1|1", "2|1"}));
    }

    QStringList releases(qint64 order)
    {
        return rows(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ORDEM_VENDA_LINHA_PRODUCAO "
                                   "WHERE ID_ORDEM_VENDA = :O ORDER BY CODIGO_EMPRESA"),
                    {{QStringLiteral("O"), order}});
    }

    QStringList distribution(qint64 order)
    {
        return rows(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ITEM_DISTRIBUICAO_PRODUCAO "
                                   "WHERE ID_ORDEM_VENDA = :O"),
                    {{QStringLiteral("O"), order}});
    }

    // The labels of order 10's range that name the order.
    QStringList labelsOf(qint64 order)
    {
        return rows(QStringLiteral("SELECT ID_LOTE_ENTRADA FROM ZELTA_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = :O "
                                   "AND ID_LOTE_ENTRADA BETWEEN 700 AND 799 ORDER BY ID_LOTE_ENTRADA"),
                    {{QStringLiteral("O"), order}});
    }
};

} // namespace zelta::exportorders::test

// The detail window's "Ordens Pagamento" tab: for the current payment order, the order's invoices it is linked
// to (as advance or balance) and, under each link, the exchange contracts of that link. Both levels read
// every link of the payment order for this order; the contract level hangs under its link by the item id.
#include "exportorders/MovementStatements.h"
#include "exportorders/U_OrdemVendaExportacao.h"
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTreeView>

namespace zelta::exportorders {

namespace {

// Hands the keys typed into the invoice-link grid to the window's key handler first; a key the handler
// sets to 0 goes no further.
class InvoiceLinkKeys : public QObject
{
public:
    InvoiceLinkKeys(QWidget *tree, TF_OrdemVendaExportacaoDetalhe &window) : QObject(tree), m_window(window)
    {
        tree->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *press = static_cast<QKeyEvent *>(event);
        if (press->modifiers() & ~Qt::KeypadModifier)
            return false;
        int key = press->key();
        return widgets::guarded([&] { m_window.DTVOPInvoiceKeyDown(key); }) && key == 0;
    }

private:
    TF_OrdemVendaExportacaoDetalhe &m_window;
};

} // namespace

void TF_OrdemVendaExportacaoDetalhe::buildPaymentOrdersTab()
{
    using W = TF_OrdemVendaExportacaoDetalhe;
    widgets::LayoutBuilder ui(this);
    const auto linkQuery = [&](const char *name, const QString &text) {
        auto *made = ui.component<data::Query>(QLatin1String(name), data::Generation::First);
        made->setDatabaseName(QStringLiteral("Data_Base"));
        made->sql().setText(text);
        for (const char *param : {"ID_ORDEM_VENDA", "ID_ORDEM_PAGAMENTO"})
            made->paramByName(QLatin1String(param)).setDataType(data::DataType::Float);
        ui.bind(made->beforeOpen, &W::qryOrdemPagamentoBeforeOpen);
        return made;
    };
    qryOPInvoice = linkQuery("qryOPInvoice", statements::InvoicesOrdemPagamento);
    ui.bind(qryOPInvoice->afterOpen, &W::qryOPInvoiceAfterOpen);
    DS_OPInvoice = ui.component<data::DataSource>("DS_OPInvoice");
    DS_OPInvoice->setDataSet(qryOPInvoice);
    qryInvoiceContrato = linkQuery("qryInvoiceContrato", statements::ContratosOrdemPagamento);
    ui.bind(qryInvoiceContrato->afterOpen, &W::qryInvoiceContratoAfterOpen);
    DS_InvoiceContrato = ui.component<data::DataSource>("DS_InvoiceContrato");
    DS_InvoiceContrato->setDataSet(qryInvoiceContrato);

    cxGridOPInvoice = widgets::make<widgets::Grid>(tabOrdensPagamento, QStringLiteral("cxGridOPInvoice"));
    widgets::place(tabOrdensPagamento, cxGridOPInvoice, 1);
    DTVOPInvoice = new widgets::GridView(this, QStringLiteral("DTVOPInvoice"));
    DTVOPInvoice->setDataSource(DS_OPInvoice);
    widgets::addColumns(DTVOPInvoice, {
                                          {"NUMERO_INVOICE", "Invoice", 100, {}, true},
                                          {"DESCRICAO_CLASSE", "Classe", 110, {}, true},
                                          {"VALOR_VINCULADO_INVOICE", "Valor Vinculado", 120, {}, true},
                                      });
    DTVInvoiceContrato = new widgets::GridView(this, QStringLiteral("DTVInvoiceContrato"));
    DTVInvoiceContrato->setDataSource(DS_InvoiceContrato);
    widgets::addColumns(DTVInvoiceContrato, {
                                                {"NUMERO_CONTRATO", "Contrato Câmbio", 120, {}, true},
                                                {"VALOR_VINCULADO_CONTRATO", "Valor Vinculado", 120, {}, true},
                                            });
    for (widgets::GridView *view : {DTVOPInvoice, DTVInvoiceContrato}) {
        view->setEditable(false);
        view->setAllowInsert(false);
        view->setAllowDelete(false);
    }
    DTVOPInvoice->addDetail(DTVInvoiceContrato, {QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")},
                            {QStringLiteral("ID_ORDEM_PAGAMENTO_ITEM")});
    cxGridOPInvoice->setRootView(DTVOPInvoice);

    // The invoice link about to get the focus is remembered for the arrow keys; records of the contract level
    // leave it as it was.
    QTreeView *tree = cxGridOPInvoice->tree();
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        const widgets::GridModel::Node *node = cxGridOPInvoice->model()->node(current);
        if (node && node->kind == widgets::GridModel::Kind::Record && node->view == DTVOPInvoice)
            RecordInvoiceOP = node->sourceRow;
    });
    new InvoiceLinkKeys(tree, *this);
}

void TF_OrdemVendaExportacaoDetalhe::AtualizaMovimentosOrdemPagamento()
{
    RecordInvoiceOP = -1;
    for (data::Query *links : {qryOPInvoice, qryInvoiceContrato}) {
        links->close();
        links->open();
    }
}

void TF_OrdemVendaExportacaoDetalhe::qryOrdemPagamentoBeforeOpen(data::DataSet &DataSet)
{
    if (!order().isActive() || order().isEmpty())
        return;
    auto &links = static_cast<data::Query &>(DataSet);
    links.paramByName(QStringLiteral("ID_ORDEM_VENDA"))
        .setValue(order().fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    links.paramByName(QStringLiteral("ID_ORDEM_PAGAMENTO")).setValue(ordemPagamentoAtual());
}

void TF_OrdemVendaExportacaoDetalhe::qryOPInvoiceAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR_VINCULADO_INVOICE")).setDisplayFormat(QStringLiteral(",0.00"));
}

void TF_OrdemVendaExportacaoDetalhe::qryInvoiceContratoAfterOpen(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR_VINCULADO_CONTRATO")).setDisplayFormat(QStringLiteral(",0.00"));
}

// Only a remembered link that has levels under it takes the key; otherwise the grid moves between cells.
void TF_OrdemVendaExportacaoDetalhe::DTVOPInvoiceKeyDown(int &Key)
{
    if (Key != Qt::Key_Left && Key != Qt::Key_Right)
        return;
    try {
        const QModelIndex record = cxGridOPInvoice->recordIndex(DTVOPInvoice, RecordInvoiceOP);
        if (RecordInvoiceOP < 0 || !record.isValid() || !cxGridOPInvoice->model()->hasChildren(record))
            return;
        cxGridOPInvoice->setRecordExpanded(DTVOPInvoice, RecordInvoiceOP, Key == Qt::Key_Right);
        Key = 0;
    } catch (...) {
        // The arrows only fold the view: a failure leaves it as it is.
    }
}

} // namespace zelta::exportorders

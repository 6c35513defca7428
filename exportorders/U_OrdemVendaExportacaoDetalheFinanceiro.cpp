// The detail window's "Financeiro" tab: every exchange-contract movement of the order's invoices, with its
// national value and the exchange variation of its liquidation, and the sale value not yet covered.
#include "exportorders/MovementStatements.h"
#include "exportorders/U_OrdemVendaExportacao.h"
#include "exportorders/U_OrdemVendaExportacaoDetalhe.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QLabel>
#include <QLoggingCategory>

namespace zelta::exportorders {

namespace {

// Category for the warning that abreContratoCambio logs when the invoice total can't be read.
Q_LOGGING_CATEGORY(lcFinanceiro, "zelta.exportorders.financeiro")

// The list's columns in the dataset's order; each caption is made from its name.
constexpr const char *ContractColumns[] = {
    "DATA_MOVIMENTO",  "NUMERO_INVOICE",       "VALOR",          "ADIANTAMENTO",
    "NUMERO_CONTRATO", "VALOR_TAXA",           "VALOR_REAIS",    "NOME_BANCO",
    "DATA_LIQUIDACAO", "VALOR_LIQUIDACAO_MOV", "VALOR_ORIGINAL", "VALOR_LIQUIDACAO_MOEDA",
    "VARIACAO_CAMBIO",
};

// Lowercases the name, splits it at the underscores and capitalises each part: "DATA_LIQUIDACAO"
// becomes "Data Liquidacao". Accents are not restored. Each part must hold at least one character,
// because word[0] is used without a check, so a name must not begin or end with an underscore or
// contain two in a row.
QString captionOf(const char *field)
{
    QStringList words = QString::fromLatin1(field).toLower().split(u'_');
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ');
}

} // namespace

// Sets up the read-only list and the balance label without opening the query; abreContratoCambio
// does that and fills the label.
void TF_OrdemVendaExportacaoDetalhe::buildFinanceTab()
{
    widgets::LayoutBuilder ui(this);
    Q_ContratoCambio = ui.component<data::Query>("Q_ContratoCambio", data::Generation::First);
    Q_ContratoCambio->setDatabaseName(QStringLiteral("Data_Base"));
    Q_ContratoCambio->sql().setText(statements::ContratosCambioOrdem);
    ui.bind(Q_ContratoCambio->afterOpen, &TF_OrdemVendaExportacaoDetalhe::Q_ContratoCambioAfterOpen);
    DS_ContratoCambio = ui.component<data::DataSource>("DS_ContratoCambio");
    DS_ContratoCambio->setDataSet(Q_ContratoCambio);
    lbSaldoAplicacaoContrato = widgets::label(TabFinanceiro, QStringLiteral("lbSaldoAplicacaoContrato"), QString());
    cxGridContratoCambio = widgets::make<widgets::Grid>(TabFinanceiro, QStringLiteral("cxGridContratoCambio"));
    widgets::place(TabFinanceiro, cxGridContratoCambio, 1);
    DTVContratoCambio = new widgets::GridView(this, QStringLiteral("DTVContratoCambio"));
    DTVContratoCambio->setDataSource(DS_ContratoCambio);
    DTVContratoCambio->setAllowInsert(false);
    DTVContratoCambio->setAllowDelete(false);
    DTVContratoCambio->setEditable(false);
    // Adding the columns one by one in array order fixes their order on screen, so reordering
    // ContractColumns reorders the list.
    for (const char *field : ContractColumns)
        widgets::addColumns(DTVContratoCambio, {{QLatin1String(field), captionOf(field), 100, {}, true}});
    cxGridContratoCambio->setRootView(DTVContratoCambio);
}

// Reloads the movements and recomputes the balance: the invoices' sale value minus the total
// already applied. With 1000 sold and 400 applied the label shows 600. The order id comes from the
// list window's current row, not from order().
void TF_OrdemVendaExportacaoDetalhe::abreContratoCambio()
{
    Q_ContratoCambio->close();
    Q_ContratoCambio->paramByName(QStringLiteral("id_ordem_Venda"))
        .setValue(listWindow().MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value());
    Q_ContratoCambio->open();
    double vendido = 0;
    // The sold value is taken from the invoice grid's footer, so it reflects the rows loaded
    // there. A missing or null sum counts as 0. A failure is only logged and also leaves 0, so 400
    // applied would then show as -400.
    try {
        const QVariant sum = DTVInvoice->footerValue(DTVInvoice->columnByField(QStringLiteral("VALOR_MOEDA_VENDA")));
        vendido = sum.isValid() && !sum.isNull() ? sum.toDouble() : 0;
    } catch (const std::exception &error) {
        qCWarning(lcFinanceiro) << "invoice footer not read:" << error.what();
    }
    const data::Field &aplicado = Q_ContratoCambio->fieldByName(QStringLiteral("VALOR_TOTAL_APLICADO"));
    // The applied total is read from the current row alone, not added up over the rows. An empty
    // list or a null field counts as 0.
    const double total = Q_ContratoCambio->isEmpty() || aplicado.isNull() ? 0 : aplicado.asFloat();
    lbSaldoAplicacaoContrato->setText(widgets::numberText(vendido - total, 2, true));
}

void TF_OrdemVendaExportacaoDetalhe::Q_ContratoCambioAfterOpen(data::DataSet &DataSet)
{
    for (const char *name : {"VALOR", "VALOR_TOTAL_APLICADO", "VALOR_REAIS"})
        DataSet.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral(",0.00"));
    DataSet.fieldByName(QStringLiteral("VALOR_TAXA")).setDisplayFormat(QStringLiteral(",0.0000"));
    // Q_ParametroExportacao must be open before this query is, since the contract number's mask
    // comes from it. Trimming keeps surrounding blanks from becoming part of the mask.
    DataSet.fieldByName(QStringLiteral("NUMERO_CONTRATO"))
        .setEditMask(
            Q_ParametroExportacao->fieldByName(QStringLiteral("MASCARA_CONTRATO_CAMBIO")).asString().trimmed());
}

} // namespace zelta::exportorders

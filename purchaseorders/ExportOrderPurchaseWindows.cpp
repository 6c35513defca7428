/*
 * Lets export-order code work with the direct purchase-order windows through the
 * PurchaseOrderWindows interface. openForExportOrder creates the list, wraps it, sets its origin,
 * sales order and company, and then shows it; the adapter passes edits to the list's detail
 * window.
 */
#include "purchaseorders/ExportOrderPurchaseWindows.h"

#include "platform/data/Query.h"
#include "purchaseorders/U_OrdemCompraDireta.h"
#include "purchaseorders/U_OrdemCompraDiretaDetalhe.h"

namespace zelta::purchaseorders {

namespace {

class ExportOrderPurchaseWindows : public windows::PurchaseOrderWindows
{
public:
    explicit ExportOrderPurchaseWindows(TF_OrdemCompraDireta *list) : m_list(list) {}

    data::Query &MainTable() override { return *m_list->MainTable; }

    bool localiza(double anoOrdemCompra, double numeroOrdemCompra) override
    {
        // The values follow the key fields, number before year, which reverses the parameter
        // order: localiza(7, 15) seeks number 15 in year 7.
        return m_list->MainTable->locate(QStringLiteral("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA"),
                                         {data::Variant(numeroOrdemCompra), data::Variant(anoOrdemCompra)});
    }

    void NovoRegistro() override { m_list->detalhe()->NovoRegistro(MainTable()); }
    void AlteraRegistro() override { m_list->detalhe()->AlteraRegistro(MainTable()); }
    void ExcluiRegistro() override { m_list->detalhe()->ExcluiRegistro(MainTable(), true, 0); }

private:
    // Its destruction frees the order editor and the connection the login constructor made.
    std::unique_ptr<TF_OrdemCompraDireta> m_list;
};

} // namespace

std::unique_ptr<windows::PurchaseOrderWindows>
openForExportOrder(QWidget *owner, const windows::PurchaseOrderLogin &login, double idOrdemVenda, int codigoEmpresa)
{
    TF_OrdemCompraDireta *list =
        TF_OrdemCompraDireta::Create(owner, login.serverName, login.userName, login.password, login.defaultCompany);
    // The adapter owns the list from here on, so an exception in the steps below still frees it.
    auto windows = std::make_unique<ExportOrderPurchaseWindows>(list);
    // These three values are set before FormShow so that they are in place when it runs.
    list->OrigemOrdemCompra = QStringLiteral("O");
    list->IdOrdemVenda = idOrdemVenda;
    list->vCodEmpresa = codigoEmpresa;
    list->FormShow();
    return windows;
}

} // namespace zelta::purchaseorders

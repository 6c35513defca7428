// The direct purchase windows as an export order's purchase tab uses them. The two order subsystems
// never use each other: the purchase subsystem implements this interface and the library installs its
// opener, so that the export order windows reach the purchase list and its order editor only through it.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace zelta::data {
class Query;
}

namespace zelta::windows {

// The session login the purchase list logs its own connection in with. Held only for the call that
// opens the windows; the password is handed to the login and kept nowhere else.
struct PurchaseOrderLogin
{
    QString serverName;
    QString userName;
    QString password;
    QString defaultCompany;
};

// The purchase list of one export order, logged in and shown (hidden) with that order's purchase orders,
// newest first, and its order editor. Destroying it releases the list window and with it the connection
// the list logged in.
class PurchaseOrderWindows
{
public:
    virtual ~PurchaseOrderWindows() = default;

    // The list's dataset, which the order editor inserts, changes and deletes on.
    virtual data::Query &MainTable() = 0;
    // Puts MainTable on the purchase order of that year and number; false when the list does not hold it.
    virtual bool localiza(double anoOrdemCompra, double numeroOrdemCompra) = 0;
    // The order editor's entry operations on MainTable; ExcluiRegistro asks before it deletes.
    virtual void NovoRegistro() = 0;
    virtual void AlteraRegistro() = 0;
    virtual void ExcluiRegistro() = 0;
};

// Opens the purchase windows for the export order `idOrdemVenda` of company `codigoEmpresa`, owned by
// `owner`. A refused login throws and leaves nothing behind.
using PurchaseOrderWindowsOpener = std::function<std::unique_ptr<PurchaseOrderWindows>(
    QWidget *owner, const PurchaseOrderLogin &login, double idOrdemVenda, int codigoEmpresa)>;

// Installs the opener (the library does at start-up); returns the one it replaces.
PurchaseOrderWindowsOpener setPurchaseOrderWindowsOpener(PurchaseOrderWindowsOpener opener);
// Opens them through the installed opener; throws when none is installed.
std::unique_ptr<PurchaseOrderWindows> openPurchaseOrderWindows(QWidget *owner, const PurchaseOrderLogin &login,
                                                               double idOrdemVenda, int codigoEmpresa);

} // namespace zelta::windows

// The purchase windows an export order's purchase tab opens: the list window made with its login
// constructor for that export order (origin 'O'), shown without being shown, and its order editor.
#pragma once

#include "framework/windows/PurchaseOrderWindows.h"

namespace zelta::purchaseorders {

// The opener the library installs (windows::setPurchaseOrderWindowsOpener).
std::unique_ptr<windows::PurchaseOrderWindows>
openForExportOrder(QWidget *owner, const windows::PurchaseOrderLogin &login, double idOrdemVenda, int codigoEmpresa);

} // namespace zelta::purchaseorders

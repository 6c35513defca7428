/*
 * Keeps one opener for the whole process, and opening the windows means calling whatever was
 * installed last.
 */
#include "framework/windows/PurchaseOrderWindows.h"

#include <stdexcept>
#include <utility>

namespace zelta::windows {

namespace {

PurchaseOrderWindowsOpener &installedOpener()
{
    // Created on first use, so installing works even during static initialisation.
    static PurchaseOrderWindowsOpener opener;
    return opener;
}

} // namespace

PurchaseOrderWindowsOpener setPurchaseOrderWindowsOpener(PurchaseOrderWindowsOpener opener)
{
    // The previous opener is returned, so a caller can put it back later.
    return std::exchange(installedOpener(), std::move(opener));
}

std::unique_ptr<PurchaseOrderWindows> openPurchaseOrderWindows(QWidget *owner, const PurchaseOrderLogin &login,
                                                               double idOrdemVenda, int codigoEmpresa)
{
    const PurchaseOrderWindowsOpener &opener = installedOpener();
    if (!opener)
        throw std::logic_error("the direct purchase windows are not installed");
    return opener(owner, login, idOrdemVenda, codigoEmpresa);
}

} // namespace zelta::windows

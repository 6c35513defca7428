// The 38 plant print exports as the host knows them: the family each belongs to, the window it prints
// on, the text printer it writes to, and the demo shipment the host prepares for it.
#pragma once

#include <QList>
#include <QString>

#include <span>

namespace zelta::host {

enum class PrintWindow { Certificate, StandAlone };

struct PrintExport
{
    const char *name;
    const char *family; // "stand-alone", "classic", "compact" or "inline"
    PrintWindow window;
    int printer;           // 1: RDprint1, 2: RDprint2
    QList<int> demoOrders; // SEQUENCIAL_PEDIDO of the demo shipment printed when no order is given

    bool isGuide() const;
};

std::span<const PrintExport> printExports();
const PrintExport *findPrintExport(const QString &name);

} // namespace zelta::host

// What the compact print tests share: a certificate window filled as the host fills it, a report of
// n items (item i is "PRODUTO 0i", weighs i x 1000 + 0,25 and counts i x 10 "CAIXAS"), orders in key
// list 0 whose products are edible or not, lots to mark, and expected pages written as call-log lines.
//
// The window: series "1", temperature "-18 GRAUS", 3 copies, seal time 18:30, company city "CAMPO
// GRANDE - MS", SIF numbers 1234 and 2345; the report's constant columns are those of reportRows().
// Today is 20/03/2024.
#pragma once

#include "../PrintFixture.h"
#include "contract/U_CertificadoInspecao.h"
#include "library/PrintExports.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ValueEdits.h"
#include "prints/contract/CertificateWindow.h"
#include "prints/contract/PrintLayout.h"

#include <algorithm>

namespace zelta::prints::testing {

using host::TF_CertificadoInspecao;
using CompactExport = void (*)(TF_CertificadoInspecao **);

// One expected write.
inline QString at(int page, int line, int column, const QString &text, int style = 64)
{
    return QStringLiteral("P%1 L%2 C%3 S%4 \"%5\"").arg(page).arg(line).arg(column).arg(style).arg(text);
}

inline QString padded(const QString &text, int width)
{
    return QStringLiteral("%1").arg(text, width);
}

inline QString itemName(int item)
{
    return QStringLiteral("PRODUTO %1").arg(item, 2, 10, QLatin1Char('0'));
}

// Weight and quantity of item i, and of the items from..to together (",0.000" / ",0.00").
QString itemWeight(int item);
QString itemQuantity(int item);
QString weightOf(int from, int to);
QString quantityOf(int from, int to, int decimals);

// The writes of an item row: description, weight (15 wide), quantity (`quantityWidth` wide), packing.
QStringList itemRow(int page, int line, int item, const ItemColumns &columns);

// Expected writes in the order of the call log: by page, line and column; writes at the same place
// keep the order given.
QStringList sortedLog(QStringList log);

class CompactTest : public PrintTest
{
protected:
    void SetUp() override;

    // Orders 701 (and more) in key list 0, with their invoices' products edible or not, and two lots
    // of the order's company SIF (1234) and one of another plant (9999) on order 701.
    void shipOrder(int order, int edible);
    // The report rows: `items` products; `dates` is the production and validity text of the items from
    // `datesFrom` on.
    void reportRows(int items, const QString &dates = {}, const QString &observation = {}, int datesFrom = 1);
    void setSifs(const QStringList &sifs);

    QStringList print(CompactExport exported);
    QStringList log() const { return callLog(*window.RDprint1); }
    // ID_LOTE_ENTRADA of the lots marked with this kind and number.
    QStringList markedLots(const QString &kind, int number);

    TF_CertificadoInspecao window{DatabaseName};
};

} // namespace zelta::prints::testing

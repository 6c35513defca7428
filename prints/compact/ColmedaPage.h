// The page the colmeda certificate and guide share: 22 rows from line 15 (items, their date rows and
// observation rows together), rows 150 characters wide, and a footer on fixed lines 38 to 51. Each
// document's file gives the few points where they differ.
#pragma once

#include "prints/compact/CompactPrint.h"

namespace zelta::prints::compact {

struct ColmedaDifferences
{
    int quantityWidth;          // of the item rows
    Continua continuaAfterItem; // the certificate's on the last row printed, the guide's below it
    bool footerReopensSif;
};

CompactLayout colmedaPage(const ColmedaDifferences &differences);

} // namespace zelta::prints::compact

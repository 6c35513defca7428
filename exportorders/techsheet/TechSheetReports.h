// The two layouts of a product's technical sheet, built in code: the sheet of the commercial, export,
// factory and P&D layouts (one group of pages per product, its sections as sub-reports printed one below
// the other, so that hiding one moves the next up), and the fiscal sheet. Lengths are the sheet's inches
// converted to millimetres.
#pragma once

#include "platform/reports/ReportDefinition.h"

namespace zelta::exportorders::techsheet {

inline constexpr double kInch = 25.4;
inline double inches(double value)
{
    return value * kInch;
}

// Where a memo of the sheet starts in its band, below the section's heading.
inline constexpr double kMemoTop = 7.0;

reports::ReportDefinition sheetLayout();  // ppRelatorio
reports::ReportDefinition fiscalLayout(); // ppReportFiscal

} // namespace zelta::exportorders::techsheet

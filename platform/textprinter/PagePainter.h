// Draws printed pages as a text printer puts them on paper: a fixed-pitch font on a grid of lines and
// columns. Columns are cells of the report's default pitch; each text advances at its own pitch (twice
// as wide when expanded). Used for the PDF and the preview.
#pragma once

#include "platform/settings/PrivateFile.h"
#include "platform/textprinter/PrintedReport.h"

#include <QSizeF>

class QPainter;

namespace zelta::textprinter {

// Size of every page of the report in inches: the geometry's lines and columns, grown to hold every
// write of every page, plus a margin on each side.
QSizeF pageSizeInches(const PrintedReport &report);

// Paints the texts of page n (from 1) with the page's top-left corner at the painter's origin, at
// dotsPerInch device units per inch. The caller paints the paper.
void paintPage(QPainter &painter, const PrintedReport &report, int n, double dotsPerInch);

// Writes every page to a PDF file, all or nothing, readable by its owner only.
settings::WriteResult writePdf(const PrintedReport &report, const QString &fileName);

} // namespace zelta::textprinter

// Listings: a report of a grid's rows built at run time from the grid's columns. A4 with 10 mm margins;
// the page header holds the company logo and the title, the column header one bold caption per column
// on silver, the detail one field per column, the page footer the system's name, the issue date and
// time and the page number. Columns are placed left to right as the grid sizes them; columns that do not
// fit in portrait turn the page to landscape, and columns that do not fit in landscape either are all
// narrowed, with their font, until they do: every column given is printed.
#pragma once

#include "platform/reports/ReportDefinition.h"
#include "platform/reports/RowSource.h"

#include <QList>

#include <optional>

namespace zelta::reports {

struct ListingColumn
{
    QString caption;
    QString field;
    int width = 64; // screen pixels (96 per inch), as the grid shows the column
    FieldKind kind = FieldKind::Text;
    std::optional<HAlign> align; // unset: numbers to the right, anything else to the left
    QString format;              // display format; empty: the field's own text
};

struct ListingOptions
{
    QString title = QStringLiteral("Título do Relatório");
    QByteArray logo; // an encoded picture; empty prints no logo
    QString pipeline = QStringLiteral("main");
};

struct Listing
{
    ReportDefinition definition;
    double columnScale = 1; // below 1: how much the columns and their font were narrowed to fit
};

// Element names, for callers that change them after building: the title "QRLabel1", the logo
// "QRImage1", the footer texts "QRLabel4", "QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"; the
// bands "QRBand2" (page header), "ColumnHeaderBand1", "DetailBand1" and "QRBand4" (page footer).
Listing buildListing(const QList<ListingColumn> &columns, const ListingOptions &options = {});

} // namespace zelta::reports

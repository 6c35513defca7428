/*
 * Turns a grid's columns into a report layout and binds it to the data set behind the grid. Each
 * way in picks the data set and the columns to list, then hands them to buildFromColumns, which
 * describes each column and replaces the current layout. previewListing runs that whole path for
 * one grid and sets the title last, once the final layout is in place.
 */
#include "framework/windows/U_Listagem5.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/reports/ListingBuilder.h"
#include "platform/reports/Report.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSetGridSource.h"
#include "platform/widgets/GridView.h"

#include <memory>

namespace zelta::windows {
namespace {

data::DataSet *dataSetOf(const data::DataSource *source)
{
    return source ? source->dataSet() : nullptr;
}

// Gives null unless the view is fed by a DataSetGridSource: the cast fails for another kind of
// source or for none.
data::DataSet *dataSetOf(const widgets::GridView *view)
{
    const auto *source = qobject_cast<const widgets::DataSetGridSource *>(view->source());
    return source ? dataSetOf(source->dataSource()) : nullptr;
}

reports::FieldKind kindOf(data::DataType type)
{
    // The first match wins, so an integer type is reported as Integer even if it also counts as
    // numeric.
    if (data::isIntegerType(type))
        return reports::FieldKind::Integer;
    if (data::isNumericType(type))
        return reports::FieldKind::Float;
    if (data::isDateType(type))
        return reports::FieldKind::DateTime;
    return reports::FieldKind::Text;
}

// Numbers are right-aligned; a grid view right-aligns text and date-time columns as well.
reports::HAlign alignmentOf(const data::Field *field, bool fromView)
{
    if (!field)
        return reports::HAlign::Left;
    const data::DataType type = field->dataType();
    const bool right =
        data::isNumericType(type) || (fromView && (type == data::DataType::String || type == data::DataType::DateTime ||
                                                   type == data::DataType::TimeStamp));
    return right ? reports::HAlign::Right : reports::HAlign::Left;
}

} // namespace

TF_Listagem5::TF_Listagem5(QObject *owner) : TF_Relatorio_Default5(owner)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    // Starts from a layout without columns; buildFromColumns replaces it.
    setLayout(reports::buildListing({}).definition);
}

reports::Band *TF_Listagem5::DetailBand1()
{
    return report().band(QStringLiteral("DetailBand1"));
}

reports::Band *TF_Listagem5::ColumnHeaderBand1()
{
    return report().band(QStringLiteral("ColumnHeaderBand1"));
}

void TF_Listagem5::CriaRelatorio(widgets::DataGrid *Grid)
{
    buildFromColumns(dataSetOf(Grid->dataSource()), Grid->columns(), false);
}

void TF_Listagem5::CriaRelatorio(widgets::GridView *cxGridTV)
{
    QList<widgets::GridColumn *> columns = cxGridTV->columns();
    // The filter works on a local copy of the list, so the view keeps its hidden columns.
    if (cxGridTV->bandCount() > 0)
        columns.removeIf([](const widgets::GridColumn *column) { return !column->isVisible(); });
    buildFromColumns(dataSetOf(cxGridTV), columns, true);
}

void TF_Listagem5::buildFromVisibleColumns(widgets::GridView *view)
{
    buildFromColumns(dataSetOf(view), view->visibleColumns(), true);
}

void TF_Listagem5::buildFromColumns(data::DataSet *dataSet, const QList<widgets::GridColumn *> &columns, bool fromView)
{
    // Set even when null, so that a rebuild does not keep the rows of an earlier grid; the layout
    // then stays as it was.
    setDataSet(dataSet);
    if (!dataSet)
        return;
    QList<reports::ListingColumn> listed;
    for (const widgets::GridColumn *column : columns) {
        const data::Field *field = dataSet->findField(column->fieldName());
        reports::ListingColumn c;
        c.caption = column->caption();
        c.field = column->fieldName();
        c.width = column->width();
        // A column whose name matches no field is still listed, as left-aligned text.
        c.kind = field ? kindOf(field->dataType()) : reports::FieldKind::Text;
        c.align = alignmentOf(field, fromView);
        listed.append(c);
    }
    setLayout(reports::buildListing(listed).definition);
}

void previewListing(widgets::DataGrid *Grid, widgets::GridView *cxGridTV, widgets::GridView *cxGridBandTV,
                    const QString &title)
{
    const auto listing = std::make_unique<TF_Listagem5>();
    // The first grid that is not null wins: given both Grid and cxGridTV, only Grid is listed.
    if (Grid)
        listing->CriaRelatorio(Grid);
    else if (cxGridTV)
        listing->CriaRelatorio(cxGridTV);
    else if (cxGridBandTV)
        listing->CriaRelatorio(cxGridBandTV);
    else
        return;
    listing->QRLabel1()->text = title;
    listing->Preview();
}

} // namespace zelta::windows

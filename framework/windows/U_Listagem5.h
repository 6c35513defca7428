// TF_Listagem5: a listing of the rows a grid shows, built at run time from the grid's columns: one bold
// caption per column on a silver column header, one field per column in the detail. Columns are placed
// left to right at their grid widths; columns that do not fit turn the page to landscape, and are
// narrowed with their font when they still do not fit, so that every column prints. Built from a data
// grid (all its columns), a table view (all its columns, hidden ones too) or a banded table view (its
// visible columns).
#pragma once

#include "framework/windows/U_Relatorio_Default5.h"

#include <QList>

namespace zelta::widgets {
class DataGrid;
class GridColumn;
class GridView;
} // namespace zelta::widgets

namespace zelta::windows {

class TF_Listagem5 : public TF_Relatorio_Default5
{
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject *owner = nullptr);

    reports::Band *DetailBand1();
    reports::Band *ColumnHeaderBand1();

    void CriaRelatorio(widgets::DataGrid *Grid);
    // A view with bands is a banded table view: only its visible columns are listed.
    void CriaRelatorio(widgets::GridView *cxGridTV);

    // The view's visible columns in display order, as the grid shows them (the grid printer).
    void buildFromVisibleColumns(widgets::GridView *view);

private:
    // The listing of the given columns over the rows of `dataSet`. Text and date-time columns of a grid
    // view are right-aligned, as numbers are; from a data grid only numbers are.
    void buildFromColumns(data::DataSet *dataSet, const QList<widgets::GridColumn *> &columns, bool fromView);
};

// The first-generation list window's print command: a listing of the first grid given (nothing happens
// when none is), titled, shown in the listing preview and freed.
void previewListing(widgets::DataGrid *Grid, widgets::GridView *cxGridTV, widgets::GridView *cxGridBandTV,
                    const QString &title);

} // namespace zelta::windows

// The lookup dialog of both generations: the search panel with its locate button, the ROWID column
// kept out of sight, and a search that finds a single row accepting it at once. The dialogs of the
// two generations add only their data.
#pragma once

#include "framework/windows/ColumnSearchLookup.h"

namespace zelta::windows {

class LocateLookup : public ColumnSearchLookup
{
    Q_OBJECT
public:
    QToolButton *B_Localiza;

    // SQL is the caller's query; ResultField the column (from 1) whose value is returned;
    // DefaultField the column (from 1, ROWID included) preselected for searching; DefaultOperator
    // the operator (from 1; 3 is "Contendo"); OrderField the column to sort by, or empty. Null when
    // the user cancels.
    data::Variant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                       const QString &OrderField);

    // Searches; a single row found is accepted, two or more put the cursor on the first row and end
    // the search silently.
    virtual void B_LocalizaClick();
    void Word_SearchChange() override;
    void FormShow() override;
    // Published but bound to nothing.
    void B_SairClick();
    void B_SairClick2();
    void DBGrid3D1DblClick();

protected:
    explicit LocateLookup(QWidget *parent);

    // After each opening of the data: the grid hides every ROWID column.
    void hideRowidColumns();

    QWidget *searchButton() const override;
    void search() override { B_LocalizaClick(); }
};

} // namespace zelta::windows

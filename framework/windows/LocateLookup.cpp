/*
 * Adds to the column search dialog a locate button that can also accept what it finds. Typing in
 * Word_Search enables the button; its click, or a call of search(), runs searchColumn() and then
 * decides by the number of rows now shown. Open passes its arguments on to openLookup unchanged.
 */
#include "framework/windows/LocateLookup.h"

#include "framework/windows/ToolPanel.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QLineEdit>
#include <QToolButton>

namespace zelta::windows {

LocateLookup::LocateLookup(QWidget *parent)
    : ColumnSearchLookup(
          parent, {.pesquisar1Caption = QStringLiteral("&Localizar"),
                   .localizar1Caption = QStringLiteral("Localizar"),
                   .operators = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                 QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                 QStringLiteral(">="), QStringLiteral("<>")},
                   .enterSearchesWholePanel = false,
                   .hidesRowid = true})
{
    widgets::LayoutBuilder ui(this);
    B_Localiza = ui.button(ToolBar1, "B_Localiza", {"&Localizar"}, {"Localiza um registro"}, Glyph::Find,
                           &LocateLookup::B_LocalizaClick);
    // Off until Word_SearchChange sees some text.
    B_Localiza->setEnabled(false);
}

data::Variant LocateLookup::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const QString &OrderField)
{
    return openLookup(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void LocateLookup::B_LocalizaClick()
{
    searchColumn();
    data::DataSet &data = shownData();
    // Exactly one row is accepted as if OK had been pressed. With no row neither branch runs, and
    // the dialog stays open for another search.
    if (data.recordCount() == 1) {
        B_OKClick();
    } else if (data.recordCount() > 1) {
        // Has to come before silentAbort(), which ends the search.
        data.first();
        data::silentAbort();
    }
}

void LocateLookup::Word_SearchChange()
{
    // The text is not trimmed, so a single space already enables the button.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void LocateLookup::FormShow()
{
    // With Tag 1 the user starts in the search text, selected so that typing replaces it; with
    // another value, in the grid.
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void LocateLookup::B_SairClick()
{
    close();
}

void LocateLookup::B_SairClick2()
{
    close();
}

void LocateLookup::DBGrid3D1DblClick()
{
    DBGrid1DblClick();
}

void LocateLookup::hideRowidColumns()
{
    // The name is compared in upper case, so "rowid" matches too. Only the grid column is hidden:
    // the field stays in the dataset, and column numbers that count ROWID keep their meaning.
    for (widgets::GridColumn *column : DBGrid1->columns())
        if (column->fieldName().toUpper() == QLatin1String("ROWID"))
            column->setVisible(false);
}

QWidget *LocateLookup::searchButton() const
{
    return B_Localiza;
}

} // namespace zelta::windows

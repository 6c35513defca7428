// The lookup dialogs that wrap the caller's query and search one of its columns: the search panel
// (search text, column, operator, letter case), the query text built by Open, the search condition
// with its value always bound, and the ascending sort by a clicked column title. The dialogs differ
// in their data (a first- or second-generation query) and in a few details given by their style.
#pragma once

#include "framework/windows/LookupWindow.h"
#include "platform/data/Variant.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zelta::data {
class Query;
}

namespace zelta::windows {

// Search style of a lookup call: list only, or list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

class ColumnSearchLookup : public LookupWindow
{
    Q_OBJECT
public:
    QLineEdit *Word_Search;
    QMenu *PopupMenu2;
    QAction *Localizar1;
    QComboBox *ComboBox1; // the query's column names
    QComboBox *ComboBox2; // the operators
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;
    int Tag = 0; // 1 while a call with the search panel runs

    // The name of the bound parameter that carries the search value.
    static const QString SearchParam;

    // A search predicate: its text ("LIKE :PESQUISA") and the text its parameter takes ("%ANA%").
    struct Predicate
    {
        QString text;
        QString parameter;
    };
    // The predicate for an operator and a value; the value loses its outer blanks.
    Predicate Predicado(const QString &operador, const QString &valor) const;

    void Pesquisar1Click() override;
    // Runs the search, then gives the grid the focus.
    virtual void Localizar1Click();
    virtual void Word_SearchChange() {}
    void DBGrid1TitleClick(widgets::GridColumn *column) override;

protected:
    struct Style
    {
        QString pesquisar1Caption;
        QString localizar1Caption;
        QStringList operators;
        bool enterSearchesWholePanel; // else only in the search box
        bool hidesRowid;              // a ROWID column is left out of the column list
    };
    ColumnSearchLookup(QWidget *parent, const Style &style);

    // The query whose text the dialog writes, and the data the grid shows and the result comes from.
    virtual data::Query &searchQuery() = 0;
    virtual data::DataSet &shownData() = 0;
    // The dialog's search button (shown with the search panel).
    virtual QWidget *searchButton() const = 0;
    // The search itself, as the dialog's search button runs it.
    virtual void search() = 0;

    // Open: writes the query text, opens the data, prepares the search panel for `style`, shows the
    // dialog and returns column `resultField` of the chosen row, or Null when cancelled.
    data::Variant openLookup(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                             const QString &orderField);
    // Writes the search condition of the panel after the WHERE marker and reopens the data.
    void searchColumn();
    void reopenData();

private:
    void showSearchPanel(bool show);
    void fillColumnList(int defaultField, int defaultOperator);
    data::Variant chosenValue(int resultField);

    bool m_hidesRowid;
};

} // namespace zelta::windows

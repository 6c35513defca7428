/*
 * Runs a lookup from SQL text to chosen value, and lets the user narrow and sort the rows in
 * between. openLookup wraps the caller's query, opens it and blocks in showModal; during that time
 * searchColumn and DBGrid1TitleClick edit the same SQL lines in place and reopen the data. A
 * concrete dialog supplies its objects through pure virtual methods, which is why the constructor
 * calls none of them.
 */
#include "framework/windows/ColumnSearchLookup.h"

#include "framework/windows/QueryMarkers.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>

#include <stdexcept>

namespace zelta::windows {

const QString ColumnSearchLookup::SearchParam = QStringLiteral("PESQUISA");

namespace {

// How each operator compares: the SQL operator and what goes around the value in the parameter.
struct OperatorRule
{
    const char16_t *name;
    const char *sqlOperator;
    const char *before;
    const char *after;
};

constexpr OperatorRule Operators[] = {
    {u"Contendo", "LIKE", "%", "%"},
    {u"Iniciado", "LIKE", "", "%"},
    {u"Finalizado", "LIKE", "%", ""},
    {u"=", "=", "", ""},
    {u"<", "<", "", ""},
    {u"<=", "<=", "", ""},
    {u">", ">", "", ""},
    {u">=", ">=", "", ""},
    {u"<>", "<>", "", ""},
};

} // namespace

ColumnSearchLookup::ColumnSearchLookup(QWidget *parent, const Style &style)
    : LookupWindow(parent, style.pesquisar1Caption), m_hidesRowid(style.hidesRowid)
{
    Word_Search = widgets::make<QLineEdit>(Panel1, QStringLiteral("Word_Search"));
    static_cast<QBoxLayout *>(Panel1->layout())->setStretchFactor(Word_Search, 1);
    ComboBox1 = widgets::make<QComboBox>(Panel1, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(140);
    ComboBox2 = widgets::make<QComboBox>(Panel1, QStringLiteral("ComboBox2"));
    ComboBox2->addItems(style.operators);
    RadioMaiuscula =
        widgets::make<QRadioButton>(Panel1, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"));
    RadioMinuscula =
        widgets::make<QRadioButton>(Panel1, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"));
    RadioIdentico = widgets::make<QRadioButton>(Panel1, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"));
    RadioMaiuscula->setChecked(true);

    QWidget *searchArea = style.enterSearchesWholePanel ? static_cast<QWidget *>(Panel1) : Word_Search;
    widgets::LayoutBuilder ui(this);
    PopupMenu2 = widgets::popupMenu(this, "PopupMenu2");
    Localizar1 = ui.item(PopupMenu2, "Localizar1", {style.localizar1Caption}, Qt::Key_Return,
                         &ColumnSearchLookup::Localizar1Click);
    attachMenu(searchArea, PopupMenu2);
    setSearchArea(searchArea, Localizar1);
    ui.bind(Word_Search, &QLineEdit::textChanged, &ColumnSearchLookup::Word_SearchChange);
}

ColumnSearchLookup::Predicate ColumnSearchLookup::Predicado(const QString &operador, const QString &valor) const
{
    // The value is trimmed before the wildcards go on: "Iniciado" with " ANA " gives the text
    // "LIKE :PESQUISA" and the parameter "ANA%". An operator not in the table gives two empty
    // strings.
    for (const OperatorRule &rule : Operators)
        if (operador == QStringView(rule.name))
            return {QLatin1String(rule.sqlOperator) + QStringLiteral(" :") + SearchParam,
                    QLatin1String(rule.before) + valor.trimmed() + QLatin1String(rule.after)};
    return {};
}

void ColumnSearchLookup::Pesquisar1Click()
{
    search();
}

void ColumnSearchLookup::Localizar1Click()
{
    try {
        search();
    } catch (const data::Abort &) {
        // the search ended on purpose; the grid still gets the focus
    }
    if (isVisible())
        DBGrid1->setFocus();
}

void ColumnSearchLookup::DBGrid1TitleClick(widgets::GridColumn *column)
{
    widgets::HourglassCursor wait;
    replaceOrder(searchQuery().sql(), column->fieldName());
    reopenData();
}

data::Variant ColumnSearchLookup::openLookup(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                             pgStyle style, const QString &orderField)
{
    data::DataSet &data = shownData();
    data.close();
    // The caller's SQL becomes a subselect so that a condition can name its result columns without
    // touching its own clauses. The order of the lines matters: the condition's marker stands
    // ahead of the ordering, as SQL requires.
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), ClausulaWhere, ClausulaOrderBy};
    if (!orderField.trimmed().isEmpty())
        lines << QStringLiteral("ORDER BY ") + quotedName(orderField.trimmed());
    searchQuery().sql().setLines(lines);
    data.open();
    // Closes the data on each way out, including a cancel and an exception. The value from
    // chosenValue is already in the return object when the guard runs, so the row is still open
    // while it is read.
    const auto closeData = qScopeGuard([&data] { data.close(); });

    const bool wordSearch = style == pgWordSearch;
    showSearchPanel(wordSearch);
    if (wordSearch)
        fillColumnList(defaultField, defaultOperator);
    Tag = wordSearch ? 1 : 0;

    if (showModal() != widgets::ModalResult::Ok)
        return data::Variant::null();
    return chosenValue(resultField);
}

void ColumnSearchLookup::searchColumn()
{
    widgets::HourglassCursor wait;
    const QString column = quotedName(ComboBox1->currentText());
    QString expression = column;
    QString value = Word_Search->text();
    // Column and value are folded alike, or mixed-case data would fail to match. With NOME,
    // "Contendo", "Ana" and RadioMaiuscula, the condition compares Upper of the quoted NOME by
    // LIKE :PESQUISA and the parameter is "%ANA%"; RadioIdentico leaves both sides as they are.
    if (RadioMaiuscula->isChecked()) {
        expression = QStringLiteral("Upper(") + column + u')';
        value = value.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expression = QStringLiteral("Lower(") + column + u')';
        value = value.toLower();
    }
    const Predicate predicate = Predicado(ComboBox2->currentText(), value);
    data::Query &query = searchQuery();
    replaceCondition(query.sql(), QStringLiteral("WHERE ") + expression + u' ' + predicate.text);
    // Looked up after the text is replaced, because the parameter belongs to the new condition;
    // when the query has none by that name, nothing is set.
    if (data::Param *param = query.params().findParam(SearchParam))
        param->setAsString(predicate.parameter);
    reopenData();
}

void ColumnSearchLookup::reopenData()
{
    shownData().close();
    shownData().open();
}

void ColumnSearchLookup::showSearchPanel(bool show)
{
    searchButton()->setVisible(show);
    Panel1->setVisible(show);
    // With the panel hidden the action is disabled too, so it cannot start a search during a
    // pgSingle call.
    Pesquisar1->setEnabled(show);
}

void ColumnSearchLookup::fillColumnList(int defaultField, int defaultOperator)
{
    const data::DataSet &data = shownData();
    ComboBox1->clear();
    for (int i = 0; i < data.fieldCount(); ++i)
        ComboBox1->addItem(data.field(i).fieldName());
    // Selected before ROWID is removed, because defaultField counts all fields from 1. With ROWID,
    // CODIGO, NOME and defaultField 3, index 2 picks NOME, and the combo box keeps it current when
    // it moves to index 1.
    ComboBox1->setCurrentIndex(defaultField - 1);
    if (m_hidesRowid)
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ComboBox1->itemText(i).toUpper() == QLatin1String("ROWID")) {
                ComboBox1->removeItem(i);
                break;
            }
    // Also counted from 1; 0 gives index -1, which leaves no operator selected.
    ComboBox2->setCurrentIndex(defaultOperator - 1);
}

data::Variant ColumnSearchLookup::chosenValue(int resultField)
{
    const data::DataSet &data = shownData();
    // resultField counts from 1 but the message shows the index from 0: with 5 fields, 6 is
    // refused and reported as 5.
    if (resultField < 1 || resultField > data.fieldCount())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(resultField - 1).toStdString());
    return data.field(resultField - 1).value();
}

} // namespace zelta::windows

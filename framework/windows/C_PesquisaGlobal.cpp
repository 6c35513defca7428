/*
 * Runs a modal lookup over a query that the caller has prepared, and sorts grids by rewriting
 * their query text. Open shows the dialog; FormShow and the search button fill the "WordSearch"
 * parameter and reopen the query, so each search goes back to the database. On confirmation the
 * chosen row is copied into Results before the query closes, which is why GetResults still works
 * afterwards. A title click goes to OrdenaPorColuna, which works on the query behind the grid and
 * restores the previous text if the new one fails.
 */
#include "framework/windows/C_PesquisaGlobal.h"

#include "framework/windows/QueryMarkers.h"
#include "platform/data/Abort.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <stdexcept>

namespace zelta::windows {

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : LookupWindow(parent, QStringLiteral("&Pesquisar"))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    Word_Search = widgets::make<QLineEdit>(Panel1, QStringLiteral("Word_Search"));
    static_cast<QBoxLayout *>(Panel1->layout())->setStretchFactor(Word_Search, 1);
    B_Pesquisa = widgets::make<QPushButton>(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    // An auto-default button in a dialog would take the Enter key; here Return belongs to
    // Pesquisar2, which also moves the focus to the grid.
    B_Pesquisa->setAutoDefault(false);
    Label1 = widgets::label(Panel1, QStringLiteral("Label1"), QStringLiteral("Modo de Pesquisa:"));
    RadioButton1 = widgets::make<QRadioButton>(Panel1, QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"));
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2 = widgets::make<QRadioButton>(Panel1, QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"));
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 =
        widgets::make<QRadioButton>(Panel1, QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"));
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    RadioButton1->setChecked(true);

    widgets::LayoutBuilder ui(this);
    PopupMenu2 = widgets::popupMenu(this, "PopupMenu2");
    Pesquisar2 = ui.item(PopupMenu2, "Pesquisar2", {"&Localizar"}, Qt::Key_Return, &TF_PesquisaGlobal::Pesquisar2Click);
    attachMenu(Panel1, PopupMenu2);
    setSearchArea(Panel1, Pesquisar2);

    // The generation matters beyond this window: OrdenaPorColuna returns without sorting for a
    // query that is not First.
    Query = ui.component<data::Query>("Query", data::Generation::First);
    Query->setDatabaseName(QStringLiteral("Data_Base"));
    DataSource1->setDataSet(Query);
    ui.bind(B_Pesquisa, &TF_PesquisaGlobal::B_PesquisaClick);
}

data::Variant TF_PesquisaGlobal::Open()
{
    // The guard closes the query on every way out: cancel, exception or success. The values must
    // therefore be read into result and Results before the function returns.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    if (showModal() != widgets::ModalResult::Ok)
        return data::Variant::null();
    // ResultField starts at 0, so a caller that does not set it gets this exception after
    // confirming. The message shows the index from 0: with 3 fields, ResultField 4 reports 3.
    // Results is still untouched here and keeps the earlier row.
    if (ResultField < 1 || ResultField > Query->fieldCount())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(ResultField - 1).toStdString());
    const data::Variant result = Query->field(ResultField - 1).value();
    Results.clear();
    for (int i = 0; i < Query->fieldCount(); ++i)
        Results << Query->field(i).value();
    return result;
}

data::Variant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || index > Results.size())
        throw std::out_of_range(QStringLiteral("Range check error (%1)").arg(index - 1).toStdString());
    return Results[index - 1];
}

void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        // The parameter must be set before the query opens below. Word_Search was just cleared, so
        // with "Conteúdo" checked the value is "%%". Without WordSearch the parameter is left as
        // the caller set it.
        setSearchParameter();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    setSearchParameter();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::Pesquisar1Click()
{
    B_PesquisaClick();
}

void TF_PesquisaGlobal::Pesquisar2Click()
{
    B_PesquisaClick();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(widgets::GridColumn *column)
{
    OrdenaPorColuna(DBGrid1, column);
}

void TF_PesquisaGlobal::DBGrid3D1DblClick()
{
    DBGrid1DblClick();
}

void TF_PesquisaGlobal::setSearchParameter()
{
    // The text is trimmed and put in upper case before the wildcards are added. Typing " ana "
    // gives "ANA%" for RadioButton2, "%ANA" for RadioButton3 and "%ANA%" otherwise.
    const QString text = Word_Search->text().trimmed().toUpper();
    const QString value = RadioButton2->isChecked()   ? text + u'%'
                          : RadioButton3->isChecked() ? u'%' + text
                                                      : u'%' + text + u'%';
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(value);
}

namespace {

const QString Ascending = QStringLiteral(" ASC /* ORDER ASC */");
const QString Descending = QStringLiteral(" DESC /* ORDER DESC */");

// The query text sorted by `fieldName`. The text is cut at its first "where" and its first
// "order by" (in any case): what follows "where" is the filter, kept; what follows "order by" is
// the order part, replaced.
QString sortedText(const QString &lines, const QString &fieldName)
{
    // The lower-case copy serves only to find positions; the pieces are cut from the original
    // text, so literals keep their case. For "select * from T where A = 1 order by B", where is 16
    // and orderBy 28: head is "select * from T ", filter starts at 22 and is "A = 1 ", and order
    // starts at 37 and is "B".
    const QString lower = lines.toLower();
    const qsizetype where = lower.indexOf(QLatin1String("where"));
    const qsizetype orderBy = lower.indexOf(QLatin1String("order by"));
    const qsizetype filterStart = where + 6;  // past "where" and the character after it
    const qsizetype orderStart = orderBy + 9; // past "order by" and the character after it
    QString head = lines + u'\n';
    QString filter;
    QString order;
    if (where >= 0) {
        head = lines.left(where);
        filter = orderBy >= 0 ? lines.mid(filterStart, std::max<qsizetype>(0, orderBy - filterStart))
                              : lines.mid(filterStart);
    } else if (orderBy >= 0) {
        head = lines.left(orderBy);
    }
    if (orderBy >= 0)
        order = lines.mid(orderStart);

    const QString column = quotedName(fieldName);
    QString text = head;
    if (!filter.isEmpty())
        text += QStringLiteral(" where ") + filter.trimmed();
    if (order != column) {
        // The direction is remembered in the query text itself, so the marker written here must
        // match the one searched for exactly. A first click on a column writes Ascending, a second
        // finds it and writes Descending, and a third finds no Ascending and starts over. An
        // "ORDER BY" in capitals does not match and counts as not ascending.
        const bool ascendingNow = (lines + u'\n').contains(QStringLiteral(" order by ") + column + Ascending);
        text += QStringLiteral(" order by ") + column + (ascendingNow ? Descending : Ascending);
    }
    return text;
}

void restoreParams(data::Query &query, const data::ParamList &kept)
{
    // Values are matched by name, not position, and a parameter that the query no longer has is
    // skipped.
    for (int i = 0; i < kept.count(); ++i)
        if (data::Param *param = query.params().findParam(kept[i].name()))
            *param = kept[i];
}

} // namespace

void OrdenaPorColuna(widgets::DataGrid *grid, widgets::GridColumn *column)
{
    data::DataSource *source = grid->dataSource();
    auto *query = source ? qobject_cast<data::Query *>(source->dataSet()) : nullptr;
    if (!query || query->generation() != data::Generation::First)
        return;
    widgets::HourglassCursor wait;
    const QStringList previous = query->sql().lines();
    // Both the lines and the parameters are copied before the text changes, since the failure path
    // needs the two together to reopen the old query.
    const data::ParamList kept = query->params();
    query->sql().setLines({sortedText(query->sql().text(), column->fieldName())});
    restoreParams(*query, kept);
    try {
        query->close();
        query->open();
    } catch (...) {
        widgets::Dialogs::error(QStringLiteral("Erro no filtro!"));
        // Text first, then parameters, then reopening, so the grid shows its former rows again
        // before the operation is aborted. If this second open fails too, its exception leaves the
        // function in place of the silent abort.
        query->sql().setLines(previous);
        restoreParams(*query, kept);
        query->close();
        query->open();
        data::silentAbort();
    }
}

} // namespace zelta::windows

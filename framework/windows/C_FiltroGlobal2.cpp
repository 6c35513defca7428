/*
 * Lets the user enter filter criteria as rows and rebuilds a list query's text from them. Filtro
 * drives it all: it saves the list's parameter values, shows the window, cuts the old filter out
 * of a copy of the text, has conditions turn the rows into lines with bound parameters, and tries
 * the result on QryTeste. The list query is changed after that trial succeeds, so a cancelled or
 * refused filter leaves it as it was. OK tells the caller whether the filter was applied.
 */
#include "framework/windows/C_FiltroGlobal2.h"

#include "framework/windows/QueryMarkers.h"
#include "platform/data/Abort.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace zelta::windows {
namespace {

using widgets::ModalResult::Ok;

// Returns no rows, yet the rpad calls give the dataset its five text columns and their widths. The
// criteria exist just as rows added in memory, so a longer operator word or field name must still
// fit its column, 15 and 30 characters here.
const QStringList CriteriaSql = {
    QStringLiteral("select  rpad(' ',2) conector, "),
    QStringLiteral("           rpad(' ',30) campo,"),
    QStringLiteral("           rpad(' ',15) operador,"),
    QStringLiteral("           rpad(' ',40) valor1,"),
    QStringLiteral("           rpad(' ',40) valor2"),
    QStringLiteral("    from dual"),
    QStringLiteral("where 1 = 0"),
};

// The operator words, their SQL operators and the shape of their value part.
enum class ValueShape { Single, Range, List, None };
// The before and after signs join the bound value, not the statement: CONTENDO with SILVA in the
// first row gives LIKE :FILTRO_1 and binds %SILVA%.
struct Operator
{
    const char *word;
    const char *sql;
    ValueShape shape;
    const char *before; // put before the value (LIKE)
    const char *after;  // put after the value (LIKE)
};
// The words are stored in the criteria rows and matched exactly. IGUAL, ENTRE and NULO are also
// written out in the handlers below, so renaming one here means changing it there too. The order
// does not matter, as operatorWords sorts its copy.
const Operator Operators[] = {
    {"IGUAL", "=", ValueShape::Single, "", ""},         {"DIFERENTE", "<>", ValueShape::Single, "", ""},
    {"MAIOR", ">", ValueShape::Single, "", ""},         {"MAIOR IGUAL", ">=", ValueShape::Single, "", ""},
    {"MENOR", "<", ValueShape::Single, "", ""},         {"MENOR IGUAL", "<=", ValueShape::Single, "", ""},
    {"INICIADO", "LIKE", ValueShape::Single, "", "%"},  {"FINALIZADO", "LIKE", ValueShape::Single, "%", ""},
    {"CONTENDO", "LIKE", ValueShape::Single, "%", "%"}, {"ENTRE", "BETWEEN", ValueShape::Range, "", ""},
    {"DENTRO", "IN", ValueShape::List, "", ""},         {"NULO", "IS NULL", ValueShape::None, "", ""},
};

// Gives null for a blank or unknown word. The caller must allow for that; conditions then treats
// the row as a single value with no SQL operator, which the database cannot parse.
const Operator *findOperator(const QString &word)
{
    for (const Operator &op : Operators)
        if (word == QLatin1String(op.word))
            return &op;
    return nullptr;
}

QStringList operatorWords()
{
    QStringList words;
    for (const Operator &op : Operators)
        words << QString::fromLatin1(op.word);
    words.sort();
    return words;
}

// The items of a "DENTRO" value: split at commas, trimmed, one pair of enclosing quotes removed.
QStringList listItems(const QString &value)
{
    QStringList items;
    // The split comes before the quotes are looked at, so a quoted comma still separates. An empty
    // value gives one empty item, so the IN list always has at least one parameter.
    for (QString item : value.split(u',')) {
        item = item.trimmed();
        // The size test keeps a lone quote, which both starts and ends with the sign, from being
        // taken for a pair. With it, 'SP', RJ gives SP and RJ.
        if (item.size() >= 2 && item.startsWith(u'\'') && item.endsWith(u'\''))
            item = item.mid(1, item.size() - 2);
        items << item;
    }
    return items;
}

// Calls `handler` on the events of `watched` that stand for a click, a double click and the
// focus entering it.
class EventHook : public QObject
{
public:
    // The hook is a child of the watched control and is deleted with it, so the callers create it
    // with new and keep no pointer.
    EventHook(QWidget *watched, QList<QEvent::Type> types, std::function<void()> handler)
        : QObject(watched), m_types(std::move(types)), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt does not support exceptions that leave an event handler, hence the guard around the
        // call.
        if (m_types.contains(event->type()))
            widgets::guarded(m_handler);
        // False lets the event go on to the control, which handles it after the handler has set
        // its state.
        return false;
    }

private:
    QList<QEvent::Type> m_types;
    std::function<void()> m_handler;
};

// Whether the database refused the rebuilt statement for what the criteria wrote into it: text it
// cannot read, an unknown column, a value of the wrong type or form. Any other failure (the connection
// lost, the server out of resources) is no verdict on the criteria.
bool isInvalidCriterion(const db::DatabaseError &error)
{
    static constexpr int ConversionErrors[] = {
        932,                                            // inconsistent datatypes
        1722,                                           // invalid number
        1830, 1839, 1840, 1841, 1843, 1847, 1858, 1861, // dates that do not fit their format
    };
    const int code = error.oraCode();
    // For example, 904 lies in the range and 1843 in the table, while a lost connection such as
    // 3113 is in neither, so TestaCriterio passes that error on unless it is a SqlError.
    return dynamic_cast<const db::SqlError *>(&error) || (code >= 900 && code <= 999) // statement errors
           || std::ranges::find(ConversionErrors, code) != std::end(ConversionErrors);
}

// A control of the edited criteria row, on `field`, `width` wide; combo boxes are drop-down lists.
template<typename Control>
Control *criteriaControl(QWidget *row, const QString &name, data::DataSource *source, const QString &field, int width)
{
    Control *control;
    if constexpr (std::is_same_v<Control, widgets::ComboBox>)
        control = widgets::make<Control>(row, name, widgets::ComboBox::Style::DropDownList);
    else
        control = widgets::make<Control>(row, name);
    control->bind(source, field);
    control->setFixedWidth(width);
    return control;
}

} // namespace

// Shared by this dialog and the list window, so that their criteria rows have the same fields in
// the same order and can be copied by position.
void prepareCriteriaQuery(data::Query &query, data::UpdateSql &updates)
{
    // The three statements are mere SQL comments, present so that the query accepts changes,
    // insertions and deletions. With cached updates the rows stay in memory.
    updates.setModifySql(QStringLiteral("/* inserido para permitir alterar */"));
    updates.setInsertSql(QStringLiteral("/* inserido para permitir inserir */"));
    updates.setDeleteSql(QStringLiteral("/* inserido para permitir excluir */"));
    query.setDatabaseName(QStringLiteral("Data_base"));
    query.sql().setLines(CriteriaSql);
    query.setCachedUpdates(true);
    query.setUpdateObject(&updates);
}

// One condition line of the rebuilt text and the values its parameters take.
struct TF_FiltroGlobal2::Condition
{
    // The name has no colon here, while the line refers to it with one. A range in the second row
    // has the binds FILTRO_2 and FILTRO_2_ATE.
    struct Bind
    {
        QString name;
        data::Variant value; // text, or a date for a date field
    };
    QString line;
    std::vector<Bind> binds;
};

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *owner) : ToolPanelForm(owner)
{
    using W = TF_FiltroGlobal2;
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    widgets::LayoutBuilder ui(this);
    DS_Criterio = ui.component<data::DataSource>("DS_Criterio");
    Q_Criterio = ui.component<data::Query>("Q_Criterio", data::Generation::First);
    Upd_Criterio = ui.component<data::UpdateSql>("Upd_Criterio");
    prepareCriteriaQuery(*Q_Criterio, *Upd_Criterio);
    ui.bind(Q_Criterio->afterInsert, &W::Q_CriterioAfterInsert);
    DS_Criterio->setDataSet(Q_Criterio);
    // A query of its own for the trial, so that a refused criterion does not disturb the rows of
    // the list.
    QryTeste = ui.component<data::Query>("QryTeste", data::Generation::First);
    QryTeste->setDatabaseName(QStringLiteral("Data_Base"));

    B_OK = ui.button(ToolBar1, "B_OK", {"&OK"}, {}, Glyph::Ok, &W::B_OK1Click);
    B_Cancela = ui.button(ToolBar1, "B_Cancela", {"&Cancela"}, {}, Glyph::Cancel, &W::B_Cancela1Click);
    buildCriteriaHeader();
    buildCriteriaGrid();
}

// The caption row over the criteria, with the navigator's insert and delete buttons.
void TF_FiltroGlobal2::buildCriteriaHeader()
{
    widgets::LayoutBuilder ui(this);
    Panel2 = widgets::panel(this, "Panel2", Qt::Horizontal);
    Label5 = widgets::label(Panel2, "Label5", "Critério de Seleção");
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    Label1 = widgets::label(Panel2, "Label1", "Campo");
    Label2 = widgets::label(Panel2, "Label2", "Operador");
    Label3 = widgets::label(Panel2, "Label3", "Valor");
    DBNavigator1 = widgets::panel(Panel2, "DBNavigator1", Qt::Horizontal);
    DBNavigator1Insert = ui.button(DBNavigator1, "DBNavigator1Insert", {"+"}, {"Inserir critério"}, Glyph::None,
                                   &TF_FiltroGlobal2::DBNavigator1InsertClick);
    DBNavigator1Delete = ui.button(DBNavigator1, "DBNavigator1Delete", {"-"}, {"Excluir critério"}, Glyph::None,
                                   &TF_FiltroGlobal2::DBNavigator1DeleteClick);
    DBNavigator1Insert->setMinimumWidth(28);
    DBNavigator1Delete->setMinimumWidth(28);
}

// The control grid: the rows of the criteria, and under them the row being edited, its controls left to
// right in tab order.
void TF_FiltroGlobal2::buildCriteriaGrid()
{
    using W = TF_FiltroGlobal2;
    widgets::LayoutBuilder ui(this);
    Panel1 = widgets::panel(this, "Panel1", Qt::Vertical, 1);
    DBCtrlGrid1 = widgets::panel(Panel1, "DBCtrlGrid1", Qt::Vertical, 1);
    DBCtrlGrid1Rows = new widgets::DataGrid(DBCtrlGrid1);
    DBCtrlGrid1Rows->setObjectName(QStringLiteral("DBCtrlGrid1Rows"));
    widgets::place(DBCtrlGrid1, DBCtrlGrid1Rows, 1);
    // The rows and the controls under them share one data source: choosing a row in the read-only
    // grid makes it the one being edited.
    DBCtrlGrid1Rows->setDataSource(DS_Criterio);
    DBCtrlGrid1Rows->setReadOnly(true);
    widgets::addColumns(DBCtrlGrid1Rows, {{"CONECTOR", "E/OU", 50},
                                          {"CAMPO", "Campo", 200},
                                          {"OPERADOR", "Operador", 110},
                                          {"VALOR1", "Valor", 160},
                                          {"VALOR2", "Até", 160}});
    DBCtrlGrid1Rows->setMinimumSize(720, 8 * 22);

    QFrame *row = widgets::panel(DBCtrlGrid1, "DBCtrlGrid1Panel", Qt::Horizontal);
    DBComboBox3 = criteriaControl<widgets::ComboBox>(row, "DBComboBox3", DS_Criterio, "CONECTOR", 50);
    DBComboBox3->setItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = criteriaControl<widgets::ComboBox>(row, "DBComboBox1", DS_Criterio, "CAMPO", 200);
    DBComboBox2 = criteriaControl<widgets::ComboBox>(row, "DBComboBox2", DS_Criterio, "OPERADOR", 110);
    DBComboBox2->setItems(operatorWords());
    DBEdit1 = criteriaControl<widgets::Edit>(row, "DBEdit1", DS_Criterio, "VALOR1", 160);
    DBEdit2 = criteriaControl<widgets::Edit>(row, "DBEdit2", DS_Criterio, "VALOR2", 160);
    DBEdit2->setCursor(Qt::ForbiddenCursor);

    // The activated signal comes from the user's choice alone. A signal for any change of index
    // would also fire while moving between rows, and DBComboBox2Change would then clear stored
    // values.
    ui.bind(DBComboBox2, &QComboBox::activated, &W::DBComboBox2Change);
    new EventHook(DBEdit1, {QEvent::MouseButtonPress}, [this] { DBEdit1Click(); });
    // FocusIn is included so that reaching the second value by keyboard also sets whether it can
    // be edited; the first value is set on a mouse press.
    new EventHook(DBEdit2, {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::FocusIn},
                  [this] { DBEdit2Click(); });
}

void TF_FiltroGlobal2::DBNavigator1InsertClick()
{
    Q_Criterio->insert();
}

// Deletes the current criterion without confirmation; nothing while there is none.
void TF_FiltroGlobal2::DBNavigator1DeleteClick()
{
    // The isEditing test lets a first row that is still being entered be dropped, even if the
    // dataset counts as empty until it is posted.
    if (Q_Criterio->isActive() && (!Q_Criterio->isEmpty() || Q_Criterio->isEditing()))
        Q_Criterio->deleteRecord();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(data::DataSet &DataSet)
{
    DataSet.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    DataSet.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    // CampoDefault is the list's first field, set by Filtro before the window shows; it is written
    // when the combo box has no field chosen.
    if (DBComboBox1->currentIndex() < 0)
        DataSet.fieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click()
{
    const bool none = DBComboBox2->currentText() == QLatin1String("NULO");
    DBEdit1->setReadOnly(none);
    DBEdit1->setCursor(none ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click()
{
    const bool range = DBComboBox2->currentText() == QLatin1String("ENTRE");
    DBEdit2->setReadOnly(!range);
    DBEdit2->setCursor(range ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change()
{
    const QString word = DBComboBox2->currentText();
    const bool none = word == QLatin1String("NULO");
    // ENTRE uses both values and keeps them. Other words clear the second, and NULO clears the
    // first as well: going from ENTRE with 10 and 20 to MAIOR keeps 10 and drops 20.
    if (!none && word == QLatin1String("ENTRE"))
        return;
    Q_Criterio->edit();
    if (none)
        Q_Criterio->fieldByName(QStringLiteral("VALOR1")).clear();
    Q_Criterio->fieldByName(QStringLiteral("VALOR2")).clear();
}

void TF_FiltroGlobal2::B_OK1Click()
{
    setModalResult(Ok);
}

void TF_FiltroGlobal2::B_Cancela1Click()
{
    setModalResult(widgets::ModalResult::Cancel);
}

// The condition lines of the criteria rows, in order, with their parameters. A field that MTable does
// not have raises the field-not-found error; a date that does not read ends the filter silently.
std::vector<TF_FiltroGlobal2::Condition> TF_FiltroGlobal2::conditions(const data::Query &MTable)
{
    std::vector<Condition> result;
    int n = 0;
    for (Q_Criterio->first(); !Q_Criterio->eof(); Q_Criterio->next()) {
        // The count starts at 1 and names the parameters, so two rows on the same field still have
        // separate values.
        ++n;
        auto text = [this](const char *column) {
            return Q_Criterio->fieldByName(QLatin1String(column)).asString().trimmed();
        };
        const QString connectorWord = text("CONECTOR");
        const QString campo = text("CAMPO");
        const Operator *op = findOperator(text("OPERADOR"));
        const data::Field &field = MTable.fieldByName(campo);
        const bool isDate = field.className() == QLatin1String("TDateTimeField");
        const QString prefix = QStringLiteral("FILTRO_%1").arg(n);

        Condition condition;
        // Stores the value and returns the reference to it. What the user typed thus reaches the
        // database as a parameter and is not written into the statement.
        auto bind = [&](const QString &name, const QString &value, bool typed) {
            data::Variant bound(value);
            if (typed && isDate) {
                // Day first, then month, with a four-digit year. Signs added for LIKE are already
                // part of the text, so such a value does not read as a date.
                const QDate date = QDate::fromString(value, QStringLiteral("d/M/yyyy"));
                if (!date.isValid()) {
                    widgets::Dialogs::error(QStringLiteral("Data Inválida!") + QChar(10) + QChar(13) +
                                            QStringLiteral("Formato válido : DD/MM/AAAA"));
                    // Leaves through an exception, while Filtro has changed nothing but its own
                    // copies; OK is still false.
                    data::silentAbort();
                }
                bound = data::Variant(date);
            }
            condition.binds.push_back({name, bound});
            return u':' + name;
        };
        QString valuePart;
        const ValueShape shape = op ? op->shape : ValueShape::Single;
        if (shape == ValueShape::Single) {
            valuePart =
                bind(prefix, QLatin1String(op ? op->before : "") + text("VALOR1") + QLatin1String(op ? op->after : ""),
                     true);
        } else if (shape == ValueShape::Range) {
            // C++ does not fix which of the two bind calls runs first. That is harmless because
            // bindConditions finds the parameters by name.
            valuePart = bind(prefix, text("VALOR1"), true) + QStringLiteral(" AND ") +
                        bind(prefix + QStringLiteral("_ATE"), text("VALOR2"), true);
        } else if (shape == ValueShape::List) {
            QStringList references;
            const QStringList items = listItems(text("VALOR1"));
            // Items are bound as text even for a date field. SP, RJ in the third row gives
            // (:FILTRO_3_1, :FILTRO_3_2).
            for (int i = 0; i < items.size(); ++i)
                references << bind(QStringLiteral("%1_%2").arg(prefix).arg(i + 1), items[i], false);
            valuePart = u'(' + references.join(QStringLiteral(", ")) + u')';
        }
        // The first row follows WHERE, so its connector is ignored whatever it says.
        const QString connector = n == 1                                 ? QString()
                                  : connectorWord == QLatin1String("E")  ? QStringLiteral("AND")
                                  : connectorWord == QLatin1String("OU") ? QStringLiteral("OR")
                                                                         : QString();
        // No brackets are added, so AND binds tighter than OR: three rows joined by OU and then E
        // mean the first, or the second and third together.
        condition.line = connector + QStringLiteral("  ") + quotedName(campo) + u' ' +
                         QLatin1String(op ? op->sql : "") + u' ' + valuePart;
        result.push_back(std::move(condition));
    }
    return result;
}

void TF_FiltroGlobal2::bindListParameters(data::Query &query) const
{
    // Matches by position, which holds because the list's own parameters stand in the fixed part,
    // ahead of the conditions. The shorter of the two counts ends the loop.
    for (int i = 0; i < int(ParametersValues.size()) && i < query.params().count(); ++i)
        query.params()[i].setValue(ParametersValues[size_t(i)]);
}

void TF_FiltroGlobal2::bindConditions(data::Query &query, const std::vector<Condition> &conditions)
{
    for (const Condition &condition : conditions)
        for (const Condition::Bind &bind : condition.binds) {
            data::Param &param = query.paramByName(bind.name);
            // Anything but a date goes as text, numbers included; the database converts it, and a
            // value it cannot convert is caught by the trial.
            if (bind.value.type() == data::VariantType::Date)
                param.setAsDateTime(bind.value.toDateTime());
            else
                param.setAsString(bind.value.toText());
        }
}

void TF_FiltroGlobal2::Filtro(data::Query &MTable)
{
    QStringList names;
    for (int i = 0; i < MTable.fieldCount(); ++i)
        names << MTable.field(i).fieldName();
    DBComboBox1->setItems(names);
    CampoDefault = names.value(0);
    ParametersValues.clear();
    for (int i = 0; i < MTable.params().count(); ++i)
        ParametersValues.push_back(MTable.params()[i].value());
    // Empties the saved values on every return and on an exception, so none are carried into the
    // next filter.
    struct Cleanup
    {
        std::vector<data::Variant> &values;
        ~Cleanup() { values.clear(); }
    } cleanup{ParametersValues};

    QStringList L = MTable.sql().lines();
    QStringList R;
    Q_Criterio->open();
    Q_Criterio->first();
    // Cleared before the window shows and set again as the last step, so that a cancel, an error
    // or a refused criterion all leave it false.
    OK = false;
    if (showModal() != Ok)
        return;

    Q_Criterio->first();
    const int W = lastLineContaining(L, ClausulaWhere);
    const int O = lastLineContaining(L, ClausulaOrderBy);
    if (O > 0) {
        R = L.mid(O);
        L.erase(L.begin() + O, L.end());
    }
    // The size test covers a WHERE marker that stood after the ORDER BY marker and has already
    // been cut off.
    if (W > 0 && W < L.size())
        L.erase(L.begin() + W, L.end());
    const std::vector<Condition> rows = conditions(MTable);
    // The marker is written again so that the next filter can find and cut this one. Without rows
    // no WHERE is added and the list shows unfiltered; the fixed part must not end in a WHERE of
    // its own.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == 0)
            L << ClausulaWhere << QStringLiteral("WHERE ");
        L << rows[i].line;
    }

    // R is left out because TestaCriterio adds its condition at the end, where it could not follow
    // an ORDER BY.
    QryTeste->sql().setLines(L);
    // The order of the two calls matters: values saved after an earlier filter include that
    // filter's own, and they may fall on the new conditions' parameters until bindConditions
    // overwrites them.
    bindListParameters(*QryTeste);
    bindConditions(*QryTeste, rows);
    if (!TestaCriterio(*QryTeste)) {
        widgets::Dialogs::error(QStringLiteral("Erro no Critério de Seleção!"));
        return;
    }
    MTable.sql().setLines(L + R);
    bindListParameters(MTable);
    bindConditions(MTable, rows);
    MTable.open();
    OK = true;
}

bool TF_FiltroGlobal2::TestaCriterio(data::Query &Q)
{
    const bool hasRows = Q_Criterio->isActive() && !Q_Criterio->isEmpty();
    // The added condition needs AND when criteria rows have already brought a WHERE. With OR among
    // them rows may still match, but what counts is whether the statement opens.
    Q.sql().addLine(hasRows ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    try {
        Q.open();
    } catch (const db::DatabaseError &error) {
        if (!isInvalidCriterion(error))
            throw;
    }
    // Read before close, which would make it false. A refused statement arrives here not active.
    const bool opened = Q.isActive();
    Q.close();
    return opened;
}

} // namespace zelta::windows

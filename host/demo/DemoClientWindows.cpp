/*
 * Builds a client list window and the record editor it creates, both working on the list's data.
 * The list's constructor hands its data source to the editor, whose controls bind to the columns
 * of the list's query. The button handlers then pass MainTable to the editor to add, change or
 * delete a record, and after adding or changing they reopen the query on that record. An insert
 * into MainTable also fires a handler that fills in the new row's id, code and active flag.
 */
#include "host/demo/DemoClientWindows.h"

#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QFrame>
#include <QToolButton>

namespace zelta::windows {

DemoClientEditor::DemoClientEditor(QWidget *owner, data::DataSource *clients) : TF_DetailGrid5(owner)
{
    setObjectName(QStringLiteral("F_Cliente"));
    setWindowTitle(QStringLiteral("Cliente"));
    QFrame *body = widgets::panel(this, QStringLiteral("Panel1"), Qt::Vertical, 1);
    QFrame *row1 = widgets::panel(body, QStringLiteral("Panel2"), Qt::Horizontal);
    EditCodigo =
        widgets::labelled<widgets::NumericEdit>(row1, QStringLiteral("EditCodigo"), QStringLiteral("Código"), 80);
    EditCodigo->setDecimals(0);
    EditNome = widgets::labelled<widgets::Edit>(row1, QStringLiteral("EditNome"), QStringLiteral("Nome"), 320);
    EditNome->setCharCase(widgets::CharCase::Upper);
    QFrame *row2 = widgets::panel(body, QStringLiteral("Panel3"), Qt::Horizontal);
    ComboPais =
        widgets::labelled<widgets::LookupComboBox>(row2, QStringLiteral("ComboPais"), QStringLiteral("País"), 160);
    EditFone = widgets::labelled<widgets::Edit>(row2, QStringLiteral("EditFone"), QStringLiteral("Fone"), 140);
    EditEmail = widgets::labelled<widgets::Edit>(row2, QStringLiteral("EditEmail"), QStringLiteral("E-mail"), 220);
    CheckAtiva = widgets::make<widgets::CheckBox>(body, QStringLiteral("CheckAtiva"), QStringLiteral("Ativa"));
    // ATIVA is stored as 1 or 0, so these values must agree with the 1 that MainTableAfterInsert
    // writes for a new client.
    CheckAtiva->setValues(QStringLiteral("1"), QStringLiteral("0"));

    // The countries come from a query of their own, separate from the client data. It is only
    // prepared here; FormCreate opens it.
    Q_Pais = new data::Query(data::Generation::First, this);
    Q_Pais->setObjectName(QStringLiteral("Q_Pais"));
    Q_Pais->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Pais->sql().setText(QStringLiteral("SELECT ID_PAIS, DESCRICAO FROM ZELTA_FIS.PAIS ORDER BY DESCRICAO"));
    DS_Pais = new data::DataSource(this);
    DS_Pais->setDataSet(Q_Pais);

    // The names bound here must be columns of the SELECT set in DemoClientList. The combo binds to
    // ID_PAIS, the key stored with the client, while the list's grid shows PAIS, the country's
    // description.
    EditCodigo->bind(clients, QStringLiteral("CODIGO_ENTIDADE"));
    EditNome->bind(clients, QStringLiteral("NOME"));
    ComboPais->bind(clients, QStringLiteral("ID_PAIS"));
    EditFone->bind(clients, QStringLiteral("FONE"));
    EditEmail->bind(clients, QStringLiteral("E_MAIL"));
    CheckAtiva->bind(clients, QStringLiteral("ATIVA"));
    // Entry starts at the name, because a new client's code is already filled in by the insert
    // handler.
    setActiveControl(EditNome);
}

void DemoClientEditor::FormCreate()
{
    // The base window's own set-up runs first. The country query is then opened before the combo
    // gets it as its list, with ID_PAIS as the key and DESCRICAO as the text.
    TF_DetailGrid5::FormCreate();
    Q_Pais->open();
    ComboPais->setListSource(DS_Pais, QStringLiteral("ID_PAIS"), QStringLiteral("DESCRICAO"));
}

DemoClientList::DemoClientList(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName(QStringLiteral("F_Clientes"));
    setWindowTitle(QStringLiteral("Clientes"));
    DBGrid1 = new widgets::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    widgets::place(this, DBGrid1, 1);
    DBGrid1->setDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    DBGrid1->addColumn(QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Código"), 60);
    DBGrid1->addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 280);
    DBGrid1->addColumn(QStringLiteral("PAIS"), QStringLiteral("País"), 110);
    DBGrid1->addColumn(QStringLiteral("FONE"), QStringLiteral("Fone"), 120);
    DBGrid1->addColumn(QStringLiteral("E_MAIL"), QStringLiteral("E-mail"), 200);
    DBGrid1->addColumn(QStringLiteral("ATIVA"), QStringLiteral("Ativa"), 50);
    DBGrid1->setMinimumSize(860, 320);
    // Grid is inherited, and this assignment is how the base window learns which grid belongs to
    // it.
    Grid = DBGrid1;

    // The join is wrapped in an outer SELECT so that a condition or sort added outside can use the
    // alias PAIS like any other column. The (+) keeps clients whose country is missing; their PAIS
    // is null.
    MainTable->sql().setLines({
        QStringLiteral("SELECT * FROM (SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, E.ID_PAIS, P.DESCRICAO PAIS,"),
        QStringLiteral("                      E.FONE, E.E_MAIL, E.ATIVA"),
        QStringLiteral("                 FROM ZELTA_VEN.ENTIDADE E, ZELTA_FIS.PAIS P"),
        QStringLiteral("                WHERE P.ID_PAIS(+) = E.ID_PAIS)"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY \"NOME\""),
    });
    // PAIS is left out of the statements that write, since it belongs to the joined country table
    // and not to ENTIDADE.
    UPD_MainTable->setInsertSql(QStringLiteral(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ID_PAIS, FONE, E_MAIL, ATIVA) "
        "VALUES (:ID_ENTIDADE, :CODIGO_ENTIDADE, :NOME, :ID_PAIS, :FONE, :E_MAIL, :ATIVA)"));
    // The row is found by the id it had before the edit, and the id is not among the columns set,
    // so changing a client's code never changes its key.
    UPD_MainTable->setModifySql(QStringLiteral(
        "UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = :CODIGO_ENTIDADE, NOME = :NOME, ID_PAIS = :ID_PAIS, "
        "FONE = :FONE, E_MAIL = :E_MAIL, ATIVA = :ATIVA WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    UPD_MainTable->setDeleteSql(QStringLiteral("DELETE FROM ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    MainTable->afterInsert = [this](data::DataSet &dataSet) { MainTableAfterInsert(dataSet); };

    F_Cliente = createForm<DemoClientEditor>(this, DS_MainTable);
    // B_NovoClick is not marked as an override, unlike the other two button handlers, so its
    // button is connected here.
    bindClick(B_Novo, [this] { B_NovoClick(); });
    connect(DBGrid1, &widgets::DataGrid::titleClicked, this,
            widgets::guard([this](widgets::GridColumn *column) { CliqueTitulo(column); }));
    // Going through the button's click() gives a double click the same path as the button, and
    // does nothing while the button is disabled.
    connect(DBGrid1, &widgets::Grid::recordDoubleClicked, this, [this] { B_Altera->click(); });
}

void DemoClientList::B_NovoClick()
{
    F_Cliente->NovoRegistro(*MainTable);
    // Reopening reads PAIS from the join again and puts the row in its sorted place; ID_ENTIDADE
    // identifies the row to come back to.
    reopenOnCurrentRow(*MainTable, QStringLiteral("ID_ENTIDADE"));
}

void DemoClientList::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    F_Cliente->AlteraRegistro(*MainTable);
    reopenOnCurrentRow(*MainTable, QStringLiteral("ID_ENTIDADE"));
}

void DemoClientList::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_Cliente->ExcluiRegistro(*MainTable, true, 0);
}

// A new client gets the next free id as its id and code, and starts active.
void DemoClientList::MainTableAfterInsert(data::DataSet &DataSet)
{
    data::Query next(data::Generation::First);
    next.setDatabaseName(QStringLiteral("Data_Base"));
    // MAX over an empty table is null, which NVL turns into 0, so the first client gets 1. Gaps
    // are not filled: with ids 1, 2 and 5 the next is 6.
    next.sql().setText(QStringLiteral("SELECT NVL(MAX(ID_ENTIDADE), 0) + 1 ID FROM ZELTA_VEN.ENTIDADE"));
    next.open();
    const qint64 id = next.fieldByName(QStringLiteral("ID")).asInteger();
    DataSet.fieldByName(QStringLiteral("ID_ENTIDADE")).setAsInteger(id);
    DataSet.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).setAsInteger(id);
    DataSet.fieldByName(QStringLiteral("ATIVA")).setAsInteger(1);
}

} // namespace zelta::windows

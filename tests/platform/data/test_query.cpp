// The query's text and parameters, the fields it creates at open and their text, locate,
// bookmarks, the record filter, master/detail, linked controls and the client dataset.
#include "DataFixture.h"
#include "platform/data/ClientDataSet.h"

#include <QTemporaryDir>

namespace zelta::data::testing {
namespace {

// Runs queries and client datasets against a small ITEM table whose rows are Ana, Bruno and Carla
// with IDs 1 to 3, Carla's VALOR being null. The fixture base supplies the session, the database
// and helpers such as query, cachedItems and rows. Tests usually set text and parameters, open,
// then compare field values or the list of names. Several then change the data or the query and
// open again, so the order of steps within a test matters.
class QueryTest : public DataTest
{
};

TEST_F(QueryTest, TextItemsAndParameters)
{
    // The finished statement wraps an inner SELECT in parentheses and ends with a comment. The
    // text added with an inner line break stays one item, so there are four items and the closing
    // parenthesis has index 2.
    auto q = query(QStringLiteral("SELECT * FROM ("));
    q->sql().addLine(QStringLiteral("SELECT ID, NOME FROM ITEM\nWHERE ID >= :Minimo")); // one item
    q->sql().addLine(QStringLiteral(")"));
    q->sql().addLine(QStringLiteral("/* Clausula WHERE */"));
    EXPECT_EQ(q->sql().count(), 4);
    EXPECT_EQ(q->sql().indexOf(QStringLiteral(")")), 2);
    ASSERT_EQ(q->params().count(), 1);
    // The statement spells the name Minimo, so this lookup must ignore case.
    q->paramByName(QStringLiteral("MINIMO")).setValue(2);
    q->open();
    EXPECT_EQ(q->recordCount(), 2);

    // Any change closes the query; surviving parameters keep their values.
    q->sql().insert(4, QStringLiteral("WHERE NOME <> :nome and ID <> :MINIMO"));
    EXPECT_FALSE(q->isActive());
    // The insert at index 4, equal to the old count, appends the outer WHERE. Parameters follow
    // their first appearance in the text: Minimo from the inner SELECT stays at 0 and nome comes
    // second, while the repeated :MINIMO adds none.
    ASSERT_EQ(q->params().count(), 2);
    EXPECT_EQ(q->params()[0].value().toInt64(), 2);
    q->params()[1].setAsString(QStringLiteral("Bruno"));
    q->open();
    // The inner SELECT yields Bruno and Carla, and the outer condition removes Bruno by both name
    // and ID.
    EXPECT_EQ(rows(*q), QStringList{"Carla"});

    // Unlike addLine, setText splits at line breaks, hence two items. :N and :n are one parameter.
    q->sql().setText(QStringLiteral("SELECT NOME FROM ITEM WHERE NOME = :N\r\nOR NOME = :n"));
    EXPECT_EQ(q->sql().count(), 2);
    EXPECT_EQ(q->params().count(), 1);
    q->params()[0].setValue(QString()); // the empty string binds as null
    q->open();
    // A comparison with null is never true in SQL, so no row matches.
    EXPECT_TRUE(q->isEmpty());
}

TEST_F(QueryTest, FieldTypesOfBothGenerations)
{
    session->execute(QStringLiteral("CREATE TABLE TIPOS (P2 NUMBER(2), P4 NUMBER(4,0), P8 NUMBER(8), P12 NUMBER(12), "
                                    "DEC NUMBER(12,2), LIVRE NUMBER, TXT VARCHAR2(20), D DATE, B BLOB, C CLOB)"));
    session->execute(QStringLiteral("INSERT INTO TIPOS VALUES (1, 2, 3, 4, 5.5, 6, 'x', SYSDATE, NULL, 'memo')"));
    const QString sql =
        QStringLiteral("SELECT P2, P4, P8, P12, DEC, LIVRE, TXT, D, B, C, COUNT(*) OVER () N FROM TIPOS");

    // The same statement is opened through both generations, so any difference in field classes
    // comes from the generation alone.
    auto first = query(sql);
    first->open();
    // The second generation needs a connection of its own, pointed at the database file the
    // session has just filled.
    db::Connection connection;
    connection.params().setValue(QStringLiteral("Database"), databasePath());
    connection.params().setValue(QStringLiteral("User_Name"), QStringLiteral("ana"));
    connection.params().setValue(QStringLiteral("Password"), QStringLiteral("senha"));
    Query second(Generation::Second);
    second.setConnection(&connection);
    second.sql().setText(sql);
    second.open();

    // The first generation maps each numeric column to a float field, whatever its precision.
    const QStringList firstClasses{"TFloatField", "TFloatField", "TFloatField",  "TFloatField",
                                   "TFloatField", "TFloatField", "TStringField", "TDateTimeField",
                                   "TBlobField",  "TMemoField",  "TFloatField"};
    // The second generation chooses by precision: 2 digits give Shortint, 4 Smallint and 8
    // Integer, while 12 digits, an unconstrained NUMBER and the COUNT result give FMTBCD. The
    // column with two decimals becomes a float field.
    const QStringList secondClasses{"TShortintField", "TSmallintField", "TIntegerField", "TFMTBCDField",
                                    "TFloatField",    "TFMTBCDField",   "TStringField",  "TSQLTimeStampField",
                                    "TBlobField",     "TMemoField",     "TFMTBCDField"};
    for (int i = 0; i < first->fieldCount(); ++i) {
        EXPECT_EQ(first->field(i).className(), firstClasses[i]) << i;
        EXPECT_EQ(second.field(i).className(), secondClasses[i]) << i;
    }
    EXPECT_EQ(first->fieldByName(QStringLiteral("TXT")).size(), 20);
    // The value's type follows the field class, so P8 holds an Int32 here and a Double in the
    // first generation.
    EXPECT_EQ(second.fieldByName(QStringLiteral("P8")).value().type(), VariantType::Int32);
    EXPECT_EQ(first->fieldByName(QStringLiteral("P8")).value().type(), VariantType::Double);
    EXPECT_EQ(first->fieldByName(QStringLiteral("D")).value().type(), VariantType::Date);
    EXPECT_EQ(first->fieldByName(QStringLiteral("C")).asString(), QStringLiteral("memo"));

    // Field names are given; the lookup ignores case and an unknown name names itself.
    try {
        first->fieldByName(QStringLiteral("nada"));
        // Reached only if the lookup did not throw.
        ADD_FAILURE();
    } catch (const db::DatabaseError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Field 'nada' not found"));
    }
    second.close();

    // The query does not own its connection and forgets it when it goes.
    auto gone = std::make_unique<db::Connection>();
    // The connection is destroyed while the query still refers to it. The query must end up with a
    // null connection, so that the later open raises a database error instead of using a dead
    // object.
    second.setConnection(gone.get());
    gone.reset();
    EXPECT_EQ(second.connection(), nullptr);
    EXPECT_THROW(second.open(), db::DatabaseError);
}

// A column's type comes from what the statement tells, also when its first rows hold nothing: a stored
// function's declared result and number arithmetic make number fields that take a display format, a
// date function a date field.
TEST_F(QueryTest, FunctionResultsAndArithmeticTypeTheirFieldsBeforeAnyValue)
{
    // SALDO hands its argument back, and FATURAMENTO returns null for a null argument and a fixed
    // date otherwise. One parameter therefore switches both results between null and a value.
    db::RoutineRegistry &routines = db::installedServer()->routines();
    routines.addFunction(QStringLiteral("ZELTA.SALDO"), sql::TypeHint::Number,
                         [](db::Session &, const QList<db::Value> &arguments) { return arguments.value(0); });
    routines.addFunction(
        QStringLiteral("ZELTA.FATURAMENTO"), sql::TypeHint::Date, [](db::Session &, const QList<db::Value> &arguments) {
            return arguments.value(0).isNull() ? db::Value() : db::Value(QDateTime(QDate(2024, 3, 20), QTime(10, 30)));
        });
    // VALOR is null in row 3, so DOBRO is null as well and its type can come only from the
    // arithmetic.
    auto q = query(QStringLiteral("SELECT ZELTA.SALDO(:X) SALDO, ZELTA.FATURAMENTO(:X) FATURADO, VALOR * 2 DOBRO "
                                  "FROM ITEM WHERE ID = 3"));
    // An empty variant binds as null, so this first open returns no value from which a type could
    // be guessed.
    q->params()[0].setValue(data::Variant());
    q->open();
    EXPECT_EQ(q->fieldByName(QStringLiteral("SALDO")).className(), QStringLiteral("TFloatField"));
    EXPECT_EQ(q->fieldByName(QStringLiteral("FATURADO")).className(), QStringLiteral("TDateTimeField"));
    EXPECT_EQ(q->fieldByName(QStringLiteral("DOBRO")).className(), QStringLiteral("TFloatField"));
    q->close();
    q->params()[0].setValue(118200);
    q->open();
    // The field is looked up again after the second open, because opening creates the fields.
    Field &saldo = q->fieldByName(QStringLiteral("SALDO"));
    saldo.setDisplayFormat(QStringLiteral("##,###,##0.00"));
    EXPECT_EQ(saldo.displayText(), QStringLiteral("118.200,00"));
    EXPECT_EQ(q->fieldByName(QStringLiteral("FATURADO")).asDateTime(), QDateTime(QDate(2024, 3, 20), QTime(10, 30)));
}

TEST_F(QueryTest, TextAndDisplayTextOfFields)
{
    auto items = cachedItems();
    Field &valor = items->fieldByName(QStringLiteral("VALOR"));
    Field &data = items->fieldByName(QStringLiteral("DATA"));
    // With no display format set, text and displayText agree. A format then changes only what is
    // displayed.
    EXPECT_EQ(valor.text(), QStringLiteral("10,5"));
    EXPECT_EQ(valor.displayText(), QStringLiteral("10,5"));
    valor.setDisplayFormat(QStringLiteral(",0.00"));
    EXPECT_EQ(valor.displayText(), QStringLiteral("10,50"));
    EXPECT_EQ(data.displayText(), QStringLiteral("31/01/2024"));
    data.setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    EXPECT_EQ(data.displayText(), QStringLiteral("31/01/2024 00:00"));
    data.setEditMask(QStringLiteral("!99/99/0000;1;_"));
    EXPECT_EQ(data.editMask(), QStringLiteral("!99/99/0000;1;_"));

    items->edit();
    valor.setText(QStringLiteral("1234,567"));
    // The field keeps all three decimals, although its format displays two: 1234.567 appears as
    // 1.234,57.
    EXPECT_DOUBLE_EQ(valor.asFloat(), 1234.567);
    EXPECT_EQ(valor.displayText(), QStringLiteral("1.234,57"));
    EXPECT_THROW(valor.setText(QStringLiteral("12.5")), ConversionError);
    EXPECT_DOUBLE_EQ(valor.asFloat(), 1234.567); // a refused text changes nothing
    data.setText(QStringLiteral("15/02/2024"));
    EXPECT_EQ(data.asDateTime(), QDateTime(QDate(2024, 2, 15), QTime(0, 0)));
    valor.setText(QString());
    EXPECT_TRUE(valor.isNull());
    items->fieldByName(QStringLiteral("NOME")).setText(QString()); // the empty string is null
    EXPECT_TRUE(items->fieldByName(QStringLiteral("NOME")).isNull());

    // Old and new values: the text of 1.0 and 1 is the same.
    items->cancel();
    items->setRecNo(2);
    items->edit();
    // The row already holds 20, so writing the integer 20 must not look like a change when the
    // texts are compared.
    valor.setAsInteger(20);
    EXPECT_EQ(valor.newValue().toText(), valor.oldValue().toText());
}

TEST_F(QueryTest, BlobsLoadSaveAndModifiedFlag)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.bin"));
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is passed explicitly because the data contains a zero byte, at which a plain C
    // string would end.
    file.write(QByteArray("\x89PNG\0\1\2", 7));
    file.close();

    auto items = query(QStringLiteral("SELECT ID, NOME, FOTO FROM ITEM ORDER BY ID"));
    // :OLD_ID takes the row's ID as it was before the edit, which finds the right record even when
    // the key itself was changed.
    updates.setModifySql(QStringLiteral("UPDATE ITEM SET FOTO = :FOTO WHERE ID = :OLD_ID"));
    items->setCachedUpdates(true);
    items->setUpdateObject(&updates);
    items->open();
    Field &foto = items->fieldByName(QStringLiteral("FOTO"));
    EXPECT_TRUE(foto.isBlob());
    EXPECT_EQ(foto.displayText(), QStringLiteral("(blob)"));
    items->edit();
    EXPECT_FALSE(foto.isBlobModified());
    foto.loadFromFile(in);
    EXPECT_TRUE(foto.isBlobModified());
    // With cached updates, post only keeps the change in the dataset and clears the modified flag.
    // The database receives it at applyUpdates, through the UPDATE above.
    items->post();
    EXPECT_FALSE(foto.isBlobModified());
    items->applyUpdates();
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT FOTO FROM ITEM WHERE ID = 1")).toBlob(),
              QByteArray("\x89PNG\0\1\2", 7));
    foto.saveToFile(out);
    QFile saved(out);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("\x89PNG\0\1\2", 7));

    // A parameter can load a file without a dataset, and loading sets its data type to Blob.
    Param param(QStringLiteral("IMAGEM"));
    param.loadFromFile(in);
    EXPECT_EQ(param.dataType(), DataType::Blob);
    EXPECT_EQ(param.bindValue().toBlob(), QByteArray("\x89PNG\0\1\2", 7));
}

TEST_F(QueryTest, LocateWithPartialKeyAndCaseOptions)
{
    auto items = cachedItems();
    struct Case
    {
        const char *fields;
        QList<Variant> values;
        LocateOptions options;
        const char *found; // null: not found, the cursor stays
    };
    // Without options the whole value must match in the same case. Values are converted to the
    // field's type, so the text 3 finds ID 3, and text that cannot convert is simply not found.
    // Field names are separated by semicolons, with blanks allowed, and every listed field must
    // match.
    const Case cases[] = {
        {"NOME", {"Bruno"}, {}, "Bruno"},
        {"NOME", {"bruno"}, {}, nullptr},
        {"NOME", {"bruno"}, LocateOption::CaseInsensitive, "Bruno"},
        {"NOME", {"Car"}, {}, nullptr},
        {"NOME", {"car"}, LocateOption::PartialKey | LocateOption::CaseInsensitive, "Carla"},
        {"ID", {3}, {}, "Carla"},
        {"ID", {"3"}, {}, "Carla"},
        {"ID", {"x"}, {}, nullptr}, // does not convert
        {"VALOR", {Variant::null()}, {}, "Carla"},
        {"ID; NOME", {2, "Bruno"}, {}, "Bruno"},
        {"ID;NOME", {2, "Ana"}, {}, nullptr},
        {"DATA", {QDate(2024, 1, 31)}, {}, "Ana"},
    };
    for (const Case &c : cases) {
        // Each case starts on Ana, so a failed search can be recognised by the cursor still being
        // there.
        items->setRecNo(1);
        const bool found = items->locate(QString::fromLatin1(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.found != nullptr) << c.fields;
        EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QString::fromLatin1(c.found ? c.found : "Ana"))
            << c.fields;
    }
    EXPECT_THROW(items->locate(QStringLiteral("NADA"), Variant(1)), db::DatabaseError);
}

TEST_F(QueryTest, BookmarksFollowTheirRow)
{
    auto items = cachedItems();
    // Row 3 is Carla. The bookmark must stay with her record and not with the position.
    items->setRecNo(3);
    const Bookmark carla = items->bookmark();
    items->first();
    items->insert(); // a new row before Ana moves Carla down
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Zero"));
    items->post();
    items->gotoBookmark(carla);
    EXPECT_EQ(items->recNo(), 4);
    EXPECT_EQ(items->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Carla"));
    items->deleteRecord();
    // Once its row is deleted the bookmark is invalid, and going to it raises an error instead of
    // landing on a neighbour.
    EXPECT_FALSE(items->bookmarkValid(carla));
    EXPECT_THROW(items->gotoBookmark(carla), db::DatabaseError);
}

TEST_F(QueryTest, RecordFilterHidesRows)
{
    auto items = cachedItems();
    // Setting the filter function hides nothing yet. It takes effect with setFiltered.
    items->setRecordFilter([](DataSet &d) { return !d.fieldByName(QStringLiteral("VALOR")).isNull(); });
    items->setFiltered(true);
    EXPECT_EQ(rows(*items), (QStringList{"Ana", "Bruno"}));
    // A posted row that the filter refuses leaves the view.
    items->edit();
    items->fieldByName(QStringLiteral("VALOR")).clear();
    items->post();
    EXPECT_EQ(rows(*items), QStringList{"Bruno"});
    // Ana returns here, which shows that the filter hid her record without deleting it.
    items->setFiltered(false);
    EXPECT_EQ(rows(*items), (QStringList{"Ana", "Bruno", "Carla"}));
}

TEST_F(QueryTest, DetailFollowsItsMasterByParameters)
{
    session->execute(QStringLiteral("CREATE TABLE ITEM_LOTE (ID NUMBER, LOTE VARCHAR2(10))"));
    session->execute(QStringLiteral("INSERT INTO ITEM_LOTE VALUES (1, 'L1')"));
    session->execute(QStringLiteral("INSERT INTO ITEM_LOTE VALUES (1, 'L2')"));
    session->execute(QStringLiteral("INSERT INTO ITEM_LOTE VALUES (2, 'L3')"));
    auto master = cachedItems();
    DataSource masterSource;
    masterSource.setDataSet(master.get());
    // The parameter has the name of a master field, ID, and takes its value from the master's
    // current row.
    auto detail = query(QStringLiteral("SELECT LOTE FROM ITEM_LOTE WHERE ID = :ID ORDER BY LOTE"));
    detail->setMasterSource(&masterSource);
    detail->open();
    EXPECT_EQ(rows(*detail, QStringLiteral("LOTE")), (QStringList{"L1", "L2"}));
    // Moving to Bruno runs the detail again with ID 2. The next move, to Carla, finds no lots at
    // all.
    master->next();
    EXPECT_EQ(rows(*detail, QStringLiteral("LOTE")), QStringList{"L3"});
    master->next();
    EXPECT_TRUE(detail->isEmpty());

    // Disabled controls hold the detail back; enabling them refreshes it.
    master->disableControls();
    master->first();
    // The master is already on Ana, but the detail still shows the empty result for Carla.
    EXPECT_TRUE(detail->isEmpty());
    master->enableControls();
    EXPECT_EQ(detail->recordCount(), 2);

    // An explicitly assigned parameter is not taken from the master.
    detail->paramByName(QStringLiteral("ID")).setValue(2);
    // The master moves to ID 3, which has no lots, while the detail keeps the assigned 2 and still
    // shows L3.
    master->last();
    EXPECT_EQ(rows(*detail, QStringLiteral("LOTE")), QStringList{"L3"});
}

// A control that writes its pending text when asked, through a data link.
class PendingText : public DataLink
{
public:
    // A null string means that nothing is waiting to be written.
    QString pending;
    QString fieldName;
    // Counts data set changes and scrolls, so tests can tell how often the control would have been
    // refreshed.
    int changes = 0;

protected:
    void dataEvent(DataEvent event, Field *) override
    {
        // The exchange empties pending before setText runs. Text that fails to convert is
        // therefore dropped along with the exception and is not written again at the next request.
        if (event == DataEvent::UpdateRecord && !pending.isNull())
            dataSet()->fieldByName(fieldName).setText(std::exchange(pending, QString()));
        if (event == DataEvent::DataSetChanged || event == DataEvent::Scrolled)
            ++changes;
    }
};

TEST_F(QueryTest, LinkedControlsFlushAndAutoEdit)
{
    auto items = cachedItems();
    DataSource source;
    source.setDataSet(items.get());
    PendingText edit;
    edit.fieldName = QStringLiteral("VALOR");
    edit.setDataSource(&source);

    EXPECT_TRUE(source.edit()); // typing in browse starts an edit
    EXPECT_EQ(items->state(), DataSetState::Edit);
    edit.pending = QStringLiteral("7,25");
    items->post(); // the control writes its text first
    EXPECT_DOUBLE_EQ(items->fieldByName(QStringLiteral("VALOR")).asFloat(), 7.25);

    // Text that does not convert stops the post, in Edit state.
    items->edit();
    edit.pending = QStringLiteral("sete");
    EXPECT_THROW(items->post(), ConversionError);
    // The failed post leaves the dataset in Edit, so the cancel below is needed before the browse
    // checks.
    EXPECT_EQ(items->state(), DataSetState::Edit);
    items->cancel();

    source.setAutoEdit(false);
    // With automatic editing off, typing in browse no longer starts an edit.
    EXPECT_FALSE(source.edit());

    const int before = edit.changes;
    items->disableControls();
    items->next();
    items->next();
    // Two moves with controls disabled send no event to the link, and enabling them sends one for
    // both.
    EXPECT_EQ(edit.changes, before);
    items->enableControls();
    EXPECT_EQ(edit.changes, before + 1);
}

TEST_F(QueryTest, ClientDataSetCopiesItsProvidersRows)
{
    auto items = query(QStringLiteral("SELECT ID, NOME FROM ITEM WHERE ID >= :ID ORDER BY ID"));
    // The parameter is set on the source query, and the client receives only the rows that query
    // returns.
    items->paramByName(QStringLiteral("ID")).setValue(2);
    Provider provider;
    provider.setDataSet(items.get());
    ClientDataSet client;
    int opened = 0;
    client.afterOpen = [&](DataSet &) { ++opened; };
    client.setProvider(&provider);
    client.open();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(items->isActive()); // the provider's query is closed again
    EXPECT_EQ(rows(client), (QStringList{"Bruno", "Carla"}));
    // The client's field has the class a first-generation query gives to a NUMBER column.
    EXPECT_EQ(client.fieldByName(QStringLiteral("ID")).className(), QStringLiteral("TFloatField"));

    // Reopening runs the query again.
    session->execute(QStringLiteral("INSERT INTO ITEM (ID, NOME) VALUES (4, 'Davi')"));
    client.close();
    client.open();
    EXPECT_EQ(rows(client), (QStringList{"Bruno", "Carla", "Davi"}));
    // Partial and case-insensitive matching lets da find Davi, the row that only the second open
    // brought in.
    EXPECT_TRUE(
        client.locate(QStringLiteral("NOME"), Variant("da"), LocateOption::PartialKey | LocateOption::CaseInsensitive));
    EXPECT_EQ(client.fieldByName(QStringLiteral("ID")).asInteger(), 4);
}

TEST_F(QueryTest, ErrorsLeaveTheQueryClosed)
{
    auto bad = query(QStringLiteral("SELECT NADA FROM ITEM"));
    EXPECT_THROW(bad->open(), db::DatabaseError);
    EXPECT_FALSE(bad->isActive());
    // A failed open leaves no fields behind either.
    EXPECT_EQ(bad->fieldCount(), 0);

    // A query naming an unknown database fails at open, not when it is created.
    auto nowhere = query(QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("Outra_Base"));
    EXPECT_THROW(nowhere->open(), db::DatabaseError);

    auto exec = query(QStringLiteral("UPDATE ITEM SET VALOR = :V WHERE ID <= :ID"));
    exec->paramByName(QStringLiteral("V")).setAsFloat(1);
    exec->paramByName(QStringLiteral("ID")).setAsInteger(2);
    // A statement without a result set runs through execSql. IDs 1 and 2 satisfy the condition,
    // hence two affected rows.
    exec->execSql();
    EXPECT_EQ(exec->rowsAffected(), 2);

    // Closing the database closes its queries.
    auto open = query(QStringLiteral("SELECT * FROM ITEM"));
    open->open();
    database.closeDataSets();
    EXPECT_FALSE(open->isActive());
}

} // namespace
} // namespace zelta::data::testing

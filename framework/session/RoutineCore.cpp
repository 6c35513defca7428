/*
 * Runs small Oracle statements for both connection generations. newQuery picks the connection, and
 * the routines above it differ only in their SQL and in how they turn the first row into a result.
 * Most let database errors pass to the caller; nextSequence rewords them and companyLogo turns
 * them into an empty result. The key list routines work as a pair: clearKeyList empties a list,
 * then writeKeyList adds one row per call.
 */
#include "framework/session/RoutineCore.h"

#include "framework/session/DetailedError.h"
#include "framework/session/U_Global_Library.h"
#include "platform/data/Param.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <stdexcept>

namespace zelta::session {
namespace {

// Table, column, key column and condition are SQL text that the calling code writes from constants;
// typed values always travel as bound parameters. Where an argument can only be a name, it is checked
// to be one, so that no other text can reach the statement through it.
bool isQualifiedName(const QString &text)
{
    // Accepts dotted names whose parts each start with a letter, such as ZELTA.SEQ_1. It rejects
    // the empty string, "1A", "A..B" and text with inner spaces, quotes or semicolons.
    static const QRegularExpression name(QStringLiteral(R"(^[A-Za-z][A-Za-z0-9_$#]*(\.[A-Za-z][A-Za-z0-9_$#]*)*$)"));
    return name.match(text).hasMatch();
}

std::unique_ptr<data::Query> openQuery(Generation generation, const QString &text)
{
    auto query = newQuery(generation);
    query->sql().setText(text);
    query->open();
    return query;
}

} // namespace

std::unique_ptr<data::Query> newQuery(Generation generation)
{
    auto query = std::make_unique<data::Query>(generation);
    // The first generation finds its connection by database name, while the second takes it from
    // Global_Library, which must therefore be created before any second-generation routine is
    // called.
    if (generation == Generation::First) {
        query->setDatabaseName(QStringLiteral("Data_Base"));
        return query;
    }
    if (!Global_Library)
        throw std::logic_error("the second-generation connection does not exist yet (Global_Library)");
    query->setConnection(Global_Library->DBXConnection);
    return query;
}

std::unique_ptr<data::Query> openLookup(Generation generation, const QString &table, const QString &columns,
                                        const QString &keyColumn, const QString &condition, const data::Variant &key)
{
    auto query = newQuery(generation);
    // The three names go into the SQL as they are, so they must come from constants; the key alone
    // is bound.
    query->sql().addLine(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table +
                         QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1"));
    // The parentheses keep an OR inside the condition from escaping the key test: with "A = 1 OR B
    // = 2", rows of other keys would otherwise match on B.
    if (!condition.isEmpty())
        query->sql().addLine(QStringLiteral("AND (") + condition + QStringLiteral(")"));
    query->paramByName(QStringLiteral("1")).setValue(key);
    query->open();
    return query;
}

std::unique_ptr<data::ParamList> rowAsParams(const data::Query &query)
{
    // Callers must test for a null pointer, which means no row; a row of Nulls still gives a full
    // list.
    if (query.isEmpty())
        return nullptr;
    auto params = std::make_unique<data::ParamList>();
    for (int i = 0; i < query.fieldCount(); ++i) {
        const data::Field &field = query.field(i);
        data::Param &param = params->createParam(field.fieldName(), field.dataType(), data::ParamType::InputOutput);
        param.setValue(data::Variant(field.asString()));
    }
    return params;
}

data::Variant readConfiguration(Generation generation, const QString &column)
{
    // A bad name fails with Oracle's invalid identifier code, so callers handle it like a column
    // the database does not know.
    if (!isQualifiedName(column))
        throw db::DatabaseError(db::ora::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(column));
    const auto query =
        openQuery(generation, QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ZELTA.CONFIG_ZELTA"));
    // A Null result can mean either an empty table or a Null column; callers cannot tell the two
    // apart.
    if (query->isEmpty())
        return data::Variant::null();
    return query->fieldByName(column).value();
}

data::Variant currentCompany(Generation generation)
{
    const auto query = openQuery(generation, QStringLiteral("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"));
    return data::Variant(int(query->fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

double nextSequence(Generation generation, const QString &sequence)
{
    // Trimming comes before the name check, so " SEQ_A " is accepted as SEQ_A.
    const QString name = sequence.trimmed();
    const QString message = QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!");
    if (!isQualifiedName(name))
        throw DetailedError(message, QStringLiteral("not a sequence name: \"%1\"").arg(name));
    try {
        // NEXTVAL uses up a number on each call, and a rollback does not give it back, so gaps are
        // normal. The double holds whole numbers exactly up to 2^53.
        const auto query =
            openQuery(generation, QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
        return query->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception &error) {
        // Whatever failed, the user reads that the sequence is missing; the cause stays as detail.
        throw DetailedError(message, QString::fromUtf8(error.what()));
    }
}

QDateTime serverDate(Generation generation)
{
    // SYSDATE is the clock of the database server, so workstations with wrong clocks still get the
    // same time. The quoted alias keeps its mixed case.
    const auto query = openQuery(generation, QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    return query->fieldByName(QStringLiteral("Data")).asDateTime();
}

QString databaseUser(Generation generation)
{
    // USER is a reserved word in Oracle, so it needs the quotes to serve as an alias.
    const auto query = openQuery(generation, QStringLiteral("select user \"USER\" from dual"));
    return query->fieldByName(QStringLiteral("USER")).asString();
}

std::optional<QImage> companyLogo(Generation generation)
{
    try {
        auto query = newQuery(generation);
        query->sql().addLine(QStringLiteral("SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA"));
        query->sql().addLine(QStringLiteral(" WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA"));
        query->open();
        if (query->isEmpty() || query->fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return std::nullopt;
        QImage image;
        // Bytes that QImage cannot decode count as no logo, just like a missing company row or a
        // Null column.
        if (!image.loadFromData(query->fieldByName(QStringLiteral("LOGOTIPO")).asBytes()))
            return std::nullopt;
        return image;
    } catch (const std::exception &) {
        // A missing logo never stops what asked for it.
        return std::nullopt;
    }
}

bool recordModified(const data::DataSet *dataSet)
{
    if (!dataSet || !dataSet->isActive())
        return false;
    const data::DataSetState state = dataSet->state();
    // A row being inserted into an empty dataset has to be examined too, so Insert is exempt from
    // the empty test.
    if (state != data::DataSetState::Insert && dataSet->isEmpty())
        return false;
    for (int i = 0; i < dataSet->fieldCount(); ++i) {
        const data::Field &field = dataSet->field(i);
        // Blobs are judged by their modified flag in every state; in states other than Edit and
        // Insert they are the sole fields that can give true.
        if (field.isBlob()) {
            if (field.isBlobModified())
                return true;
        } else if (state == data::DataSetState::Edit) {
            // Comparing texts means that a value changed and then typed back to its original text
            // is not a modification.
            if (field.newValue().toText() != field.oldValue().toText())
                return true;
        } else if (state == data::DataSetState::Insert) {
            // A new row has no old values to compare, so one filled field is enough, even if code
            // rather than the user filled it.
            if (!field.isNull())
                return true;
        }
    }
    return false;
}

void clearKeyList(Generation generation, int key)
{
    auto query = newQuery(generation);
    // Deletes all rows of this key and leaves the other lists alone. Having no rows to delete is
    // not an error.
    query->sql().setText(QStringLiteral("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    query->paramByName(QStringLiteral("Chave")).setAsInteger(key);
    query->execSql();
}

namespace {

// The value column of the key list for a variant type; empty for a type the list does not take.
QString keyListColumn(data::VariantType type)
{
    using data::VariantType;
    // Each returned text also closes the parenthesis that writeKeyList opens before it, so a new
    // case must include the ")".
    switch (type) {
    case VariantType::Int16:
    case VariantType::Int32:
    case VariantType::Single:
    case VariantType::Double:
    case VariantType::Currency:
    case VariantType::UInt8: return QStringLiteral("NUMERO ) ");
    case VariantType::Date: return QStringLiteral("DATA )");
    case VariantType::String:
    case VariantType::UString: return QStringLiteral("CARACTER ) ");
    default: return {};
    }
}

} // namespace

void writeKeyList(Generation generation, int key, const data::Variant &value)
{
    // The type is checked before a query exists, so an unsupported value leaves the list
    // untouched. A Double 12.5 under key 1 gives "( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )"
    // with 1 and 12.5 bound. Duplicates are not looked for here.
    const QString column = keyListColumn(value.type());
    if (column.isEmpty())
        throw std::runtime_error(QStringLiteral("Tipo de dado inválido!").toStdString());
    auto query = newQuery(generation);
    query->sql().addLine(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , "));
    query->sql().addLine(column);
    query->sql().addLine(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    query->paramByName(QStringLiteral("CHAVE")).setAsInteger(key);
    // The value keeps its own type, so that no workstation format decides what the list holds.
    query->paramByName(QStringLiteral("DADOS")).setValue(value);
    query->execSql();
}

} // namespace zelta::session

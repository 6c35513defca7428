#include "platform/data/Query.h"

#include "platform/data/DataSource.h"
#include "platform/data/SqlParams.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/Binds.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QtDebug>

namespace zelta::data {

namespace {

[[noreturn]] void queryError(const QString &message)
{
    throw db::DatabaseError(0, message);
}

// --- Field types from the result columns --------------------------------------------------

struct DeclaredType
{
    QString base;       // "NUMBER", "VARCHAR2", ... upper case; empty when not declared
    int precision = -1; // or the size of a text type
    int scale = -1;
};

DeclaredType readDeclaredType(const QString &declared)
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^\s*([A-Za-z_][A-Za-z0-9_ ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*(-?\d+)\s*)?(?:BYTE|CHAR)?\s*\))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    DeclaredType type;
    const auto match = pattern.match(declared);
    if (!match.hasMatch())
        return type;
    type.base = match.captured(1).toUpper();
    if (match.hasCaptured(2))
        type.precision = match.captured(2).toInt();
    if (match.hasCaptured(3))
        type.scale = match.captured(3).toInt();
    return type;
}

// The schema declares few distinct types, and every open of a query reads its columns' types: each
// text is parsed once.
DeclaredType parseDeclaredType(const QString &declared)
{
    thread_local QHash<QString, DeclaredType> parsed;
    auto found = parsed.constFind(declared);
    if (found == parsed.constEnd())
        found = parsed.insert(declared, readDeclaredType(declared));
    return *found;
}

bool isNumberBase(const QString &base)
{
    static const QStringList names{
        QStringLiteral("NUMBER"),        QStringLiteral("NUMERIC"),     QStringLiteral("DECIMAL"),
        QStringLiteral("INTEGER"),       QStringLiteral("INT"),         QStringLiteral("SMALLINT"),
        QStringLiteral("FLOAT"),         QStringLiteral("REAL"),        QStringLiteral("DOUBLE PRECISION"),
        QStringLiteral("BINARY_DOUBLE"), QStringLiteral("BINARY_FLOAT")};
    return names.contains(base);
}

// The first generation reads every NUMBER as a float (integers and BCD are off); the second maps
// NUMBER(p, s) by its precision and scale.
DataType numberType(Generation generation, const DeclaredType &declared)
{
    if (generation == Generation::First)
        return DataType::Float;
    const bool fixedPoint = declared.base == u"NUMBER" || declared.base == u"NUMERIC" || declared.base == u"DECIMAL";
    if (!fixedPoint)
        return declared.base.isEmpty() || declared.base.startsWith(u"INT") || declared.base == u"SMALLINT"
                   ? DataType::FmtBcd
                   : DataType::Float;
    if (declared.precision < 0)
        return DataType::FmtBcd;
    if (declared.scale > 0)
        return DataType::Float;
    if (declared.precision <= 2)
        return DataType::Shortint;
    if (declared.precision <= 4)
        return DataType::Smallint;
    if (declared.precision <= 8)
        return DataType::Integer;
    return DataType::FmtBcd;
}

DataType dateType(Generation generation)
{
    return generation == Generation::First ? DataType::DateTime : DataType::TimeStamp;
}

// The field type that a column's declared type gives; Unknown when it does not say.
DataType declaredDataType(Generation generation, const db::ColumnInfo &column, const DeclaredType &declared)
{
    if (column.isDate || declared.base == u"DATE" || declared.base.startsWith(u"TIMESTAMP"))
        return dateType(generation);
    if (isNumberBase(declared.base))
        return numberType(generation, declared);
    if (declared.base.contains(u"CHAR"))
        return DataType::String;
    if (declared.base == u"CLOB" || declared.base == u"NCLOB" || declared.base == u"LONG")
        return DataType::Memo;
    if (declared.base == u"BLOB" || declared.base.contains(u"RAW"))
        return DataType::Blob;
    if (column.isNumber)
        return numberType(generation, declared);
    return DataType::Unknown;
}

// What a column holds, when its declared type does not say: the first value that is not null.
// The second generation makes a field required when it reads a NOT NULL table column (the windows
// clear it for joined columns); the first generation's query fields are never required.
FieldDef fieldDef(Generation generation, const db::ColumnInfo &column, int observedCell, int observedSize)
{
    FieldDef def;
    def.name = column.name;
    def.required = generation == Generation::Second && column.notNull;
    const DeclaredType declared = parseDeclaredType(column.declaredType);
    def.dataType = declaredDataType(generation, column, declared);
    if (def.dataType == DataType::String) {
        def.size = declared.precision > 0 ? declared.precision : column.size;
    } else if (def.dataType == DataType::Unknown) {
        switch (CellType(observedCell)) {
        case CellType::Integer:
        case CellType::Double: def.dataType = numberType(generation, {}); break;
        case CellType::Date: def.dataType = dateType(generation); break;
        case CellType::Blob: def.dataType = DataType::Blob; break;
        default:
            def.dataType = DataType::String;
            def.size = column.size > 0 ? column.size : observedSize;
            break;
        }
    }
    return def;
}

// Whether a column's field waits on rows not read yet: its declared type does not say what it
// holds and no value told it so far, or it holds text whose width only the longest value tells.
// A text expression whose width the statement tells is a string field of that width at once.
bool definedByRows(Generation generation, const db::ColumnInfo &column, int observedCell)
{
    if (declaredDataType(generation, column, parseDeclaredType(column.declaredType)) != DataType::Unknown ||
        column.size > 0)
        return false;
    const auto cell = CellType(observedCell);
    return cell == CellType::Null || (cell == CellType::Text && column.size <= 0);
}

// "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS", the stored form of a DATE, read without QDateTime parsing.
bool parseStoredDate(QByteArrayView text, qint64 &packed)
{
    auto number = [&](int from, int length, int &out) {
        out = 0;
        for (int i = from; i < from + length; ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            if (c < '0' || c > '9')
                return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day))
        return false;
    if (text.size() > 10 && !(number(11, 2, hour) && number(14, 2, minute) && number(17, 2, second)))
        return false;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return false;
    packed = packDate(date, time);
    return true;
}

// The length of a UTF-8 text in UTF-16 code units, as QString counts it.
int utf16Length(QByteArrayView utf8)
{
    int length = 0;
    for (const char byte : utf8) {
        const auto b = uchar(byte);
        if ((b & 0xC0) != 0x80)
            length += b >= 0xF0 ? 2 : 1; // a four-byte sequence is a surrogate pair
    }
    return length;
}

// --- Generated statements -----------------------------------------------------------------

bool isPlainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$#]*$"));
    return plain.match(name).hasMatch();
}

QString columnName(const Field &field)
{
    const QString &name = field.fieldName();
    return isPlainName(name) ? name : u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

QString bindName(const QString &prefix, const Field &field)
{
    return prefix + (isPlainName(field.fieldName()) ? field.fieldName() : QString::number(field.index() + 1));
}

} // namespace

// --- SQL text ---------------------------------------------------------------------------------

void SqlText::addLine(const QString &line)
{
    m_lines.append(line);
    changed();
}

void SqlText::insert(int index, const QString &line)
{
    m_lines.insert(index, line);
    changed();
}

void SqlText::replace(int index, const QString &line)
{
    m_lines[index] = line;
    changed();
}

void SqlText::remove(int index)
{
    m_lines.removeAt(index);
    changed();
}

void SqlText::clear()
{
    m_lines.clear();
    changed();
}

void SqlText::setLines(const QStringList &lines)
{
    m_lines = lines;
    changed();
}

void SqlText::setText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    m_lines = text.isEmpty() ? QStringList() : text.split(lineBreak);
    if (!m_lines.isEmpty() && m_lines.last().isEmpty() && text.endsWith(u'\n'))
        m_lines.removeLast();
    changed();
}

void SqlText::changed()
{
    if (m_onChange)
        m_onChange();
}

// --- Query ------------------------------------------------------------------------------------

Query::Query(Generation generation, QObject *owner) : DataSet(owner), m_generation(generation)
{
    m_sql.m_onChange = [this] { sqlChanged(); };
}

Query::~Query()
{
    closeData();
}

void Query::setDatabaseName(const QString &name)
{
    close();
    m_databaseName = name;
}

db::Connection *Query::connection() const
{
    if (m_connection || !m_defaultConnection)
        return m_connection.data();
    return m_defaultConnection();
}

void Query::setConnection(db::Connection *connection)
{
    close();
    m_connection = connection;
}

void Query::setDefaultConnection(std::function<db::Connection *()> defaultConnection)
{
    close();
    m_defaultConnection = std::move(defaultConnection);
}

db::DatabaseLink &Query::link() const
{
    if (m_generation == Generation::First) {
        if (db::Database *database = db::Database::find(m_databaseName))
            return *database;
        queryError(QStringLiteral("Unknown database '%1'").arg(m_databaseName));
    }
    db::Connection *connection = this->connection();
    if (!connection)
        queryError(QStringLiteral("%1: Connection is not defined").arg(objectName()));
    return *connection;
}

db::Session &Query::session() const
{
    return link().session();
}

void Query::sqlChanged()
{
    close();
    m_params.rebuild(parameterNames(m_sql.text()));
}

void Query::execSql()
{
    m_rowsAffected = session().execute(m_sql.text(), m_params.binds());
}

// The open statement of a query whose rows are not all fetched, and what the rows read so far
// told about the columns.
struct Query::PendingRows
{
    PendingRows(db::Session &on, db::Cursor rows) : session(on), cursor(std::move(rows))
    {
        const auto columns = size_t(cursor.columnCount());
        dateColumn.resize(columns);
        for (size_t c = 0; c < columns; ++c)
            dateColumn[c] =
                cursor.column(int(c)).isDate || parseDeclaredType(cursor.column(int(c)).declaredType).base == u"DATE";
        observedCell.assign(columns, int(CellType::Null));
        observedSize.assign(columns, 0);
        row.resize(columns);
    }

    // Reads the cursor's row and writes it into the record.
    void readRow()
    {
        cursor.readRow(row.data());
        const int columns = int(row.size());
        writer.begin(columns);
        for (int c = 0; c < columns; ++c)
            writeCell(c);
    }

    // Writes a cell of the row read into the record, as a date where a DATE column's text is one.
    void writeCell(int c)
    {
        const auto k = size_t(c);
        const db::RawValue &value = row[k];
        CellType written = CellType::Null;
        switch (value.type) {
        case db::ValueType::Null: writer.setNull(c); break;
        case db::ValueType::Integer:
            writer.setInteger(c, value.integer);
            written = CellType::Integer;
            break;
        case db::ValueType::Double:
            writer.setDouble(c, value.real);
            written = CellType::Double;
            break;
        case db::ValueType::Blob:
            writer.setBlob(c, value.bytes);
            written = CellType::Blob;
            break;
        case db::ValueType::Date:
        case db::ValueType::Text: {
            qint64 packed = 0;
            if ((dateColumn[k] || value.type == db::ValueType::Date) && parseStoredDate(value.bytes, packed)) {
                writer.setDate(c, packed);
                written = CellType::Date;
            } else {
                writer.setText(c, value.bytes);
                written = CellType::Text;
                if (value.bytes.size() > observedSize[k]) // a text has at most as many characters as bytes
                    observedSize[k] = std::max(observedSize[k], utf16Length(value.bytes));
            }
            break;
        }
        }
        if (observedCell[k] == int(CellType::Null))
            observedCell[k] = int(written);
    }

    bool fieldsWaitOnRows(Generation generation) const
    {
        for (int c = 0; c < cursor.columnCount(); ++c)
            if (definedByRows(generation, cursor.column(c), observedCell[size_t(c)]))
                return true;
        return false;
    }

    QList<FieldDef> fieldDefs(Generation generation) const
    {
        QList<FieldDef> defs;
        for (int c = 0; c < cursor.columnCount(); ++c)
            defs << fieldDef(generation, cursor.column(c), observedCell[size_t(c)], observedSize[size_t(c)]);
        return defs;
    }

    db::Session &session;
    db::Cursor cursor;
    std::vector<char> dateColumn; // a DATE column, whose text may be a date
    std::vector<int> observedCell;
    std::vector<int> observedSize;
    std::vector<db::RawValue> row;
    RecordWriter writer;
};

void Query::openData()
{
    db::DatabaseLink &database = link();
    db::Session &session = database.session();
    takeMasterParams();
    m_pending = std::make_unique<PendingRows>(session, session.select(m_sql.text(), m_params.binds()));
    rowStore().reset(m_pending->cursor.columnCount());
    bool more = readRows(kPacketRows);
    if (more && m_pending->fieldsWaitOnRows(m_generation))
        while ((more = readRows(kPacketRows))) {
        }
    defineFields(m_pending->fieldDefs(m_generation));
    if (more)
        registerPending();
    else
        releasePending();
    m_openOn = &database;
    m_openId = database.addDataSet([this] { close(); });
}

bool Query::fetchMoreRows(int count)
{
    if (!m_pending)
        return false;
    try {
        if (readRows(count)) {
            registerPending(); // again: a statement run while the rows were read may have finished it
            return true;
        }
    } catch (...) {
        releasePending();
        throw;
    }
    releasePending();
    return false;
}

void Query::registerPending()
{
    m_pending->session.addPendingReader(this, m_pending->cursor, [this] { finishReading(); });
}

// Asked by the session before other work. While the rows are being read or filtered the reading
// cannot start over: the query then stays registered for the next work.
void Query::finishReading()
{
    fetchAll();
    if (m_pending)
        registerPending();
}

void Query::releasePending()
{
    if (!m_pending)
        return;
    m_pending->session.removePendingReader(this);
    m_pending.reset();
}

void Query::closeData()
{
    releasePending();
    if (m_openOn)
        m_openOn->removeDataSet(m_openId);
    m_openOn = nullptr;
}

// Reads up to `count` rows of the pending statement into the row store; false at its end.
bool Query::readRows(int count)
{
    PendingRows &pending = *m_pending;
    for (int n = 0; n < count; ++n) {
        if (!pending.cursor.next())
            return false;
        pending.readRow();
        rowStore().appendFetched(pending.writer.record());
    }
    return true;
}

// --- Master/detail ----------------------------------------------------------------------------

void Query::MasterLink::dataEvent(DataEvent event, Field *)
{
    if (event == DataEvent::Scrolled || event == DataEvent::DataSetChanged)
        m_detail.refreshFromMaster();
}

void Query::takeMasterParams()
{
    const DataSet *masterDataSet = m_master.dataSet();
    if (!masterDataSet || !masterDataSet->isActive())
        return;
    const DataSet &master = *masterDataSet;
    for (int i = 0; i < m_params.count(); ++i) {
        Param &param = m_params[i];
        if (param.isBound())
            continue;
        const Field &field = master.fieldByName(param.name());
        param.assignUnbound(field.dataType(), field.value());
    }
}

void Query::refreshFromMaster()
{
    const DataSet *master = m_master.dataSet();
    if (!isActive() || !master || !master->isActive())
        return;
    close();
    open();
}

// --- Cached updates ---------------------------------------------------------------------------

bool Query::canModify() const
{
    if (!cachedUpdates())
        return false;
    return m_generation == Generation::First ? !m_updateObject.isNull() : !m_readOnly;
}

UpdateSql *Query::updateObject() const
{
    return m_updateObject.data();
}

void Query::setUpdateObject(UpdateSql *updateObject)
{
    m_updateObject = updateObject;
}

void Query::applyUpdates()
{
    if (applyUpdates(0) > 0)
        throw m_updateErrors.front();
}

int Query::applyUpdates(int maxErrors)
{
    checkActive();
    if (isEditing())
        post();
    m_updateErrors.clear();
    if (!updatesPending())
        return 0;
    db::Session &session = link().session();
    db::Transaction transaction(session);
    int failures = 0;
    const RowStore &rows = rowStore();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.row(i).status == UpdateStatus::Unmodified)
            continue;
        try {
            applyRow(session, i);
        } catch (const db::DatabaseError &error) {
            m_updateErrors.push_back(error);
            if (++failures > maxErrors && maxErrors >= 0)
                break;
        }
    }
    failures > 0 ? transaction.rollback() : transaction.commit();
    return failures;
}

void Query::applyRow(db::Session &session, int storedIndex)
{
    db::Binds binds;
    const QString text =
        m_generation == Generation::First ? userStatement(storedIndex, binds) : generatedStatement(storedIndex, binds);
    if (text.isEmpty())
        return;
    const qint64 changed = session.execute(text, binds);
    if (changed == 1)
        return;
    if (m_generation == Generation::First)
        queryError(QStringLiteral("Update failed"));
    queryError(QStringLiteral("Update command updated [%1] instead of [1] record").arg(changed));
}

// The update object's statement for the row's status, bound by field name; empty when the
// statement is only a comment.
QString Query::userStatement(int storedIndex, db::Binds &binds) const
{
    if (!m_updateObject)
        queryError(QStringLiteral("%1: No update object to apply the cached updates").arg(objectName()));
    const StoredRow &row = rowStore().row(storedIndex);
    const UpdateKind kind = row.status == UpdateStatus::Inserted  ? UpdateKind::Insert
                            : row.status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                                  : UpdateKind::Modify;
    const QString &text = m_updateObject->sql(kind);
    if (text.trimmed().isEmpty())
        queryError(QStringLiteral("No SQL statement available"));
    if (isCommentOnly(text))
        return {};
    const RecordView original = rowStore().original(storedIndex);
    const RecordView current = row.status == UpdateStatus::Deleted ? original : rowStore().current(storedIndex);
    for (const QString &name : parameterNames(text)) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field *field = findField(old ? name.mid(4) : name);
#ifndef NDEBUG
        if (!field)
            qDebug() << objectName() << "binds NULL to" << name << ": no field of that name";
#endif
        binds.set(name, field ? field->bindValue(old ? original : current) : db::Value());
    }
    return text;
}

// The statement generated for the update table from the fields' provider flags; empty when a
// modified row changed no updatable field.
QString Query::generatedStatement(int storedIndex, db::Binds &binds) const
{
    if (m_updateTableName.trimmed().isEmpty())
        queryError(QStringLiteral("%1: No update table to apply the cached updates").arg(objectName()));
    const StoredRow &row = rowStore().row(storedIndex);
    const RecordView original = rowStore().original(storedIndex);
    const RecordView current = rowStore().current(storedIndex);
    QStringList columns;
    QStringList values;
    for (int i = 0; i < fieldCount(); ++i) {
        const Field &f = field(i);
        if (!f.providerFlags().testFlag(ProviderFlag::InUpdate))
            continue;
        if (row.status == UpdateStatus::Modified && f.readCell(current) == f.readCell(original))
            continue;
        const QString bind = bindName(QStringLiteral("NEW_"), f);
        binds.set(bind, f.bindValue(current));
        columns << columnName(f);
        values << u':' + bind;
    }
    switch (row.status) {
    case UpdateStatus::Inserted:
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(m_updateTableName, columns.join(QLatin1String(", ")), values.join(QLatin1String(", ")));
    case UpdateStatus::Modified: {
        if (columns.isEmpty())
            return {};
        QStringList assignments;
        for (int i = 0; i < columns.size(); ++i)
            assignments << columns[i] + QLatin1String(" = ") + values[i];
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(m_updateTableName, assignments.join(QLatin1String(", ")), whereClause(original, binds));
    }
    case UpdateStatus::Deleted:
        return QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_updateTableName, whereClause(original, binds));
    case UpdateStatus::Unmodified: break;
    }
    return {};
}

// The row's key fields compared with their original values; without key fields, the where fields.
QString Query::whereClause(const RecordView &original, db::Binds &binds) const
{
    QList<const Field *> fields;
    for (const ProviderFlag flag : {ProviderFlag::InKey, ProviderFlag::InWhere}) {
        for (int i = 0; i < fieldCount(); ++i)
            if (field(i).providerFlags().testFlag(flag))
                fields << &field(i);
        if (!fields.isEmpty())
            break;
    }
    if (fields.isEmpty())
        queryError(QStringLiteral("%1: No key fields to locate the row in %2").arg(objectName(), m_updateTableName));
    QStringList conditions;
    for (const Field *f : fields) {
        const db::Value value = f->bindValue(original);
        if (value.isNull()) {
            conditions << columnName(*f) + QLatin1String(" IS NULL");
            continue;
        }
        const QString bind = bindName(QStringLiteral("OLD_"), *f);
        binds.set(bind, value);
        conditions << columnName(*f) + QLatin1String(" = :") + bind;
    }
    return conditions.join(QLatin1String(" AND "));
}

} // namespace zelta::data

// The rows of a dataset, held compactly: each record is one block of bytes in an arena owned by the
// row set (a type byte per cell, an 8-byte slot per cell, then the cells' text as UTF-8 and blob
// bytes), so a row set of 100 000 rows is a few hundred allocations, never one object per cell.
// A row keeps its current and its original record and its update status; the change log is the
// set of rows whose status is not Unmodified, kept in row order with deleted rows in place.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstring>
#include <memory>
#include <vector>

namespace zelta::data {

enum class CellType : quint8 { Null, Integer, Double, Text, Blob, Date };

enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// Dates are kept as one integer: Julian day x 86 400 000 + milliseconds of the day.
qint64 packDate(const QDateTime &value);
qint64 packDate(const QDate &date, const QTime &time);
QDateTime unpackDate(qint64 packed);

// A read-only view of one stored record. A null view (no record) reads as all nulls.
class RecordView
{
public:
    RecordView() = default;
    RecordView(const uchar *data, int columns) : m_data(data), m_columns(columns) {}

    bool isValid() const { return m_data != nullptr; }
    CellType type(int column) const { return m_data ? CellType(m_data[column]) : CellType::Null; }
    qint64 integer(int column) const { return slot<qint64>(column); }
    double real(int column) const { return slot<double>(column); }
    qint64 packedDate(int column) const { return slot<qint64>(column); }
    // The UTF-8 text or the blob bytes of a cell.
    QByteArrayView bytes(int column) const
    {
        const auto [offset, length] = slot<Span>(column);
        return QByteArrayView(m_data + offset, qsizetype(length));
    }
    QString text(int column) const { return QString::fromUtf8(bytes(column)); }
    const uchar *data() const { return m_data; }

    struct Span
    {
        quint32 offset;
        quint32 length;
    };
    static int slotsOffset(int columns) { return (columns + 7) & ~7; }

private:
    template<typename T> T slot(int column) const
    {
        T value;
        std::memcpy(&value, m_data + slotsOffset(m_columns) + 8 * column, sizeof value);
        return value;
    }

    const uchar *m_data = nullptr;
    int m_columns = 0;
};

// Chunks of memory that records are copied into, released all at once. A cleared arena keeps its
// chunks (up to kKeptBytes) and fills them again, so that a dataset that closes and opens again
// writes into memory already mapped instead of faulting in fresh pages at every open.
class RecordArena
{
public:
    const uchar *store(QByteArrayView record);
    void clear();
    // Bytes holding records since the last clear (in whole chunks).
    qsizetype bytesAllocated() const { return m_used; }
    static constexpr qsizetype kKeptBytes = 64 * 1024 * 1024;

private:
    static constexpr qsizetype kChunkSize = 256 * 1024;
    struct Chunk
    {
        std::unique_ptr<uchar[]> data;
        qsizetype size;
    };
    void nextChunk(qsizetype atLeast);

    std::vector<Chunk> m_chunks;
    size_t m_current = 0; // the chunk being filled; chunks after it are free
    uchar *m_next = nullptr;
    qsizetype m_left = 0;
    qsizetype m_used = 0;
};

// Builds one record, cell by cell, in a buffer kept from one record to the next (it only grows), so that
// writing a cell is a store into memory already there.
class RecordWriter
{
public:
    RecordWriter() = default;
    // Not copied: the write position points into the writer's own buffer.
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    void begin(int columns);
    void setNull(int column) { setCell(column, CellType::Null, qint64(0)); }
    void setInteger(int column, qint64 value) { setCell(column, CellType::Integer, value); }
    void setDouble(int column, double value) { setCell(column, CellType::Double, value); }
    void setDate(int column, qint64 packed) { setCell(column, CellType::Date, packed); }
    void setText(int column, QByteArrayView utf8) { setBytes(column, CellType::Text, utf8); }
    void setText(int column, const QString &text);
    void setBlob(int column, QByteArrayView bytes) { setBytes(column, CellType::Blob, bytes); }
    // Copies a cell of another record with the same columns.
    void copyCell(int column, const RecordView &from);
    // The record written since begin(), valid until the next begin().
    QByteArrayView record() const { return QByteArrayView(m_data, m_size); }

private:
    template<typename T> void setCell(int column, CellType type, T value)
    {
        m_data[column] = char(type);
        std::memcpy(m_data + m_slots + 8 * column, &value, sizeof value);
    }
    void setBytes(int column, CellType type, QByteArrayView bytes)
    {
        reserveMore(bytes.size());
        const RecordView::Span span{quint32(m_size), quint32(bytes.size())};
        if (!bytes.isEmpty())
            std::memcpy(m_data + m_size, bytes.data(), size_t(bytes.size()));
        m_size += bytes.size();
        setCell(column, type, span);
    }
    // Room for `bytes` more after the record's end.
    void reserveMore(qsizetype bytes)
    {
        if (m_size + bytes > m_buffer.size())
            grow(m_size + bytes);
    }
    void grow(qsizetype size);

    QByteArray m_buffer; // its size is the room; the record is its first m_size bytes
    char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_slots = 0; // where the cells' 8-byte slots start
};

struct StoredRow
{
    const uchar *current = nullptr;
    const uchar *original = nullptr; // null for an inserted row: all nulls
    quint32 id = 0;                  // stable identity (bookmarks)
    UpdateStatus status = UpdateStatus::Unmodified;
};

// All rows of an open dataset, deleted ones included, and the arena that holds their records.
class RowStore
{
public:
    // Empties the store for a new row set of `columns`, keeping its memory for the next rows.
    void reset(int columns);
    int columns() const { return m_columns; }

    int size() const { return int(m_rows.size()); }
    const StoredRow &row(int index) const { return m_rows[size_t(index)]; }
    RecordView current(int index) const { return view(m_rows[size_t(index)].current); }
    RecordView original(int index) const { return view(m_rows[size_t(index)].original); }
    RecordView view(const uchar *record) const { return RecordView(record, m_columns); }

    // A fetched row: Unmodified, original = current.
    void appendFetched(QByteArrayView record);
    // A new row at `index`: Inserted, no original.
    void insertNew(int index, QByteArrayView record);
    void replaceCurrent(int index, QByteArrayView record, UpdateStatus status);
    void setStatus(int index, UpdateStatus status) { m_rows[size_t(index)].status = status; }
    void restoreOriginal(int index); // current := original, Unmodified
    void acceptCurrent(int index);   // original := current, Unmodified
    void remove(int index);
    int indexOfId(quint32 id) const;

    qsizetype bytesAllocated() const;

private:
    int m_columns = 0;
    quint32 m_nextId = 1;
    std::vector<StoredRow> m_rows;
    RecordArena m_arena;
};

} // namespace zelta::data

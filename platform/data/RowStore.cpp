/*
 * Holds the rows of a dataset as compact byte records. RecordWriter builds one record at a time in
 * a reusable buffer, and RowStore copies the finished bytes into its RecordArena and keeps two
 * pointers per row, current and original. Edits never overwrite a stored record: they store
 * another one and move a pointer, so undoing or accepting a change copies nothing. Superseded and
 * removed records keep their space until reset clears the arena, which ends the life of every
 * pointer into it.
 */
#include "platform/data/RowStore.h"

#include <QStringEncoder>

#include <algorithm>

namespace zelta::data {

namespace {
constexpr qint64 kMsecsPerDay = 86400000;
}

qint64 packDate(const QDateTime &value)
{
    return packDate(value.date(), value.time());
}

// Milliseconds counted from Julian day 0, without a time zone: one second past midnight on 1
// January 2000 (day 2451545) gives 211813488001000. A null time counts as midnight.
qint64 packDate(const QDate &date, const QTime &time)
{
    return date.toJulianDay() * kMsecsPerDay + time.msecsSinceStartOfDay();
}

QDateTime unpackDate(qint64 packed)
{
    return QDateTime(QDate::fromJulianDay(packed / kMsecsPerDay),
                     QTime::fromMSecsSinceStartOfDay(int(packed % kMsecsPerDay)));
}

const uchar *RecordArena::store(QByteArrayView record)
{
    // Rounds up to a multiple of 8, so 13 bytes take 16 and the next record starts on an 8-byte
    // step.
    const qsizetype size = (record.size() + 7) & ~qsizetype(7);
    if (size > m_left)
        nextChunk(size);
    uchar *stored = m_next;
    std::memcpy(stored, record.constData(), size_t(record.size()));
    m_next += size;
    m_left -= size;
    return stored;
}

// Moves on to a free kept chunk that holds `atLeast` bytes, or a new one, placed right after the
// filled chunks.
void RecordArena::nextChunk(qsizetype atLeast)
{
    // A null m_next means nothing is stored since the last clear, so filling starts at chunk 0.
    // Otherwise the rest of the current chunk is given up.
    const size_t next = m_next ? m_current + 1 : 0;
    size_t fits = next;
    while (fits < m_chunks.size() && m_chunks[fits].size < atLeast)
        ++fits;
    if (fits == m_chunks.size()) {
        const qsizetype size = std::max(kChunkSize, atLeast);
        m_chunks.push_back({std::make_unique_for_overwrite<uchar[]>(size_t(size)), size});
    }
    // Swapping moves only the chunks' owners, not their bytes, so records already handed out stay
    // where they are.
    std::swap(m_chunks[next], m_chunks[fits]);
    m_current = next;
    m_next = m_chunks[next].data.get();
    m_left = m_chunks[next].size;
    m_used += m_left;
}

// Keeps only the chunks that the records since the last clear filled (a larger row set's before are
// freed), up to kKeptBytes; a clear with nothing stored since the last one keeps what that one kept.
void RecordArena::clear()
{
    if (m_next) {
        m_chunks.erase(m_chunks.begin() + qsizetype(m_current) + 1, m_chunks.end());
        qsizetype kept = 0;
        const auto tooMuch = [&kept](const Chunk &chunk) {
            kept += chunk.size;
            return chunk.size > kChunkSize || kept > kKeptBytes;
        };
        m_chunks.erase(std::remove_if(m_chunks.begin(), m_chunks.end(), tooMuch), m_chunks.end());
    }
    m_current = 0;
    m_next = nullptr;
    m_left = 0;
    m_used = 0;
}

void RecordWriter::begin(int columns)
{
    m_slots = RecordView::slotsOffset(columns);
    const qsizetype header = m_slots + 8 * qsizetype(columns);
    if (m_buffer.size() < header)
        m_buffer.resize(std::max(header, qsizetype(4096)));
    m_data = m_buffer.data();
    // Only the header is zeroed; bytes behind it may be left from the previous record.
    std::memset(m_data, 0, size_t(header));
    m_size = header;
}

void RecordWriter::grow(qsizetype size)
{
    m_buffer.resize(std::max(size, 2 * m_buffer.size()));
    m_data = m_buffer.data();
}

void RecordWriter::setText(int column, const QString &text)
{
    // Encodes straight into the record, without a temporary UTF-8 copy.
    static thread_local QStringEncoder encoder(QStringEncoder::Utf8);
    // One UTF-16 unit needs at most 3 bytes in UTF-8. Reserving may move the buffer, so it comes
    // before m_data is used.
    reserveMore(text.size() * 3);
    const qsizetype offset = m_size;
    m_size = encoder.appendToBuffer(m_data + offset, text) - m_data;
    setCell(column, CellType::Text, RecordView::Span{quint32(offset), quint32(m_size - offset)});
}

void RecordWriter::copyCell(int column, const RecordView &from)
{
    switch (from.type(column)) {
    case CellType::Null: setNull(column); break;
    case CellType::Integer: setInteger(column, from.integer(column)); break;
    case CellType::Double: setDouble(column, from.real(column)); break;
    case CellType::Date: setDate(column, from.packedDate(column)); break;
    // Text passes as its stored UTF-8 bytes, with no decoding.
    case CellType::Text: setText(column, from.bytes(column)); break;
    case CellType::Blob: setBlob(column, from.bytes(column)); break;
    }
}

void RowStore::reset(int columns)
{
    m_columns = columns;
    // With room for 10000 rows and 100 in use, the room shrinks to 100.
    if (const size_t rows = m_rows.size(); rows > 0 && m_rows.capacity() > 2 * rows) {
        m_rows = {}; // room kept from a larger row set before: only as much as the last one needs stays
        m_rows.reserve(rows);
    }
    m_rows.clear();
    m_arena.clear();
}

void RowStore::appendFetched(QByteArrayView record)
{
    const uchar *stored = m_arena.store(record);
    m_rows.push_back({stored, stored, m_nextId++, UpdateStatus::Unmodified});
}

void RowStore::insertNew(int index, QByteArrayView record)
{
    // The null original marks a row with nothing to go back to.
    m_rows.insert(m_rows.begin() + index, {m_arena.store(record), nullptr, m_nextId++, UpdateStatus::Inserted});
}

void RowStore::replaceCurrent(int index, QByteArrayView record, UpdateStatus status)
{
    StoredRow &row = m_rows[size_t(index)];
    row.current = m_arena.store(record);
    row.status = status;
}

void RowStore::restoreOriginal(int index)
{
    // Needs a row that was fetched or accepted, since an inserted one has no original.
    StoredRow &row = m_rows[size_t(index)];
    row.current = row.original;
    row.status = UpdateStatus::Unmodified;
}

void RowStore::acceptCurrent(int index)
{
    StoredRow &row = m_rows[size_t(index)];
    row.original = row.current;
    row.status = UpdateStatus::Unmodified;
}

void RowStore::remove(int index)
{
    // Later rows move down one index, but their ids stay the same.
    m_rows.erase(m_rows.begin() + index);
}

int RowStore::indexOfId(quint32 id) const
{
    // Searches linearly, because rows inserted in between leave the ids unsorted.
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [id](const StoredRow &r) { return r.id == id; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

qsizetype RowStore::bytesAllocated() const
{
    return m_arena.bytesAllocated() + qsizetype(m_rows.capacity() * sizeof(StoredRow));
}

} // namespace zelta::data

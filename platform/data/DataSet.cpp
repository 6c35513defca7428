/*
 * Keeps a store of rows, a list of the visible ones and a cursor into that list, and lets callers
 * browse, edit and cache changes. An edit collects values in m_buffer and reaches the store in
 * post; the row's update status then tells commitUpdates and cancelUpdates what to settle.
 * m_visible holds stored indexes in ascending order, without deleted or filtered-out rows, so a
 * change to the store is followed by rebuildVisible and a new cursor position. Rows can arrive in
 * packets, fetched when navigation, counting or a search needs them. Program handlers run through
 * fire, and linked controls hear of changes through notify.
 */
#include "platform/data/DataSet.h"

#include "platform/data/DataSource.h"
#include "platform/db/DatabaseError.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <limits>

namespace zelta::data {

namespace {

// Being noreturn, it lets fieldByName end on this call without returning a reference.
[[noreturn]] void dataSetError(const QString &message)
{
    throw db::DatabaseError(0, message);
}

bool isTextField(const Field &field)
{
    return field.dataType() == DataType::String || field.dataType() == DataType::Memo;
}

} // namespace

DataSet::DataSet(QObject *owner) : QObject(owner) {}

DataSet::~DataSet()
{
    // Works on a copy, so the list may change while the sources are being detached.
    const QList<DataSource *> sources = m_dataSources;
    for (DataSource *source : sources)
        source->setDataSet(nullptr);
}

// --- Opening and closing ----------------------------------------------------------------------

void DataSet::open()
{
    if (isActive())
        return;
    fire(beforeOpen);
    // A failure while opening or filtering puts the dataset back to closed and empty before the
    // exception goes on, so no half-filled rows or fields remain.
    try {
        m_allFetched = false; // until fetchMoreRows says so
        openData();
        m_state = DataSetState::Browse;
        // The filter is applied here as well, so a filter set while the dataset was closed takes
        // effect on opening.
        rebuildVisible();
        m_cursor = isEmpty() ? -1 : 0;
    } catch (...) {
        m_state = DataSetState::Inactive;
        closeData();
        m_fields.clear();
        m_rows.reset(0);
        m_visible.clear();
        m_allFetched = true;
        throw;
    }
    m_bof = true;
    m_eof = isEmpty();
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    fire(afterOpen);
    fire(afterScroll);
}

void DataSet::close()
{
    if (!isActive())
        return;
    // A handler that throws here keeps the dataset open, since nothing has changed yet.
    fire(beforeClose);
    // Drops an unposted edit instead of posting it. It must come before m_fields is cleared,
    // because it resets the blob flag of the fields.
    endEdit();
    m_state = DataSetState::Inactive;
    closeData();
    // Stops fetchPacket from asking for rows while the dataset is closed.
    m_allFetched = true;
    m_rows.reset(0);
    m_visible.clear();
    m_fields.clear();
    m_cursor = -1;
    m_bof = m_eof = true;
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    fire(afterClose);
}

void DataSet::defineFields(const QList<FieldDef> &defs)
{
    m_fields.clear();
    // The position in defs becomes the field's index, which is also its column in the stored rows
    // and in m_buffer, so defs must follow the column order of the store.
    for (int i = 0; i < defs.size(); ++i)
        m_fields.push_back(std::make_unique<Field>(*this, i, defs[i]));
}

void DataSet::copyFrom(const DataSet &source)
{
    // The source may have fetched only its first packets; without this the copy would end there.
    source.fetchAll();
    QList<FieldDef> defs;
    for (const auto &field : source.m_fields)
        defs << field->def();
    const int columns = int(defs.size());
    m_rows.reset(columns);
    RecordWriter writer;
    // Walks the visible rows only, so rows deleted or filtered out in the source are not copied.
    // Values come from the store, so an edit not yet posted in the source is not included.
    for (const int stored : source.m_visible) {
        const RecordView record = source.m_rows.current(stored);
        writer.begin(columns);
        for (int c = 0; c < columns; ++c)
            writer.copyCell(c, record);
        m_rows.appendFetched(writer.record());
    }
    defineFields(defs);
}

Field *DataSet::findField(const QString &name) const
{
    for (const auto &field : m_fields)
        if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

Field &DataSet::fieldByName(const QString &name) const
{
    if (Field *field = findField(name))
        return *field;
    dataSetError(QStringLiteral("Field '%1' not found").arg(name));
}

void DataSet::checkActive() const
{
    if (!isActive())
        dataSetError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// --- Navigation -------------------------------------------------------------------------------

void DataSet::scroll(const std::function<void()> &move)
{
    checkActive();
    checkBrowseMode();
    fire(beforeScroll);
    const int before = m_cursor;
    move();
    if (m_cursor != before)
        notify(DataEvent::Scrolled);
    fire(afterScroll);
}

void DataSet::first()
{
    scroll([this] {
        m_cursor = isEmpty() ? -1 : 0;
        m_bof = true;
        m_eof = isEmpty();
    });
}

void DataSet::last()
{
    scroll([this] {
        m_cursor = recordCount() - 1; // fetches every row
        m_eof = true;
        m_bof = isEmpty();
    });
}

void DataSet::next()
{
    moveBy(1);
}

void DataSet::prior()
{
    moveBy(-1);
}

// Returns the rows actually moved, negative when going back. With five rows and the cursor at
// index 3, moveBy(4) aims at 7, stops at 4, sets m_eof and returns 1.
int DataSet::moveBy(int distance)
{
    int moved = 0;
    scroll([&] {
        // An end flag means an earlier move already ran into that end, or that there are no rows,
        // so there is nothing further that way.
        if ((distance > 0 && m_eof) || (distance < 0 && m_bof) || distance == 0)
            return;
        m_bof = m_eof = false;
        int target = m_cursor + distance;
        // Fetches packets until the target row exists. Merely reaching the last row leaves m_eof
        // false; the next step past it sets the flag and moves 0 rows, which lets a loop of next()
        // visit the last row.
        if (!hasVisibleRows(target + 1)) {
            target = fetchedCount() - 1;
            m_eof = true;
        } else if (target < 0) {
            target = 0;
            m_bof = true;
        }
        moved = target - m_cursor;
        m_cursor = target;
    });
    return moved;
}

void DataSet::setRecNo(int recNo)
{
    scroll([&] {
        if (isEmpty())
            return;
        // Called for its fetching; the result is not needed because the next line clamps. With
        // five rows, record 9 becomes index 4, and 0 or less becomes index 0.
        hasVisibleRows(recNo);
        m_cursor = std::clamp(recNo, 1, fetchedCount()) - 1;
        m_bof = m_eof = false;
    });
}

// Expects a valid visible index and an edit already settled, as locate and gotoBookmark ensure.
// Unlike scroll, it notifies the controls even if the index is the same.
void DataSet::moveTo(int visibleIndex)
{
    fire(beforeScroll);
    m_cursor = visibleIndex;
    m_bof = m_eof = false;
    notify(DataEvent::Scrolled);
    fire(afterScroll);
}

// --- Editing ----------------------------------------------------------------------------------

bool DataSet::canModify() const
{
    return true;
}

void DataSet::checkCanModify() const
{
    if (!canModify())
        dataSetError(QStringLiteral("Cannot modify a read-only dataset"));
}

void DataSet::insert()
{
    beginInsert(false);
}

void DataSet::append()
{
    beginInsert(true);
}

// Prepares a row that exists only in m_buffer until post. m_cursor stays where it was, so cancel
// returns to the former row.
void DataSet::beginInsert(bool appending)
{
    checkActive();
    checkBrowseMode();
    checkCanModify();
    fire(beforeInsert);
    fire(beforeScroll);
    if (appending || m_cursor < 0) {
        fetchAll(); // the new row goes after the last one
        // Zero means the row goes at the end of the store.
        m_insertBefore = 0;
        m_insertView = recordCount();
    } else {
        // Remembers the row by id rather than by index, because handlers may change the store
        // before post looks the position up.
        m_insertBefore = m_rows.row(m_visible[size_t(m_cursor)]).id;
        m_insertView = m_cursor;
    }
    // One null per field, so columns that are never assigned are posted as null.
    m_buffer.assign(m_fields.size(), Variant::null());
    m_modified = false;
    m_state = DataSetState::Insert;
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    fire(afterInsert);
    fire(afterScroll);
}

void DataSet::edit()
{
    if (isEditing())
        return;
    checkActive();
    // With no row to change, editing turns into inserting one.
    if (isEmpty()) {
        insert();
        return;
    }
    checkCanModify();
    fire(beforeEdit);
    const RecordView record = currentRecord();
    m_buffer.clear();
    // The edit works on a copy of the stored values; the row itself is untouched until post, which
    // is why cancel only has to drop the buffer.
    for (const auto &field : m_fields)
        m_buffer.push_back(field->readCell(record));
    m_modified = false;
    m_state = DataSetState::Edit;
    notify(DataEvent::StateChanged);
    fire(afterEdit);
}

void DataSet::post()
{
    checkActive();
    if (!isEditing())
        dataSetError(QStringLiteral("Dataset not in edit or insert mode"));
    // Lets linked controls hand over their pending input before beforePost sees the values. The
    // required check comes after that event so that its handler can still fill fields in. An
    // exception in any of these steps leaves the dataset editing with its buffer intact.
    updateRecord();
    fire(beforePost);
    checkRequiredFields();
    // Must be built before endEdit, which clears the buffer and the blob flags.
    const QByteArray record = bufferRecord();
    int storedIndex = 0;
    if (m_state == DataSetState::Edit) {
        storedIndex = m_visible[size_t(m_cursor)];
        const UpdateStatus status = m_rows.row(storedIndex).status;
        // An inserted row stays Inserted when edited again; only an Unmodified row becomes
        // Modified.
        m_rows.replaceCurrent(storedIndex, record,
                              status == UpdateStatus::Unmodified ? UpdateStatus::Modified : status);
    } else {
        // The new row takes the index of the row it was inserted before. If that row has gone from
        // the store, the new one is placed at the end.
        storedIndex = m_insertBefore ? m_rows.indexOfId(m_insertBefore) : m_rows.size();
        if (storedIndex < 0)
            storedIndex = m_rows.size();
        m_rows.insertNew(storedIndex, record);
    }
    endEdit();
    rebuildVisible();
    // If the filter rejects the posted row, the cursor lands on the next visible one, or on the
    // last.
    placeCursorNear(storedIndex);
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    fire(afterPost);
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    fire(beforeCancel);
    endEdit();
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    fire(afterCancel);
}

void DataSet::deleteRecord()
{
    checkActive();
    // The row being inserted is not in the store yet, so deleting it amounts to cancelling.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty())
        dataSetError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    checkCanModify();
    fire(beforeDelete);
    fire(beforeScroll);
    endEdit();
    const int storedIndex = m_visible[size_t(m_cursor)];
    // A row that was only inserted locally leaves no trace, while others stay in the store marked
    // Deleted, so that updatesPending reports them and cancelUpdates can bring them back.
    if (m_rows.row(storedIndex).status == UpdateStatus::Inserted)
        m_rows.remove(storedIndex);
    else
        m_rows.setStatus(storedIndex, UpdateStatus::Deleted);
    rebuildVisible();
    placeCursorNear(storedIndex);
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
    fire(afterDelete);
    fire(afterScroll);
}

void DataSet::checkBrowseMode()
{
    checkActive();
    if (!isEditing())
        return;
    // Comes before the m_modified test, because input handed over by the controls may be what sets
    // that flag.
    updateRecord();
    // An edit or insert in which no value was set is cancelled, so moving off a blank new row does
    // not store it.
    if (m_modified)
        post();
    else
        cancel();
}

void DataSet::updateRecord()
{
    if (!isEditing())
        dataSetError(QStringLiteral("Dataset not in edit or insert mode"));
    notify(DataEvent::UpdateRecord);
}

// Leaves edit mode without storing anything; post calls it after storing, while cancel and close
// use it to discard.
void DataSet::endEdit()
{
    if (isEditing())
        m_state = DataSetState::Browse;
    m_buffer.clear();
    m_modified = false;
    for (const auto &field : m_fields)
        field->setBlobModified(false);
}

QByteArray DataSet::bufferRecord()
{
    RecordWriter writer;
    writer.begin(fieldCount());
    for (const auto &field : m_fields)
        field->writeCell(writer, m_buffer[size_t(field->index())]);
    return writer.record().toByteArray();
}

void DataSet::checkRequiredFields() const
{
    for (const auto &field : m_fields)
        if (field->isRequired() && m_buffer[size_t(field->index())].isNull())
            dataSetError(QStringLiteral("Field '%1' must have a value").arg(field->displayName()));
}

// --- Field values -----------------------------------------------------------------------------

RecordView DataSet::currentRecord() const
{
    return m_rows.current(m_visible[size_t(m_cursor)]);
}

Variant DataSet::fieldValue(int column) const
{
    // While the filter examines a row, fields read that row instead of the cursor's. This test
    // comes first so that a filter sees stored values even during an edit.
    if (m_probeRow >= 0)
        return field(column).readCell(m_rows.current(m_probeRow));
    if (isEditing())
        return m_buffer[size_t(column)];
    if (m_cursor < 0)
        return Variant::null();
    return field(column).readCell(currentRecord());
}

Variant DataSet::fieldOldValue(int column) const
{
    if (m_probeRow >= 0)
        return field(column).readCell(m_rows.original(m_probeRow));
    // A row being inserted has no earlier version, so its old values are null.
    if (m_state == DataSetState::Insert || m_cursor < 0)
        return Variant::null();
    return field(column).readCell(m_rows.original(m_visible[size_t(m_cursor)]));
}

// Valid only while editing, since m_buffer is empty otherwise. The value must already have the
// field's type; it is stored without conversion.
void DataSet::setFieldValue(Field &field, const Variant &normalized)
{
    m_buffer[size_t(field.index())] = normalized;
    m_modified = true;
    if (field.isBlob())
        field.setBlobModified(true);
    notify(DataEvent::FieldChanged, &field);
}

// --- Cached updates ---------------------------------------------------------------------------

bool DataSet::updatesPending() const
{
    // Looks through the whole store, because deleted and filtered-out rows count too. Values not
    // yet posted are not considered.
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.row(i).status != UpdateStatus::Unmodified)
            return true;
    return false;
}

UpdateStatus DataSet::updateStatus() const
{
    if (m_state == DataSetState::Insert)
        return UpdateStatus::Inserted;
    if (m_cursor < 0)
        return UpdateStatus::Unmodified;
    return m_rows.row(m_visible[size_t(m_cursor)]).status;
}

// Makes the cached changes the new baseline: deleted rows leave the store, and inserted and
// modified ones keep their current values.
void DataSet::commitUpdates()
{
    checkActive();
    // Removing rows shifts indexes, so the current row is found again by its id.
    const Bookmark current = bookmark();
    // Runs backwards so that a removal does not shift the rows still to be visited.
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.row(i).status == UpdateStatus::Deleted)
            m_rows.remove(i);
        else if (m_rows.row(i).status != UpdateStatus::Unmodified)
            m_rows.acceptCurrent(i);
    }
    rebuildVisible();
    placeCursorNear(current ? m_rows.indexOfId(current) : m_rows.size());
    notify(DataEvent::DataSetChanged);
}

void DataSet::cancelUpdates()
{
    checkActive();
    if (isEditing())
        cancel();
    const Bookmark current = bookmark();
    // Fallback position for a current row that is itself an insertion and vanishes. With rows 1
    // and 4 of six inserted and the cursor on 4, one removal lies before it, so the cursor goes to
    // 4 - 1 = 3, where the former row 5 now is.
    const int currentStored = m_cursor >= 0 ? m_visible[size_t(m_cursor)] : m_rows.size();
    int removedBefore = 0;
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        switch (m_rows.row(i).status) {
        case UpdateStatus::Inserted:
            m_rows.remove(i);
            if (i < currentStored)
                ++removedBefore;
            break;
        case UpdateStatus::Modified:
        case UpdateStatus::Deleted: m_rows.restoreOriginal(i); break; // a deleted row may have been changed first
        case UpdateStatus::Unmodified: break;
        }
    }
    rebuildVisible();
    const int kept = current ? m_rows.indexOfId(current) : -1;
    placeCursorNear(kept >= 0 ? kept : currentStored - removedBefore);
    notify(DataEvent::DataSetChanged);
}

// --- Visible rows, fetching, locate, bookmarks, filter -----------------------------------------

bool DataSet::fetchMoreRows(int)
{
    return false;
}

// Adds the next packet of rows; false once no more can come. A fetch asked for while the rows are
// being fetched or filtered (a filter or a stored routine that runs statements) waits for the next
// request.
bool DataSet::fetchPacket()
{
    if (m_allFetched || m_fetching)
        return false;
    const QScopedValueRollback<bool> busy(m_fetching, true);
    const int before = m_rows.size();
    try {
        m_allFetched = !fetchMoreRows(kPacketRows);
    } catch (...) {
        // After a failed fetch no further packet is requested until the dataset is reopened.
        m_allFetched = true;
        throw;
    }
    // New rows sit at the end of the store, so appending their indexes keeps m_visible sorted.
    for (int i = before; i < m_rows.size(); ++i)
        if (!m_filtered || !m_filter || accepts(i))
            m_visible.push_back(i);
    // True even if the filter rejected the whole packet; otherwise the loop in hasVisibleRows
    // would stop before reaching later rows that pass.
    return m_rows.size() > before || !m_allFetched;
}

bool DataSet::hasVisibleRows(int count) const
{
    auto *self = const_cast<DataSet *>(this); // fetching: see fetchPacket in the header
    while (fetchedCount() < count && self->fetchPacket()) {
    }
    return fetchedCount() >= count;
}

void DataSet::fetchAll() const
{
    // A count that cannot be reached makes the loop run until no packet is left.
    hasVisibleRows(std::numeric_limits<int>::max());
}

int DataSet::recordCount() const
{
    fetchAll();
    return fetchedCount();
}

void DataSet::rebuildVisible()
{
    // Blocks fetching while the filter runs, since a packet arriving now would add its rows to
    // m_visible in the middle of the rebuild.
    const QScopedValueRollback<bool> busy(m_fetching, true);
    m_visible.clear();
    m_visible.reserve(size_t(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.row(i).status != UpdateStatus::Deleted && (!m_filtered || !m_filter || accepts(i)))
            m_visible.push_back(i);
}

bool DataSet::accepts(int storedIndex)
{
    // Points fieldValue and fieldOldValue at the row under test. It has to be reset on the
    // exception path too, or later reads would keep returning this row.
    m_probeRow = storedIndex;
    bool accepted = false;
    try {
        accepted = m_filter(*this);
    } catch (...) {
        m_probeRow = -1;
        throw;
    }
    m_probeRow = -1;
    return accepted;
}

// Returns -1 for a row that is deleted, filtered out or not in the store. The binary search relies
// on m_visible being ascending.
int DataSet::visibleIndexOfStored(int storedIndex) const
{
    const auto found = std::lower_bound(m_visible.begin(), m_visible.end(), storedIndex);
    return found != m_visible.end() && *found == storedIndex ? int(found - m_visible.begin()) : -1;
}

// Puts the cursor on the first visible row at or after storedIndex, or on the last one if there is
// none. With m_visible {0, 2, 5}, index 3 gives position 2, and so does index 6.
void DataSet::placeCursorNear(int storedIndex)
{
    if (isEmpty()) {
        m_cursor = -1;
        m_bof = m_eof = true;
        return;
    }
    // The nearest row may be one not fetched yet.
    while (m_visible.back() < storedIndex && fetchPacket()) {
    }
    const auto found = std::lower_bound(m_visible.begin(), m_visible.end(), storedIndex);
    m_cursor = found == m_visible.end() ? fetchedCount() - 1 : int(found - m_visible.begin());
    m_bof = m_eof = false;
}

// Searches from the first visible row, not from the cursor, fetching as it goes. On failure the
// cursor stays where it is. Field names are separated by semicolons, and an unknown name throws.
bool DataSet::locate(const QString &keyFields, const QList<Variant> &values, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    QList<Field *> fields;
    for (const QString &name : keyFields.split(u';', Qt::SkipEmptyParts))
        fields << &fieldByName(name.trimmed());
    if (fields.size() != values.size())
        dataSetError(QStringLiteral("Locate needs one value per field"));
    // Values that do not convert to their field's type match no row.
    QList<Variant> wanted;
    for (int k = 0; k < fields.size(); ++k) {
        try {
            // Text keys are kept as given because matches compares them as text; other keys take
            // the field's type so that they can be compared with ==.
            wanted << (isTextField(*fields[k]) ? values[k] : fields[k]->normalize(values[k]));
        } catch (const ConversionError &) {
            return false;
        }
    }
    for (int v = 0; hasVisibleRows(v + 1); ++v)
        if (matches(m_visible[size_t(v)], fields, wanted, options)) {
            moveTo(v);
            return true;
        }
    return false;
}

bool DataSet::matches(int storedIndex, const QList<Field *> &fields, const QList<Variant> &values,
                      LocateOptions options)
{
    const RecordView record = m_rows.current(storedIndex);
    const Qt::CaseSensitivity cs =
        options.testFlag(LocateOption::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int k = 0; k < fields.size(); ++k) {
        const Variant cell = fields[k]->readCell(record);
        const Variant &want = values[k];
        // An empty or null key matches only a null cell, and a null cell matches only such a key.
        if (want.isNullOrEmpty() || cell.isNull()) {
            if (want.isNullOrEmpty() != cell.isNull())
                return false;
            continue;
        }
        if (isTextField(*fields[k])) {
            const QString text = cell.toText();
            const QString key = want.toText();
            const bool equal =
                options.testFlag(LocateOption::PartialKey) ? text.startsWith(key, cs) : text.compare(key, cs) == 0;
            if (!equal)
                return false;
        } else if (!(cell == want)) {
            return false;
        }
    }
    return true;
}

Bookmark DataSet::bookmark() const
{
    return m_cursor >= 0 ? m_rows.row(m_visible[size_t(m_cursor)]).id : 0;
}

bool DataSet::bookmarkValid(Bookmark bookmark) const
{
    return bookmark != 0 && visibleIndexOfStored(m_rows.indexOfId(bookmark)) >= 0;
}

void DataSet::gotoBookmark(Bookmark bookmark)
{
    checkActive();
    checkBrowseMode();
    // A row that still exists but is hidden by the filter counts as not found, just as in
    // bookmarkValid.
    const int visible = bookmark ? visibleIndexOfStored(m_rows.indexOfId(bookmark)) : -1;
    if (visible < 0)
        dataSetError(QStringLiteral("Record not found"));
    moveTo(visible);
}

void DataSet::setRecordFilter(RecordFilter filter)
{
    m_filter = std::move(filter);
    if (m_filtered && isActive()) {
        // Setting the flag to false first keeps setFiltered from returning early, so the new
        // filter is applied to the open rows.
        m_filtered = false;
        setFiltered(true);
    }
}

void DataSet::setFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    if (!isActive()) {
        m_filtered = filtered;
        return;
    }
    // Settles a pending edit while the old row list is still in place; the cursor index means
    // nothing after the rebuild.
    checkBrowseMode();
    m_filtered = filtered;
    rebuildVisible();
    m_cursor = isEmpty() ? -1 : 0;
    notify(DataEvent::DataSetChanged);
    // The cursor is already on the first row; this call sets the end flags and fires the scroll
    // events.
    first();
}

// --- Linked controls --------------------------------------------------------------------------

void DataSet::disableControls()
{
    ++m_disableCount;
}

void DataSet::enableControls()
{
    // Calls nest: only the one that brings the count back to zero refreshes the controls, and a
    // surplus call is ignored. Events held back meanwhile are replaced by these two general ones.
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    notify(DataEvent::StateChanged);
    notify(DataEvent::DataSetChanged);
}

void DataSet::notify(DataEvent event, Field *field)
{
    if (m_disableCount > 0)
        return;
    // Iterates over a copy, because a control reacting to the event may attach or detach a source.
    const QList<DataSource *> sources = m_dataSources;
    for (DataSource *source : sources)
        source->relay(event, field);
}

void DataSet::addDataSource(DataSource *source)
{
    if (!m_dataSources.contains(source))
        m_dataSources << source;
}

void DataSet::removeDataSource(DataSource *source)
{
    m_dataSources.removeAll(source);
}

void DataSet::fire(const DataSetEvent &event)
{
    if (event)
        event(*this);
}

// --- Item model view --------------------------------------------------------------------------

int DataSet::viewRowCount() const
{
    fetchAll();
    return viewFetchedRowCount();
}

int DataSet::viewFetchedRowCount() const
{
    // The row being inserted is not in m_visible yet, so it is counted separately.
    return fetchedCount() + (m_state == DataSetState::Insert ? 1 : 0);
}

int DataSet::viewCurrentRow() const
{
    return m_state == DataSetState::Insert ? m_insertView : m_cursor;
}

Variant DataSet::viewValue(int row, int column) const
{
    if (m_state == DataSetState::Insert) {
        if (row == m_insertView)
            return m_buffer[size_t(column)];
        // Rows below the one being inserted are shown one place lower than in m_visible. With the
        // new row at 2, view row 3 reads visible row 2.
        if (row > m_insertView)
            --row;
    } else if (m_state == DataSetState::Edit && row == m_cursor) {
        return m_buffer[size_t(column)];
    }
    return field(column).readCell(m_rows.current(m_visible[size_t(row)]));
}

} // namespace zelta::data

// The dataset model the windows are written against: fields created at open, a cursor over the
// visible rows, the states Inactive/Browse/Edit/Insert with their Before/After events, an edit
// buffer, cached updates with a change log, locate, bookmarks, a record filter, and the data
// sources that link controls. A Before handler that throws Abort stops the operation and leaves
// the state as it was.
#pragma once

#include "platform/data/Field.h"
#include "platform/data/RowStore.h"
#include "platform/data/Variant.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zelta::data {

class DataSource;
class DataSetModel;
enum class DataEvent;

enum class DataSetState { Inactive, Browse, Edit, Insert };

enum class LocateOption { PartialKey = 0x1, CaseInsensitive = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// Identifies a row for as long as the dataset stays open; 0 is no row.
using Bookmark = quint32;

using DataSetEvent = std::function<void(DataSet &)>;

class DataSet : public QObject
{
    Q_OBJECT
public:
    explicit DataSet(QObject *owner = nullptr);
    ~DataSet() override;

    // Events, in the order each operation fires them (see the operations below).
    DataSetEvent beforeOpen, afterOpen, beforeClose, afterClose;
    DataSetEvent beforeInsert, afterInsert, beforeEdit, afterEdit;
    DataSetEvent beforePost, afterPost, beforeCancel, afterCancel;
    DataSetEvent beforeDelete, afterDelete, beforeScroll, afterScroll;

    DataSetState state() const { return m_state; }
    bool isActive() const { return m_state != DataSetState::Inactive; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }

    // BeforeOpen, (create the fields, fetch the first rows), AfterOpen, AfterScroll; the cursor on
    // the first row. A failure leaves the dataset Inactive and throws.
    //
    // A dataset may fetch its rows in packets as they are asked for: moving the cursor, locate and
    // filtering fetch what they reach; recordCount, last, append and copying the rows fetch them all;
    // a linked grid fetches as it scrolls. What a dataset shows is the same either way.
    void open();
    // BeforeClose, AfterClose; the edit buffer, the rows and the change log are discarded.
    void close();
    void setActive(bool active) { active ? open() : close(); }

    // Fields.
    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int index) const { return *m_fields[size_t(index)]; }
    Field *findField(const QString &name) const;   // case-insensitive; null when none
    Field &fieldByName(const QString &name) const; // throws "Field 'X' not found"

    // Cursor over the visible rows (deleted rows and rows the filter refuses are not visible).
    int recordCount() const;
    bool isEmpty() const { return !hasVisibleRows(1); }
    // Whether a visible row follows the current one (recNo() < recordCount()), fetching at most the
    // packet that holds it.
    bool hasNext() const { return m_cursor >= 0 && hasVisibleRows(m_cursor + 2); }
    // Fetches the rows not fetched yet.
    void fetchAll() const;
    int recNo() const { return m_cursor + 1; } // 1-based; 0 when there is no row
    void setRecNo(int recNo);
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    // Each runs checkBrowseMode, then BeforeScroll, moves, AfterScroll.
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);

    // Editing. Each needs an active dataset that can be modified.
    virtual bool canModify() const;
    // checkBrowseMode, BeforeInsert, BeforeScroll, (empty buffer), AfterInsert, AfterScroll. The
    // row goes before the current row (insert) or at the end (append).
    void insert();
    void append();
    // BeforeEdit, AfterEdit; on an empty dataset an insert; nothing when already editing.
    void edit();
    // updateRecord, BeforePost, (required fields), AfterPost: the buffer goes into the row set.
    void post();
    // BeforeCancel, AfterCancel: the buffer is discarded, an unposted new row disappears.
    void cancel();
    // BeforeDelete, BeforeScroll, AfterDelete, AfterScroll; in Insert state the same as cancel.
    void deleteRecord();
    // While editing: lets linked controls write their pending text, then posts when the buffer
    // was modified, else cancels.
    void checkBrowseMode();
    // Asks linked controls to write their pending text into the fields.
    void updateRecord();
    bool isModified() const { return m_modified; }

    // Cached updates: posted changes are kept in the change log until applied and committed.
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool cached) { m_cachedUpdates = cached; }
    bool updatesPending() const;
    UpdateStatus updateStatus() const; // of the current row
    // Deleted rows go; every other row becomes Unmodified with its current values as original.
    void commitUpdates();
    // Cancels an edit, then: modified rows get their original values back, inserted rows go,
    // deleted rows come back. The cursor stays on its row, or the nearest one when it went.
    void cancelUpdates();

    // Moves to the first visible row whose fields (names separated by ';') match the values.
    // PartialKey: a text field matches when it starts with the value; CaseInsensitive: text is
    // compared without case. A value that does not convert to a field's type matches nothing.
    bool locate(const QString &keyFields, const QList<Variant> &values, LocateOptions options = {});
    bool locate(const QString &keyField, const Variant &value, LocateOptions options = {})
    {
        return locate(keyField, QList<Variant>{value}, options);
    }

    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    void gotoBookmark(Bookmark bookmark); // throws "Record not found" for a row that is gone

    // A record filter: while filtered, only rows it accepts are visible. It reads the candidate
    // row through the fields.
    using RecordFilter = std::function<bool(DataSet &)>;
    void setRecordFilter(RecordFilter filter);
    void setFiltered(bool filtered);
    bool isFiltered() const { return m_filtered; }

    // Suspends the notifications to linked controls; the last enableControls refreshes them.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // Memory held by the rows (records and row table), for measurements.
    qsizetype rowBytes() const { return m_rows.bytesAllocated(); }

protected:
    static constexpr int kPacketRows = 100;

    // Defines the fields and fetches the rows, or the first of them; runs inside open().
    virtual void openData() = 0;
    // Adds up to `count` more rows to the row store; false once there are no more to come. A dataset
    // that fetches every row in openData keeps this default.
    virtual bool fetchMoreRows(int count);
    // Releases what openData acquired; runs inside close().
    virtual void closeData() {}

    void defineFields(const QList<FieldDef> &defs);
    // Takes the field definitions and the visible rows (current values) of an open dataset.
    void copyFrom(const DataSet &source);
    RowStore &rowStore() { return m_rows; }
    const RowStore &rowStore() const { return m_rows; }
    void checkActive() const;
    void notify(DataEvent event, Field *field = nullptr);

private:
    friend class Field;
    friend class DataSource;
    friend class DataSetModel;

    Variant fieldValue(int column) const;
    Variant fieldOldValue(int column) const;
    void setFieldValue(Field &field, const Variant &normalized);
    RecordView currentRecord() const;

    // Fetching as asked: fetchPacket adds the next packet's rows (and the visible ones among them);
    // hasVisibleRows fetches until `count` rows are visible or no more come. Fetching changes what
    // is held, not what the dataset shows, so the reading side (const) may fetch.
    bool fetchPacket();
    bool hasVisibleRows(int count) const;
    int fetchedCount() const { return int(m_visible.size()); }

    void fire(const DataSetEvent &event);
    void checkCanModify() const;
    void beginInsert(bool appending);
    void moveTo(int visibleIndex);
    void scroll(const std::function<void()> &move);
    void endEdit();
    QByteArray bufferRecord();
    void checkRequiredFields() const;
    void rebuildVisible();
    int visibleIndexOfStored(int storedIndex) const;
    void placeCursorNear(int storedIndex);
    bool accepts(int storedIndex);
    bool matches(int storedIndex, const QList<Field *> &fields, const QList<Variant> &values, LocateOptions options);

    // For the item model: the visible rows plus the unposted new row while inserting; every row, or
    // those fetched so far, whether more may come, and fetching the next packet of them.
    int viewRowCount() const;
    int viewFetchedRowCount() const;
    bool viewCanFetchMore() const { return isActive() && !m_allFetched; }
    void viewFetchMore() { hasVisibleRows(fetchedCount() + kPacketRows); }
    int viewCurrentRow() const;
    Variant viewValue(int row, int column) const;

    void addDataSource(DataSource *source);
    void removeDataSource(DataSource *source);

    DataSetState m_state = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    RowStore m_rows;
    std::vector<int> m_visible;
    bool m_allFetched = true;
    bool m_fetching = false; // rows being fetched or filtered: no fetch starts meanwhile
    int m_cursor = -1;
    bool m_bof = true;
    bool m_eof = true;

    std::vector<Variant> m_buffer;
    bool m_modified = false;
    Bookmark m_insertBefore = 0; // the row a new row goes before; 0 for the end
    int m_insertView = 0;        // where the new row shows while inserting

    bool m_cachedUpdates = false;
    RecordFilter m_filter;
    bool m_filtered = false;
    int m_probeRow = -1; // a stored row read through the fields (filter), -1 for none

    QList<DataSource *> m_dataSources;
    int m_disableCount = 0;
};

} // namespace zelta::data

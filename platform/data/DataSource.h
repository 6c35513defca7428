// Links data-aware controls (and detail queries, and grid models) to a dataset. Several windows may
// link to one data source. What happens in the dataset reaches the data links first, as plain
// calls that may throw (a control whose pending text does not convert stops the post), then the
// signals. Both stop while the dataset's controls are disabled.
#pragma once

#include <QList>
#include <QObject>

namespace zelta::data {

class DataSet;
class DataSource;
class Field;

enum class DataEvent {
    StateChanged,   // open, close, edit, insert, post, cancel
    DataSetChanged, // the rows changed as a whole (open, post, delete, cancelled updates, filter)
    Scrolled,       // the current row moved
    FieldChanged,   // a field of the edit buffer changed
    UpdateRecord,   // controls must write their pending text into their fields now
};

// A receiver of a data source's events. An exception thrown by dataEvent stops the dataset
// operation that caused the event.
class DataLink
{
public:
    DataLink() = default;
    DataLink(const DataLink &) = delete;
    DataLink &operator=(const DataLink &) = delete;
    virtual ~DataLink();

    DataSource *dataSource() const { return m_source; }
    void setDataSource(DataSource *source);
    DataSet *dataSet() const;

protected:
    virtual void dataEvent(DataEvent event, Field *field) = 0;

private:
    friend class DataSource;
    DataSource *m_source = nullptr;
};

class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(QObject *owner = nullptr);
    ~DataSource() override;

    DataSet *dataSet() const { return m_dataSet; }
    void setDataSet(DataSet *dataSet);

    // Typing into a control in Browse state starts an edit when this is on (the default).
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool autoEdit) { m_autoEdit = autoEdit; }
    // What a control calls before it changes a field: edit() when autoEdit is on and the dataset
    // browses. Returns whether the dataset is editing afterwards.
    bool edit();

signals:
    void stateChanged();
    void dataSetChanged();
    void scrolled();
    void fieldChanged(zelta::data::Field *field);
    void updateRecordRequested();

private:
    friend class DataSet;
    friend class DataLink;
    void relay(DataEvent event, Field *field);

    DataSet *m_dataSet = nullptr;
    bool m_autoEdit = true;
    QList<DataLink *> m_links;
};

} // namespace zelta::data

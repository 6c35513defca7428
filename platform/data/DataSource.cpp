/*
 * Keeps both ends of the connections between data links, data sources and datasets in step, and
 * passes dataset events on. An event enters at relay, which calls the links and then emits the
 * matching signal. The pointers are plain ones, so the destructors here must undo the
 * registrations.
 */
#include "platform/data/DataSource.h"

#include "platform/data/DataSet.h"

namespace zelta::data {

DataLink::~DataLink()
{
    setDataSource(nullptr);
}

void DataLink::setDataSource(DataSource *source)
{
    if (source == m_source)
        return;
    if (m_source)
        m_source->m_links.removeAll(this);
    m_source = source;
    if (m_source)
        m_source->m_links.append(this);
}

DataSet *DataLink::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

DataSource::DataSource(QObject *owner) : QObject(owner) {}

DataSource::~DataSource()
{
    // Runs while the links are still attached, so they hear of the change and see a null dataset.
    setDataSet(nullptr);
    // The pointers are cleared directly because setDataSource would change m_links during the
    // loop.
    for (DataLink *link : std::as_const(m_links))
        link->m_source = nullptr;
}

void DataSource::setDataSet(DataSet *dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->removeDataSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->addDataSource(this);
    relay(DataEvent::DataSetChanged, nullptr);
    relay(DataEvent::StateChanged, nullptr);
}

bool DataSource::edit()
{
    if (!m_dataSet)
        return false;
    if (m_autoEdit && m_dataSet->state() == DataSetState::Browse)
        m_dataSet->edit();
    return m_dataSet->isEditing();
}

void DataSource::relay(DataEvent event, Field *field)
{
    // A receiver may link or unlink during the loop: the copy keeps the iteration valid, and the
    // contains test skips links that have left.
    const QList<DataLink *> links = m_links;
    for (DataLink *link : links)
        if (m_links.contains(link))
            link->dataEvent(event, field);
    switch (event) {
    case DataEvent::StateChanged: emit stateChanged(); break;
    case DataEvent::DataSetChanged: emit dataSetChanged(); break;
    case DataEvent::Scrolled: emit scrolled(); break;
    case DataEvent::FieldChanged: emit fieldChanged(field); break;
    case DataEvent::UpdateRecord: emit updateRecordRequested(); break;
    }
}

} // namespace zelta::data

#include "platform/widgets/FieldLink.h"

#include "platform/data/DataSet.h"

namespace zelta::widgets {

FieldLink::FieldLink(std::function<void()> show, std::function<void()> flush)
    : m_show(std::move(show)), m_flush(std::move(flush))
{}

void FieldLink::bind(data::DataSource *source, const QString &fieldName)
{
    m_fieldName = fieldName;
    setDataSource(source);
    m_show();
}

data::Field *FieldLink::field() const
{
    data::DataSet *set = dataSet();
    return set && set->isActive() ? set->findField(m_fieldName) : nullptr;
}

bool FieldLink::canModify() const
{
    const data::Field *f = field();
    return f && !f->isReadOnly() && dataSet()->canModify();
}

bool FieldLink::startEdit()
{
    if (!canModify())
        return false;
    return dataSet()->isEditing() || dataSource()->edit();
}

void FieldLink::write(const std::function<void(data::Field &)> &write)
{
    data::Field *f = field();
    if (!f || !startEdit())
        return;
    m_writing = true;
    try {
        write(*f);
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
}

void FieldLink::dataEvent(data::DataEvent event, data::Field *changed)
{
    switch (event) {
    case data::DataEvent::UpdateRecord: m_flush(); break;
    case data::DataEvent::FieldChanged:
        if (!m_writing && (!changed || changed == field()))
            m_show();
        break;
    default: m_show(); break;
    }
}

} // namespace zelta::widgets

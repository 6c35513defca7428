// The link of a data-aware control to one field of a data source's dataset: it tells the control when
// to show the field again (scroll, state change, another control writing the field) and when to write
// its pending text (the dataset's updateRecord, before a post), starts an edit when the control is
// about to change the field (auto-edit), and writes the field without hearing its own echo.
#pragma once

#include "platform/data/DataSource.h"

#include <QString>

#include <functional>

namespace zelta::data {
class Field;
}

namespace zelta::widgets {

class FieldLink : private data::DataLink
{
public:
    // `show` shows the field's value; `flush` writes the control's pending input into the field (it may throw,
    // which stops the post that asked for it).
    FieldLink(std::function<void()> show, std::function<void()> flush);

    void bind(data::DataSource *source, const QString &fieldName);
    bool isBound() const { return dataSource() != nullptr; }
    data::DataSource *source() const { return dataSource(); }
    const QString &fieldName() const { return m_fieldName; }
    // The field in the open dataset; nullptr when unbound, closed, or the dataset has no such field.
    data::Field *field() const;
    // Whether the control may change the field: the dataset is open and modifiable and the field writable.
    bool canModify() const;
    // Puts the dataset into editing when the control is about to change the field (auto-edit);
    // false when it cannot edit.
    bool startEdit();
    // Runs `write` on the field (editing first); the control does not hear the change it made.
    void write(const std::function<void(data::Field &)> &write);

private:
    void dataEvent(data::DataEvent event, data::Field *field) override;

    std::function<void()> m_show;
    std::function<void()> m_flush;
    QString m_fieldName;
    bool m_writing = false;
};

} // namespace zelta::widgets

// The link of a data-aware control to one field of a data source's dataset: it tells the control when
// to show the field again (scroll, state change, another control writing the field) and when to write
// its pending text (the dataset's updateRecord, before a post), starts an edit when the control is
// about to change the field (auto-edit), and writes the field without hearing its own echo.
// While the control's window is hidden the control takes no data events: it only notes that it is behind
// the dataset, and catches up with the current record when its window is shown or when it is read.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/widgets/CatchUp.h"

#include <QString>

#include <functional>

class QWidget;

namespace zelta::data {
class Field;
}

namespace zelta::widgets {

class FieldLink : private data::DataLink
{
public:
    // `show` shows the field's value in `control`; `flush` writes the control's pending input into the field (it
    // may throw, which stops the post that asked for it).
    FieldLink(QWidget *control, std::function<void()> show, std::function<void()> flush);
    ~FieldLink() override;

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

    // Shows the current record now when the control skipped data events while its window was hidden. The
    // controls call it before they tell their text, value or state, so that a reader never sees an old record.
    void catchUp() const { m_follower.catchUp(); }

private:
    void dataEvent(data::DataEvent event, data::Field *field) override;

    QWidget *m_control;
    std::function<void()> m_show;
    std::function<void()> m_flush;
    QString m_fieldName;
    bool m_writing = false;
    HiddenWindowFollower m_follower; // shows the field, or notes that the control is behind
};

} // namespace zelta::widgets

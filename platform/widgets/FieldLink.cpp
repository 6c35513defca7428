#include "platform/widgets/FieldLink.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/ChoiceControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace zelta::widgets {

namespace {

const char *const CodeWriteWatcher = "zelta_fieldLinkCodeWrite";

// Calls `changed` whenever what the control shows changes, whoever changes it.
void watchShownValue(QWidget *control, QObject *context, const std::function<void()> &changed)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        QObject::connect(edit, &QLineEdit::textChanged, context, changed);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        QObject::connect(memo, &QPlainTextEdit::textChanged, context, changed);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        QObject::connect(button, &QAbstractButton::toggled, context, changed);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        QObject::connect(combo, &QComboBox::currentTextChanged, context, changed);
    else if (auto *group = qobject_cast<RadioGroup *>(control))
        QObject::connect(group, &RadioGroup::changed, context, changed);
}

} // namespace

FieldLink::FieldLink(QWidget *control, std::function<void()> show, std::function<void()> flush)
    : m_control(control), m_show(std::move(show)), m_flush(std::move(flush)), m_follower(control, [this] { m_show(); })
{
    // Code that sets a control that is behind the dataset sets what it shows from then on, as it would
    // have after the control followed the dataset: the control is no longer behind, and a read does not
    // take the code's value back. (Showing the field sets it too, once the control is no longer behind.)
    auto *watcher = new QObject(control);
    watcher->setObjectName(QLatin1String(CodeWriteWatcher));
    watchShownValue(control, watcher, [this] { m_follower.forgetBehind(); });
}

FieldLink::~FieldLink()
{
    delete m_control->findChild<QObject *>(QLatin1String(CodeWriteWatcher), Qt::FindDirectChildrenOnly);
}

void FieldLink::bind(data::DataSource *source, const QString &fieldName)
{
    m_fieldName = fieldName;
    setDataSource(source);
    m_follower.forgetBehind();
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
    case data::DataEvent::UpdateRecord:
        // A control behind the dataset shows an older record and holds nothing typed for this one.
        if (!m_follower.isBehind())
            m_flush();
        break;
    case data::DataEvent::FieldChanged:
        if (!m_writing && (!changed || changed == field()))
            m_follower.followOrFallBehind();
        break;
    default: m_follower.followOrFallBehind(); break;
    }
}

} // namespace zelta::widgets

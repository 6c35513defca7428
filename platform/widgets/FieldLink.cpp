#include "platform/widgets/FieldLink.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/CatchUp.h"
#include "platform/widgets/ChoiceControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace zelta::widgets {

// The links of a window's controls that fell behind while it was hidden; they catch up when it is shown,
// before the window's own show handlers run and before anything is painted.
class CatchUpOnShow : public QObject
{
public:
    static CatchUpOnShow *find(QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *existing = dynamic_cast<CatchUpOnShow *>(child))
                return existing;
        return nullptr;
    }

    static CatchUpOnShow &of(QWidget *window)
    {
        CatchUpOnShow *existing = find(window);
        return existing ? *existing : *new CatchUpOnShow(window);
    }

    // One at a time: a control that catching up deletes leaves the list as it goes.
    void catchUpAll()
    {
        while (!m_links.isEmpty())
            m_links.takeFirst()->catchUp();
    }

    void add(const FieldLink *link)
    {
        if (!m_links.contains(link))
            m_links.append(link);
    }
    void remove(const FieldLink *link) { m_links.removeAll(link); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            catchUpAll();
        return false;
    }

private:
    explicit CatchUpOnShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    QList<const FieldLink *> m_links;
};

void catchUpBehindControls(QWidget *window)
{
    if (CatchUpOnShow *behind = CatchUpOnShow::find(window))
        behind->catchUpAll();
}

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
    : m_control(control), m_show(std::move(show)), m_flush(std::move(flush))
{
    // Code that sets a control that is behind the dataset sets what it shows from then on, as it would
    // have after the control followed the dataset: the control is no longer behind, and a read does not
    // take the code's value back. (Showing the field sets it too, once the control is no longer behind.)
    auto *watcher = new QObject(control);
    watcher->setObjectName(QLatin1String(CodeWriteWatcher));
    watchShownValue(control, watcher, [this] { m_behind = false; });
}

FieldLink::~FieldLink()
{
    if (m_catchUp)
        m_catchUp->remove(this);
    delete m_control->findChild<QObject *>(QLatin1String(CodeWriteWatcher), Qt::FindDirectChildrenOnly);
}

void FieldLink::bind(data::DataSource *source, const QString &fieldName)
{
    m_fieldName = fieldName;
    setDataSource(source);
    m_behind = false;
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

void FieldLink::catchUp() const
{
    if (!m_behind)
        return;
    m_behind = false;
    m_show();
}

void FieldLink::refresh()
{
    QWidget *window = m_control->window();
    if (window->isVisible()) {
        m_behind = false;
        m_show();
    } else {
        fallBehind(window);
    }
}

void FieldLink::fallBehind(QWidget *window)
{
    const bool wasBehind = std::exchange(m_behind, true);
    if (m_catchUp && m_catchUp->parent() == window) {
        if (!wasBehind)
            m_catchUp->add(this);
        return;
    }
    if (m_catchUp)
        m_catchUp->remove(this); // the control moved to another window
    m_catchUp = &CatchUpOnShow::of(window);
    m_catchUp->add(this);
}

void FieldLink::dataEvent(data::DataEvent event, data::Field *changed)
{
    switch (event) {
    case data::DataEvent::UpdateRecord:
        // A control behind the dataset shows an older record and holds nothing typed for this one.
        if (!m_behind)
            m_flush();
        break;
    case data::DataEvent::FieldChanged:
        if (!m_writing && (!changed || changed == field()))
            refresh();
        break;
    default: refresh(); break;
    }
}

} // namespace zelta::widgets

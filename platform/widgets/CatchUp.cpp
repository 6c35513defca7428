/*
 * Defers the refresh of widgets whose window is hidden. In a visible window the callback runs at
 * once; in a hidden one the follower enters a list object that is a child of that window. The
 * window's Show event, or an explicit catch-up before it, empties the list, and the followers
 * still marked as behind run their callbacks.
 */
#include "platform/widgets/CatchUp.h"

#include <QEvent>
#include <QWidget>

namespace zelta::widgets {

// The followers of a window that fell behind while it was hidden; they catch up when it is shown.
class CatchUpOnShow : public QObject
{
public:
    static CatchUpOnShow *find(QWidget *window)
    {
        // The class has no Q_OBJECT macro, so Qt's own type lookup could not tell it from a plain
        // QObject; dynamic_cast can.
        for (QObject *child : window->children())
            if (auto *existing = dynamic_cast<CatchUpOnShow *>(child))
                return existing;
        return nullptr;
    }

    // A new list becomes a child of the window and is deleted with it.
    static CatchUpOnShow &of(QWidget *window)
    {
        CatchUpOnShow *existing = find(window);
        return existing ? *existing : *new CatchUpOnShow(window);
    }

    // One at a time: a widget that catching up deletes leaves the list as it goes.
    void catchUpAll()
    {
        while (!m_followers.isEmpty())
            m_followers.takeFirst()->catchUp();
    }

    void add(const HiddenWindowFollower *follower)
    {
        if (!m_followers.contains(follower))
            m_followers.append(follower);
    }
    void remove(const HiddenWindowFollower *follower) { m_followers.removeAll(follower); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            catchUpAll();
        return false;
    }

private:
    explicit CatchUpOnShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    QList<const HiddenWindowFollower *> m_followers;
};

void catchUpBehindControls(QWidget *window)
{
    if (CatchUpOnShow *behind = CatchUpOnShow::find(window))
        behind->catchUpAll();
}

HiddenWindowFollower::HiddenWindowFollower(QWidget *widget, std::function<void()> follow)
    : m_widget(widget), m_follow(std::move(follow))
{}

HiddenWindowFollower::~HiddenWindowFollower()
{
    // The QPointer is null once the window and its list are gone, so either side may be destroyed
    // first.
    if (m_catchUp)
        m_catchUp->remove(this);
}

void HiddenWindowFollower::followOrFallBehind()
{
    QWidget *window = m_widget->window();
    if (window->isVisible()) {
        m_behind = false;
        m_follow();
    } else {
        fallBehind(window);
    }
}

void HiddenWindowFollower::catchUp() const
{
    if (!m_behind)
        return;
    // Cleared before the callback, so a callback that itself calls catchUp() returns at once
    // instead of running again.
    m_behind = false;
    m_follow();
}

void HiddenWindowFollower::fallBehind(QWidget *window)
{
    const bool wasBehind = std::exchange(m_behind, true);
    if (m_catchUp && m_catchUp->parent() == window) {
        // A read may have cleared the mark while the entry stayed in the list, which is why add()
        // checks for duplicates.
        if (!wasBehind)
            m_catchUp->add(this);
        return;
    }
    if (m_catchUp)
        m_catchUp->remove(this); // the widget moved to another window
    m_catchUp = &CatchUpOnShow::of(window);
    m_catchUp->add(this);
}

} // namespace zelta::widgets

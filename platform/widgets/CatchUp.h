// Data-aware parts of a window (a control's field link, a navigator, a control grid, a grid) that take no
// data events while their window is hidden: each only notes that it is behind the dataset, and catches
// up with the current record when the window shows, before the window's own show handlers run and
// before anything is painted, or when the part is read.
#pragma once

#include <QPointer>

#include <functional>

class QWidget;

namespace zelta::widgets {

class CatchUpOnShow;

class HiddenWindowFollower
{
public:
    // `follow` brings `widget` up to its dataset.
    HiddenWindowFollower(QWidget *widget, std::function<void()> follow);
    ~HiddenWindowFollower();
    HiddenWindowFollower(const HiddenWindowFollower &) = delete;
    HiddenWindowFollower &operator=(const HiddenWindowFollower &) = delete;

    // Follows the dataset now when the widget's window is visible; otherwise notes that it is behind.
    void followOrFallBehind();
    // Follows the dataset now when it is behind. Readers of what the widget shows call it first.
    void catchUp() const;
    bool isBehind() const { return m_behind; }
    // The widget shows what it must from now on (code set it, or it followed otherwise).
    void forgetBehind() const { m_behind = false; }

private:
    void fallBehind(QWidget *window);

    QWidget *m_widget;
    std::function<void()> m_follow;
    mutable bool m_behind = false;
    QPointer<CatchUpOnShow> m_catchUp; // the window's list that holds this follower while it is behind
};

// Catches up the parts of `window` that fell behind the dataset while it was hidden. The modal runners
// call it before they show a window, so that the window's handlers find its controls current as soon as
// it is visible, as when the controls followed every move; a window shown otherwise catches up on its
// show event.
void catchUpBehindControls(QWidget *window);

} // namespace zelta::widgets

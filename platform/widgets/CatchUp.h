// Bringing a hidden window's data-aware controls up to the current record before the window shows.
#pragma once

class QWidget;

namespace zelta::widgets {

// Catches up the controls of `window` that fell behind the dataset while it was hidden. The modal runners
// call it before they show a window, so that the window's handlers find its controls current as soon as
// it is visible, as when the controls followed every move; a window shown otherwise catches up on its
// show event.
void catchUpBehindControls(QWidget *window);

} // namespace zelta::widgets

// What a user sees wrong in a window as it is laid out now: a caption cut (a label's, a button's, a check
// box's, a radio button's, a tab's or a grid column header's text wider than its control), a lookup button
// that does not stand right beside its edit, two visible controls over each other, a control partly outside
// its window, or a button with neither caption nor hint.
#pragma once

#include <QStringList>

class QWidget;

namespace zelta::widgets {

// One line per fault, naming the control by its object name (or class) and what is wrong; empty when the
// window shows everything whole.
QStringList layoutFaults(QWidget *window);

} // namespace zelta::widgets

// Rows being typed into a window's grids. A grid that writes rows holds the row the user is typing until it
// is posted; a window that stores, closes or reads its datasets first has every such grid end its edit and
// post that row, so that nothing typed is dropped. A refused row stays in edit, shown and focused, and the
// refusal stops whatever asked.
#pragma once

class QWidget;

namespace zelta::widgets {

class PendingRowControl
{
public:
    virtual ~PendingRowControl() = default;

    // Writes the cell or control being typed and posts the row pending in the control's dataset. On a
    // refusal the row stays in edit with what was typed, the control shows it and takes the focus, and the
    // refusal is thrown (its text already shown, or carried by the exception).
    virtual void postPendingRow() = 0;
};

// Every pending-row control of `window` (not of the windows it owns), in creation order, posts its row; the
// first refusal stops there and is thrown.
void postPendingRows(QWidget *window);

// Shows the tab pages that hold `control`, without the tab-change handlers (which may read the very
// datasets whose row is pending), and focuses it.
void revealAndFocus(QWidget *control);

} // namespace zelta::widgets

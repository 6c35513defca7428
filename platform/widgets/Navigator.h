// The navigator: buttons that move through a data source's dataset and edit it (first, prior, next,
// last, insert, delete, edit, post, cancel, refresh), each enabled by the dataset's state, with the
// choice of buttons shown and whether deleting asks first. While its window is hidden it follows the
// dataset only when it shows again or a button is asked for (CatchUp.h).
#pragma once

#include "platform/data/DataSource.h"
#include "platform/widgets/CatchUp.h"

#include <QFlags>
#include <QWidget>

class QToolButton;

namespace zelta::widgets {

class Navigator : public QWidget, private data::DataLink
{
    Q_OBJECT
public:
    enum Button {
        First = 0x1,
        Prior = 0x2,
        Next = 0x4,
        Last = 0x8,
        Insert = 0x10,
        Delete = 0x20,
        Edit = 0x40,
        Post = 0x80,
        Cancel = 0x100,
        Refresh = 0x200
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    explicit Navigator(QWidget *parent = nullptr);

    void setDataSource(data::DataSource *source);
    void setVisibleButtons(Buttons buttons);
    // Whether Delete asks before deleting (it does unless told otherwise).
    void setConfirmDelete(bool confirm) { m_confirmDelete = confirm; }

    QToolButton *button(Button which) const;
    // Presses a button as a click does (nothing when it is disabled).
    void press(Button which);

private:
    void dataEvent(data::DataEvent event, data::Field *field) override;
    void updateButtons();
    void act(Button which);

    QList<std::pair<Button, QToolButton *>> m_buttons;
    bool m_confirmDelete = true;
    HiddenWindowFollower m_follower{this, [this] { updateButtons(); }}; // the buttons follow the dataset
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Navigator::Buttons)

} // namespace zelta::widgets

/*
 * Shows a row of tool buttons that drive the dataset behind a data source. Dataset events reach
 * dataEvent(), which lets the follower run updateButtons() now or once the window needs it; clicks
 * go through the exception guard to act(). The rules on what is allowed in which state live in
 * updateButtons() alone: act() checks only that a dataset exists, so it relies on disabled buttons
 * not being clicked.
 */
#include "platform/widgets/Navigator.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ExceptionBoundary.h"
#include "platform/widgets/Grid.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace zelta::widgets {
namespace {

struct ButtonLook
{
    Navigator::Button button;
    const char *glyph;
    const char *hint;
};

// The order here is the order on screen, since the constructor adds the buttons to the layout as
// it walks this table.
constexpr ButtonLook Looks[] = {
    {Navigator::First, "|◀", "Primeiro"},   {Navigator::Prior, "◀", "Anterior"}, {Navigator::Next, "▶", "Próximo"},
    {Navigator::Last, "▶|", "Último"},      {Navigator::Insert, "+", "Inserir"}, {Navigator::Delete, "−", "Excluir"},
    {Navigator::Edit, "✎", "Alterar"},      {Navigator::Post, "✓", "Gravar"},    {Navigator::Cancel, "✕", "Cancelar"},
    {Navigator::Refresh, "↻", "Atualizar"},
};

} // namespace

Navigator::Navigator(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (const ButtonLook &look : Looks) {
        auto *button = new QToolButton(this);
        button->setText(QString::fromUtf8(look.glyph));
        button->setToolTip(QString::fromUtf8(look.hint));
        button->setAutoRaise(true);
        // A click leaves the keyboard focus where it was, for example in the edit whose row is
        // being posted.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(24, 22);
        layout->addWidget(button);
        const Button which = look.button;
        connect(button, &QToolButton::clicked, this, guard([this, which] { act(which); }));
        m_buttons.append({which, button});
    }
    updateButtons();
}

void Navigator::setDataSource(data::DataSource *source)
{
    // The qualified name reaches the base's function, which this one hides; unqualified, the call
    // would recurse.
    DataLink::setDataSource(source);
    updateButtons();
}

void Navigator::setVisibleButtons(Buttons buttons)
{
    // Hiding does not disable: press() tests only the enabled state, so it still works on a button
    // hidden here.
    for (const auto &[which, button] : std::as_const(m_buttons))
        button->setVisible(buttons.testFlag(which));
}

QToolButton *Navigator::button(Button which) const
{
    m_follower.catchUp(); // its enabled state is read
    for (const auto &[kind, button] : m_buttons)
        if (kind == which)
            return button;
    return nullptr;
}

void Navigator::press(Button which)
{
    // button() catches up first, so the enabled state tested is current even in a hidden window.
    if (QToolButton *target = button(which); target && target->isEnabled())
        target->click();
}

void Navigator::dataEvent(data::DataEvent event, data::Field *)
{
    // The two events left out concern field contents, which no rule in updateButtons() looks at.
    if (event != data::DataEvent::UpdateRecord && event != data::DataEvent::FieldChanged)
        m_follower.followOrFallBehind();
}

void Navigator::updateButtons()
{
    const data::DataSet *set = dataSet();
    const bool active = set && set->isActive();
    const bool editing = active && set->isEditing();
    const bool browsing = active && !editing;
    const bool modifiable = active && set->canModify();
    // Without an active dataset this is true before `set` is dereferenced, and every button ends
    // up disabled.
    const bool empty = !active || set->isEmpty();
    for (const auto &[which, button] : std::as_const(m_buttons)) {
        bool enabled = false;
        switch (which) {
        case First:
        // On row 1, recNo() > 1 is false, so First and Prior are off; from row 2 on both are
        // enabled while browsing.
        case Prior: enabled = browsing && !empty && set->recNo() > 1; break;
        case Next:
        case Last: enabled = browsing && !empty && set->hasNext(); break; // not the count: that fetches every row
        case Insert:
        // Emptiness is not tested here, so Edit stays enabled on an empty dataset where Delete
        // does not.
        case Edit: enabled = browsing && modifiable; break;
        case Delete: enabled = browsing && modifiable && !empty; break;
        case Post:
        case Cancel: enabled = editing; break;
        case Refresh: enabled = browsing; break;
        }
        button->setEnabled(enabled);
    }
}

void Navigator::act(Button which)
{
    data::DataSet *set = dataSet();
    if (!set)
        return;
    switch (which) {
    case First: set->first(); break;
    case Prior: set->prior(); break;
    case Next: set->next(); break;
    case Last: set->last(); break;
    case Insert: set->insert(); break;
    case Delete:
        if (!m_confirmDelete || Dialogs::confirm(Grid::deleteQuestion()))
            set->deleteRecord();
        break;
    case Edit: set->edit(); break;
    case Post: set->post(); break;
    case Cancel: set->cancel(); break;
    case Refresh:
        // Refresh is enabled only while browsing, so a click cannot close the dataset over a row
        // in edit.
        set->close();
        set->open();
        break;
    }
}

} // namespace zelta::widgets

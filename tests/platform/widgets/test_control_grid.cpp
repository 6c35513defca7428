// The control grid (a panel per record) and the navigator.
#include "WidgetData.h"
#include "WidgetTesting.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/ControlGrid.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/Navigator.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelta::widgets;
using zelta::data::DataSetState;

namespace {

// Drives a control grid and a navigator that share one data source over a query of three records.
// SetUp() builds both in a window and activates it, since the focus changes in the tests need an
// active window. The tests then move or edit the dataset directly, through panel focus or through
// navigator buttons, and check that the panels and buttons follow.
class ControlGrids : public test::WidgetDataTest
{
protected:
    void SetUp() override
    {
        WidgetDataTest::SetUp();
        orders = &open(QStringLiteral("SELECT ID, DESCRICAO, CATEGORIA FROM ORDEM ORDER BY ID"));
        source = &sourceOf(*orders);
        new QVBoxLayout(&window);
        grid = make<ControlGrid>(&window, QStringLiteral("DBCtrlGrid1"));
        // The builder has to create new controls on the panel it is given, because each panel
        // holds its own set. It reaches the grid through the member, which must therefore be
        // assigned before the builder runs.
        grid->setPanelBuilder([this](QWidget *panel) {
            auto *row = new QHBoxLayout(panel);
            auto *categoria = new ComboBox(ComboBox::Style::DropDownList);
            categoria->setObjectName(QStringLiteral("DBComboBox3"));
            categoria->setItems({QStringLiteral("Com"), QStringLiteral("Sem")},
                                {QStringLiteral("C"), QStringLiteral("S")});
            auto *descricao = new Edit;
            descricao->setObjectName(QStringLiteral("DBEdit1"));
            row->addWidget(categoria);
            row->addWidget(descricao);
            grid->bindControl(categoria, QStringLiteral("CATEGORIA"));
            grid->bindControl(descricao, QStringLiteral("DESCRICAO"));
        });
        // One panel fewer than there are records, so that reaching the last record forces a
        // scroll.
        grid->setRowCount(2);
        grid->setDataSource(source);
        navigator = make<Navigator>(&window, QStringLiteral("DBNavigator1"));
        navigator->setDataSource(source);
        test::activate(&window);
    }

    // Looks the edit up by type, because its object name changes with the current record.
    Edit *descricao(int slot) const { return grid->panel(slot)->findChild<Edit *>(); }

    zelta::data::Query *orders = nullptr;
    zelta::data::DataSource *source = nullptr;
    QWidget window;
    ControlGrid *grid = nullptr;
    Navigator *navigator = nullptr;
};

} // namespace

TEST_F(ControlGrids, EachPanelShowsItsRecordAndOnlyTheCurrentOneIsLive)
{
    EXPECT_EQ(descricao(0)->text(), QStringLiteral("Carne bovina"));
    EXPECT_EQ(descricao(1)->text(), QStringLiteral("Miúdos"));
    EXPECT_EQ(grid->panel(1)->findChild<ComboBox *>()->currentText(), QStringLiteral("Sem"));
    // The plain name belongs to the current panel's control, while the one in slot 1 carries the
    // suffix "@1". A lookup by name on the window thus finds the control of the current record.
    EXPECT_EQ(window.findChild<Edit *>(QStringLiteral("DBEdit1")), descricao(0));
    EXPECT_EQ(descricao(1)->objectName(), QStringLiteral("DBEdit1@1"));

    // Focusing the second panel makes its record current; typing there edits that record.
    test::focus(descricao(1));
    EXPECT_EQ(orders->recNo(), 2);
    EXPECT_EQ(window.findChild<Edit *>(QStringLiteral("DBEdit1")), descricao(1));
    descricao(1)->selectAll();
    test::keyClicks(descricao(1), QStringLiteral("Tripas"));
    test::focus(descricao(0));
    EXPECT_EQ(orders->recNo(), 1); // leaving posted the edit and moved back
    // Fields read the current record, so the dataset must return to record 2 before the posted
    // text can be checked.
    orders->setRecNo(2);
    EXPECT_EQ(orders->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Tripas"));

    // The third record scrolls into the last panel.
    orders->last();
    // topRow() counts from 0: with record 3 in the last of two panels, record 2 is at the top,
    // which is row 1.
    EXPECT_EQ(grid->topRow(), 1);
    EXPECT_EQ(descricao(1)->text(), QStringLiteral("Sebo"));
    EXPECT_EQ(descricao(0)->text(), QStringLiteral("Tripas"));
}

TEST_F(ControlGrids, NavigatorButtonsFollowTheStateAndDeleteAsksWhenTold)
{
    test::Responder responder;
    EXPECT_FALSE(navigator->button(Navigator::Prior)->isEnabled());
    EXPECT_TRUE(navigator->button(Navigator::Next)->isEnabled());
    EXPECT_FALSE(navigator->button(Navigator::Post)->isEnabled());

    navigator->press(Navigator::Insert);
    EXPECT_EQ(orders->state(), DataSetState::Insert);
    EXPECT_TRUE(navigator->button(Navigator::Cancel)->isEnabled());
    EXPECT_FALSE(navigator->button(Navigator::Insert)->isEnabled());
    EXPECT_EQ(grid->slotOf(0), 0); // the new record sits in the first panel
    // Drops the inserted record, so the deletes below start again from three records.
    navigator->press(Navigator::Cancel);

    navigator->setVisibleButtons(Navigator::Insert | Navigator::Delete);
    EXPECT_FALSE(navigator->button(Navigator::First)->isVisibleTo(&window));
    // The answer is set before the press that raises the question; No leaves the count at 3.
    responder.answer(QStringLiteral("Deseja excluir registro?"), ModalResult::No);
    navigator->press(Navigator::Delete);
    EXPECT_EQ(orders->recordCount(), 3);
    navigator->setConfirmDelete(false);
    navigator->press(Navigator::Delete);
    EXPECT_EQ(orders->recordCount(), 2);
    // The first record was current and is gone, so the former second one moves up into panel 0.
    EXPECT_EQ(descricao(0)->text(), QStringLiteral("Miúdos"));
    // Two deletes but one question: the second ran with confirmation switched off.
    EXPECT_EQ(responder.asked().size(), 1);
}

// The database-free utilities: enabling a window's controls, focusing a control through its tab
// pages, text in one line, the workstation's name and the variant if-then-else.
#include "framework/session/U_ZELTA.h"
#include "platform/widgets/ChoiceControls.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/EditorFamily.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/LayoutBuilder.h"
#include "platform/widgets/ValueEdits.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>

using namespace zelta;
using namespace zelta::widgets;

namespace {

// Three outcomes in one window: a plain Edit becomes read-only, other input controls and buttons
// are disabled, and containers are left alone together with the QComboBox and the DataGrid.
// Controls sit in a group box, a tool bar and a tab page, so the routine has to reach below the
// window's direct children.
TEST(HabilitaControles, EditBoxesBecomeReadOnlyOtherControlsDisabledContainersStay)
{
    // The window owns what is created below it, so the raw pointers stay valid until the end of
    // the test and need no delete.
    QWidget window;
    QFrame *panel = widgets::panel(&window, QStringLiteral("Panel1"));
    auto *group = make<QGroupBox>(panel, QStringLiteral("GroupBox1"));
    group->setLayout(new QVBoxLayout);
    auto *edit = make<Edit>(group, QStringLiteral("Edit1"));
    auto *masked = make<Edit>(group, QStringLiteral("MaskEdit1"));
    // The mask alone changes the outcome: Edit1, of the same class, becomes read-only, while this
    // control is disabled and its isReadOnly() stays false.
    masked->setEditMask(QStringLiteral("99/99/9999;1;_"));
    auto *memo = make<Memo>(group, QStringLiteral("Memo1"));
    auto *number = make<NumericEdit>(group, QStringLiteral("NumEdit1"));
    auto *date = make<DateEdit>(group, QStringLiteral("DateEdit1"));
    auto *button = make<QPushButton>(group, QStringLiteral("Button1"));
    QFrame *bar = toolBar(panel, QStringLiteral("ToolBar1"));
    QToolButton *speed = toolButton(bar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"));
    auto *check = make<CheckBox>(panel, QStringLiteral("CheckBox1"), QString());
    auto *radios = make<RadioGroup>(panel, QStringLiteral("RadioGroup1"), QString());
    radios->setItems({QStringLiteral("A"), QStringLiteral("B")});
    auto *lookup = make<LookupComboBox>(panel, QStringLiteral("LookupCombo1"));
    auto *combo = make<QComboBox>(panel, QStringLiteral("ComboBox1"));
    auto *richGrid = make<Grid>(panel, QStringLiteral("cxGrid1"));
    auto *dataGrid = make<DataGrid>(panel, QStringLiteral("DBGrid1"));
    QTabWidget *pages = pageControl(panel, QStringLiteral("PageControl1"));
    auto *onTab =
        make<Edit>(tabPage(pages, QStringLiteral("TabSheet1"), QStringLiteral("Um")), QStringLiteral("Edit2"));

    U_ZELTA::HabilitaControles(&window, false);
    for (QLineEdit *e : {static_cast<QLineEdit *>(edit), static_cast<QLineEdit *>(onTab)}) {
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
    }
    for (QWidget *w :
         std::initializer_list<QWidget *>{masked, memo, number, date, button, speed, check, radios, lookup, richGrid})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Containers have to stay enabled because in Qt a disabled parent disables its children too,
    // and Edit1 would then fail the isEnabled() check above.
    for (QWidget *w : std::initializer_list<QWidget *>{panel, group, bar, pages, combo, dataGrid})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // isEnabledTo() leaves the group's own state out; isEnabled() would be false here merely
    // because the group is disabled.
    EXPECT_TRUE(radios->button(0)->isEnabledTo(radios)); // the group's items are not switched one by one
    EXPECT_FALSE(masked->isReadOnly());

    U_ZELTA::HabilitaControles(&window, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(onTab->isReadOnly());
    for (QWidget *w :
         std::initializer_list<QWidget *>{masked, memo, number, date, button, speed, check, radios, lookup, richGrid})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// The rule for each kind of editor, by the family it stands for: the rich library's editors other than its
// date edits and radio groups are left as they are.
TEST(HabilitaControles, EditorsOfEachFamily)
{
    // ReadOnly means read-only but still enabled; Unchanged means neither read-only nor disabled.
    enum class Effect { ReadOnly, Disabled, Unchanged };
    struct Case
    {
        const char *name;
        // Builds the control as a child of the window given, which then deletes it. std::function
        // lets lambdas with different pointer types share one table.
        std::function<QWidget *(QWidget *)> make;
        EditorFamily family;
        Effect effect;
    };
    const auto edit = [](QWidget *parent) { return new Edit(parent); };
    const auto number = [](QWidget *parent) { return new NumericEdit(parent); };
    const auto date = [](QWidget *parent) { return new DateEdit(parent); };
    const auto memo = [](QWidget *parent) { return new Memo(parent); };
    const auto lookup = [](QWidget *parent) { return new LookupComboBox(parent); };
    const auto check = [](QWidget *parent) { return new CheckBox(QString(), parent); };
    const auto radios = [](QWidget *parent) { return new RadioGroup(QString(), parent); };
    // Where a class has two rows, the family decides: an Edit becomes read-only as Standard and
    // stays as it is as Rich. Radio groups are disabled in either family.
    const Case cases[] = {
        {"edit box", edit, EditorFamily::Standard, Effect::ReadOnly},
        {"text editor", edit, EditorFamily::Rich, Effect::Unchanged},
        {"numeric edit", number, EditorFamily::Standard, Effect::Disabled},
        {"currency editor", number, EditorFamily::Rich, Effect::Unchanged},
        {"memo", memo, EditorFamily::Standard, Effect::Disabled},
        {"rich memo", memo, EditorFamily::Rich, Effect::Unchanged},
        {"lookup combo box", lookup, EditorFamily::Standard, Effect::Disabled},
        {"lookup editor", lookup, EditorFamily::Rich, Effect::Unchanged},
        {"check box", check, EditorFamily::Standard, Effect::Disabled},
        {"rich check box", check, EditorFamily::Rich, Effect::Unchanged},
        {"date edit", date, EditorFamily::Rich, Effect::Disabled},
        {"radio group", radios, EditorFamily::Standard, Effect::Disabled},
        {"rich radio group", radios, EditorFamily::Rich, Effect::Disabled},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QWidget *control = c.make(&window);
        // The family has to be set before HabilitaControles() runs, since nothing else tells two
        // controls of one class apart here.
        setEditorFamily(control, c.family);
        // Null for a control that is not a line edit, such as a check box; the checks below then
        // take read-only as false instead of calling through the pointer.
        auto *line = qobject_cast<QLineEdit *>(control);
        U_ZELTA::HabilitaControles(&window, false);
        EXPECT_EQ(control->isEnabled(), c.effect != Effect::Disabled);
        EXPECT_EQ(line && line->isReadOnly(), c.effect == Effect::ReadOnly);
        U_ZELTA::HabilitaControles(&window, true);
        EXPECT_TRUE(control->isEnabled());
        EXPECT_FALSE(line && line->isReadOnly());
    }
}

TEST(FocaControle, ActivatesTheTabPagesOnTheWayAndFocusesTheControl)
{
    QWidget window;
    window.setLayout(new QVBoxLayout);
    QTabWidget *outer = pageControl(&window, QStringLiteral("PageControl1"));
    tabPage(outer, QStringLiteral("TabSheet1"), QStringLiteral("Um"));
    QWidget *second = tabPage(outer, QStringLiteral("TabSheet2"), QStringLiteral("Dois"));
    QTabWidget *inner = pageControl(second, QStringLiteral("PageControl2"));
    tabPage(inner, QStringLiteral("TabSheet3"), QStringLiteral("Três"));
    QWidget *fourth = tabPage(inner, QStringLiteral("TabSheet4"), QStringLiteral("Quatro"));
    // Sits on the second page of a page control that itself sits on the second page of another, so
    // both have to be switched: a control on a hidden page cannot take the focus.
    auto *edit = make<Edit>(fourth, QStringLiteral("Edit1"));
    window.show();
    window.activateWindow();
    // The window has to be active, since QApplication::focusWidget() gives a widget only while the
    // application has the focus.
    QApplication::setActiveWindow(&window);
    // Makes sure that the outer control starts on another page, so the later check cannot pass
    // without a switch.
    ASSERT_EQ(outer->currentIndex(), 0);

    U_ZELTA::FocaControle(edit);
    QApplication::processEvents();
    EXPECT_EQ(outer->currentWidget(), second);
    EXPECT_EQ(inner->currentWidget(), fourth);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST(TextoEmLinha, TrimsEachLineAndJoinsWithOneBlank)
{
    // In the first case the two blanks inside the line are kept; only the ends of each line are
    // trimmed. In the second the empty middle line keeps its place, with a joining blank on each
    // side, which makes two. The third shows that a lone carriage return separates lines and that
    // a final line break adds no blank.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  primeira  linha \r\n\tsegunda "), QStringLiteral("primeira  linha segunda")},
        {QStringLiteral("a\n\nb"), QStringLiteral("a  b")},
        {QStringLiteral("a\rb\n"), QStringLiteral("a b")},
        {QString(), QString()},
        {QStringLiteral("\n \n"), QString()},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(U_ZELTA::TextoEmLinha(text), expected) << text.toStdString();
}

TEST(NomeEstacao, TakesTheClientNameUnlessItIsNoRealName)
{
    // The expected fallback is the host name cut to 15 characters and put in upper case, worked
    // out at run time so that the test holds on whatever computer it runs.
    const QString computer = QSysInfo::machineHostName().left(15).toUpper();
    const std::pair<const char *, QString> cases[] = {
        {"estacao01", QStringLiteral("ESTACAO01")},
        {" caixa ", QStringLiteral(" CAIXA ")}, // trimmed only to test it
        {"Console", computer},
        {"ab", computer},
        {"MS Sans Serif", computer},
        {"esta?ao", computer},
        {"   ", computer},
        {nullptr, computer},
    };
    for (const auto &[client, expected] : cases) {
        // A null client stands for a variable that is not set at all, which is a different case
        // from the three blanks.
        if (client)
            qputenv("ClientName", client);
        else
            qunsetenv("ClientName");
        EXPECT_EQ(U_ZELTA::NomeEstacao(), expected) << (client ? client : "(unset)");
    }
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // run later.
    qunsetenv("ClientName");
}

TEST(IIf, ChoosesByTheConditionsBooleanValue)
{
    // A text may hold a Boolean word or a number, with zero as false: " 3 " chooses the first
    // value in spite of its blanks.
    const std::pair<data::Variant, int> cases[] = {
        {true, 1},
        {0, 2},
        {QStringLiteral("True"), 1},
        {QStringLiteral("1"), 1},
        {QStringLiteral("0"), 2},
        {QStringLiteral(" 3 "), 1},
    };
    for (const auto &[condition, expected] : cases)
        EXPECT_EQ(U_ZELTA::IIf(condition, 1, 2), data::Variant(expected)) << condition.toText().toStdString();
    EXPECT_EQ(U_ZELTA::IIf(0, QStringLiteral("sim"), QStringLiteral("não")), data::Variant(QStringLiteral("não")));
    // A Null or unreadable condition throws instead of counting as false, so a caller whose
    // condition may be Null has to settle that beforehand.
    EXPECT_THROW(U_ZELTA::IIf(data::Variant::null(), 1, 2), data::ConversionError);
    EXPECT_THROW(U_ZELTA::IIf(QStringLiteral("talvez"), 1, 2), data::ConversionError);
}

} // namespace

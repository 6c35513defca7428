// Check box values, radio groups in columns, combo boxes with stored values.
#include "WidgetTesting.h"
#include "platform/widgets/ChoiceControls.h"

#include <QGridLayout>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zelta::widgets;

// Checks how the choice controls translate between stored values and what the user sees. Each test
// builds its own control without a data source, writes through setValue() or a click, and reads
// back the value, index or checked state. A value that matches nothing has a defined outcome: the
// check box reads a null as unchecked, the radio group and the drop-down list fall back to no
// choice and an empty value, and the free-text combo keeps the text.
TEST(CheckBox, CheckedAndUncheckedValues)
{
    CheckBox box(QStringLiteral("Adiantamento"));
    // Before setValues() the unchecked state already has a value, the text "False" rather than an
    // empty string.
    EXPECT_EQ(box.value(), QStringLiteral("False"));
    box.setValues(QStringLiteral("1"), QStringLiteral("0"));
    box.setValue(QStringLiteral("1"));
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(box.value(), QStringLiteral("1"));
    box.setValue(QString()); // a null field
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(box.value(), QStringLiteral("0"));
    box.setValues(QStringLiteral("S"), QStringLiteral("N"));
    // The lower-case "s" must tick the box although the checked value is "S": the match ignores
    // case.
    box.setValue(QStringLiteral("s"));
    EXPECT_TRUE(box.isChecked());
}

TEST(RadioGroup, ItemsFillColumnsTopToBottom)
{
    RadioGroup group(QStringLiteral("Tipo"));
    group.setItems({QStringLiteral("Exportação Direta"), QStringLiteral("Exportação Indireta (Estoque)"),
                    QStringLiteral("Exportação Indireta (Compra)"), QStringLiteral("Venda Fins Exportação")});
    group.setColumns(2);
    auto *grid = static_cast<QGridLayout *>(group.layout());
    // Pairs are (row, column). Four items in two columns make two rows, so item 1 goes below item
    // 0 and item 2 starts the second column at {0, 1}.
    const QList<std::pair<int, int>> cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(group.button(i)), &row, &column, &rows, &columns);
        EXPECT_EQ(std::make_pair(row, column), cells[i]) << "item " << i;
    }
}

// Choices rebuilt while the group is on screen (a window's start-up) show at once, without waiting for the
// event loop, so that what is painted or grabbed right after has them.
TEST(RadioGroup, ChoicesRebuiltOnAShownGroupAreVisible)
{
    RadioGroup group(QStringLiteral("Tipo"));
    group.setItems({QStringLiteral("A"), QStringLiteral("B")});
    group.show();
    group.setItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(group.button(i)->isVisible()) << "item " << i;
}

TEST(RadioGroup, ValuesAndTheTwoSignals)
{
    RadioGroup group(QStringLiteral("Categoria"));
    group.setItems({QStringLiteral("Com Contrato"), QStringLiteral("Sem Contrato")});
    group.setValues({QStringLiteral("C"), QStringLiteral("S")});
    QList<int> clicks, changes;
    QObject::connect(&group, &RadioGroup::clicked, [&](int i) { clicks << i; });
    QObject::connect(&group, &RadioGroup::changed, [&](int i) { changes << i; });

    group.setValue(QStringLiteral("S"));
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());
    group.button(0)->click();
    EXPECT_EQ(group.value(), QStringLiteral("C"));
    // Clears the choice made by the click, rather than leaving the last valid button checked.
    group.setValue(QStringLiteral("X")); // unknown: no choice at all
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(0)->isChecked());
    EXPECT_EQ(group.value(), QString());

    EXPECT_EQ(clicks, QList<int>{0});
    // setValue() reports through changed but not through clicked: 1 comes from setting "S", 0 from
    // the click and -1 from the unknown "X".
    EXPECT_EQ(changes, (QList<int>{1, 0, -1}));
}

TEST(ComboBox, StoredValuesAndFreeText)
{
    ComboBox list(ComboBox::Style::DropDownList);
    list.setItems({QStringLiteral("Local"), QStringLiteral("Armazem"), QStringLiteral("Ambos")},
                  {QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("A")});
    // Filling the list selects nothing, so the first item is not taken as a default.
    EXPECT_EQ(list.value(), QString());
    list.setValue(QStringLiteral("T"));
    EXPECT_EQ(list.currentText(), QStringLiteral("Armazem"));
    list.setValue(QStringLiteral("Z"));
    EXPECT_EQ(list.value(), QString());

    ComboBox free(ComboBox::Style::DropDown);
    free.setItems({QStringLiteral("Ordem Venda"), QStringLiteral("Invoice")});
    free.setValue(QStringLiteral("Invoice"));
    EXPECT_EQ(free.value(), QStringLiteral("Invoice"));
    // No stored values were given, so the text is itself the value, even when it is not among the
    // items.
    free.setValue(QStringLiteral("Outro"));
    EXPECT_EQ(free.value(), QStringLiteral("Outro"));
}

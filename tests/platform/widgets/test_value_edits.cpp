// The numeric, date and time edits: display, typing, the null value, refused input.
#include "WidgetTesting.h"
#include "platform/widgets/ValueEdits.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelta::widgets;

namespace {

// A window with the edit under test and a second control to move the focus to.
template<typename E> struct Form
{
    QWidget window;
    E *edit = new E;
    QLineEdit *other = new QLineEdit;

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        test::activate(&window);
    }

    // Types as a user would: the selection makes the new text replace the old, and moving the
    // focus away makes the edit read it. When the value is refused, the focus is back on the edit
    // on return.
    void type(const QString &text)
    {
        test::focus(edit);
        edit->selectAll();
        test::keyClicks(edit, text);
        test::focus(other);
    }
};

} // namespace

TEST(NumericEdit, FormatsWithThousandsWhenNotTypingAndPlainWhileTyping)
{
    Form<NumericEdit> form;
    // The display depends on the focus, so it is moved away before the first text is checked.
    test::focus(form.other);
    form.edit->setDecimals(4);
    form.edit->setValue(1234567.891);
    // The text is padded to the four decimals set, with a point between thousands and a comma
    // before the decimals. While focused the edit drops the points but keeps the padding.
    EXPECT_EQ(form.edit->text(), QStringLiteral("1.234.567,8910"));
    test::focus(form.edit);
    EXPECT_EQ(form.edit->text(), QStringLiteral("1234567,8910"));
    test::focus(form.other);
    form.edit->setThousandsSeparator(false);
    EXPECT_EQ(form.edit->text(), QStringLiteral("1234567,8910"));
}

TEST(NumericEdit, SpinRangeBringsATypedValueToTheNearerBound)
{
    Form<NumericEdit> form;
    form.edit->setDecimals(0);
    form.edit->setRange(2003, 2100);
    // 1999 is raised to 2003, 2200 is lowered to 2100, and 2024 lies within the range and stays.
    // The same edit is used for the three, so each text must replace the one before.
    for (const auto &[typed, kept] :
         {std::pair{"1999", 2003.0}, std::pair{"2024", 2024.0}, std::pair{"2200", 2100.0}}) {
        form.type(QLatin1String(typed));
        ASSERT_TRUE(form.edit->value().has_value());
        EXPECT_EQ(*form.edit->value(), kept) << typed;
    }
}

TEST(NumericEdit, TypedValueIsReadOnExit)
{
    Form<NumericEdit> form;
    form.edit->setDecimals(2);
    // The decimal point types the comma; letters and a third decimal are refused.
    form.type(QStringLiteral("-12a34.567"));
    // From "-12a34.567" the a is dropped, the point becomes a comma and the 7 would be a third
    // decimal, which leaves -1234,56.
    ASSERT_TRUE(form.edit->value().has_value());
    EXPECT_DOUBLE_EQ(*form.edit->value(), -1234.56);
    EXPECT_EQ(form.edit->text(), QStringLiteral("-1.234,56"));

    test::focus(form.edit);
    form.edit->selectAll();
    test::keyClick(form.edit, Qt::Key_Delete);
    test::focus(form.other);
    // An emptied edit has no value at all, which is different from 0.
    EXPECT_EQ(form.edit->value(), std::nullopt);
}

TEST(NumericEdit, ALoneSignIsRefused)
{
    test::Responder responder;
    // The answer is set up before typing, because the message appears while the focus is leaving
    // the edit.
    responder.answer(QStringLiteral("'-' não é um valor numérico válido"), ModalResult::Ok);
    Form<NumericEdit> form;
    form.type(QStringLiteral("-"));
    EXPECT_TRUE(form.edit->hasFocus());
}

TEST(DateEdit, TypedDateAndTheNullDate)
{
    Form<DateEdit> form;
    form.edit->setDate(QDate(2024, 3, 5));
    EXPECT_EQ(form.edit->text(), QStringLiteral("05/03/2024"));
    form.edit->setDate(std::nullopt);
    // The null date shows the empty mask, so the displayed text is checked here.
    EXPECT_EQ(form.edit->displayText(), QStringLiteral("__/__/____"));

    // Only digits are typed, and the mask supplies the slashes. 2024 is a leap year, so 29
    // February is accepted.
    form.type(QStringLiteral("29022024"));
    EXPECT_EQ(form.edit->date(), QDate(2024, 2, 29));

    // Clearing the edit gives the null date back.
    test::focus(form.edit);
    form.edit->selectAll();
    test::keyClick(form.edit, Qt::Key_Delete);
    test::focus(form.other);
    EXPECT_EQ(form.edit->date(), std::nullopt);
}

struct BadDate
{
    const char *typed;
    const char *message;
};

class DateEditRefuses : public ::testing::TestWithParam<BadDate>
{
};

TEST_P(DateEditRefuses, AnInvalidOrIncompleteDate)
{
    test::Responder responder;
    responder.answer(QString::fromUtf8(GetParam().message), ModalResult::Ok);
    Form<DateEdit> form;
    // A valid date is set first, so that the last check can tell a kept value from a cleared one.
    form.edit->setDate(QDate(2024, 1, 1));
    form.type(QString::fromUtf8(GetParam().typed));
    EXPECT_TRUE(form.edit->hasFocus());
    EXPECT_EQ(form.edit->date(), QDate(2024, 1, 1));
}

// The rows are a day its month does not have, a date whose year was left blank, and a zero day and
// month. The message quotes the text as displayed, including unfilled mask places.
INSTANTIATE_TEST_SUITE_P(Dates, DateEditRefuses,
                         ::testing::Values(BadDate{"31022023", "'31/02/2023' não é uma data válida"},
                                           BadDate{"1203", "'12/03/____' não é uma data válida"},
                                           BadDate{"00002024", "'00/00/2024' não é uma data válida"}));

TEST(TimeEdit, TypedTimeAndRefusedHour)
{
    Form<TimeEdit> form;
    form.type(QStringLiteral("0745"));
    EXPECT_EQ(form.edit->time(), QTime(7, 45));

    test::Responder responder;
    responder.answer(QStringLiteral("'25:00' não é uma hora válida"), ModalResult::Ok);
    form.type(QStringLiteral("2500"));
    // The refused hour leaves the time read before it, 07:45, in place.
    EXPECT_EQ(form.edit->time(), QTime(7, 45));
}

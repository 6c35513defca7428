// Edit masks in the windows' syntax: translation to Qt's syntax and what a masked edit takes.
#include "WidgetTesting.h"
#include "platform/widgets/Edits.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelta::widgets;

struct MaskTranslation
{
    const char *id;
    const char *windows;
    const char *qt;
    bool savesLiterals;
};

class EditMaskTranslation : public ::testing::TestWithParam<MaskTranslation>
{
};

TEST_P(EditMaskTranslation, TranslatesToQtSyntax)
{
    const MaskTranslation &row = GetParam();
    const EditMask mask(QString::fromUtf8(row.windows));
    EXPECT_EQ(mask.inputMask(), QString::fromUtf8(row.qt));
    EXPECT_EQ(mask.savesLiterals(), row.savesLiterals);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, EditMaskTranslation,
    ::testing::Values(
        // The windows' '0' (required digit) is Qt's '9', its '9' (optional digit) Qt's '0'.
        MaskTranslation{"M1_date", "!99/99/0000;1;_", "00/00/9999;_", true},
        MaskTranslation{"M2_digits_no_literals", "000.000.000-00;0;_", "999.999.999-99;_", false},
        MaskTranslation{"M3_letters_upper", ">LL-0000;1;_", ">AA-9999;_", true},
        MaskTranslation{"M4_alnum_blank_space", "AAaa;0; ", "NNnn; ", false},
        MaskTranslation{"M5_any_char", "Ccc;1;_", "Xxx;_", true},
        // Letters that are plain literals in the windows' syntax but mask characters in Qt get a backslash.
        MaskTranslation{"M6_qt_reserved_literals", "0X0 H;1;_", "9\\X9 \\H;_", true},
        MaskTranslation{"M7_escaped_windows_char", "\\0\\L00;1;_", "\\0L99;_", true},
        MaskTranslation{"M8_case_off", "<>ll;1;_", "!aa;_", true},
        MaskTranslation{"M9_lower_then_blank_literal", "<l_l;1;_", "<a a;_", true},
        MaskTranslation{"M10_no_fields", "0000", "9999;_", true},
        MaskTranslation{"M11_other_blank", "00/00;0;*", "99/99;*", false}, MaskTranslation{"M12_empty", "", "", true}),
    [](const ::testing::TestParamInfo<MaskTranslation> &param) { return std::string(param.param.id); });

TEST(EditMaskTranslation, EscapedLetterIsALiteral)
{
    // "\L" is a literal L, which is a plain character in Qt's syntax as well: nothing is an input there.
    const EditMask mask(QStringLiteral("\\L0;0;_"));
    EXPECT_EQ(mask.inputMask(), QStringLiteral("L9;_"));
    EXPECT_EQ(mask.valueFromText(QStringLiteral("L5")), QStringLiteral("5"));
}

// A stored value as the mask shows it (the printed text of a masked field).
TEST(EditMaskFormat, StoredValuesTakeTheMasksLiterals)
{
    const EditMask cnpj(QStringLiteral("99.999.999/9999-99"));
    // clang-format off
    const struct { const char *value; const char *shown; } cases[] = {
        {"12345678000190",     "12.345.678/0001-90"}, // digits only
        {"12.345.678/0001-90", "12.345.678/0001-90"}, // already with its literals
        {"1234",               "12.34 .   /    -  "}, // short: blanks where nothing was stored
        {"123456780001901",    "123456780001901"},    // longer than the mask: as it is
        {"",                   ""},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(cnpj.formatText(QString::fromLatin1(c.value)), QString::fromLatin1(c.shown)) << c.value;
    EXPECT_EQ(EditMask().formatText(QStringLiteral("123")), QStringLiteral("123")) << "no mask";
}

struct MaskTyping
{
    const char *id;
    const char *mask;
    const char *typed;
    const char *shown;
    const char *value;
    bool accepted;
};

class MaskedEdit : public ::testing::TestWithParam<MaskTyping>
{
};

TEST_P(MaskedEdit, TakesWhatTheWindowsMaskTakes)
{
    const MaskTyping &row = GetParam();
    Edit edit;
    edit.setEditMask(QString::fromUtf8(row.mask));
    edit.show();
    edit.setCursorPosition(0);
    test::keyClicks(&edit, QString::fromUtf8(row.typed));
    EXPECT_EQ(edit.displayText(), QString::fromUtf8(row.shown));
    EXPECT_EQ(edit.value(), QString::fromUtf8(row.value));
    EXPECT_EQ(edit.editMask().accepts(edit.displayText()), row.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, MaskedEdit,
    ::testing::Values(
        // Required digits refuse letters.
        MaskTyping{"T1_required_digits", "000;0;_", "1a2b3", "123", "123", true},
        // Optional digits ('9' in the windows' syntax) may stay blank; required ones ('0') may not.
        MaskTyping{"T2_optional_digits_left_blank", "999;0;_", "1", "1__", "1", true},
        MaskTyping{"T3_required_digits_left_blank", "000;0;_", "1", "1__", "1", false},
        MaskTyping{"T4_literals_saved", "00/00/0000;1;_", "25122024", "25/12/2024", "25/12/2024", true},
        MaskTyping{"T5_literals_not_saved", "000.000-00;0;_", "12345678", "123.456-78", "12345678", true},
        // Letters ('L') refuse digits; '>' turns them to upper case.
        MaskTyping{"T6_letters_upper", ">LL-00;1;_", "a1b23", "AB-23", "AB-23", true},
        // 'A' takes letters and digits, not punctuation.
        MaskTyping{"T7_alnum", "AAA;0;_", "a-1.b", "a1b", "a1b", true},
        // Nothing typed is an empty value, which the mask accepts.
        MaskTyping{"T8_nothing_typed", "00/00/0000;1;_", "", "__/__/____", "", true},
        MaskTyping{"T9_optional_inside", "0990;0;_", "12", "12__", "12", false}),
    [](const ::testing::TestParamInfo<MaskTyping> &param) { return std::string(param.param.id); });

TEST(MaskedEdit, LeavingAnIncompleteMaskShowsTheErrorAndKeepsTheFocus)
{
    test::Responder responder;
    responder.answer(QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações."),
                     ModalResult::Ok);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *masked = new Edit;
    auto *other = new Edit;
    layout->addWidget(masked);
    layout->addWidget(other);
    masked->setEditMask(QStringLiteral("00/00/0000;1;_"));
    int exits = 0;
    masked->onExit = [&](QWidget *sender) {
        EXPECT_EQ(sender, masked);
        ++exits;
    };
    test::activate(&window);
    test::focus(masked);
    masked->setCursorPosition(0);
    test::keyClicks(masked, QStringLiteral("2512"));

    test::focus(other);
    EXPECT_TRUE(masked->hasFocus());
    EXPECT_EQ(exits, 0); // the exit handler does not run when the input is refused
    EXPECT_EQ(responder.asked().size(), 1);

    test::keyClicks(masked, QStringLiteral("2024"));
    test::focus(other);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(masked->value(), QStringLiteral("25/12/2024"));
}

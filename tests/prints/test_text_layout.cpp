// The text-layout helpers, case by case, and the pieces the print skeletons share.
#include "prints/contract/PrintLayout.h"
#include "prints/contract/TextLayout.h"

#include <gtest/gtest.h>

namespace zelta::prints {
namespace {

// The strings are held by value because the helpers return temporaries. They are computed while
// the list is built, before the first comparison.
struct TextCase
{
    const char *id;
    QString actual;
    QString expected;
};

// Uses EXPECT, so one run reports every case that differs, each with its id.
void expectCases(const std::vector<TextCase> &cases)
{
    for (const TextCase &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.id;
}

TEST(TextLayout, PaddingTrimmingAndRepeating)
{
    // The padded result can be shorter than the width asked for, because blanks are counted before
    // trimming. "abc  " has 5 characters, so a width of 6 adds one blank; trimming then leaves "
    // abc", 4 characters. Zero and negative counts give an empty string, so callers may pass a
    // computed difference that falls below zero.
    expectCases({
        {"pad-8-in-10", PreencheEsquerda(QStringLiteral("12345678"), 10), QStringLiteral("  12345678")},
        {"pad-8-in-5-is-never-cut", PreencheEsquerda(QStringLiteral("12345678"), 5), QStringLiteral("12345678")},
        // The padding counts the blanks around the text, then the text is trimmed: 8 characters.
        {"pad-counts-untrimmed", PreencheEsquerda(QStringLiteral("  abcdef"), 10), QStringLiteral("  abcdef")},
        {"pad-trailing-blanks", PreencheEsquerda(QStringLiteral("abc  "), 6), QStringLiteral(" abc")},
        {"pad-empty", PreencheEsquerda(QString(), 3), QStringLiteral("   ")},
        {"trim-left-run", TrimEsquerda(QStringLiteral("   abc ")), QStringLiteral("abc ")},
        {"trim-left-all-blanks", TrimEsquerda(QStringLiteral("   ")), QString()},
        {"trim-right-all-blanks", TrimDireita(QStringLiteral("   ")), QString()},
        {"trim-right", TrimDireita(QStringLiteral(" abc  ")), QStringLiteral(" abc")},
        // Only the character 32 is a blank.
        {"trim-keeps-tabs-and-breaks", TrimAmbos(QStringLiteral("\tab \r\n")), QStringLiteral("\tab \r\n")},
        {"trim-both", TrimAmbos(QStringLiteral("  a b  ")), QStringLiteral("a b")},
        {"repeat-73-asterisks", RepeteCaractere(u'*', 73), QString(73, u'*')},
        {"repeat-negative", RepeteCaractere(u'*', -3), QString()},
        {"repeat-zero", RepeteCaractere(u'*', 0), QString()},
        {"repeat-text", RepeteTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab")},
        {"repeat-text-negative", RepeteTexto(QStringLiteral("X"), -1), QString()},
    });
}

TEST(TextLayout, MonthNamesAndOperatingSystem)
{
    // Months outside 1 to 12 and platform numbers other than the two named ones give an empty
    // string instead of an error. Without an argument the function answers for the system the
    // tests run on, where the name is empty too.
    expectCases({
        {"march", NomeMes(3), QStringLiteral("Março")},
        {"january", NomeMes(1), QStringLiteral("Janeiro")},
        {"december", NomeMes(12), QStringLiteral("Dezembro")},
        {"month-0", NomeMes(0), QString()},
        {"month-13", NomeMes(13), QString()},
        {"this-system", NomeSistemaOperacional(), QString()},
        {"platform-1", NomeSistemaOperacional(1), QStringLiteral("Windows 98")},
        {"platform-2", NomeSistemaOperacional(2), QStringLiteral("Windows NT")},
        {"platform-3", NomeSistemaOperacional(3), QString()},
    });
}

TEST(TextLayout, JustifyWidensBlanksLeftToRightInOnePass)
{
    // Each gap gains one blank, from left to right, and the last gap takes whatever is still
    // missing. "a b c" needs 4 more blanks to reach 9: the first gap gains 1 and becomes 2 wide,
    // the last gains 3 and becomes 4. A text without blanks cannot be widened, and a longer text
    // is cut at the width even when that leaves a blank at its end.
    expectCases({
        {"three-words-to-9", JustificaTexto(QStringLiteral("a b c"), 9), QStringLiteral("a  b    c")},
        {"one-word-unchanged", JustificaTexto(QStringLiteral("abcd"), 9), QStringLiteral("abcd")},
        {"longer-is-cut", JustificaTexto(QStringLiteral("abc def"), 4), QStringLiteral("abc ")},
        {"same-length", JustificaTexto(QStringLiteral("a b"), 3), QStringLiteral("a b")},
        {"rest-before-last-word", JustificaTexto(QStringLiteral("ab cd"), 8), QStringLiteral("ab    cd")},
        {"trailing-blank", JustificaTexto(QStringLiteral("ab "), 5), QStringLiteral("ab   ")},
        {"two-gaps-to-12", JustificaTexto(QStringLiteral("aa bb cc"), 12), QStringLiteral("aa  bb    cc")},
    });
    // The sentence has 27 characters, so width 10 goes through the cut and 30 and 74 through the
    // widening; both must hit the width exactly.
    for (int width : {10, 30, 74})
        EXPECT_EQ(JustificaTexto(QStringLiteral("uma observação com palavras"), width).size(), width) << width;
}

TEST(TextLayout, DateSplitIntoItsParts)
{
    // A leap day at midnight. No part of a time is negative, so a sum of zero means all four are
    // zero.
    const TDataHoraDecomposta midnight = DecompoeDataHora(QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(midnight.Ano, 2024);
    EXPECT_EQ(midnight.Mes, 2);
    EXPECT_EQ(midnight.Dia, 29);
    EXPECT_EQ(midnight.Hora + midnight.Minuto + midnight.Segundo + midnight.Milissegundo, 0);

    // All seven values differ, so two exchanged fields would show, and the 7 milliseconds must not
    // be rounded away.
    const TDataHoraDecomposta moment = DecompoeDataHora(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58, 7)));
    EXPECT_EQ((std::vector<int>{moment.Ano, moment.Mes, moment.Dia, moment.Hora, moment.Minuto, moment.Segundo,
                                moment.Milissegundo}),
              (std::vector<int>{1999, 12, 31, 23, 59, 58, 7}));
}

TEST(PrintLayout, NumbersDatesAndObservationRows)
{
    // Weights have three decimals and quantities two, with a point for thousands and a comma for
    // decimals. A number wider than its field is printed whole and pushes past it: 1234567.5 takes
    // 12 characters in a field of 9. The two-digit year keeps its zero, as in "04".
    expectCases({
        {"weight", weightText(27000.25, 15), QStringLiteral("     27.000,250")},
        {"weight-zero", weightText(0, 15), QStringLiteral("          0,000")},
        {"quantity", quantityText(1234.5, 9), QStringLiteral(" 1.234,50")},
        {"quantity-wider-than-field", quantityText(1234567.5, 9), QStringLiteral("1.234.567,50")},
        {"day", dateParts(QDateTime(QDate(2024, 3, 5), QTime())).day, QStringLiteral("05")},
        {"year-2024", dateParts(QDateTime(QDate(2024, 3, 5), QTime())).year2, QStringLiteral("24")},
        {"year-2004", dateParts(QDateTime(QDate(2004, 3, 5), QTime())).year2, QStringLiteral("04")},
        {"year-4", dateParts(QDateTime(QDate(2004, 3, 5), QTime())).year4, QStringLiteral("2004")},
        {"month", dateParts(QDateTime(QDate(2004, 3, 5), QTime())).month, QStringLiteral("Março")},
        // Trim drops every control character and blank at the ends, not only blanks.
        {"trim", Trim(QStringLiteral(" \r\n\tab c\r\n ")), QStringLiteral("ab c")},
        // The whole text: a break at the very end becomes a blank too.
        {"line-breaks", removeLineBreaks(QStringLiteral("ab\r\ncd\n")), QStringLiteral("ab  cd ")},
    });

    // Each call removes the row it returns from the string, so the calls below depend on their
    // order. The 134 characters give one full row, then 8 characters and 118 X. Once the string is
    // empty a call returns pure filler, which is how a print can fill the rest of its area with
    // the same function.
    QString observation = QStringLiteral("OBS:") + QString(130, u'a');
    EXPECT_EQ(takeObservationRow(observation, 126), QStringLiteral("OBS:") + QString(122, u'a'));
    EXPECT_EQ(takeObservationRow(observation, 126), QString(8, u'a') + QString(118, u'X'));
    EXPECT_TRUE(observation.isEmpty());
    EXPECT_EQ(takeObservationRow(observation, 126), QString(126, u'X'));
    // The text has 13 characters, more than the width of 12, so no X is added. The blanks at the
    // ends go and the two break characters become two blanks, leaving a row of 9.
    QString broken = QStringLiteral("  linha\r\num  ");
    EXPECT_EQ(takeObservationRow(broken, 12), QStringLiteral("linha  um"));
}

TEST(PrintLayout, ItemPageCountsRowsAndTotals)
{
    ItemPage page(11, 2);
    EXPECT_TRUE(page.isEmpty());
    page.addItem(10.5, 2);
    page.addItem(1, 3);
    EXPECT_TRUE(page.isFull());
    EXPECT_EQ(page.lastItemLine(), 12);
    EXPECT_EQ(page.line(), 13);
    EXPECT_DOUBLE_EQ(page.weight(), 11.5);
    EXPECT_DOUBLE_EQ(page.quantity(), 5);
    // Going to a new page sets both the line and the totals back, which is what makes the footers'
    // totals per page.
    page.restart();
    EXPECT_EQ(page.line(), 11);
    EXPECT_DOUBLE_EQ(page.weight(), 0);
    // Takes a line without adding an item: used() counts lines, not products.
    page.advance();
    EXPECT_EQ(page.used(), 1);
}

} // namespace
} // namespace zelta::prints

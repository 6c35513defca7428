// The page model's text form: the overlap rule, page height, and the plain-text rendering.
#include "platform/textprinter/TextPrinter.h"

#include <gtest/gtest.h>

using namespace zelta::textprinter;

namespace {

// Sets the page size before open() and hands back the same printer. The handler swallows its
// messages; with none set, a call on a closed report would go to the error box instead.
TextPrinter &openPrinter(TextPrinter &printer, int lines = 6, int columns = 40)
{
    printer.setLinesPerPage(lines);
    printer.setColumnsPerLine(columns);
    printer.setErrorHandler([](const QString &) {});
    printer.open();
    return printer;
}

TEST(PageText, LaterWritesOverwriteButBlanksAreTransparent)
{
    TextPrinter printer;
    openPrinter(printer);
    printer.ImpF(1, 5, QStringLiteral("OBS:"), 64);
    // The four leading blanks fall on columns 5 to 8 and leave "OBS:" standing, so the visible
    // text begins at column 9.
    printer.ImpF(1, 5, QStringLiteral("    text of the observation"), 16); // indented over the label
    printer.ImpF(2, 1, QStringLiteral("last item row"), 64);
    // "item row" stands in columns 6 to 13, exactly the eight that CONTINUA covers, so none of it
    // shows after the overwrite.
    printer.ImpF(2, 6, QStringLiteral("CONTINUA"), 64); // overwrites letters
    printer.ImpF(3, 3, QStringLiteral("  "), 64);       // blanks alone write nothing visible
    printer.ImpF(4, 1, QStringLiteral("OBS : "), 64);
    printer.ImpF(4, 1, QStringLiteral("      text"), 64);

    const QStringList page = printer.pageText(1);
    EXPECT_EQ(page.mid(0, 4), (QStringList{QStringLiteral("    OBS:text of the observation"),
                                           QStringLiteral("last CONTINUA"), QString(), QStringLiteral("OBS : text")}));
}

TEST(PageText, PageHeightIsTheLargerOfThePageLengthAndTheHighestLine)
{
    TextPrinter printer;
    openPrinter(printer, 6);
    printer.ImpF(2, 3, QStringLiteral("short page   "), 64);
    printer.NovaPagina();
    printer.ImpF(9, 1, QStringLiteral("beyond the page"), 64);

    EXPECT_EQ(printer.pageText(1),
              (QStringList{QString(), QStringLiteral("  short page"), QString(), QString(), QString(), QString()}));
    const QStringList second = printer.pageText(2);
    ASSERT_EQ(second.size(), 9);
    EXPECT_EQ(second.last(), QStringLiteral("beyond the page"));
    EXPECT_TRUE(printer.pageText(3).isEmpty());
}

TEST(PageText, PlainTextSeparatesPagesWithFormFeeds)
{
    TextPrinter printer;
    openPrinter(printer, 2);
    printer.ImpF(1, 2, QStringLiteral("one"), 64);
    printer.NovaPagina();
    printer.NovaPagina();
    printer.ImpF(2, 1, QStringLiteral("three"), 64);
    // Each line ends in a newline, blank ones too, and a form feed stands between pages but not
    // after the last. The untouched page 2 therefore gives two bare newlines.
    EXPECT_EQ(printer.plainText(), QStringLiteral(" one\n\n\f\n\n\f\nthree\n"));
}

TEST(PageText, ControlCharactersPrintAsBlanks)
{
    TextPrinter printer;
    openPrinter(printer);
    // Each control character takes one column: \r\n leaves two blanks, and \t leaves one instead
    // of moving to a tab stop.
    printer.ImpF(1, 1, QStringLiteral("ab\r\ncd\tx"), 64);
    EXPECT_EQ(printer.pageText(1).at(0), QStringLiteral("ab  cd x"));
    // The call log keeps each entry on one line: control characters are written as escapes.
    EXPECT_EQ(printer.report().callLog().at(0), QStringLiteral("P1 L1 C1 S64 \"ab\\r\\ncd\\tx\""));
}

TEST(PageText, TransliterationKeepsColumnsAndOnlyTouchesAccentedLetters)
{
    const QString written = QStringLiteral("CERTIFICAÇÃO Nº 5 ½ São José");
    struct Case
    {
        bool transliterate;
        QString expected;
    };
    const Case cases[] = {
        {false, written},
        {true, QStringLiteral("CERTIFICACAO No 5 ½ Sao Jose")},
    };
    for (const Case &c : cases) {
        TextPrinter printer;
        printer.setTransliterateAccents(c.transliterate);
        openPrinter(printer);
        printer.ImpF(1, 3, written, 64);
        // The 28 characters from column 3 end at column 30, so two blanks remain before the bar at
        // 33. A letter replaced by two characters would narrow that gap.
        printer.ImpF(1, 33, QStringLiteral("|"), 64);
        EXPECT_EQ(printer.pageText(1).at(0), QStringLiteral("  ") + c.expected + QStringLiteral("  |"));
    }
}

} // namespace

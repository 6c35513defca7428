// The printer's rules: which writes it takes, where its errors go, pages and the new-page event.
#include "platform/textprinter/TextPrinter.h"

#include <gtest/gtest.h>

using namespace zelta::textprinter;

namespace {

// These messages are compared character for character, accents and dots included. Imp and ImpF
// share the first one.
const QString NotOpenForWrite = QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
const QString NotOpenForNewPage = QStringLiteral("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...");

// A printer like the certificate window's first one, with its error event and error box recorded.
class TextPrinterTest : public ::testing::Test
{
protected:
    // Leaves the report closed, so that a test can also make calls before open(). The handlers
    // write into the fixture's own lists, and a test that wants to see the error box removes the
    // error handler first.
    void SetUp() override
    {
        printer.setLinesPerPage(44);
        printer.setColumnsPerLine(136);
        printer.setDefaultPitch(Pitch::S17cpp);
        printer.setErrorHandler([this](const QString &m) { events.append(m); });
        printer.setErrorBox([this](const QString &m) { boxes.append(m); });
    }

    TextPrinter printer;
    QStringList events;
    QStringList boxes;
};

TEST_F(TextPrinterTest, RejectsPositionsOutsideThePageThroughTheErrorEventOnly)
{
    struct Case
    {
        int line;
        int column;
        bool accepted;
    };
    // The column limit is the 136 set in SetUp, but the line limit is 999 whatever the page length
    // of 44 says.
    const Case cases[] = {
        {1, 1, true},    {999, 136, true}, // the extreme valid positions
        {45, 10, true},  {54, 10, true},   // lines beyond linesPerPage are taken
        {0, 10, false},  {-1, 10, false},  {1000, 10, false}, {10, 0, false},
        {10, -5, false}, {10, 137, false}, {10, 1000, false},
    };
    printer.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " column " << c.column);
        // Cleared for each case, so the comparison below demands exactly one message per refusal
        // and none left from an earlier case.
        events.clear();
        EXPECT_EQ(printer.ImpF(c.line, c.column, QStringLiteral("X"), 64, OwnColour), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(events.isEmpty());
        } else
            EXPECT_EQ(
                events,
                QStringList{
                    QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(c.line).arg(c.column)});
    }
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(printer.report().pages.at(0).texts.size(), 4u); // the rejected texts were dropped
}

TEST_F(TextPrinterTest, RejectedPositionWithoutErrorEventIsDroppedSilently)
{
    // Without a handler a refused position does not fall back to the error box, unlike a call on a
    // closed report. The return value is then the only sign of the loss.
    printer.setErrorHandler({});
    printer.open();
    EXPECT_FALSE(printer.ImpF(10, 140, QStringLiteral("lost"), 64));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(printer.report().pages.at(0).texts.empty());
}

TEST_F(TextPrinterTest, OnlyTheStartColumnIsChecked)
{
    printer.setColumnsPerLine(92);
    printer.open();
    const QString longText(60, QLatin1Char('A'));
    // Column 90 is within the 92 allowed, so the text is taken whole and runs on to column 149
    // without being cut or wrapped.
    EXPECT_TRUE(printer.ImpF(5, 90, longText, 64));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(printer.pageText(1).at(4), QString(89, QLatin1Char(' ')) + longText);
}

TEST_F(TextPrinterTest, EmptyTextWritesNothingAndIsNoError)
{
    printer.open();
    EXPECT_TRUE(printer.ImpF(10, 5, QString(), 64));
    EXPECT_TRUE(printer.ImpF(2000, 5, QString(), 64));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(printer.report().pages.at(0).texts.empty());
}

TEST_F(TextPrinterTest, ReportNotOpenGoesToTheErrorEventWhenAssigned)
{
    // The report has not been opened yet. Both write calls return false, NovaPagina returns -1,
    // and no page comes into being.
    EXPECT_FALSE(printer.ImpF(1, 1, QStringLiteral("A"), 64));
    EXPECT_FALSE(printer.Imp(1, 1, QStringLiteral("A")));
    EXPECT_EQ(printer.NovaPagina(), -1);
    EXPECT_EQ(events, (QStringList{NotOpenForWrite, NotOpenForWrite, NotOpenForNewPage}));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(printer.pageCount(), 0);
}

TEST_F(TextPrinterTest, ReportNotOpenGoesToTheErrorBoxWithoutErrorEvent)
{
    printer.setErrorHandler({});
    // Opening and closing leaves a finished page behind, which tells a closed report from one that
    // was never opened: writes are refused in both, but here the page count stays 1.
    printer.open();
    printer.close();
    EXPECT_FALSE(printer.ImpF(1, 1, QStringLiteral("A"), 64));
    EXPECT_EQ(printer.NovaPagina(), -1);
    EXPECT_EQ(boxes, (QStringList{NotOpenForWrite, NotOpenForNewPage}));
    EXPECT_EQ(printer.pageCount(), 1); // the closed report's page stays readable
}

TEST_F(TextPrinterTest, NewPageStartsTheNextPageAndRunsTheEventOnEveryPage)
{
    QList<int> started;
    // The handler runs inside open() and NovaPagina(), once the new page is current. Its own ImpF
    // call therefore lands on that page, ahead of anything the caller writes after the call
    // returns.
    printer.setNewPageHandler([&](int page) {
        started.append(page);
        printer.ImpF(1, 1, QStringLiteral("HEADER %1").arg(page), 64); // a host header on each page
    });
    // Opening already starts page 1 and runs the event, so two calls of NovaPagina give three
    // headers.
    printer.open();
    printer.ImpF(10, 1, QStringLiteral("first"), 64);
    EXPECT_EQ(printer.NovaPagina(), 2);
    printer.ImpF(10, 1, QStringLiteral("second"), 64);
    EXPECT_EQ(printer.NovaPagina(), 3);

    EXPECT_EQ(started, (QList<int>{1, 2, 3}));
    EXPECT_EQ(printer.report().callLog(),
              (QStringList{QStringLiteral("P1 L1 C1 S64 \"HEADER 1\""), QStringLiteral("P1 L10 C1 S64 \"first\""),
                           QStringLiteral("P2 L1 C1 S64 \"HEADER 2\""), QStringLiteral("P2 L10 C1 S64 \"second\""),
                           QStringLiteral("P3 L1 C1 S64 \"HEADER 3\"")}));
}

TEST_F(TextPrinterTest, OpeningAgainStartsAFreshReport)
{
    printer.open();
    printer.ImpF(3, 3, QStringLiteral("old"), 64);
    printer.NovaPagina();
    // Opened again without close(): the two old pages are dropped and the count starts over at 1.
    printer.open();
    EXPECT_EQ(printer.pageCount(), 1);
    EXPECT_TRUE(printer.report().pages.at(0).texts.empty());
}

TEST_F(TextPrinterTest, StyleKeepsWhatTheCallerGaveAndResolvesThePitch)
{
    printer.open();
    printer.ImpF(1, 1, QStringLiteral("a"), 64);
    printer.ImpF(2, 1, QStringLiteral("b"), 16);
    printer.ImpF(3, 1, QStringLiteral("c"), 128);
    printer.ImpF(4, 1, QStringLiteral("d"), 8);       // expanded at the default pitch
    printer.Imp(5, 1, QStringLiteral("e"));           // the default style
    printer.ImpF(6, 1, QStringLiteral("f"), 32 | 64); // one pitch group: the first bit wins
    // The pitch is resolved when a text is written. "e" and "g" both carry style 0, yet "e" keeps
    // 17 characters per inch and only "g" gets 10.
    printer.setDefaultPitch(Pitch::S10cpp);           // a print changing the pitch mid-report
    printer.Imp(7, 1, QStringLiteral("g"));

    struct Expected
    {
        int style;
        Pitch pitch;
    };
    // The stored style is the caller's number unchanged, so 32 | 64 stays 96 although only the 32
    // decides the pitch, 12 characters per inch.
    const Expected expected[] = {{64, Pitch::S17cpp}, {16, Pitch::S10cpp}, {128, Pitch::S20cpp}, {8, Pitch::S17cpp},
                                 {0, Pitch::S17cpp},  {96, Pitch::S12cpp}, {0, Pitch::S10cpp}};
    const auto &texts = printer.report().pages.at(0).texts;
    // Asserted and not just expected, because the loop indexes both lists by the same counter.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text.toStdString());
        EXPECT_EQ(texts[i].style, expected[i].style);
        EXPECT_EQ(texts[i].pitch, expected[i].pitch);
    }
}

TEST_F(TextPrinterTest, CallLogSortsEachPageByLineColumnAndCallOrder)
{
    printer.open();
    printer.ImpF(24, 97, QStringLiteral("10,00"), 64);
    printer.ImpF(22, 124, QStringLiteral("CONTINUA..."), 64);
    printer.ImpF(22, 9, QStringLiteral("ITEM"), 64);
    printer.ImpF(24, 22, QStringLiteral("1"), 64);
    printer.ImpF(22, 9, QStringLiteral("OVER"), 16);
    EXPECT_EQ(printer.report().callLog(),
              (QStringList{QStringLiteral("P1 L22 C9 S64 \"ITEM\""), QStringLiteral("P1 L22 C9 S16 \"OVER\""),
                           QStringLiteral("P1 L22 C124 S64 \"CONTINUA...\""), QStringLiteral("P1 L24 C22 S64 \"1\""),
                           QStringLiteral("P1 L24 C97 S64 \"10,00\"")}));
}

TEST_F(TextPrinterTest, WriteRecordKeepsEveryCallOnItsPageAlsoTheRefusedOnes)
{
    printer.ImpF(1, 1, QStringLiteral("before the report"), 64); // no report: no page to record it on
    printer.open();
    printer.ImpF(5, 140, QStringLiteral("past the width"), 64);
    printer.ImpF(60, 1, QStringLiteral("past the length"), 64);
    printer.ImpF(0, 1, QStringLiteral("line zero"), 16);
    printer.ImpF(6, 1, QString(), 64); // an empty text is no write
    printer.NovaPagina();
    // In the log a quote inside the text is doubled and the control character becomes the escape
    // \x01, which keeps the entry on one line and its end recognisable.
    printer.Imp(2, 3, QStringLiteral("say \"hi\"\x01"));
    EXPECT_EQ(printer.writeRecord().pageCount(), 2);
    EXPECT_EQ(printer.writeRecord().callLog(), (QStringList{QStringLiteral("P1 L0 C1 S16 \"line zero\""),
                                                            QStringLiteral("P1 L5 C140 S64 \"past the width\""),
                                                            QStringLiteral("P1 L60 C1 S64 \"past the length\""),
                                                            QStringLiteral("P2 L2 C3 S0 \"say \"\"hi\"\"\\x01\"")}));
    // The pages hold what they took.
    EXPECT_EQ(printer.report().callLog(), (QStringList{QStringLiteral("P1 L60 C1 S64 \"past the length\""),
                                                       QStringLiteral("P2 L2 C3 S0 \"say \"\"hi\"\"\\x01\"")}));

    // Opening starts the write record afresh together with the pages, leaving one page without
    // calls.
    printer.open();
    EXPECT_EQ(printer.writeRecord().pageCount(), 1);
    EXPECT_TRUE(printer.writeRecord().calls().empty());
}

} // namespace

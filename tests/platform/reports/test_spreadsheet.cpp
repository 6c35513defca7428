// The xlsx writer, read back from the file's XML: sheet names, the header row, typed cells.
#include "ReportFixtures.h"
#include "XlsxReader.h"
#include "platform/reports/SpreadsheetWriter.h"
#include "tests/support/SmallFilesystem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelta::reports;
using namespace zelta::reports::testing;

namespace {

// Writes workbooks with SpreadsheetWriter and checks the saved files from the outside: the XML in
// the xlsx, or what is left in the folder after a failure. A test opens a writer on a path, adds a
// sheet, fills it through writeRows or writeText with the index addSheet returned, then calls
// save, whose result tells whether the file was made. Google Test builds a new fixture for each
// test, so the temporary folder starts empty and is removed with the test. The full-disk test
// works on a filesystem of its own instead.
class Spreadsheet : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(Spreadsheet, RowsAreWrittenUnderAHeaderWithTypedCellsAndASecondSheet)
{
    TableRowSource rows({{QStringLiteral("CLIENTE"), FieldKind::Text, QStringLiteral("Cliente")},
                         {QStringLiteral("QTD"), FieldKind::Integer, QStringLiteral("Quantidade")},
                         {QStringLiteral("VALOR"), FieldKind::Float, QStringLiteral("Valor")},
                         {QStringLiteral("EMISSAO"), FieldKind::Date, QStringLiteral("Emissão")},
                         {QStringLiteral("ALTERADO"), FieldKind::DateTime, QStringLiteral("Alterado em")}});
    rows.addRow({"Açaí Ltda", 42, 1234.5, date(2024, 3, 5), QDateTime(QDate(2024, 3, 5), QTime(18, 0))});
    // The three null values are what the C3 check below relies on; the 7 beside them shows that a
    // row with nulls still writes its other cells.
    rows.addRow({"Sem valor", 7, zelta::db::Value(), zelta::db::Value(), zelta::db::Value()});
    const QString file = path(QStringLiteral("rows.xlsx"));
    SpreadsheetWriter writer(file);
    const int first = writer.addSheet(QStringLiteral("Relatório"));
    // The index counts from 0, so the second sheet is 1, while its default name counts from 1 and
    // comes out as "Sheet2".
    EXPECT_EQ(writer.addSheet(), 1);
    writeRows(writer, first, rows);
    QString error;
    ASSERT_TRUE(writer.save(&error)) << error.toStdString();

    const QByteArray workbook = zipEntry(file, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains("name=\"Relatório\""));
    EXPECT_TRUE(workbook.contains("name=\"Sheet2\""));
    // The reader numbers sheets from 1, unlike addSheet: sheet 1 here is `first`, index 0. The map
    // is const, so looking up a missing cell gives a blank Cell and adds no key.
    const QMap<QString, Cell> cells = sheetCells(file, 1);
    const QStringList formats = cellFormats(file);
    // A cell's style is an index into the workbook's list of formats; value() gives an empty
    // string when the index is out of range.
    const auto formatOf = [&](const char *ref) { return formats.value(cells[QLatin1String(ref)].style); };

    QStringList header;
    for (const char *ref : {"A1", "B1", "C1", "D1", "E1"}) {
        // In SpreadsheetML the type "s" marks a shared string; the reader has already turned it
        // into its text.
        EXPECT_EQ(cells[QLatin1String(ref)].type, QStringLiteral("s")) << ref;
        header.append(cells[QLatin1String(ref)].value);
    }
    EXPECT_EQ(header, (QStringList{"Cliente", "Quantidade", "Valor", "Emissão", "Alterado em"}));
    EXPECT_EQ(cells[QStringLiteral("A2")].value, QStringLiteral("Açaí Ltda"));
    // A cell without a type is a number, so 42 must not arrive as text.
    EXPECT_EQ(cells[QStringLiteral("B2")].type, QString());
    EXPECT_EQ(cells[QStringLiteral("B2")].value, QStringLiteral("42"));
    EXPECT_EQ(formatOf("B2"), QStringLiteral("0"));
    EXPECT_EQ(cells[QStringLiteral("C2")].type, QString());
    EXPECT_EQ(cells[QStringLiteral("C2")].value, QStringLiteral("1234.5"));
    EXPECT_EQ(cells[QStringLiteral("D2")].value, QStringLiteral("45356")); // days since 1899-12-30
    EXPECT_EQ(formatOf("D2"), QStringLiteral("dd/mm/yyyy"));
    // The time is a fraction of the day: 18:00 is 18/24 = 0.75, added to the 45356 of the date.
    // Only the format tells a date from a plain number.
    EXPECT_EQ(cells[QStringLiteral("E2")].value, QStringLiteral("45356.75"));
    EXPECT_EQ(formatOf("E2"), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    EXPECT_FALSE(cells.contains(QStringLiteral("C3"))); // nulls leave the cell empty
    EXPECT_EQ(cells[QStringLiteral("B3")].value, QStringLiteral("7"));
    EXPECT_TRUE(sheetCells(file, 2).isEmpty());
}

TEST_F(Spreadsheet, EmptySourceWritesOnlyTheHeader)
{
    TableRowSource rows({{QStringLiteral("A")}, {QStringLiteral("B"), FieldKind::Float}});
    const QString file = path(QStringLiteral("empty.xlsx"));
    SpreadsheetWriter writer(file);
    writeRows(writer, writer.addSheet(QStringLiteral("Relatório")), rows);
    ASSERT_TRUE(writer.save());
    // The keys are cell references, not the field names A and B; a data row would add A2 or B2.
    EXPECT_EQ(sheetCells(file, 1).keys(), (QStringList{"A1", "B1"}));
}

TEST_F(Spreadsheet, FailuresAreReportedAndNothingIsLeftBehind)
{
    QString error;
    // The constructor has no result to check, so the missing folder shows up at save.
    SpreadsheetWriter unwritable(path(QStringLiteral("no/such/folder/x.xlsx")));
    unwritable.writeText(unwritable.addSheet(), 0, 0, QStringLiteral("x"));
    EXPECT_FALSE(unwritable.save(&error));
    EXPECT_FALSE(error.isEmpty());

    SpreadsheetWriter badName(path(QStringLiteral("bad.xlsx")));
    EXPECT_EQ(badName.addSheet(QStringLiteral("a/b")), -1);
    // The refused name makes the whole save fail, and its message is kept until then, so a caller
    // may check save alone.
    EXPECT_FALSE(badName.save(&error));
    EXPECT_EQ(error, QStringLiteral("Invalid sheet name \"a/b\""));

    {
        // The inner scope destroys the writer without a save before the folder is looked at.
        SpreadsheetWriter abandoned(path(QStringLiteral("abandoned.xlsx")));
        abandoned.writeText(abandoned.addSheet(), 0, 0, QStringLiteral("x"));
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("abandoned.xlsx"))));
}

TEST_F(Spreadsheet, OnAFullDiskTheFileThereIsKeptAndNothingLeftBehind)
{
    const zelta::testing::SmallFilesystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "a small filesystem cannot be mounted here (needs root)";
    // The old report has to be stored before fill() takes the remaining space.
    disk.keep(QStringLiteral("report.xlsx"), "last month's report");
    disk.fill();
    const QString target = disk.path(QStringLiteral("report.xlsx"));

    SpreadsheetWriter writer(target);
    writer.writeText(writer.addSheet(), 0, 0, QStringLiteral("x"));
    QString error;
    EXPECT_FALSE(writer.save(&error));
    // Only the start is compared, since the reason after the colon is not fixed here.
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write %1: ").arg(target))) << error.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("last month's report"));
    // Hidden entries are listed too, so a leftover temporary file with a dot name would be seen;
    // .filler is the file that fills the disk.
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("report.xlsx")}));
}

} // namespace

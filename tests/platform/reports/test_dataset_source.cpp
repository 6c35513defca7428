// A query of the dataset layer as a report's row source: fields, kinds, labels, display formats.
#include "platform/reports/DataSetRowSource.h"
#include "platform/reports/Report.h"
#include "platform/reports/SpreadsheetWriter.h"
#include "tests/platform/data/DataFixture.h"

#include <QTemporaryDir>

using namespace zelta;
using namespace zelta::reports;

namespace {

// Wraps queries on the ITEM table in a DataSetRowSource and feeds them to a report and to a
// spreadsheet. Both tests build the source first, have the query opened, and then set a format or
// a label on its fields. The source must therefore read the fields when asked, not when it is
// built. One test opens the query itself and the other leaves that to the source.
class DataSetSource : public data::testing::DataTest
{
};

TEST_F(DataSetSource, QueryRowsPrintWithTheFieldsDisplayFormats)
{
    auto items = query(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM ITEM ORDER BY ID"));
    DataSetRowSource source(*items);
    Report report;
    report.definition().body.pipeline = QStringLiteral("items");
    report.definition().body.detail = Band{{}, 5};
    // The second element asks for "valor" while the query selects VALOR, so the 10,50 expected
    // below also needs field names to match in either case.
    report.definition().body.detail->elements = {Element::dataField({}, QStringLiteral("NOME"), 0, 0, 30, 5),
                                                 Element::dataField({}, QStringLiteral("valor"), 40, 0, 30, 5),
                                                 Element::dataField({}, QStringLiteral("DATA"), 80, 0, 30, 5)};
    report.setPipeline(QStringLiteral("items"), &source);
    items->open(); // the window opens its query and sets formats before printing
    items->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));

    EXPECT_EQ(source.fieldKind(0), FieldKind::Float); // NUMBER(8) of the first generation
    EXPECT_EQ(source.fieldKind(3), FieldKind::DateTime);
    // Three rows of three texts. An empty field still yields an empty text, which keeps the list
    // at nine entries and every row in step.
    EXPECT_EQ(report.generate().pageTexts(1),
              (QStringList{"Ana", "10,50", "31/01/2024", "Bruno", "20,00", "", "Carla", "", ""}));
    EXPECT_TRUE(items->eof()); // the report walked the query itself
}

TEST_F(DataSetSource, ClosedQueryIsOpenedAndLabelsHeadTheSpreadsheet)
{
    auto items = query(QStringLiteral("SELECT NOME, VALOR FROM ITEM WHERE ID < 3 ORDER BY ID"));
    DataSetRowSource source(*items);
    // Moving to the first row is what opens the query. It comes before the label is set and before
    // the source is asked for names.
    source.first();
    ASSERT_TRUE(items->isActive());
    items->fieldByName(QStringLiteral("NOME")).setDisplayLabel(QStringLiteral("Nome do item"));
    EXPECT_EQ(source.displayName(0), QStringLiteral("Nome do item"));
    EXPECT_EQ(source.displayName(1), QStringLiteral("VALOR"));

    QTemporaryDir dir;
    SpreadsheetWriter writer(dir.filePath(QStringLiteral("items.xlsx")));
    writeRows(writer, writer.addSheet(QStringLiteral("Relatório")), source);
    EXPECT_TRUE(writer.save());
}

} // namespace

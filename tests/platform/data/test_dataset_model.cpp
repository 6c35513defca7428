// The grid model follows the dataset: its rows, the edit buffer, the new row while inserting, the
// cursor in both directions, and the display formats.
#include "DataFixture.h"
#include "platform/data/DataSetModel.h"

namespace zelta::data::testing {
namespace {

class DataSetModelTest : public DataTest
{
};

TEST_F(DataSetModelTest, FollowsRowsStateAndCursor)
{
    auto items = cachedItems();
    DataSource source;
    source.setDataSet(items.get());
    DataSetModel model(&source);
    QList<int> moved;
    QObject::connect(&model, &DataSetModel::currentRowChanged, [&](int row) { moved << row; });
    auto cell = [&](int row, int column) { return model.data(model.index(row, column)).toString(); };

    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    items->fieldByName(QStringLiteral("NOME")).setDisplayLabel(QStringLiteral("Nome"));
    items->fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("20,00"));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::EditRole).toString(), QStringLiteral("20"));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

    items->next();
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last(), 1);
    model.setCurrentRow(2);
    EXPECT_EQ(items->recNo(), 3);

    // The edit buffer shows in its row before it is posted.
    items->edit();
    items->fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Editada"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Editada"));
    items->cancel();
    EXPECT_EQ(cell(2, 1), QStringLiteral("Carla"));

    // The new row shows at its place while inserting, and goes with a cancel.
    items->setRecNo(2);
    items->insert();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(2, 1), QStringLiteral("Bruno"));
    items->cancel();
    EXPECT_EQ(model.rowCount(), 3);

    items->deleteRecord();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(cell(1, 1), QStringLiteral("Carla"));
    items->close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.currentRow(), -1);
}

} // namespace
} // namespace zelta::data::testing

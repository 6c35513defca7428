// The order fixture with the lookup dialog the windows share: made for the test when nobody has made it,
// and released with the test.
#pragma once

#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Query.h"
#include "platform/widgets/ChoiceControls.h"
#include "tests/exportorders/orders/OrderFixture.h"

#include <memory>

namespace zelta::exportorders::test {

class LookupWindowTest : public OrderTest
{
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        if (!windows::F_PesquisaGlobal5) {
            lookup.reset(new windows::TF_PesquisaGlobal5);
            windows::F_PesquisaGlobal5 = lookup.get();
        }
    }
    void TearDown() override
    {
        if (lookup)
            windows::F_PesquisaGlobal5 = nullptr;
        lookup.reset();
        OrderTest::TearDown();
    }

    // The next lookup dialog returns the row whose first column is `key`.
    void pickInLookup(const QString &key)
    {
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [key](QWidget *window) {
            auto *dialog = static_cast<windows::TF_PesquisaGlobal5 *>(window);
            data::Query &rows = *dialog->Query;
            ASSERT_TRUE(rows.locate(rows.field(0).fieldName(), data::Variant(key))) << key.toStdString();
            dialog->B_OK->click();
        });
    }

    // The next lookup dialog returns the row whose column `column` holds `value`.
    void chooseInLookup(const QString &column, const data::Variant &value)
    {
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [column, value](QWidget *) {
            auto *dialog = windows::F_PesquisaGlobal5;
            ASSERT_TRUE(dialog->Query->locate(column, value));
            dialog->B_OK->click();
        });
    }

    // Opens the list on the order's company, as a user picks it.
    void openListOfOrder(qint64 order)
    {
        openList();
        const QString company = session
                                    ->selectValue(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_VEN.ORDEM_VENDA "
                                                                 "WHERE ID_ORDEM_VENDA = :O"),
                                                  {{QStringLiteral("O"), order}})
                                    .toText();
        list->DBLookupComboBox1->setKeyValue(company);
        emit list->DBLookupComboBox1->closedUp();
    }

private:
    std::unique_ptr<windows::TF_PesquisaGlobal5> lookup;
};

} // namespace zelta::exportorders::test

// What the tests of the order's commercial header share: the lookup dialog the sale tab opens, running an
// edit's exit step as leaving it would, and leaving the detail window without saving.
#pragma once

#include "framework/windows/C_PesquisaGlobal5.h"
#include "platform/data/Abort.h"
#include "platform/widgets/Edits.h"
#include "tests/exportorders/OrderFixture.h"

namespace zelta::exportorders::test {

class OrderHeaderTest : public OrderTest
{
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        windows::F_PesquisaGlobal5 = new windows::TF_PesquisaGlobal5;
    }
    void TearDown() override
    {
        delete std::exchange(windows::F_PesquisaGlobal5, nullptr);
        OrderTest::TearDown();
    }

    // Runs the edit's exit step; true when it refused (the silent abort).
    static bool refusedExit(widgets::LineEditControl *edit)
    {
        try {
            edit->onExit(edit);
        } catch (const data::Abort &) {
            return true;
        }
        return false;
    }

    data::Field &field(const char *name) { return list->MainTable->fieldByName(QLatin1String(name)); }

    // Writes the order's field as typing would (the order stays in editing).
    void set(const char *name, const data::Variant &value) { field(name).setValue(value); }

    // Leaves the detail window, declining to save what changed.
    void leaveWithoutSaving(TF_OrdemVendaExportacaoDetalhe &detail)
    {
        responder.answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), widgets::ModalResult::No);
        detail.B_Sair->click();
    }

    // Chooses the lookup's row whose column `column` holds `value`.
    void chooseInLookup(const QString &column, const data::Variant &value)
    {
        responder.onModal(QStringLiteral("F_PesquisaGlobal5"), [column, value](QWidget *) {
            auto *dialog = windows::F_PesquisaGlobal5;
            ASSERT_TRUE(dialog->Query->locate(column, value));
            dialog->B_OK->click();
        });
    }
};

} // namespace zelta::exportorders::test

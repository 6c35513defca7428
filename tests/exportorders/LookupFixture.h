// The order fixture with the lookup dialog the windows share: made for the test when nobody has made it,
// and released with the test.
#pragma once

#include "framework/windows/C_PesquisaGlobal5.h"
#include "tests/exportorders/OrderFixture.h"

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

private:
    std::unique_ptr<windows::TF_PesquisaGlobal5> lookup;
};

} // namespace zelta::exportorders::test

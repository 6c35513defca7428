// The row store's memory between row sets: a dataset that opens again writes its records into the memory
// its last rows took.
#include "platform/data/RowStore.h"

#include <gtest/gtest.h>

namespace zelta::data::testing {
namespace {

// Stores `count` records of about a kilobyte each; returns where the first one went.
const uchar *storeRecords(RecordArena &arena, int count)
{
    const QByteArray record(1000, 'r');
    const uchar *first = arena.store(record);
    for (int i = 1; i < count; ++i)
        arena.store(record);
    return first;
}

TEST(RecordArena, TheNextRowSetGoesIntoTheMemoryOfTheLast)
{
    RecordArena arena;
    const uchar *first = storeRecords(arena, 2000); // some megabytes, several chunks
    arena.clear();
    arena.clear(); // a dataset clears on close and again on open: the second keeps what the first kept
    EXPECT_EQ(storeRecords(arena, 2000), first);
    arena.clear();
    EXPECT_EQ(storeRecords(arena, 10), first);
}

} // namespace
} // namespace zelta::data::testing

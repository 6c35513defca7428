// The row store's memory between row sets: a dataset that opens again writes its records into the memory
// its last rows took, and keeps no more than those took.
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

TEST(RecordArena, RefillsTheMemoryOfTheLastRowsAndKeepsNoMore)
{
    RecordArena arena;
    const uchar *first = storeRecords(arena, 2000); // some megabytes, several chunks
    const qsizetype large = arena.bytesHeld();
    ASSERT_GT(large, 1024 * 1024);
    arena.clear();
    arena.clear(); // a dataset clears on close and again on open: the second keeps what the first kept
    EXPECT_EQ(arena.bytesHeld(), large);
    EXPECT_EQ(storeRecords(arena, 2000), first); // the same memory, filled again
    EXPECT_EQ(arena.bytesHeld(), large);

    arena.clear();
    storeRecords(arena, 10); // a small row set: the next clear frees what it left unused
    arena.clear();
    EXPECT_LT(arena.bytesHeld(), large / 4);
    EXPECT_GT(arena.bytesHeld(), 0);
    storeRecords(arena, 2000);
    EXPECT_EQ(arena.bytesHeld(), large);
}

} // namespace
} // namespace zelta::data::testing

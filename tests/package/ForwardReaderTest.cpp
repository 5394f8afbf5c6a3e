#include "package/ForwardReader.h"

#include "MemoryFile.h"
#include "package/FileWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A package's data inside a larger file, as a single-file setup carries it: the reader reaches a
// part far into it without reading what lies before, and stops where the window ends.
TEST(ForwardReader, SkipsUnreadToAnOffsetInsideAWindow)
{
    FileLog log;
    auto carrier = std::make_unique<MemoryFile>("program" + std::string(1000, 'x') + "TEXT" + "after", log);
    char program[7];
    ASSERT_EQ(carrier->read(program, 7), 7u);
    package::FileWindow window(std::move(carrier), 1004);
    package::ForwardReader reader(window);
    log.reads = 0;

    EXPECT_TRUE(reader.skipTo(1000));
    EXPECT_EQ(log.reads, 0);
    EXPECT_EQ(reader.read(10), "TEXT");
    EXPECT_EQ(reader.position(), 1004u);
    EXPECT_FALSE(reader.skipTo(1005));
    EXPECT_EQ(reader.position(), 1004u);
}

}  // namespace

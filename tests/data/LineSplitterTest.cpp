#include "data/LineSplitter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Split {
    std::vector<std::string> lines;
    std::vector<std::uint64_t> textLines;
    std::vector<bool> cuts;
};

Split SplitInChunks(std::string_view bytes, std::size_t chunk) {
    Split result;
    LineSplitter splitter([&](const LineSplitter::Line& line) {
        result.lines.emplace_back(line.bytes);
        result.textLines.push_back(line.textLine);
        result.cuts.push_back(line.cut);
    });
    for (std::size_t i = 0; i < bytes.size(); i += chunk)
        splitter.Feed(bytes.substr(i, chunk));
    splitter.Finish();
    return result;
}

using Lines = std::vector<std::string>;

TEST(LineSplitter, BreaksOnCrAndLfAndSkipsEmptyLines) {
    EXPECT_EQ(SplitInChunks("a\r\nb\rc\n\nd", 100).lines, (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitInChunks("a\r\nb\rc\n\nd", 100).textLines, (std::vector<std::uint64_t>{1, 2, 3, 5}));
}

TEST(LineSplitter, CutsLongLineAt1024AndDropsNextByte) {
    std::string bytes(1500, 'x');
    bytes[1024] = 'D'; // the dropped byte
    const Split split = SplitInChunks(bytes, 100000);
    ASSERT_EQ(split.lines.size(), 2u);
    EXPECT_EQ(split.lines[0].size(), 1024u);
    EXPECT_EQ(split.lines[1].size(), 475u);
    EXPECT_EQ(split.lines[1].find('D'), std::string::npos);
}

// A line of exactly 1024 bytes loses nothing: the byte dropped after it is its own line break.
TEST(LineSplitter, LineOfExactly1024BytesIsWhole) {
    const std::string full(1024, 'x');
    const struct {
        std::string bytes;
        std::vector<bool> cuts;
        std::vector<std::uint64_t> textLines;
    } cases[] = {
        {full + "\nnext", {false, false}, {1, 2}},
        {full + "\r\nnext", {false, false}, {1, 2}},
        {full, {false}, {1}},
        {full + "y\nnext", {true, false}, {1, 2}},
        {full + "yz\nnext", {true, false, false}, {1, 1, 2}},
    };
    for (const auto& c : cases) {
        for (const std::size_t chunk : {1u, 1024u, 4096u}) {
            const Split split = SplitInChunks(c.bytes, chunk);
            EXPECT_EQ(split.lines.front(), full);
            EXPECT_EQ(split.cuts, c.cuts) << c.bytes.size() << " bytes, chunk " << chunk;
            EXPECT_EQ(split.textLines, c.textLines) << c.bytes.size() << " bytes, chunk " << chunk;
        }
    }
}

// Whatever the chunk size, the lines are those of the whole buffer.
TEST(LineSplitter, ChunkBoundariesDoNotChangeLines) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        bytes += std::string(static_cast<std::size_t>(i * 7 % 1300), static_cast<char>('a' + i % 26));
        bytes += i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "\n" : "\r");
    }
    const Split whole = SplitInChunks(bytes, bytes.size());
    for (const std::size_t chunk : {1u, 2u, 3u, 7u, 1023u, 1024u, 1025u, 4096u}) {
        const Split split = SplitInChunks(bytes, chunk);
        EXPECT_EQ(split.lines, whole.lines) << "chunk " << chunk;
        EXPECT_EQ(split.textLines, whole.textLines) << "chunk " << chunk;
    }
}

} // namespace

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Cuts a byte stream, fed in chunks of any size, into the holiday file's lines: a line runs up to the next
// CR or LF, but at most MAX_LINE bytes, and the scan goes on one byte after its end. So CR LF gives a line
// and an empty line, and of a longer line byte MAX_LINE + 1 is dropped and the rest forms the next line.
// Empty lines are not reported.
class LineSplitter {
public:
    static constexpr std::size_t MAX_LINE = 1024;

    struct Line {
        std::string_view bytes;
        std::uint64_t textLine = 0; // 1-based line of the file as an editor counts it (CR LF is one break)
        bool continued = false;     // the part after a cut of an over-long line
        bool cut = false; // this part reached MAX_LINE bytes and the byte after it, no line break, is lost
    };
    using Sink = std::function<void(const Line&)>;

    explicit LineSplitter(Sink sink) : m_sink(std::move(sink)) {}

    void Feed(std::string_view chunk);
    void Finish();

private:
    void Emit(std::string_view bytes, bool cut);
    void CountBreak(char terminator);

    Sink m_sink;
    std::string m_pending;
    bool m_skipNext = false;
    bool m_afterCut = false;
    bool m_lastWasCr = false;
    std::uint64_t m_textLine = 1;
};

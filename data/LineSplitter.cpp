#include "LineSplitter.h"

#include <algorithm>
#include <cstring>

namespace {

// The first CR or LF in [begin, end), or end.
const char* FindBreak(const char* begin, const char* end) {
    const auto length = static_cast<std::size_t>(end - begin);
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', length));
    const char* limit = lf != nullptr ? lf : end;
    const auto* cr =
        static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(limit - begin)));
    return cr != nullptr ? cr : limit;
}

} // namespace

void LineSplitter::CountBreak(char terminator) {
    if (terminator == '\r') {
        ++m_textLine;
        m_lastWasCr = true;
        return;
    }
    if (terminator == '\n' && !m_lastWasCr)
        ++m_textLine;
    m_lastWasCr = false;
}

void LineSplitter::Emit(std::string_view bytes, bool cut) {
    std::string_view whole = bytes;
    if (!m_pending.empty()) {
        m_pending.append(bytes);
        whole = m_pending;
    }
    if (!whole.empty())
        m_sink(Line{whole, m_textLine, m_afterCut, cut});
    m_pending.clear();
    m_afterCut = cut;
}

void LineSplitter::Feed(std::string_view chunk) {
    const char* data = chunk.data();
    std::size_t i = 0;
    while (i < chunk.size()) {
        if (m_skipNext) {
            // A full line waits for the byte after it: when that is a line break, nothing is lost.
            m_skipNext = false;
            const char c = data[i++];
            const bool lineBreak = c == '\r' || c == '\n';
            Emit({}, !lineBreak);
            if (lineBreak)
                CountBreak(c);
            else
                m_lastWasCr = false;
            continue;
        }
        const std::size_t room = MAX_LINE - m_pending.size();
        const std::size_t limit = std::min(chunk.size() - i, room);
        const char* begin = data + i;
        const char* end = begin + limit;
        const char* stop = FindBreak(begin, end);
        if (stop != end) {
            if (stop != begin)
                m_lastWasCr = false;
            Emit(std::string_view(begin, static_cast<std::size_t>(stop - begin)), false);
            m_afterCut = false;
            CountBreak(*stop);
            i += static_cast<std::size_t>(stop - begin) + 1;
            continue;
        }
        if (limit != 0)
            m_lastWasCr = false;
        m_pending.append(begin, limit);
        m_skipNext = limit == room;
        i += limit;
    }
}

void LineSplitter::Finish() {
    Emit({}, false);
    m_skipNext = false;
}

#include "FdOutputBuffer.h"

#include "data/MessageText.h"
#include "data/WriteAll.h"

#include <algorithm>
#include <unistd.h>

FdOutputBuffer::FdOutputBuffer(int fd) : m_fd(fd), m_terminal(::isatty(fd) == 1) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

FdOutputBuffer::~FdOutputBuffer() {
    Drain(true);
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type ch) {
    if (!Drain(false))
        return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof()))
        sputc(traits_type::to_char_type(ch));
    return traits_type::not_eof(ch);
}

int FdOutputBuffer::sync() {
    return Drain(true) ? 0 : -1;
}

bool FdOutputBuffer::Drain(bool whole) {
    std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    std::size_t kept = 0;
    if (m_terminal && !whole) {
        const std::size_t lineEnd = pending.rfind('\n');
        if (lineEnd != std::string_view::npos) {
            kept = pending.size() - lineEnd - 1;
            pending.remove_suffix(kept);
        }
    }
    const std::string text = m_terminal ? TerminalText(pending) : std::string();
    // The unfinished line moves to the front of the buffer.
    std::copy(pbase() + pending.size(), pptr(), m_buffer.data());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    pbump(static_cast<int>(kept));
    if (m_error != 0)
        return false; // after a failure nothing more is tried: the output is already incomplete
    m_error = WriteAll(m_fd, m_terminal ? std::string_view(text) : pending);
    return m_error == 0;
}

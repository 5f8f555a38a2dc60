#include "FdOutputBuffer.h"

#include "data/WriteAll.h"

FdOutputBuffer::FdOutputBuffer(int fd) : m_fd(fd) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

FdOutputBuffer::~FdOutputBuffer() {
    Drain();
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type ch) {
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof()))
        sputc(traits_type::to_char_type(ch));
    return traits_type::not_eof(ch);
}

int FdOutputBuffer::sync() {
    return Drain() ? 0 : -1;
}

bool FdOutputBuffer::Drain() {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    if (m_error != 0)
        return false; // after a failure nothing more is tried: the output is already incomplete
    m_error = WriteAll(m_fd, pending);
    return m_error == 0;
}

#pragma once

#include <array>
#include <streambuf>

// A stream buffer over a file descriptor (stdout) that keeps the errno of the first failed write, so a full
// disk or a closed output is reported instead of passed off as success. When the descriptor is a terminal,
// what goes out is TerminalText: a description's escape sequence cannot drive the terminal. A file or a
// pipe gets the bytes as they are.
class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd);
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;
    ~FdOutputBuffer() override;

    // The errno of the first write that failed; 0 while all went out.
    [[nodiscard]] int Error() const { return m_error; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    // Writes what is buffered; for a terminal, when `whole` is false, only up to the last line feed, so a
    // character is never escaped in two pieces.
    bool Drain(bool whole);

    int m_fd;
    bool m_terminal;
    int m_error = 0;
    std::array<char, 64 * 1024> m_buffer{};
};

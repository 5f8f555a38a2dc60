#pragma once

#include <array>
#include <streambuf>

// A stream buffer over a file descriptor (stdout) that keeps the errno of the first failed write, so a full
// disk or a closed output is reported instead of passed off as success.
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
    bool Drain();

    int m_fd;
    int m_error = 0;
    std::array<char, 64 * 1024> m_buffer{};
};

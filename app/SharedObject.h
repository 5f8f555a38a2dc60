#pragma once

#include <filesystem>
#include <string>

// A shared object opened with dlopen, closed with the handle. Opened with every symbol bound at once and
// none of its symbols offered to later loads; never unloaded from the process, since the libraries it
// pulls in may leave thread-local destructors and exit handlers behind.
class SharedObject {
public:
    SharedObject() = default;
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;
    SharedObject(SharedObject&& other) noexcept;
    SharedObject& operator=(SharedObject&& other) noexcept;
    ~SharedObject();

    // The object at `file` (an absolute path: no library search), or an empty handle with `error` set to
    // the loader's reason.
    [[nodiscard]] static SharedObject Open(const std::filesystem::path& file, std::string& error);

    [[nodiscard]] bool IsOpen() const { return m_handle != nullptr; }
    // The address of `name`, or null with `error` set.
    [[nodiscard]] void* Symbol(const char* name, std::string& error) const;

private:
    explicit SharedObject(void* handle) : m_handle(handle) {}
    void* m_handle = nullptr;
};

#include "SharedObject.h"

#include "data/MessageText.h"

#include <dlfcn.h>
#include <utility>

namespace {

std::string LastError() {
    const char* const text = dlerror();
    return text != nullptr ? text : "unknown error";
}

} // namespace

SharedObject::SharedObject(SharedObject&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)) {}

SharedObject& SharedObject::operator=(SharedObject&& other) noexcept {
    if (this != &other) {
        if (m_handle != nullptr)
            dlclose(m_handle);
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

SharedObject::~SharedObject() {
    if (m_handle != nullptr)
        dlclose(m_handle);
}

SharedObject SharedObject::Open(const std::filesystem::path& file, std::string& error) {
    if (!file.is_absolute()) {
        error = PathText(file) + ": not an absolute path";
        return {};
    }
    void* const handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr)
        error = LastError();
    return SharedObject(handle);
}

void* SharedObject::Symbol(const char* name, std::string& error) const {
    dlerror();
    void* const address = dlsym(m_handle, name);
    if (address == nullptr)
        error = LastError();
    return address;
}

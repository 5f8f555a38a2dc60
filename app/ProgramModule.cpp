#include "ProgramModule.h"

#include "data/MessageText.h"
#include "data/Translate.h"

#include <system_error>

std::filesystem::path ProgramPath(std::string& error) {
    std::error_code failure;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure)
        error = failure.message();
    return program;
}

std::filesystem::path ModulePath(const std::filesystem::path& executable, const ModuleKind& kind) {
    return (executable.parent_path() / kind.fromBin).lexically_normal();
}

namespace module_loading {

SharedObject OpenEntry(const std::filesystem::path& file, const ModuleKind& kind, void*& entry,
                       std::string& error) {
    std::string reason;
    SharedObject object = SharedObject::Open(file, reason);
    if (object.IsOpen())
        entry = object.Symbol(kind.entry, reason);
    if (!object.IsOpen() || entry == nullptr) {
        error = TrArgs(kind.failure, {reason});
        return {};
    }
    return object;
}

std::string OtherVersion(const std::filesystem::path& file, const ModuleKind& kind) {
    return TrArgs(kind.failure, {TrArgs("{1} belongs to another version of the program", {PathText(file)})});
}

std::string NoProgramPath(const std::string& reason, const ModuleKind& kind) {
    return TrArgs(kind.failure, {TrArgs("the program's own path is unknown: {1}", {reason})});
}

} // namespace module_loading

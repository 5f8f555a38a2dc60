#include "FormatsLoader.h"

#include "data/Translate.h"

#include <ostream>
#include <system_error>

namespace {

LoadedFormats Failed(const std::string& reason) {
    LoadedFormats failed;
    failed.error = TrArgs("cannot load the formats module: {1}", {reason});
    return failed;
}

} // namespace

std::filesystem::path FormatsModulePath(const std::filesystem::path& executable) {
    return (executable.parent_path() / TARVELO_FORMATS_MODULE_FROM_BIN).lexically_normal();
}

LoadedFormats LoadFormatsModule(const std::filesystem::path& file) {
    std::string error;
    SharedObject object = SharedObject::Open(file, error);
    if (!object.IsOpen())
        return Failed(error);
    void* const entry = object.Symbol(FORMATS_MODULE_ENTRY, error);
    if (entry == nullptr)
        return Failed(error);
    // POSIX guarantees that a function's address survives the trip through void*.
    const FormatsModule* const module = reinterpret_cast<FormatsModuleEntry>(entry)();
    // The number first: a module of another number may not even share the stamp's layout.
    if (module == nullptr || module->stamp.abi != FORMATS_MODULE_ABI ||
        module->stamp.layout != FormatsLayout())
        return Failed(TrArgs("{1} belongs to another version of the program", {file.string()}));
    return {std::move(object), module, {}};
}

const LoadedFormats& Formats() {
    static const LoadedFormats loaded = [] {
        std::error_code error;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            return Failed(TrArgs("the program's own path is unknown: {1}", {error.message()}));
        return LoadFormatsModule(FormatsModulePath(executable));
    }();
    return loaded;
}

const FormatsModule* FormatsForCommand(std::ostream& err) {
    const LoadedFormats& formats = Formats();
    if (formats.module == nullptr)
        err << "tarvelo: " << formats.error << '\n';
    return formats.module;
}

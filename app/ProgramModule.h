#pragma once

#include "SharedObject.h"
#include "data/ModuleStamp.h"

#include <filesystem>
#include <string>
#include <utility>

// The program loads parts of itself as modules (the formats, the window), each from its one place in the
// program's library folder, found from the program's own path (/proc/self/exe): never on a library search
// path or in the working folder, where anyone could have put a file of that name.

// What the loader knows of one module.
struct ModuleKind {
    const char* entry;   // the one exported function, extern "C" const Table* entry()
    ModuleStamp stamp;   // what the table must open with
    const char* fromBin; // its path from the program's folder
    const char* failure; // the message when it cannot be loaded, marked by TrNoop, {1} for the reason
};

template <class Table>
struct LoadedModule {
    SharedObject object;
    const Table* module = nullptr; // null when it could not be loaded
    std::string error;             // then why, translated, as one line
};

// The running program's own path, or an empty path with `error` set.
[[nodiscard]] std::filesystem::path ProgramPath(std::string& error);

// Where the module of the program at `executable` lies.
[[nodiscard]] std::filesystem::path ModulePath(const std::filesystem::path& executable,
                                               const ModuleKind& kind);

namespace module_loading {

// The module at `file` opened and its entry found, or an empty handle with `error` set to the whole message.
[[nodiscard]] SharedObject OpenEntry(const std::filesystem::path& file, const ModuleKind& kind, void*& entry,
                                     std::string& error);
// The message for a module whose table does not open with the stamp.
[[nodiscard]] std::string OtherVersion(const std::filesystem::path& file, const ModuleKind& kind);
// The message for a module not looked for, since the program's own path is unknown.
[[nodiscard]] std::string NoProgramPath(const std::string& reason, const ModuleKind& kind);

} // namespace module_loading

// Opens `file` and checks its table.
template <class Table>
[[nodiscard]] LoadedModule<Table> LoadModule(const std::filesystem::path& file, const ModuleKind& kind) {
    LoadedModule<Table> loaded;
    void* entry = nullptr;
    SharedObject object = module_loading::OpenEntry(file, kind, entry, loaded.error);
    if (!object.IsOpen())
        return loaded;
    // POSIX guarantees that a function's address survives the trip through void*.
    const Table* const table = reinterpret_cast<const Table* (*)()>(entry)();
    // The number first: a module of another number may not even share the stamp's layout.
    if (table == nullptr || table->stamp.abi != kind.stamp.abi || table->stamp.layout != kind.stamp.layout) {
        loaded.error = module_loading::OtherVersion(file, kind);
        return loaded;
    }
    loaded.object = std::move(object);
    loaded.module = table;
    return loaded;
}

// The module beside the running program.
template <class Table>
[[nodiscard]] LoadedModule<Table> LoadProgramModule(const ModuleKind& kind) {
    std::string error;
    const std::filesystem::path program = ProgramPath(error);
    if (program.empty()) {
        LoadedModule<Table> failed;
        failed.error = module_loading::NoProgramPath(error, kind);
        return failed;
    }
    return LoadModule<Table>(ModulePath(program, kind), kind);
}

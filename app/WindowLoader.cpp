#include "WindowLoader.h"

#include "data/Translate.h"

namespace {

constexpr ModuleKind WINDOW_MODULE{WINDOW_MODULE_ENTRY, MakeWindowModuleStamp(),
                                   TARVELO_WINDOW_MODULE_FROM_BIN,
                                   TrNoop("cannot load the window module: {1}")};

} // namespace

std::filesystem::path WindowModulePath(const std::filesystem::path& executable) {
    return ModulePath(executable, WINDOW_MODULE);
}

LoadedWindow LoadWindowModule(const std::filesystem::path& file) {
    return LoadModule<WindowModule>(file, WINDOW_MODULE);
}

LoadedWindow LoadProgramWindow() {
    return LoadProgramModule<WindowModule>(WINDOW_MODULE);
}

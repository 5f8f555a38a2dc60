#include "FormatsLoader.h"

#include "data/MessageText.h"
#include "data/Translate.h"

#include <ostream>

namespace {

constexpr ModuleKind FORMATS_MODULE{FORMATS_MODULE_ENTRY, MakeFormatsModuleStamp(),
                                    TARVELO_FORMATS_MODULE_FROM_BIN,
                                    TrNoop("cannot load the formats module: {1}")};

} // namespace

std::filesystem::path FormatsModulePath(const std::filesystem::path& executable) {
    return ModulePath(executable, FORMATS_MODULE);
}

LoadedFormats LoadFormatsModule(const std::filesystem::path& file) {
    return {LoadModule<FormatsModule>(file, FORMATS_MODULE)};
}

const LoadedFormats& Formats() {
    static const LoadedFormats loaded{LoadProgramModule<FormatsModule>(FORMATS_MODULE)};
    return loaded;
}

const FormatsModule* FormatsForCommand(std::ostream& err) {
    const LoadedFormats& formats = Formats();
    if (formats.module == nullptr)
        err << MessageLine(formats.error);
    return formats.module;
}

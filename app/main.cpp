#include "ConsoleMain.h"
#include "FdOutputBuffer.h"
#include "WindowLoader.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The catalogues lie in share/locale beside bin/, both in the build tree and in an install.
std::filesystem::path LocaleDir() {
    std::string error;
    return ProgramPath(error).parent_path().parent_path() / "share" / "locale";
}

} // namespace

// Qt-free: the commands that paint nothing run here, and only the window, --pdf and --png load Qt, with the
// window module.
int main(int argc, char* argv[]) {
    InitTranslations(LocaleDir());
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<ConsoleOutcome> outcome;
    {
        // Everything for stdout goes through one checked buffer: a failed write is the command's failure.
        FdOutputBuffer outBuffer(STDOUT_FILENO);
        std::ostream out(&outBuffer);
        outcome = RunConsoleCommand(args, out, std::cerr);
        out.flush();
        if (outBuffer.Error() != 0) {
            std::cerr << MessageLine(
                TrArgs("cannot write the output: {1}", {std::strerror(outBuffer.Error())}));
            return EXIT_FAILURE;
        }
    }
    if (outcome->status)
        return *outcome->status;
    const LoadedWindow window = LoadProgramWindow();
    if (window.module == nullptr) {
        std::cerr << MessageLine(window.error);
        return EXIT_FAILURE;
    }
    return window.module->run({outcome->commandLine, argc, argv, std::cerr});
}

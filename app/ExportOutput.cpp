#include "ExportOutput.h"

#include "OutputFile.h"
#include "data/MessageText.h"

#include <cstdlib>
#include <ostream>

namespace {

bool IsStdout(const std::filesystem::path& output) {
    return output.empty() || output == STDOUT_NAME;
}

} // namespace

std::time_t ExportStampTime() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && seconds >= 0)
            return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

int DeliverExport(const std::filesystem::path& output, std::string_view bytes, std::ostream& out,
                  std::ostream& err) {
    if (IsStdout(output)) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        return EXIT_SUCCESS;
    }
    if (const auto failed = WriteOutputFile(output, bytes)) {
        err << MessageLine(*failed);
        return EXIT_WRITE_FAILED;
    }
    return EXIT_SUCCESS;
}

bool RefusedExport(const std::filesystem::path& output, std::ostream& err) {
    if (IsStdout(output))
        return false;
    const auto refused = CheckOutputTarget(output);
    if (refused)
        err << MessageLine(*refused);
    return refused.has_value();
}

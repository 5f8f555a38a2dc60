#include "WorkbookFile.h"

#include "ExportText.h"
#include "data/Translate.h"
#include "data/UniqueFd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {

// Closing writes the file; a workbook that is never closed is only freed.
struct WorkbookClose {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

struct ScratchRemoval {
    void operator()(const char* path) const { ::unlink(path); }
};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<std::string> ReadAll(int fd, std::string& error) {
    std::string bytes;
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = TrArgs("cannot make the workbook: {1}", {std::strerror(errno)});
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

} // namespace

std::optional<std::string> MakeWorkbook(std::string_view title,
                                        const std::function<void(lxw_workbook*)>& fill, std::string& error) {
    std::string scratch = (std::filesystem::temp_directory_path() / "tarvelo-xlsx-XXXXXX").string();
    const UniqueFd fd(::mkostemp(scratch.data(), O_CLOEXEC));
    if (!fd.Valid()) {
        error = TrArgs("cannot make the workbook: {1}", {std::strerror(errno)});
        return std::nullopt;
    }
    const std::unique_ptr<const char, ScratchRemoval> removal(scratch.c_str());

    std::unique_ptr<lxw_workbook, WorkbookClose> book(workbook_new(scratch.c_str()));
    if (!book) {
        error = Tr("cannot make the workbook");
        return std::nullopt;
    }
    // docProps/core.xml is XML: the title may come from a file and hold what XML forbids.
    std::string cleanTitle = XmlText(title);
    lxw_doc_properties properties{};
    properties.title = cleanTitle.data();
    workbook_set_properties(book.get(), &properties);
    fill(book.get());
    if (const lxw_error closed = workbook_close(book.release()); closed != LXW_NO_ERROR) {
        error = TrArgs("cannot make the workbook: {1}", {lxw_strerror(closed)});
        return std::nullopt;
    }
    return ReadAll(fd.Get(), error);
}

std::string CellText(std::string_view text) {
    const std::string clean = XmlText(text);
    std::string out;
    out.reserve(clean.size());
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const std::string_view rest = std::string_view(clean).substr(i);
        if (rest.size() >= 7 && rest.starts_with("_x") && rest[6] == '_' &&
            std::all_of(rest.begin() + 2, rest.begin() + 6, IsHexDigit))
            out += "_x005F";
        out += clean[i];
    }
    return out;
}

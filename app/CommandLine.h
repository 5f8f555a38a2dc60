#pragma once

#include "view/ExportOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the user asked for on the command line.
struct CommandLine {
    enum class Command { Window, Table, Norm, Check, Help, Version, Pdf, Png, Import };

    Command command = Command::Window;
    std::optional<int> year;
    std::optional<std::filesystem::path> holidays; // --holidays FILE, or the FILE of --check
    bool csv = false;
    bool problemsOnly = false; // --check --problems

    // As typed; the commands check them, so each mistake is reported in one line.
    std::vector<std::string> normDates;   // FROM and TO of --norm
    std::vector<std::string> exceptions;  // every --except FROM..TO
    std::optional<std::string> weekHours; // --week-hours LIST

    std::filesystem::path output; // the FILE of --pdf or --png
    PdfExportOptions pdf;         // --page-size, --landscape
    PngExportOptions png;         // --mode, --size, --scale

    std::filesystem::path importFile;          // the FILE of --import
    std::optional<std::filesystem::path> into; // --into HOLIDAYS
    bool replace = false;                      // --replace
    bool dryRun = false;                       // --dry-run
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error; // set when commandLine is empty
};

inline constexpr int EXIT_USAGE = 2;
inline constexpr int MIN_COMMAND_LINE_YEAR = 1900;
inline constexpr int MAX_COMMAND_LINE_YEAR = 3000;
inline constexpr int MAX_PICTURE_SIDE = 16384;
inline constexpr int MAX_PICTURE_SCALE = 4;
// Device pixels of a --png picture at most, so that painting and encoding it stay well under 1 GiB.
inline constexpr long long MAX_PICTURE_PIXELS = 64LL * 1024 * 1024;

// `args` excludes the program name.
[[nodiscard]] ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

[[nodiscard]] std::string UsageText();
[[nodiscard]] std::string VersionText();

#pragma once

#include "data/CalendarBasis.h"
#include "page/ExportOptions.h"
#include "roster/AccountingPeriod.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the user asked for on the command line.
struct CommandLine {
    enum class Command {
        Window,
        Table,
        Norm,
        Check,
        Help,
        Version,
        Pdf,
        Png,
        Import,
        Days,
        Xlsx,
        Regions,
        Roster
    };
    enum class DaysFormat { Csv, Json, Ics, Xml };
    // What a roster's command writes: the balance, or its page, workbook or calendar of shifts.
    enum class RosterOutput { Balance, Pdf, Xlsx, Ics };

    Command command = Command::Window;
    std::optional<int> year;
    std::optional<std::filesystem::path> holidays; // --holidays FILE, or the FILE of --check
    std::optional<std::string> region;             // --region CODE, in capitals
    std::optional<WeekType> week; // --week 5|6; none: the five-day week (the window's remembered)
    bool csv = false;
    bool problemsOnly = false; // --check --problems
    char csvSeparator = ',';   // --csv-sep
    bool decimalComma = false; // --decimal-comma

    // As typed; the commands check them, so each mistake is reported in one line.
    std::vector<std::string> normDates;   // FROM and TO of --norm
    std::vector<std::string> exceptions;  // every --except FROM..TO, of --norm or --roster
    std::optional<std::string> weekHours; // --week-hours LIST

    DaysFormat daysFormat = DaysFormat::Csv; // --format of --days
    std::vector<std::string> daysDates;      // FROM and TO of --days, as typed

    // --roster PATTERN or --roster-file FILE, with its options as typed.
    std::optional<std::string> rosterPattern;
    std::optional<std::filesystem::path> rosterFile;
    std::vector<std::string> rosterDates; // FROM and TO
    std::optional<std::string> rosterStart;
    std::vector<std::string> shifts; // every --shift
    Accounting accounting = Accounting::Month;
    RosterOutput rosterOutput = RosterOutput::Balance; // --pdf, --xlsx or --days with a roster

    std::filesystem::path output; // the FILE of --pdf, --png, --xlsx or --output
    PdfExportOptions pdf;         // --page-size, --landscape
    PngExportOptions png;         // --mode, --size, --scale

    std::filesystem::path importFile;          // the FILE of --import
    std::optional<std::filesystem::path> into; // --into HOLIDAYS
    bool replace = false;                      // --replace
    bool dryRun = false;                       // --dry-run
    std::vector<int> importYears;              // --year LIST of --import: only these years
    bool trustDays = false;                    // --trust-days

    bool operator==(const CommandLine&) const = default;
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

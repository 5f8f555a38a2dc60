#include "OptionTable.h"

#include "data/MessageText.h"
#include "data/RegionFiles.h"
#include "data/Translate.h"
#include "data/WholeNumber.h"

#include <algorithm>
#include <string>

namespace {

using Command = CommandLine::Command;

// --year: the year shown, or with --import the years taken from the file.
constexpr CommandSet TAKES_YEAR = {Command::Table, Command::Window, Command::Pdf,    Command::Png,
                                   Command::Days,  Command::Xlsx,   Command::Import, Command::Roster};
constexpr CommandSet TAKES_REGION = {Command::Table,  Command::Norm, Command::Days,   Command::Xlsx,
                                     Command::Pdf,    Command::Png,  Command::Window, Command::Import,
                                     Command::Roster, Command::Check};
constexpr CommandSet TAKES_WEEK = {Command::Table, Command::Norm, Command::Days,  Command::Xlsx,
                                   Command::Pdf,   Command::Png,  Command::Window};
constexpr CommandSet READS_HOLIDAYS = {Command::Table, Command::Window, Command::Pdf,
                                       Command::Png,   Command::Days,   Command::Xlsx,
                                       Command::Check, Command::Norm,   Command::Roster};

// One word an option accepts and what it means; `listed` is how the error lists it, empty for a synonym.
template <class T>
struct Choice {
    std::string_view word;
    T value;
    std::string_view listed;

    constexpr Choice(std::string_view w, T v) : Choice(w, v, w) {}
    constexpr Choice(std::string_view w, T v, std::string_view l) : word(w), value(v), listed(l) {}
};

// The value of the option `name` among `choices`, or the error listing them: "--mode is calendar or hours".
template <class T, std::size_t N>
std::string ParseChoice(const OptionUse& use, const Choice<T> (&choices)[N], T& out) {
    const std::string& text = use.words.front();
    for (const auto& choice : choices) {
        if (text == choice.word) {
            out = choice.value;
            return {};
        }
    }
    std::vector<std::string_view> listed;
    for (const auto& choice : choices) {
        if (!choice.listed.empty())
            listed.push_back(choice.listed);
    }
    std::string offered(listed.front());
    for (std::size_t i = 1; i < listed.size(); ++i)
        offered += (i + 1 == listed.size() ? " " + Tr("or") + " " : ", ") + std::string(listed[i]);
    return TrArgs("{1} is {2}, not \"{3}\"", {use.name, offered, MessageText(text)});
}

// --year LIST of --import: years separated by commas, each once.
std::string ParseImportYears(const std::string& text, CommandLine& line) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const auto year = ParseWholeNumber(item);
        if (!year || *year < MIN_COMMAND_LINE_YEAR || *year > MAX_COMMAND_LINE_YEAR)
            return TrArgs("--year of --import needs years {1}..{2} separated by commas, not \"{3}\"",
                          {std::to_string(MIN_COMMAND_LINE_YEAR), std::to_string(MAX_COMMAND_LINE_YEAR),
                           MessageText(text)});
        if (std::find(line.importYears.begin(), line.importYears.end(), *year) != line.importYears.end())
            return TrArgs("--year lists {1} twice", {item});
        line.importYears.push_back(*year);
        start = comma + 1;
    }
    return {};
}

std::string ParseYear(const OptionUse& use, CommandLine& line) {
    const std::string& text = use.words.front();
    if (line.command == Command::Import)
        return ParseImportYears(text, line);
    const auto year = ParseWholeNumber(text);
    if (!year)
        return TrArgs("--year needs a whole number, not \"{1}\"", {MessageText(text)});
    if (*year < MIN_COMMAND_LINE_YEAR || *year > MAX_COMMAND_LINE_YEAR)
        return TrArgs("--year {1} is outside {2}..{3}",
                      {text, std::to_string(MIN_COMMAND_LINE_YEAR), std::to_string(MAX_COMMAND_LINE_YEAR)});
    line.year = *year;
    return {};
}

// --holidays FILE and --check FILE name the same file: once.
std::string SetHolidayFile(const OptionUse& use, CommandLine& line) {
    if (use.words.empty())
        return {};
    if (line.holidays)
        return Tr("the holiday file is given twice");
    line.holidays = use.words.front();
    return {};
}

// Only the code's shape here; whether a file of it exists is the commands' look-up.
std::string ParseRegion(const OptionUse& use, CommandLine& line) {
    const std::string& text = use.words.front();
    line.region = CanonicalRegionCode(text);
    if (!line.region)
        return TrArgs("--region needs a region's code such as RU-TA, not \"{1}\"", {MessageText(text)});
    return {};
}

std::string SetOutput(const OptionUse& use, CommandLine& line) {
    line.output = use.words.front();
    return {};
}

std::string ParseSize(const OptionUse& use, CommandLine& line) {
    const std::string& text = use.words.front();
    const auto x = text.find('x');
    const auto width = x == std::string::npos ? std::nullopt : ParseWholeNumber(text.substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : ParseWholeNumber(text.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > MAX_PICTURE_SIDE ||
        *height > MAX_PICTURE_SIDE)
        return TrArgs("--size needs WIDTHxHEIGHT in pixels, 1..{1}, not \"{2}\"",
                      {std::to_string(MAX_PICTURE_SIDE), MessageText(text)});
    line.png.width = *width;
    line.png.height = *height;
    return {};
}

std::string ParseScale(const OptionUse& use, CommandLine& line) {
    const std::string& text = use.words.front();
    const auto scale = ParseWholeNumber(text);
    if (!scale || *scale < 1 || *scale > MAX_PICTURE_SCALE)
        return TrArgs("--scale is a whole number 1..{1}, not \"{2}\"",
                      {std::to_string(MAX_PICTURE_SCALE), MessageText(text)});
    line.png.scale = *scale;
    return {};
}

std::string CheckPictureSize(const OptionUse&, CommandLine& line) {
    const auto pixels =
        static_cast<long long>(line.png.width) * line.png.height * line.png.scale * line.png.scale;
    if (pixels > MAX_PICTURE_PIXELS)
        return TrArgs("the picture of {1} pixels (--size times --scale squared) is over the limit of {2}",
                      {std::to_string(pixels), std::to_string(MAX_PICTURE_PIXELS)});
    return {};
}

constexpr Choice<char> CSV_SEPARATORS[] = {
    {",", ',', "','"}, {";", ';', "';'"}, {"tab", '\t'}, {"\t", '\t', ""}};
constexpr Choice<CommandLine::DaysFormat> DAYS_FORMATS[] = {{"csv", CommandLine::DaysFormat::Csv},
                                                            {"json", CommandLine::DaysFormat::Json},
                                                            {"ics", CommandLine::DaysFormat::Ics},
                                                            {"xml", CommandLine::DaysFormat::Xml}};
constexpr Choice<ExportPageSize> PAGE_SIZES[] = {
    {"A4", ExportPageSize::A4}, {"Letter", ExportPageSize::Letter}, {"A3", ExportPageSize::A3}};
constexpr Choice<Accounting> ACCOUNTING_PERIODS[] = {{"month", Accounting::Month},
                                                     {"quarter", Accounting::Quarter},
                                                     {"half", Accounting::Half},
                                                     {"year", Accounting::Year}};
constexpr Choice<DisplayMode> DISPLAY_MODES[] = {{"calendar", DISPLAY_CALENDAR}, {"hours", DISPLAY_HOURS}};

// FROM and TO after --roster's PATTERN or --roster-file's FILE.
std::string SetRosterDates(const OptionUse& use, CommandLine& line) {
    line.rosterDates.assign(use.words.begin() + 1, use.words.end());
    return line.rosterDates.size() == 1 ? TrArgs("{1} needs both FROM and TO, or neither", {use.name})
                                        : std::string();
}

std::string CheckRosterPeriod(const OptionUse& use, CommandLine& line) {
    if (line.year && !line.rosterDates.empty())
        return TrArgs("{1} takes --year or FROM TO, not both", {use.name});
    if (line.csv && line.rosterOutput != CommandLine::RosterOutput::Balance)
        return Tr("a roster's --csv, --pdf, --xlsx and --days exclude each other");
    return {};
}

// --pdf FILE, --xlsx FILE or --days of a roster: what it writes, one of them.
std::string SetRosterOutput(CommandLine::RosterOutput output, CommandLine& line) {
    if (line.command != Command::Roster)
        return {};
    if (line.rosterOutput != CommandLine::RosterOutput::Balance)
        return Tr("a roster's --csv, --pdf, --xlsx and --days exclude each other");
    line.rosterOutput = output;
    return {};
}

// A handler that stores nothing but the flag.
template <bool CommandLine::*Flag>
std::string SetFlag(const OptionUse&, CommandLine& line) {
    line.*Flag = true;
    return {};
}

// clang-format off
constexpr OptionSpec OPTIONS[] = {
    {.name = "--table", .command = Command::Table,
     .synopsis = TrNoop("--table [--year Y] [--holidays FILE] [--csv [--csv-sep SEP] [--decimal-comma]]"),
     .help = TrNoop("print the days-and-hours table of year Y (default: this year)")},
    {.name = "--week-hours", .value = OptionValue::Text,
     .commands = {Command::Table, Command::Norm, Command::Xlsx, Command::Roster},
     .misplaced = TrNoop("--week-hours goes with --table, --norm, --xlsx, --roster or --roster-file"),
     .apply = [](const OptionUse& use, CommandLine& line) { line.weekHours = use.words.front(); return std::string(); },
     .synopsis = TrNoop("--table ... --week-hours LIST"),
     .help = TrNoop("the hours columns for these weekly hours, e.g. 40,39,36,24 (1..40)")},
    {.name = "--norm", .value = OptionValue::TwoFreeWords, .command = Command::Norm,
     .apply = [](const OptionUse& use, CommandLine& line) {
         line.normDates = use.words;
         return use.words.size() == 2 ? std::string() : Tr("--norm needs two dates, FROM and TO");
     },
     .synopsis = TrNoop("--norm FROM TO [--except DATE|FROM..TO]... [--week-hours LIST] [--csv]"),
     .help = TrNoop("the norms of any period, both ends included, without the --except\n"
                    "ranges; dates as DD.MM.YYYY or YYYY-MM-DD")},
    {.name = "--except", .value = OptionValue::Text, .commands = {Command::Norm, Command::Roster},
     .misplaced = TrNoop("--except goes with --norm, --roster or --roster-file"), .repeatable = true,
     .apply = [](const OptionUse& use, CommandLine& line) {
         line.exceptions.push_back(use.words.front());
         return std::string();
     }},
    {.name = "--roster", .value = OptionValue::TextAndTwoFreeWords, .command = Command::Roster,
     .apply = [](const OptionUse& use, CommandLine& line) {
         line.rosterPattern = use.words.front();
         return SetRosterDates(use, line);
     },
     .check = CheckRosterPeriod,
     .synopsis = TrNoop("--roster PATTERN [--start DATE] [--shift CODE=HH:MM-HH:MM[/B[@HH:MM]]]...\n"
                        "         [--accounting month|quarter|half|year] [--week-hours H]\n"
                        "         [--except DATE|FROM..TO]... [--year Y | FROM TO]\n"
                        "         [--csv | --pdf FILE | --xlsx FILE | --days [--format ics] [--output FILE]]"),
     .help = TrNoop("the hours of a shift roster against the norm: each month's shifts,\n"
                    "hours, night hours (22:00-06:00), hours on public holidays, norm and\n"
                    "difference, and the overtime of each accounting period (default\n"
                    "month); PATTERN is the cycle's day codes from DATE (Cyrillic D N O V) or\n"
                    "2/2, 3/3, 4/4, 1/3; Cyrillic D, N, S are 08:00-20:00, 20:00-08:00 and\n"
                    "08:00-08:00 unless --shift gives other times; any other code is a\n"
                    "day off; --except days are absences: their shifts are not worked and\n"
                    "the norm loses their working hours; with --pdf FILE, the year's grid\n"
                    "and the balance on one A4 page; with --xlsx FILE, a workbook of the\n"
                    "months' codes and hours and the balance; with --days, a calendar of\n"
                    "the shifts with their times (ICS)")},
    {.name = "--roster-file", .value = OptionValue::FileAndTwoFreeWords, .command = Command::Roster,
     .apply = [](const OptionUse& use, CommandLine& line) {
         line.rosterFile = use.words.front();
         return SetRosterDates(use, line);
     },
     .check = CheckRosterPeriod,
     .synopsis = TrNoop("--roster-file FILE ..."),
     .help = TrNoop("the same with the roster read from FILE: lines \"name:\", \"pattern:\",\n"
                    "\"start:\", \"shift:\" and \"day: DATE CODE\" for a day changed")},
    {.name = "--start", .value = OptionValue::Text, .commands = {Command::Roster},
     .misplaced = TrNoop("--start, --shift and --accounting go with --roster or --roster-file"),
     .apply = [](const OptionUse& use, CommandLine& line) { line.rosterStart = use.words.front(); return std::string(); }},
    {.name = "--shift", .value = OptionValue::Text, .commands = {Command::Roster},
     .misplaced = TrNoop("--start, --shift and --accounting go with --roster or --roster-file"), .repeatable = true,
     .apply = [](const OptionUse& use, CommandLine& line) { line.shifts.push_back(use.words.front()); return std::string(); }},
    {.name = "--accounting", .value = OptionValue::Text, .commands = {Command::Roster},
     .misplaced = TrNoop("--start, --shift and --accounting go with --roster or --roster-file"),
     .apply = [](const OptionUse& use, CommandLine& line) { return ParseChoice(use, ACCOUNTING_PERIODS, line.accounting); }},
    {.name = "--days", .value = OptionValue::TwoFreeWords, .command = Command::Days, .commands = {Command::Roster},
     .apply = [](const OptionUse& use, CommandLine& line) {
         line.daysDates = use.words;
         if (use.words.size() == 1)
             return Tr("--days needs both FROM and TO, or neither");
         return SetRosterOutput(CommandLine::RosterOutput::Ics, line);
     },
     .check = [](const OptionUse&, CommandLine& line) {
         return line.year && !line.daysDates.empty() ? Tr("--days takes --year or FROM TO, not both") : std::string();
     },
     .synopsis = TrNoop("--days [--year Y | FROM TO] [--format csv|json|ics|xml] [--output FILE]"),
     .help = TrNoop("list every day of year Y, or of FROM to TO (both included), for\n"
                    "spreadsheets, calendar programs and other tools")},
    {.name = "--format", .value = OptionValue::Text, .commands = {Command::Days, Command::Roster}, .needs = "--days",
     .misplaced = TrNoop("--format and --output go with --days, of the calendar or of --roster or --roster-file"),
     .apply = [](const OptionUse& use, CommandLine& line) { return ParseChoice(use, DAYS_FORMATS, line.daysFormat); },
     .check = [](const OptionUse&, CommandLine& line) {
         if (line.command == Command::Roster && line.daysFormat != CommandLine::DaysFormat::Ics)
             return Tr("a roster's --days writes its shifts as --format ics only");
         return line.daysFormat == CommandLine::DaysFormat::Xml && !line.daysDates.empty()
                    ? Tr("--format xml writes whole years: give --year instead of FROM TO")
                    : std::string();
     }},
    {.name = "--output", .value = OptionValue::File, .commands = {Command::Days, Command::Roster}, .needs = "--days",
     .misplaced = TrNoop("--format and --output go with --days, of the calendar or of --roster or --roster-file"), .apply = SetOutput},
    {.name = "--xlsx", .value = OptionValue::File, .command = Command::Xlsx, .commands = {Command::Roster},
     .apply = [](const OptionUse& use, CommandLine& line) {
         SetOutput(use, line);
         return SetRosterOutput(CommandLine::RosterOutput::Xlsx, line);
     },
     .synopsis = TrNoop("--xlsx FILE [--year Y] [--week-hours LIST]"),
     .help = TrNoop("write the days-and-hours table and the days of year Y as a workbook")},
    {.name = "--check", .value = OptionValue::OptionalFile, .command = Command::Check, .apply = SetHolidayFile,
     .synopsis = TrNoop("--check [FILE] [--region CODE] [--problems]"),
     .help = TrNoop("explain line by line how the holiday file (or FILE) is read;\n"
                    "with --problems only the lines with problems, and the summary")},
    {.name = "--problems", .commands = {Command::Check}, .misplaced = TrNoop("--problems goes with --check"),
     .apply = SetFlag<&CommandLine::problemsOnly>},
    {.name = "--pdf", .value = OptionValue::File, .command = Command::Pdf, .commands = {Command::Roster},
     .apply = [](const OptionUse& use, CommandLine& line) {
         SetOutput(use, line);
         return SetRosterOutput(CommandLine::RosterOutput::Pdf, line);
     },
     .synopsis = TrNoop("--pdf FILE [--year Y] [--page-size A4|Letter|A3] [--landscape] [--legend]"),
     .help = TrNoop("write the printed page of year Y as a PDF")},
    {.name = "--page-size", .value = OptionValue::Text, .commands = {Command::Pdf},
     .misplaced = TrNoop("--page-size and --landscape go with --pdf"),
     .apply = [](const OptionUse& use, CommandLine& line) { return ParseChoice(use, PAGE_SIZES, line.pdf.pageSize); }},
    {.name = "--landscape", .commands = {Command::Pdf},
     .misplaced = TrNoop("--page-size and --landscape go with --pdf"),
     .apply = [](const OptionUse&, CommandLine& line) { line.pdf.landscape = true; return std::string(); }},
    {.name = "--png", .value = OptionValue::File, .command = Command::Png, .apply = SetOutput,
     .check = CheckPictureSize,
     .synopsis = TrNoop("--png FILE [--year Y] [--mode calendar|hours] [--size WxH] [--scale N] [--legend]"),
     .help = TrNoop("write the view's picture (default {1}x{2}, scale {3}; 2 for HiDPI;\n"
                    "at most {4} pixels in all)")},
    {.name = "--mode", .value = OptionValue::Text, .commands = {Command::Png},
     .misplaced = TrNoop("--mode, --size and --scale go with --png"),
     .apply = [](const OptionUse& use, CommandLine& line) {
         return ParseChoice(use, DISPLAY_MODES, line.png.displayMode);
     }},
    {.name = "--size", .value = OptionValue::Text, .commands = {Command::Png},
     .misplaced = TrNoop("--mode, --size and --scale go with --png"), .apply = ParseSize},
    {.name = "--scale", .value = OptionValue::Text, .commands = {Command::Png},
     .misplaced = TrNoop("--mode, --size and --scale go with --png"), .apply = ParseScale},
    {.name = "--legend", .commands = {Command::Pdf, Command::Png}, .misplaced = TrNoop("--legend goes with --pdf or --png"),
     .apply = [](const OptionUse&, CommandLine& line) {
         line.pdf.legend = PaperLegend::With;
         line.png.markShortDays = true;
         return std::string();
     },
     .synopsis = TrNoop("--legend"),
     .help = TrNoop("with --pdf, under the table: what the colours mean, the year's holidays\n"
                    "and moved days off, the year's source; shortened days marked with *;\n"
                    "with --png, shortened days marked with *")},
    {.name = "--import", .value = OptionValue::File, .command = Command::Import,
     .apply = [](const OptionUse& use, CommandLine& line) { line.importFile = use.words.front(); return std::string(); },
     .synopsis = TrNoop("--import FILE [--into HOLIDAYS] [--year LIST] [--replace] [--trust-days] [--dry-run]"),
     .help = TrNoop("add the years of a production calendar (XML or CSV open data) to the\n"
                    "holiday file, or only the years of --year LIST (e.g. 2024,2025); years it\n"
                    "has are skipped unless --replace, years whose totals disagree with their\n"
                    "day lists unless --trust-days; --dry-run only shows")},
    {.name = "--into", .value = OptionValue::File, .commands = {Command::Import},
     .misplaced = TrNoop("--into, --replace and --dry-run go with --import"),
     .apply = [](const OptionUse& use, CommandLine& line) { line.into = use.words.front(); return std::string(); }},
    {.name = "--replace", .commands = {Command::Import},
     .misplaced = TrNoop("--into, --replace and --dry-run go with --import"),
     .apply = SetFlag<&CommandLine::replace>},
    {.name = "--trust-days", .commands = {Command::Import},
     .misplaced = TrNoop("--trust-days goes with --import"),
     .apply = SetFlag<&CommandLine::trustDays>},
    {.name = "--dry-run", .commands = {Command::Import},
     .misplaced = TrNoop("--into, --replace and --dry-run go with --import"),
     .apply = SetFlag<&CommandLine::dryRun>},
    {.name = "--holidays", .value = OptionValue::File, .commands = READS_HOLIDAYS,
     .misplaced = TrNoop("--holidays goes with --table, --norm, --days, --xlsx, --check, --pdf, --png, --roster, "
                         "--roster-file or the window"),
     .apply = SetHolidayFile,
     .synopsis = TrNoop("--holidays FILE"), .help = TrNoop("read FILE instead of looking for holidays.txt")},
    {.name = "--year", .value = OptionValue::Text, .commands = TAKES_YEAR,
     .misplaced = TrNoop("--year goes with --table, --days, --xlsx, --pdf, --png, --import, --roster, --roster-file "
                         "or the window"),
     .apply = ParseYear,
     .synopsis = TrNoop("--year Y"), .help = TrNoop("the year to show, 1900..3000")},
    {.name = "--region", .value = OptionValue::Text, .commands = TAKES_REGION,
     .misplaced = TrNoop("--region goes with --table, --norm, --days, --xlsx, --pdf, --png, --import, --roster, "
                         "--roster-file, --check or the window"),
     .apply = ParseRegion,
     .synopsis = TrNoop("--region CODE"),
     .help = TrNoop("add the calendar of region CODE (e.g. RU-TA, any case) to the federal one;\n"
                    "with --import, write into that region's own file; with --check, check it")},
    {.name = "--week", .value = OptionValue::Text, .commands = TAKES_WEEK,
     .misplaced = TrNoop("--week goes with --table, --norm, --days, --xlsx, --pdf, --png or the window"),
     .apply = [](const OptionUse& use, CommandLine& line) {
         const std::optional<WeekType> week = WeekTypeOf(use.words.front());
         if (!week)
             return TrArgs("--week is 5 or 6 (days a week), not \"{1}\"", {MessageText(use.words.front())});
         line.week = *week;
         return std::string();
     },
     .synopsis = TrNoop("--week 5|6"),
     .help = TrNoop("count the days of the five-day (default) or the six-day week; the hours\n"
                    "stay the norm, which the law counts by the five-day week")},
    {.name = "--regions", .command = Command::Regions,
     .synopsis = TrNoop("--regions"), .help = TrNoop("list the regions with a calendar file: codes and names")},
    {.name = "--csv", .commands = {Command::Table, Command::Norm, Command::Roster},
     .misplaced = TrNoop("--csv goes with --table, --norm, --roster or --roster-file"),
     .apply = SetFlag<&CommandLine::csv>,
     .synopsis = TrNoop("--csv"),
     .help = TrNoop("print the table, the norms or the roster's balance as comma-separated\nvalues")},
    {.name = "--csv-sep", .value = OptionValue::Text, .commands = {Command::Table}, .needs = "--csv",
     .misplaced = TrNoop("--csv-sep and --decimal-comma go with --table --csv"),
     .apply = [](const OptionUse& use, CommandLine& line) { return ParseChoice(use, CSV_SEPARATORS, line.csvSeparator); },
     .synopsis = TrNoop("--csv-sep SEP"),
     .help = TrNoop("with --table --csv: separate the values with SEP: ',' (default), ';' or tab")},
    {.name = "--decimal-comma", .commands = {Command::Table}, .needs = "--csv",
     .misplaced = TrNoop("--csv-sep and --decimal-comma go with --table --csv"),
     .apply = SetFlag<&CommandLine::decimalComma>,
     .synopsis = TrNoop("--decimal-comma"),
     .help = TrNoop("with --table --csv: hours with a decimal comma, as Russian spreadsheets\nexpect")},
    {.name = "--help", .alias = "-h", .command = Command::Help,
     .synopsis = TrNoop("-h, --help"), .help = TrNoop("show this help")},
    {.name = "--version", .command = Command::Version,
     .synopsis = TrNoop("--version"), .help = TrNoop("show the version")},
};
// clang-format on

} // namespace

std::span<const OptionSpec> OptionTable() {
    return OPTIONS;
}

const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& spec : OPTIONS) {
        if (name == spec.name || (!spec.alias.empty() && name == spec.alias))
            return &spec;
    }
    return nullptr;
}

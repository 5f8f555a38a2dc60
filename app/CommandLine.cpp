#include "CommandLine.h"

#include "ProductInfo.h"
#include "data/CalendarDoc.h"
#include "data/Translate.h"

#include <charconv>
#include <set>
#include <string_view>
#include <utility>

namespace {

struct Parser {
    const std::vector<std::string>& args;
    std::size_t index = 0;
    CommandLine result;
    std::optional<std::string> commandName;
    std::string error;
    bool seenPdfOption = false;
    bool seenPngOption = false;
    bool seenCsvOption = false;
    bool seenDaysOption = false;
    std::set<std::string, std::less<>> seen;

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool SetCommand(CommandLine::Command command, const std::string& name) {
        if (commandName)
            return Fail(TrArgs("options {1} and {2} cannot be used together", {*commandName, name}));
        commandName = name;
        result.command = command;
        return true;
    }

    // The value of an option given as "--name VALUE" or "--name=VALUE". A following option is not taken as
    // the value: "--pdf --year 2015" lacks the file name, and says so when `fileName`.
    std::optional<std::string> Value(std::string_view name, const std::optional<std::string>& inlineValue,
                                     bool fileName = false) {
        if (inlineValue)
            return inlineValue;
        if (index + 1 >= args.size() || args[index + 1].starts_with("--")) {
            Fail(fileName ? TrArgs("{1} needs a file name", {name})
                          : TrArgs("option {1} needs a value", {name}));
            return std::nullopt;
        }
        return args[++index];
    }

    static std::optional<int> ParseInt(const std::string& text) {
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }

    bool ParseYear(const std::string& text) {
        const auto year = ParseInt(text);
        if (!year)
            return Fail(TrArgs("--year needs a whole number, not \"{1}\"", {text}));
        if (*year < MIN_COMMAND_LINE_YEAR || *year > MAX_COMMAND_LINE_YEAR)
            return Fail(TrArgs("--year {1} is outside {2}..{3}", {text, std::to_string(MIN_COMMAND_LINE_YEAR),
                                                                  std::to_string(MAX_COMMAND_LINE_YEAR)}));
        result.year = *year;
        return true;
    }

    // The value of `name` among the words `choices` offers, or a failure listing them.
    template <class T, std::size_t N>
    bool ParseChoice(std::string_view name, const std::string& text,
                     const std::pair<std::string_view, T> (&choices)[N], T& out) {
        for (const auto& [word, value] : choices) {
            if (text == word) {
                out = value;
                return true;
            }
        }
        std::string offered(choices[0].first);
        for (std::size_t i = 1; i < N; ++i)
            offered += (i + 1 == N ? " " + Tr("or") + " " : ", ") + std::string(choices[i].first);
        return Fail(TrArgs("{1} is {2}, not \"{3}\"", {name, offered, text}));
    }

    bool ParseSize(const std::string& text) {
        const auto x = text.find('x');
        const auto width = x == std::string::npos ? std::nullopt : ParseInt(text.substr(0, x));
        const auto height = x == std::string::npos ? std::nullopt : ParseInt(text.substr(x + 1));
        if (!width || !height || *width < 1 || *height < 1 || *width > MAX_PICTURE_SIDE ||
            *height > MAX_PICTURE_SIDE)
            return Fail(TrArgs("--size needs WIDTHxHEIGHT in pixels, 1..{1}, not \"{2}\"",
                               {std::to_string(MAX_PICTURE_SIDE), text}));
        result.png.width = *width;
        result.png.height = *height;
        return true;
    }

    bool ParseOutput(CommandLine::Command command, const std::string& name,
                     const std::optional<std::string>& inlineValue) {
        if (!SetCommand(command, name))
            return false;
        const auto value = Value(name, inlineValue, true);
        if (!value)
            return false;
        if (value->empty())
            return Fail(TrArgs("{1} needs a file name", {name}));
        result.output = *value;
        return true;
    }

    // FROM and TO follow --norm as two words of their own.
    bool ParseNormDates() {
        for (int i = 0; i < 2; ++i) {
            if (index + 1 >= args.size() || args[index + 1].starts_with("--"))
                return Fail(Tr("--norm needs two dates, FROM and TO"));
            result.normDates.push_back(args[++index]);
        }
        return true;
    }

    bool ParseWeekHoursOption(const std::string& name, const std::optional<std::string>& inlineValue) {
        if (result.weekHours)
            return Fail(Tr("--week-hours is given twice"));
        const auto value = Value(name, inlineValue);
        if (value)
            result.weekHours = *value;
        return value.has_value();
    }

    // --import and the options that go with it; none when `name` is none of them.
    std::optional<bool> ParseImportOption(const std::string& name,
                                          const std::optional<std::string>& inlineValue) {
        const bool isImport = name == "--import";
        if (isImport || name == "--into") {
            if (isImport && !SetCommand(CommandLine::Command::Import, name))
                return false;
            const auto value = Value(name, inlineValue);
            if (!value)
                return false;
            if (value->empty())
                return Fail(TrArgs("{1} needs a file name", {name}));
            (isImport ? result.importFile : result.into.emplace()) = *value;
            return true;
        }
        bool* flag = name == "--replace" ? &result.replace : name == "--dry-run" ? &result.dryRun : nullptr;
        if (flag == nullptr)
            return std::nullopt;
        if (inlineValue)
            return Fail(TrArgs("option {1} takes no value", {name}));
        *flag = true;
        return true;
    }

    bool ValidateImport() {
        if (result.command != CommandLine::Command::Import &&
            (result.into || result.replace || result.dryRun))
            return Fail(Tr("--into, --replace and --dry-run go with --import"));
        return true;
    }

    // --csv-sep: a comma, a semicolon or a tab ("tab" or the character itself).
    bool ParseCsvSeparator(const std::optional<std::string>& value) {
        if (!value)
            return false;
        seenCsvOption = true;
        static constexpr std::pair<std::string_view, char> SEPARATORS[] = {
            {",", ','}, {";", ';'}, {"tab", '\t'}, {"\t", '\t'}};
        for (const auto& [word, separator] : SEPARATORS) {
            if (*value == word) {
                result.csvSeparator = separator;
                return true;
            }
        }
        return Fail(TrArgs("--csv-sep is ',', ';' or tab, not \"{1}\"", {*value}));
    }

    // --days, optionally followed by the two dates of a period.
    bool ParseDays(const std::string& name, bool hasInlineValue) {
        if (hasInlineValue)
            return Fail(TrArgs("option {1} takes no value", {name}));
        if (!SetCommand(CommandLine::Command::Days, name))
            return false;
        if (index + 1 >= args.size() || args[index + 1].starts_with("-"))
            return true;
        if (index + 2 >= args.size() || args[index + 2].starts_with("-"))
            return Fail(Tr("--days needs both FROM and TO, or neither"));
        result.daysDates = {args[index + 1], args[index + 2]};
        index += 2;
        return true;
    }

    bool ParseDaysFormat(const std::optional<std::string>& value) {
        seenDaysOption = true;
        static constexpr std::pair<std::string_view, CommandLine::DaysFormat> FORMATS[] = {
            {"csv", CommandLine::DaysFormat::Csv},
            {"json", CommandLine::DaysFormat::Json},
            {"ics", CommandLine::DaysFormat::Ics},
            {"xml", CommandLine::DaysFormat::Xml}};
        return value && ParseChoice("--format", *value, FORMATS, result.daysFormat);
    }

    bool ParseOne() {
        const std::string& arg = args[index];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        const auto noValue = [&]() {
            if (inlineValue)
                return Fail(TrArgs("option {1} takes no value", {name}));
            return true;
        };
        // The last of two values would win silently: every option but the listing --except is given once.
        if (name.starts_with("--") && name != "--except" && !seen.insert(name).second)
            return Fail(TrArgs("option {1} is given twice", {name}));

        if (name == "--help" || name == "-h")
            return noValue() && SetCommand(CommandLine::Command::Help, name);
        if (name == "--version")
            return noValue() && SetCommand(CommandLine::Command::Version, name);
        if (name == "--table")
            return noValue() && SetCommand(CommandLine::Command::Table, name);
        if (name == "--norm")
            return noValue() && SetCommand(CommandLine::Command::Norm, name) && ParseNormDates();
        if (name == "--except") {
            const auto value = Value(name, inlineValue);
            if (value)
                result.exceptions.push_back(*value);
            return value.has_value();
        }
        if (name == "--week-hours")
            return ParseWeekHoursOption(name, inlineValue);
        if (name == "--csv") {
            result.csv = true;
            return noValue();
        }
        if (name == "--csv-sep")
            return ParseCsvSeparator(Value(name, inlineValue));
        if (name == "--decimal-comma") {
            result.decimalComma = true;
            seenCsvOption = true;
            return noValue();
        }
        if (name == "--problems") {
            result.problemsOnly = true;
            return noValue();
        }
        if (name == "--check") {
            if (!SetCommand(CommandLine::Command::Check, name))
                return false;
            if (inlineValue) {
                result.holidays = *inlineValue;
                return true;
            }
            if (index + 1 < args.size() && !args[index + 1].starts_with("--"))
                result.holidays = args[++index];
            return true;
        }
        if (name == "--days")
            return ParseDays(name, inlineValue.has_value());
        if (name == "--format")
            return ParseDaysFormat(Value(name, inlineValue));
        if (name == "--output") {
            seenDaysOption = true;
            const auto value = Value(name, inlineValue, true);
            if (value && value->empty())
                return Fail(TrArgs("{1} needs a file name", {name}));
            if (value)
                result.output = *value;
            return value.has_value();
        }
        if (name == "--xlsx")
            return ParseOutput(CommandLine::Command::Xlsx, name, inlineValue);
        if (name == "--pdf")
            return ParseOutput(CommandLine::Command::Pdf, name, inlineValue);
        if (name == "--png")
            return ParseOutput(CommandLine::Command::Png, name, inlineValue);
        if (name == "--landscape") {
            result.pdf.landscape = true;
            seenPdfOption = true;
            return noValue();
        }
        if (name == "--page-size") {
            const auto value = Value(name, inlineValue);
            if (!value)
                return false;
            seenPdfOption = true;
            static constexpr std::pair<std::string_view, ExportPageSize> SIZES[] = {
                {"A4", ExportPageSize::A4}, {"Letter", ExportPageSize::Letter}, {"A3", ExportPageSize::A3}};
            return ParseChoice(name, *value, SIZES, result.pdf.pageSize);
        }
        if (name == "--mode") {
            const auto value = Value(name, inlineValue);
            if (!value)
                return false;
            seenPngOption = true;
            static constexpr std::pair<std::string_view, DisplayMode> MODES[] = {
                {"calendar", DISPLAY_CALENDAR}, {"hours", DISPLAY_HOURS}};
            return ParseChoice(name, *value, MODES, result.png.displayMode);
        }
        if (name == "--size") {
            const auto value = Value(name, inlineValue);
            seenPngOption = true;
            return value && ParseSize(*value);
        }
        if (name == "--scale") {
            const auto value = Value(name, inlineValue);
            if (!value)
                return false;
            seenPngOption = true;
            const auto scale = ParseInt(*value);
            if (!scale || *scale < 1 || *scale > MAX_PICTURE_SCALE)
                return Fail(TrArgs("--scale is a whole number 1..{1}, not \"{2}\"",
                                   {std::to_string(MAX_PICTURE_SCALE), *value}));
            result.png.scale = *scale;
            return true;
        }
        if (name == "--year") {
            const auto value = Value(name, inlineValue);
            return value && ParseYear(*value);
        }
        if (const auto import = ParseImportOption(name, inlineValue))
            return *import;
        if (name == "--holidays") {
            const auto value = Value(name, inlineValue, true);
            if (!value)
                return false;
            if (result.holidays)
                return Fail(Tr("the holiday file is given twice"));
            result.holidays = *value;
            return true;
        }
        if (arg.starts_with("-"))
            return Fail(TrArgs("unknown option {1}", {arg}));
        return Fail(TrArgs("unexpected argument \"{1}\"", {arg}));
    }

    bool Validate() {
        using Command = CommandLine::Command;
        const Command c = result.command;
        const bool showsYear = c == Command::Table || c == Command::Window || c == Command::Pdf ||
                               c == Command::Png || c == Command::Days || c == Command::Xlsx;
        if (result.csv && c != Command::Table && c != Command::Norm)
            return Fail(Tr("--csv goes with --table or --norm"));
        if (result.weekHours && c != Command::Table && c != Command::Norm && c != Command::Xlsx)
            return Fail(Tr("--week-hours goes with --table, --norm or --xlsx"));
        if (seenCsvOption && (!result.csv || c != Command::Table))
            return Fail(Tr("--csv-sep and --decimal-comma go with --table --csv"));
        if (seenDaysOption && c != Command::Days)
            return Fail(Tr("--format and --output go with --days"));
        if (result.year && !result.daysDates.empty())
            return Fail(Tr("--days takes --year or FROM TO, not both"));
        if (result.daysFormat == CommandLine::DaysFormat::Xml && !result.daysDates.empty())
            return Fail(Tr("--format xml writes whole years: give --year instead of FROM TO"));
        if (!result.exceptions.empty() && c != Command::Norm)
            return Fail(Tr("--except goes with --norm"));
        if (result.year && !showsYear)
            return Fail(Tr("--year goes with --table, --days, --xlsx, --pdf, --png or the window"));
        if (result.holidays && !showsYear && c != Command::Check && c != Command::Norm)
            return Fail(Tr(
                "--holidays goes with --table, --norm, --days, --xlsx, --check, --pdf, --png or the window"));
        if (result.problemsOnly && c != Command::Check)
            return Fail(Tr("--problems goes with --check"));
        if (seenPdfOption && c != Command::Pdf)
            return Fail(Tr("--page-size and --landscape go with --pdf"));
        if (seenPngOption && c != Command::Png)
            return Fail(Tr("--mode, --size and --scale go with --png"));
        const auto pixels = static_cast<long long>(result.png.width) * result.png.height * result.png.scale *
                            result.png.scale;
        if (c == Command::Png && pixels > MAX_PICTURE_PIXELS)
            return Fail(
                TrArgs("the picture of {1} pixels (--size times --scale squared) is over the limit of {2}",
                       {std::to_string(pixels), std::to_string(MAX_PICTURE_PIXELS)}));
        return ValidateImport();
    }
};

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Parser parser{args, 0, {}, {}, {}, false, false, false, false, {}};
    for (; parser.index < args.size(); ++parser.index) {
        if (!parser.ParseOne())
            return {std::nullopt, parser.error};
    }
    if (!parser.Validate())
        return {std::nullopt, parser.error};
    return {parser.result, {}};
}

std::string UsageText() {
    const PngExportOptions png;
    return TrArgs(
        "Usage: tarvelo [OPTION]...\n"
        "Production calendar: working days, days off, shortened days and working-time norms of a year.\n"
        "\n"
        "  --table [--year Y] [--holidays FILE] [--csv [--csv-sep SEP] [--decimal-comma]]\n"
        "                     print the days-and-hours table of year Y (default: this year)\n"
        "  --table ... --week-hours LIST\n"
        "                     the hours columns for these weekly hours, e.g. 40,39,36,24 (1..40)\n"
        "  --norm FROM TO [--except FROM..TO]... [--week-hours LIST] [--csv]\n"
        "                     the norms of any period, both ends included, without the --except\n"
        "                     ranges; dates as DD.MM.YYYY or YYYY-MM-DD\n"
        "  --days [--year Y | FROM TO] [--format csv|json|ics|xml] [--output FILE]\n"
        "                     list every day of year Y, or of FROM to TO (both included), for\n"
        "                     spreadsheets, calendar programs and other tools\n"
        "  --xlsx FILE [--year Y] [--week-hours LIST]\n"
        "                     write the days-and-hours table and the days of year Y as a workbook\n"
        "  --check [FILE] [--problems]\n"
        "                     explain line by line how the holiday file (or FILE) is read;\n"
        "                     with --problems only the lines with problems, and the summary\n"
        "  --pdf FILE [--year Y] [--page-size A4|Letter|A3] [--landscape]\n"
        "                     write the printed page of year Y as a PDF\n"
        "  --png FILE [--year Y] [--mode calendar|hours] [--size WxH] [--scale N]\n"
        "                     write the view's picture (default {1}x{2}, scale {3}; 2 for HiDPI;\n"
        "                     at most {4} pixels in all)\n"
        "  --import FILE [--into HOLIDAYS] [--replace] [--dry-run]\n"
        "                     add the years of a production calendar (XML or CSV open data) to the\n"
        "                     holiday file; --replace replaces years it has, --dry-run only shows\n"
        "  --holidays FILE    read FILE instead of looking for holidays.txt\n"
        "  --year Y           the year to show, 1900..3000\n"
        "  --csv              print the table or the norms as comma-separated values\n"
        "  --csv-sep SEP      with --table --csv: separate the values with SEP: ',' (default), ';' or tab\n"
        "  --decimal-comma    with --table --csv: hours with a decimal comma, as Russian spreadsheets\n"
        "                     expect\n"
        "  -h, --help         show this help\n"
        "  --version          show the version\n"
        "\n"
        "A FILE of --pdf, --png, --xlsx or --output that is \"-\" is standard output. An existing FILE is\n"
        "replaced only when it is a regular file, and only once the new one is complete.\n"
        "\n"
        "holidays.txt is looked for in $XDG_DATA_HOME/Tarvelo, $XDG_CONFIG_HOME/Tarvelo, the current\n"
        "directory, then the data installed with the program; the first one that exists is read.\n"
        "When none is found, or the year has no holiday data, the output uses Saturday and Sunday off\n"
        "and no holidays, and a note on standard error says so.\n"
        "\n"
        "Without an option the window opens (--year and --holidays apply to it too).\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  --check found problems; --import refuses a file; the holiday file or an output\n"
        "     cannot be read or written; the window has no display\n"
        "  2  a usage error, a picture over the size limit, or --check found no readable holiday file\n",
        {std::to_string(png.width), std::to_string(png.height), std::to_string(png.scale),
         std::to_string(MAX_PICTURE_PIXELS)});
}

std::string VersionText() {
    return std::string("tarvelo ") + TARVELO_VERSION + "\n";
}

#include "CommandLine.h"

#include "ProductInfo.h"
#include "data/CalendarDoc.h"
#include "data/Translate.h"

#include <charconv>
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

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

    bool SetCommand(CommandLine::Command command, const std::string& name) {
        if (commandName)
            return Fail("options " + *commandName + " and " + name + " cannot be used together");
        commandName = name;
        result.command = command;
        return true;
    }

    // The value of an option given as "--name VALUE" or "--name=VALUE".
    std::optional<std::string> Value(std::string_view name, const std::optional<std::string>& inlineValue) {
        if (inlineValue)
            return inlineValue;
        if (index + 1 >= args.size()) {
            Fail("option " + std::string(name) + " needs a value");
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
            return Fail("--year needs a whole number, not \"" + text + "\"");
        if (*year < MIN_COMMAND_LINE_YEAR || *year > MAX_COMMAND_LINE_YEAR)
            return Fail("--year " + text + " is outside " + std::to_string(MIN_COMMAND_LINE_YEAR) + ".." +
                        std::to_string(MAX_COMMAND_LINE_YEAR));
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
            offered += (i + 1 == N ? " or " : ", ") + std::string(choices[i].first);
        return Fail(std::string(name) + " is " + offered + ", not \"" + text + "\"");
    }

    bool ParseSize(const std::string& text) {
        const auto x = text.find('x');
        const auto width = x == std::string::npos ? std::nullopt : ParseInt(text.substr(0, x));
        const auto height = x == std::string::npos ? std::nullopt : ParseInt(text.substr(x + 1));
        if (!width || !height || *width < 1 || *height < 1 || *width > MAX_PICTURE_SIDE ||
            *height > MAX_PICTURE_SIDE)
            return Fail("--size needs WIDTHxHEIGHT in pixels, 1.." + std::to_string(MAX_PICTURE_SIDE) +
                        ", not \"" + text + "\"");
        result.png.width = *width;
        result.png.height = *height;
        return true;
    }

    bool ParseOutput(CommandLine::Command command, const std::string& name,
                     const std::optional<std::string>& inlineValue) {
        if (!SetCommand(command, name))
            return false;
        const auto value = Value(name, inlineValue);
        if (!value)
            return false;
        if (value->empty())
            return Fail(name + " needs a file name");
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
                return Fail("option " + name + " takes no value");
            return true;
        };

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
            static constexpr std::pair<std::string_view, int> MODES[] = {{"calendar", DISPLAY_CALENDAR},
                                                                         {"hours", DISPLAY_HOURS}};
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
                return Fail("--scale is a whole number 1.." + std::to_string(MAX_PICTURE_SCALE) + ", not \"" +
                            *value + "\"");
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
            const auto value = Value(name, inlineValue);
            if (!value)
                return false;
            if (result.holidays)
                return Fail("the holiday file is given twice");
            result.holidays = *value;
            return true;
        }
        if (arg.starts_with("-"))
            return Fail("unknown option " + arg);
        return Fail("unexpected argument \"" + arg + "\"");
    }

    bool Validate() {
        using Command = CommandLine::Command;
        const Command c = result.command;
        const bool showsYear =
            c == Command::Table || c == Command::Window || c == Command::Pdf || c == Command::Png;
        if (result.csv && c != Command::Table && c != Command::Norm)
            return Fail(Tr("--csv goes with --table or --norm"));
        if (result.weekHours && c != Command::Table && c != Command::Norm)
            return Fail(Tr("--week-hours goes with --table or --norm"));
        if (!result.exceptions.empty() && c != Command::Norm)
            return Fail(Tr("--except goes with --norm"));
        if (result.year && !showsYear)
            return Fail("--year goes with --table, --pdf, --png or the window");
        if (result.holidays && !showsYear && c != Command::Check && c != Command::Norm)
            return Fail(Tr("--holidays goes with --table, --norm, --check, --pdf, --png or the window"));
        if (seenPdfOption && c != Command::Pdf)
            return Fail("--page-size and --landscape go with --pdf");
        if (seenPngOption && c != Command::Png)
            return Fail("--mode, --size and --scale go with --png");
        return ValidateImport();
    }
};

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Parser parser{args, 0, {}, {}, {}, false, false};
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
    return "Usage: tarvelo [OPTION]...\n"
           "Production calendar: working days, days off, shortened days and working-time norms of a year.\n"
           "\n"
           "  --table [--year Y] [--holidays FILE] [--csv]\n"
           "                     print the days-and-hours table of year Y (default: this year)\n"
           "  --table ... --week-hours LIST\n"
           "                     the hours columns for these weekly hours, e.g. 40,39,36,24 (1..40)\n"
           "  --norm FROM TO [--except FROM..TO]... [--week-hours LIST] [--csv]\n"
           "                     the norms of any period, both ends included, without the --except\n"
           "                     ranges; dates as DD.MM.YYYY or YYYY-MM-DD\n"
           "  --check [FILE]     explain line by line how the holiday file (or FILE) is read\n"
           "  --pdf FILE [--year Y] [--page-size A4|Letter|A3] [--landscape]\n"
           "                     write the printed page of year Y as a PDF\n"
           "  --png FILE [--year Y] [--mode calendar|hours] [--size WxH] [--scale N]\n"
           "                     write the view's picture (default " +
           std::to_string(png.width) + "x" + std::to_string(png.height) + ", scale " +
           std::to_string(png.scale) +
           "; 2 for HiDPI)\n"
           "  --import FILE [--into HOLIDAYS] [--replace] [--dry-run]\n"
           "                     add the years of a production calendar (XML or CSV open data) to the\n"
           "                     holiday file; --replace replaces years it has, --dry-run only shows\n"
           "  --holidays FILE    read FILE instead of looking for holidays.txt\n"
           "  --year Y           the year to show, 1900..3000\n"
           "  --csv              print the table or the norms as comma-separated values\n"
           "  -h, --help         show this help\n"
           "  --version          show the version\n"
           "\n"
           "holidays.txt is looked for in $XDG_DATA_HOME/Tarvelo, $XDG_CONFIG_HOME/Tarvelo, the current\n"
           "directory, then the data installed with the program; the first one that exists is read.\n"
           "\n"
           "Without an option the window opens (--year and --holidays apply to it too).\n"
           "\n"
           "Exit status: 0 on success; 1 when --check finds problems, --import refuses a file,\n"
           "or a file cannot be written; "
           "2 on a usage error or when --check finds no readable holiday file.\n";
}

std::string VersionText() {
    return std::string("tarvelo ") + TARVELO_VERSION + "\n";
}

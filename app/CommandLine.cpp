#include "CommandLine.h"

#include "ProductInfo.h"

#include <charconv>
#include <string_view>

namespace {

struct Parser {
    const std::vector<std::string>& args;
    std::size_t index = 0;
    CommandLine result;
    std::optional<std::string> commandName;
    std::string error;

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

    bool ParseYear(const std::string& text) {
        int year = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty())
            return Fail("--year needs a whole number, not \"" + text + "\"");
        if (year < MIN_COMMAND_LINE_YEAR || year > MAX_COMMAND_LINE_YEAR)
            return Fail("--year " + text + " is outside " + std::to_string(MIN_COMMAND_LINE_YEAR) + ".." +
                        std::to_string(MAX_COMMAND_LINE_YEAR));
        result.year = year;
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
        if (name == "--year") {
            const auto value = Value(name, inlineValue);
            return value && ParseYear(*value);
        }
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
        if (result.csv && result.command != Command::Table)
            return Fail("--csv goes with --table");
        if (result.year && result.command != Command::Table && result.command != Command::Window)
            return Fail("--year goes with --table or the window");
        if (result.holidays && result.command != Command::Table && result.command != Command::Check &&
            result.command != Command::Window)
            return Fail("--holidays goes with --table, --check or the window");
        return true;
    }
};

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Parser parser{args, 0, {}, {}, {}};
    for (; parser.index < args.size(); ++parser.index) {
        if (!parser.ParseOne())
            return {std::nullopt, parser.error};
    }
    if (!parser.Validate())
        return {std::nullopt, parser.error};
    return {parser.result, {}};
}

std::string UsageText() {
    return "Usage: tarvelo [OPTION]...\n"
           "Production calendar: working days, days off, shortened days and working-time norms of a year.\n"
           "\n"
           "  --table [--year Y] [--holidays FILE] [--csv]\n"
           "                     print the days-and-hours table of year Y (default: this year)\n"
           "  --check [FILE]     explain line by line how the holiday file (or FILE) is read\n"
           "  --holidays FILE    read FILE instead of looking for holidays.txt\n"
           "  --year Y           the year to show, 1900..3000\n"
           "  --csv              print the table as comma-separated values\n"
           "  -h, --help         show this help\n"
           "  --version          show the version\n"
           "\n"
           "holidays.txt is looked for in $XDG_DATA_HOME/Tarvelo, $XDG_CONFIG_HOME/Tarvelo, the current\n"
           "directory, then the data installed with the program; the first one that exists is read.\n"
           "\n"
           "Exit status: 0 on success, 1 when --check finds problems, 2 on a usage error or when no\n"
           "holiday file can be read for --check.\n";
}

std::string VersionText() {
    return std::string("tarvelo ") + TARVELO_VERSION + "\n";
}

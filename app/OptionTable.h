#pragma once

#include "CommandLine.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The commands an option goes with.
class CommandSet {
public:
    constexpr CommandSet() = default;
    constexpr CommandSet(std::initializer_list<CommandLine::Command> commands) {
        for (const auto command : commands)
            m_bits |= Bit(command);
    }
    [[nodiscard]] constexpr bool Has(CommandLine::Command command) const {
        return (m_bits & Bit(command)) != 0;
    }

private:
    static constexpr unsigned Bit(CommandLine::Command command) {
        return 1U << static_cast<unsigned>(command);
    }
    unsigned m_bits = 0;
};

// What follows an option's name. Free words, neither options nor an option's value, belong to the command
// wherever they stand, so the options around them come in any order.
enum class OptionValue {
    None,         // a flag: "--csv"
    Text,         // "--year 2015" or "--year=2015"
    File,         // as Text, and not empty: "--pdf FILE"
    OptionalFile, // "--check", "--check FILE" or "--check=FILE": one of the free words, if any
    TwoFreeWords, // "--norm FROM TO", "--days [FROM TO]": up to two free words; the handler counts them
    TextAndTwoFreeWords, // "--roster PATTERN [FROM TO]": a value, then up to two free words
    FileAndTwoFreeWords, // "--roster-file FILE [FROM TO]": as File, then up to two free words
};

struct OptionSpec;

// One use of an option: the name as typed and its words (its value, or a command's free words).
struct OptionUse {
    const OptionSpec* spec = nullptr;
    std::string name;
    std::vector<std::string> words;
};

// Stores a use in the command line, or checks the whole line; returns the error, empty when there is none.
using OptionHandler = std::string (*)(const OptionUse& use, CommandLine& line);

// One option of the command line: the parser, the validation and --help all read this row.
struct OptionSpec {
    std::string_view name = {};  // "--year"
    std::string_view alias = {}; // another spelling ("-h"), or empty
    OptionValue value = OptionValue::None;
    std::optional<CommandLine::Command> command =
        std::nullopt;                // the command it names ("--table"), if it names one
    CommandSet commands = {};        // the commands it goes with; for a command's own row, the commands it
                                     // is also an option of ("--pdf" of "--roster")
    std::string_view needs = {};     // another option it needs ("--csv"), or empty
    const char* misplaced = nullptr; // the message when it is used without them (TrNoop)
    bool repeatable = false;         // "--except" may be given again; any other option once
    OptionHandler apply = nullptr;   // stores the use, in the order of the command line
    OptionHandler check = nullptr;   // checks the whole line once every use is stored
    const char* synopsis = nullptr;  // --help's left column (TrNoop); none when a command's synopsis shows it
    const char* help = nullptr;      // --help's explanation, lines split by '\n' (TrNoop)
};

// Every option, in --help's order.
[[nodiscard]] std::span<const OptionSpec> OptionTable();

// The row of `name` ("--year" or an alias), or null.
[[nodiscard]] const OptionSpec* FindOption(std::string_view name);

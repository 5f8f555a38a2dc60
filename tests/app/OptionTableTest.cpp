#include "OptionTable.h"

#include "data/Translate.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

namespace {

using Command = CommandLine::Command;

// A command line for each command, and a valid use of each option: a new row needs its sample here.
const std::map<std::string, std::vector<std::string>, std::less<>> COMMANDS = {
    {"", {}},
    {"--table", {"--table"}},
    {"--norm", {"--norm", "01.01.2015", "31.01.2015"}},
    {"--days", {"--days"}},
    {"--xlsx", {"--xlsx", "n.xlsx"}},
    {"--check", {"--check"}},
    {"--pdf", {"--pdf", "p.pdf"}},
    {"--png", {"--png", "p.png"}},
    {"--import", {"--import", "c.xml"}},
    {"--help", {"--help"}},
    {"--version", {"--version"}},
    {"--regions", {"--regions"}},
    {"--roster", {"--roster", "2/2"}},
    {"--roster-file", {"--roster-file", "r.txt"}},
};
const std::map<std::string, std::vector<std::string>, std::less<>> OPTIONS = {
    {"--week-hours", {"--week-hours", "40"}},
    {"--except", {"--except", "01.01.2015..02.01.2015"}},
    {"--format", {"--format", "ics"}},
    {"--output", {"--output", "d.csv"}},
    {"--problems", {"--problems"}},
    {"--page-size", {"--page-size", "A3"}},
    {"--landscape", {"--landscape"}},
    {"--legend", {"--legend"}},
    {"--mode", {"--mode", "hours"}},
    {"--size", {"--size", "10x10"}},
    {"--scale", {"--scale", "2"}},
    {"--into", {"--into", "h.txt"}},
    {"--replace", {"--replace"}},
    {"--trust-days", {"--trust-days"}},
    {"--dry-run", {"--dry-run"}},
    {"--holidays", {"--holidays", "h.txt"}},
    {"--year", {"--year", "2015"}},
    {"--region", {"--region", "RU-TA"}},
    {"--week", {"--week", "6"}},
    {"--csv", {"--csv"}},
    {"--csv-sep", {"--csv-sep", ";"}},
    {"--decimal-comma", {"--decimal-comma"}},
    {"--start", {"--start", "01.01.2026"}},
    {"--shift", {"--shift", "Д=08:00-20:00/1"}},
    {"--accounting", {"--accounting", "quarter"}},
};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Every option with every command: accepted exactly where its row says, else refused with the row's message,
// and that message names each command the row accepts.
TEST(OptionTable, EachOptionGoesWithTheCommandsItsRowNames) {
    for (const OptionSpec& spec : OptionTable()) {
        if (spec.command) {
            EXPECT_TRUE(COMMANDS.contains(spec.name)) << spec.name << " has no sample command line";
            continue;
        }
        const auto sample = OPTIONS.find(spec.name);
        ASSERT_NE(sample, OPTIONS.end()) << spec.name << " has no sample use";
        ASSERT_NE(spec.misplaced, nullptr) << spec.name;
        // What an option needs is another option or a command: "--output" needs "--days".
        const auto needs =
            OPTIONS.contains(spec.needs) ? OPTIONS.find(spec.needs) : COMMANDS.find(spec.needs);
        const auto needed = spec.needs.empty() ? std::vector<std::string>() : needs->second;
        for (const auto& [name, words] : COMMANDS) {
            const Command command = name.empty() ? Command::Window : *FindOption(name)->command;
            if (spec.commands.Has(command)) {
                // Where the option goes, with what it needs unless the command is that.
                const auto parsed = ParseCommandLine(Joined(
                    Joined(words, sample->second), name == spec.needs ? std::vector<std::string>() : needed));
                EXPECT_TRUE(parsed.commandLine) << spec.name << " with " << name << ": " << parsed.error;
                EXPECT_NE(std::string(spec.misplaced).find(name.empty() ? "window" : name), std::string::npos)
                    << spec.misplaced << " does not name " << name;
            } else {
                const auto parsed = ParseCommandLine(Joined(words, sample->second));
                EXPECT_EQ(parsed.error, spec.misplaced) << spec.name << " with " << name;
            }
        }
        if (!spec.needs.empty()) {
            const auto alone = ParseCommandLine(Joined(COMMANDS.find("--table")->second, sample->second));
            EXPECT_EQ(alone.error, spec.misplaced) << spec.name << " without " << spec.needs;
        }
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// --help, the README and both manual pages name every option of the table.
TEST(OptionTable, HelpAndDocumentsNameEveryOption) {
    const std::filesystem::path source = TARVELO_SOURCE_DIR;
    const std::string help = UsageText();
    const std::string readme = ReadFile(source / "README.md");
    const std::string manuals[] = {ReadFile(source / "packaging/tarvelo.1"),
                                   ReadFile(source / "packaging/tarvelo.ru.1")};
    ASSERT_FALSE(readme.empty());
    for (const OptionSpec& spec : OptionTable()) {
        const std::string name(spec.name);
        // A whole name: "--csv" is not found in "--csv-sep".
        const std::regex word("(^|[^-a-z])" + name + "([^-a-z]|$)");
        EXPECT_TRUE(std::regex_search(help, word)) << name << " is not in --help";
        EXPECT_TRUE(std::regex_search(readme, word)) << name << " is not in README.md";
        // roff writes each hyphen as "\\-".
        std::string roff;
        for (const char c : name)
            roff += c == '-' ? std::string("\\\\-") : std::string(1, c);
        const std::regex roffWord("(^|[^-a-z])" + roff + "(?![a-z]|\\\\-)");
        for (const std::string& manual : manuals)
            EXPECT_TRUE(std::regex_search(manual, roffWord)) << name << " is not in a manual page";
    }
}

// --help and both manual pages tell a user of the window what it offers, SAT=0, and that --region applies to
// the window too.
TEST(OptionTable, HelpAndManualsDescribeTheWindow) {
    const std::filesystem::path source = TARVELO_SOURCE_DIR;
    const std::string help = UsageText();
    const std::string manuals[] = {ReadFile(source / "packaging/tarvelo.1"),
                                   ReadFile(source / "packaging/tarvelo.ru.1")};
    for (const char* word : {"Ctrl+C", "Ctrl+O", "Ctrl+P", "Shift", "Ctrl+A", "SAT=0"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word << " is not in --help";
        for (const std::string& manual : manuals)
            EXPECT_NE(manual.find(word), std::string::npos) << word << " is not in a manual page";
    }
    EXPECT_NE(help.find("--year, --holidays and --region apply to it"), std::string::npos);
    EXPECT_NE(help.find("legend"), std::string::npos);
    for (const std::string& manual : manuals)
        EXPECT_NE(manual.find("Легенда"), std::string::npos);
    EXPECT_NE(manuals[0].find(".SH THE WINDOW"), std::string::npos);
    EXPECT_NE(manuals[1].find(".SH ОКНО"), std::string::npos);
}

} // namespace

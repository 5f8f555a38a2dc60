#include "CommandLine.h"

#include "OptionTable.h"
#include "ProductInfo.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

namespace {

// "-x" and "--x" are options; "-" alone is a file name (standard output or input).
bool IsOptionWord(const std::string& word) {
    return word.size() > 1 && word.front() == '-';
}

// Reads the words against the option table: first every option with its value and the free words, then the
// free words go to the command, each use is stored in order, and last each option is checked against the
// command and the whole line.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : m_args(args) {}

    std::string Run() {
        for (; m_index < m_args.size(); ++m_index) {
            if (auto error = ScanWord(); !error.empty())
                return error;
        }
        if (auto error = GiveFreeWords(); !error.empty())
            return error;
        for (const OptionUse& use : m_uses) {
            if (auto error = use.spec->apply ? use.spec->apply(use, m_result) : std::string(); !error.empty())
                return error;
        }
        return Validate();
    }

    [[nodiscard]] const CommandLine& Result() const { return m_result; }

private:
    std::string ScanWord() {
        const std::string& arg = m_args[m_index];
        if (!IsOptionWord(arg)) {
            m_freeWords.push_back(arg);
            return {};
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
        }
        const OptionSpec* spec = FindOption(name);
        if (spec == nullptr)
            return TrArgs("unknown option {1}", {MessageText(arg)});
        // The last of two values would win silently: every option but a listing one is given once.
        if (!spec->repeatable && !m_seen.insert(spec).second)
            return TrArgs("option {1} is given twice", {name});
        bool namesCommand = spec->command.has_value();
        if (namesCommand && m_command) {
            const OptionSpec& named = *m_uses[*m_command].spec;
            if (spec->commands.Has(*named.command))
                namesCommand = false; // an option of the command named already: "--roster ... --pdf FILE"
            else if (!named.commands.Has(*spec->command))
                return TrArgs("options {1} and {2} cannot be used together", {m_uses[*m_command].name, name});
        }
        if (namesCommand) {
            m_command = m_uses.size();
            m_result.command = *spec->command;
        }
        OptionUse use{spec, name, {}};
        if (auto error = TakeValue(use, inlineValue); !error.empty())
            return error;
        m_uses.push_back(std::move(use));
        return {};
    }

    // "--name VALUE" or "--name=VALUE". A following option is not taken as the value: "--pdf --year 2015"
    // lacks the file name, and says so.
    std::string TakeValue(OptionUse& use, const std::optional<std::string>& inlineValue) {
        const OptionValue kind = use.spec->value;
        const bool fileName = kind == OptionValue::File || kind == OptionValue::OptionalFile ||
                              kind == OptionValue::FileAndTwoFreeWords;
        if (kind == OptionValue::None || kind == OptionValue::TwoFreeWords)
            return inlineValue ? TrArgs("option {1} takes no value", {use.name}) : std::string();
        if (kind == OptionValue::OptionalFile && !inlineValue)
            return {};
        if (!inlineValue && (m_index + 1 >= m_args.size() || m_args[m_index + 1].starts_with("--")))
            return fileName ? TrArgs("{1} needs a file name", {use.name})
                            : TrArgs("option {1} needs a value", {use.name});
        use.words.push_back(inlineValue ? *inlineValue : m_args[++m_index]);
        if (fileName && use.words.front().empty())
            return TrArgs("{1} needs a file name", {use.name});
        return {};
    }

    std::string GiveFreeWords() {
        std::size_t room = 0;
        if (m_command) {
            const OptionUse& command = m_uses[*m_command];
            const OptionValue kind = command.spec->value;
            // The room counts the option's own value too.
            room = kind == OptionValue::TwoFreeWords                                                      ? 2
                   : kind == OptionValue::TextAndTwoFreeWords || kind == OptionValue::FileAndTwoFreeWords ? 3
                   : kind == OptionValue::OptionalFile                                                    ? 1
                                                                                                          : 0;
            room -= std::min(room, command.words.size());
        }
        if (m_freeWords.size() > room)
            return TrArgs("unexpected argument \"{1}\"", {MessageText(m_freeWords[room])});
        if (m_command)
            std::ranges::move(m_freeWords, std::back_inserter(m_uses[*m_command].words));
        return {};
    }

    [[nodiscard]] bool Used(std::string_view name) const {
        return std::ranges::any_of(m_uses, [&](const OptionUse& use) { return use.spec->name == name; });
    }

    std::string Validate() {
        for (const OptionUse& use : m_uses) {
            const OptionSpec& spec = *use.spec;
            const bool fits = spec.commands.Has(m_result.command) && (spec.needs.empty() || Used(spec.needs));
            if (!spec.command && !fits)
                return Tr(spec.misplaced);
        }
        for (const OptionUse& use : m_uses) {
            if (auto error = use.spec->check ? use.spec->check(use, m_result) : std::string(); !error.empty())
                return error;
        }
        return {};
    }

    const std::vector<std::string>& m_args;
    std::size_t m_index = 0;
    std::vector<OptionUse> m_uses;
    std::optional<std::size_t> m_command; // the use naming the command
    std::vector<std::string> m_freeWords;
    std::set<const OptionSpec*> m_seen;
    CommandLine m_result;
};

// --help's lines of one option: its synopsis, then its explanation from the column of the others.
std::string HelpEntry(const OptionSpec& spec, std::initializer_list<std::string_view> args) {
    constexpr std::size_t HELP_COLUMN = 21;
    std::string text = "  " + Tr(spec.synopsis);
    // Characters, not bytes: the translations pad Cyrillic names to the same column.
    const auto width = static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    const std::string indent(HELP_COLUMN, ' ');
    text += width + 2 <= HELP_COLUMN ? std::string(HELP_COLUMN - width, ' ') : "\n" + indent;
    const std::string help = TrArgs(spec.help, args);
    for (std::size_t start = 0; start < help.size();) {
        const auto end = std::min(help.find('\n', start), help.size());
        text += (start == 0 ? "" : indent) + help.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return text;
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Parser parser(args);
    if (auto error = parser.Run(); !error.empty())
        return {std::nullopt, std::move(error)};
    return {parser.Result(), {}};
}

std::string UsageText() {
    const PngExportOptions png;
    const std::string width = std::to_string(png.width), height = std::to_string(png.height),
                      scale = std::to_string(png.scale), pixels = std::to_string(MAX_PICTURE_PIXELS);
    std::string text =
        Tr("Usage: tarvelo [OPTION]...\n"
           "Production calendar: working days, days off, shortened days and working-time norms of a year.\n");
    text += "\n";
    for (const OptionSpec& spec : OptionTable()) {
        if (spec.synopsis != nullptr)
            text += HelpEntry(spec, {width, height, scale, pixels});
    }
    text += "\n";
    text += Tr(
        "A FILE of --pdf, --png, --xlsx or --output that is \"-\" is standard output. An existing FILE is\n"
        "replaced only when it is a regular file, and only once the new one is complete.\n"
        "\n"
        "holidays.txt is looked for in $XDG_DATA_HOME/Tarvelo, $XDG_CONFIG_HOME/Tarvelo, the current\n"
        "directory, then the data installed with the program; the first one that exists is read.\n"
        "When none is found, or the year has no holiday data, the output uses Saturday and Sunday off\n"
        "and no holidays, and a note on standard error says so.\n"
        "\n"
        "Without an option the window opens; --year, --holidays and --region apply to it too.\n"
        "In the window the tabs (Ctrl+Tab) switch between the months and the table, PageUp and\n"
        "PageDown step the year. Drag over the days, or click one and Shift+click another, to select a\n"
        "period; on the days the arrows move (Ctrl+Up and Ctrl+Down by a month), Shift+arrows extend,\n"
        "Ctrl+A takes the year, Escape lets go. The band shows the period's figures and Ctrl+C copies\n"
        "them (in the table: the rows).\n"
        "Ctrl+P prints; the legend is a tab of the print dialog. The region drop-down adds a\n"
        "region's calendar; Ctrl+O loads a production calendar file (XML or CSV).\n"
        "\n"
        "SAT=0 in the holiday file makes Saturday a working weekday: a custom week; for the legal\n"
        "six-day calendar use --week 6.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  --check found problems; --import refuses a file; the holiday file or an output\n"
        "     cannot be read or written; the window has no display\n"
        "  2  a usage error, a picture over the size limit, or --check found no readable holiday file\n");
    return text;
}

std::string VersionText() {
    return std::string("tarvelo ") + TARVELO_VERSION + "\n";
}

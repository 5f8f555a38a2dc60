#include "RosterFile.h"

#include "RosterCode.h"
#include "RosterPattern.h"
#include "data/DateText.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <algorithm>

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// One line's meaning; an error without its line number.
std::string ReadLine(std::string_view key, std::string_view value, RosterFileContents& contents,
                     bool& hasPattern) {
    Roster& roster = contents.roster;
    if (key == "name") {
        roster.name = std::string(value);
        return {};
    }
    if (key == "pattern") {
        if (hasPattern)
            return Tr("the pattern is given twice");
        ParsedPattern pattern = ParsePattern(value);
        if (!pattern.error.empty())
            return TrArgs("pattern \"{1}\": {2}", {MessageText(value), pattern.error});
        roster.cycle = std::move(pattern.codes);
        hasPattern = true;
        return {};
    }
    if (key == "start") {
        if (contents.hasStart)
            return Tr("the start is given twice");
        const ParsedDate date = ParseDate(value);
        if (!date.date)
            return TrArgs("start: \"{1}\" {2}", {MessageText(value), DateTextErrorText(date.error)});
        roster.start = *date.date;
        contents.hasStart = true;
        return {};
    }
    if (key == "shift") {
        ParsedShift shift = ParseShift(value);
        if (!shift.shift)
            return TrArgs("shift \"{1}\": {2}", {MessageText(value), shift.error});
        roster.SetShift(std::move(*shift.shift));
        return {};
    }
    if (key == "day") {
        const auto space = value.find_first_of(" \t");
        const ParsedDate date = ParseDate(value.substr(0, space));
        const std::string_view code = space == std::string_view::npos ? "" : Trimmed(value.substr(space));
        if (!date.date)
            return TrArgs("day: \"{1}\" {2}",
                          {MessageText(value.substr(0, space)), DateTextErrorText(date.error)});
        if (const char* problem = CodeProblem(code))
            return TrArgs("day {1}: {2}", {DottedDateText(*date.date), Tr(problem)});
        roster.changedDays[DayNumberOf(*date.date)] = std::string(code);
        return {};
    }
    return TrArgs("unknown setting \"{1}\"; the settings are name, pattern, start, shift and day",
                  {MessageText(key)});
}

} // namespace

ParsedRosterFile ParseRosterFile(std::string_view text) {
    if (text.size() > MAX_ROSTER_FILE_BYTES)
        return {std::nullopt,
                TrArgs("a roster file has at most {1} bytes", {std::to_string(MAX_ROSTER_FILE_BYTES)})};
    RosterFileContents contents;
    for (const Shift& shift : DefaultShifts())
        contents.roster.SetShift(shift);
    bool hasPattern = false;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trimmed(line);
        if (line.empty())
            continue;
        const auto colon = line.find(':');
        std::string error = colon == std::string_view::npos
                                ? Tr("a line is \"setting: value\"")
                                : ReadLine(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)),
                                           contents, hasPattern);
        if (!error.empty())
            return {std::nullopt, TrArgs("line {1}: {2}", {std::to_string(lineNumber), error})};
    }
    if (!hasPattern)
        return {std::nullopt, Tr("the roster file has no pattern line")};
    return {std::move(contents), {}};
}

const char* RosterNameProblem(std::string_view name) {
    if (name.find('#') != std::string_view::npos)
        return TrNoop("a roster's name has no \"#\"");
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return TrNoop("a roster's name is one line");
    if (name != Trimmed(name))
        return TrNoop("a roster's name neither begins nor ends with a space");
    return nullptr;
}

std::string RosterFileText(const Roster& roster) {
    std::string text;
    if (!roster.name.empty() && RosterNameProblem(roster.name) == nullptr)
        text += "name: " + roster.name + "\n";
    text += "pattern:";
    for (const std::string& code : roster.cycle)
        text += " " + code;
    text += "\nstart: " + DottedDateText(roster.start) + "\n";
    for (const Shift& shift : roster.shifts)
        text += "shift: " + ShiftText(shift) + "\n";
    for (const auto& [day, code] : roster.changedDays)
        text += "day: " + DottedDateText(DateOfDayNumber(day)) + " " + code + "\n";
    return text;
}

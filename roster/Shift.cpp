#include "Shift.h"

#include "RosterCode.h"
#include "data/Translate.h"
#include "data/WholeNumber.h"

namespace {

// "HH:MM" or "H:MM" of a clock, 00:00..24:00 (24:00 only where `allowMidnightEnd`).
std::optional<int> ParseClock(std::string_view text, bool allowMidnightEnd) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() != colon + 3)
        return std::nullopt;
    const auto hours = ParseWholeNumber(text.substr(0, colon));
    const auto minutes = ParseWholeNumber(text.substr(colon + 1));
    if (!hours || !minutes || *minutes > 59)
        return std::nullopt;
    if (*hours == 24 && *minutes == 0 && allowMidnightEnd)
        return MINUTES_PER_DAY;
    if (*hours > 23)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

// "1", "2" whole hours, or "0:30", "1:15".
std::optional<int> ParseDuration(std::string_view text) {
    if (text.find(':') == std::string_view::npos) {
        const auto hours = ParseWholeNumber(text);
        if (!hours || *hours > 23)
            return std::nullopt;
        return *hours * 60;
    }
    return ParseClock(text, false);
}

ParsedShift Failure(const char* reason) {
    return {std::nullopt, Tr(reason)};
}

} // namespace

int BreakOffset(const Shift& shift) {
    if (shift.breakStartMinute)
        return ((*shift.breakStartMinute - shift.startMinute) % MINUTES_PER_DAY + MINUTES_PER_DAY) %
               MINUTES_PER_DAY;
    return (shift.lengthMinutes - shift.breakMinutes) / 2;
}

ParsedShift ParseShift(std::string_view text) {
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return Failure(TrNoop("a shift is CODE=HH:MM-HH:MM, with /BREAK and @HH:MM if it has a break"));
    Shift shift;
    shift.code = std::string(text.substr(0, equals));
    if (const char* problem = CodeProblem(shift.code))
        return Failure(problem);
    std::string_view rest = text.substr(equals + 1);
    std::string_view breakText;
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        breakText = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
        if (breakText.empty())
            return Failure(TrNoop("the break after / needs its length, e.g. /1 or /0:30"));
    }
    const auto dash = rest.find('-');
    const auto start =
        dash == std::string_view::npos ? std::nullopt : ParseClock(rest.substr(0, dash), false);
    const auto end = dash == std::string_view::npos ? std::nullopt : ParseClock(rest.substr(dash + 1), true);
    if (!start || !end)
        return Failure(TrNoop("the times are HH:MM-HH:MM, 00:00 to 24:00"));
    shift.startMinute = *start;
    const int length = ((*end - *start) % MINUTES_PER_DAY + MINUTES_PER_DAY) % MINUTES_PER_DAY;
    shift.lengthMinutes = length == 0 ? MINUTES_PER_DAY : length;

    if (!breakText.empty()) {
        std::string_view lengthText = breakText;
        if (const auto at = breakText.find('@'); at != std::string_view::npos) {
            lengthText = breakText.substr(0, at);
            shift.breakStartMinute = ParseClock(breakText.substr(at + 1), false);
            if (!shift.breakStartMinute)
                return Failure(TrNoop("the break's start after @ is HH:MM"));
        }
        const auto breakLength = ParseDuration(lengthText);
        if (!breakLength)
            return Failure(TrNoop("the break is whole hours or H:MM, e.g. /1 or /0:30"));
        shift.breakMinutes = *breakLength;
        if (shift.breakMinutes >= shift.lengthMinutes)
            return Failure(TrNoop("the break is as long as the shift or longer"));
        if (BreakOffset(shift) + shift.breakMinutes > shift.lengthMinutes)
            return Failure(TrNoop("the break does not lie within the shift"));
    }
    return {std::move(shift), {}};
}

std::string ClockText(int minute) {
    const int hours = minute / 60;
    const int minutes = minute % 60;
    return (hours < 10 ? "0" : "") + std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") +
           std::to_string(minutes);
}

std::string ShiftText(const Shift& shift) {
    std::string text = shift.code + "=" + ClockText(shift.startMinute) + "-" +
                       ClockText((shift.startMinute + shift.lengthMinutes) % MINUTES_PER_DAY);
    if (shift.breakMinutes > 0) {
        text += "/";
        text += shift.breakMinutes % 60 == 0 ? std::to_string(shift.breakMinutes / 60)
                                             : std::to_string(shift.breakMinutes / 60) + ":" +
                                                   ClockText(shift.breakMinutes % 60).substr(3);
        if (shift.breakStartMinute)
            text += "@" + ClockText(*shift.breakStartMinute);
    }
    return text;
}

#include "CheckFindingText.h"

#include "data/DateText.h"
#include "data/HolidayLine.h"
#include "data/MessageText.h"
#include "data/Translate.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

constexpr std::array<const char*, 7> WEEKDAY_NAMES = {
    TrNoop("Sunday"),   TrNoop("Monday"), TrNoop("Tuesday"), TrNoop("Wednesday"),
    TrNoop("Thursday"), TrNoop("Friday"), TrNoop("Saturday")};

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

std::string FileText(std::string_view text) {
    return MessageText(text, std::numeric_limits<std::size_t>::max());
}

std::string KindName(HolidayKind kind) {
    switch (kind) {
    case HOLIDAY_WORKDAY:
        return Tr("working day");
    case HOLIDAY_DAYOFF:
        return Tr("day off");
    case HOLIDAY_SHORTDAY:
        return Tr("shortened working day");
    }
    return {};
}

std::string WeekdayKindText(std::int8_t kind) {
    return kind == 1 ? Tr("a regular day off") : Tr("a working weekday");
}

// "day off on 01.01.2015, "Новый год" (Thursday)"; no weekday for a date that does not exist.
std::string RecordText(const CheckFinding& f) {
    std::string text = TrArgs("{1} on {2}", {KindName(f.kind), DottedDateText(f.date)});
    if (!f.piece.empty())
        text += ", \"" + FileText(f.piece) + "\"";
    if (f.weekday >= 0)
        text += " (" + CheckWeekdayName(f.weekday) + ")";
    return text;
}

std::string PositionWarningText(const CheckFinding& f) {
    switch (f.code) {
    case CheckCode::ByteOrderMark:
        return Tr("the file starts with a byte-order mark (bytes EF BB BF): the first line's keyword is not "
                  "its first character, and a date is read from the second byte; save the file as UTF-8 "
                  "without a byte-order mark");
    case CheckCode::LeadingBlank:
        return Tr("the line starts with a space: the keyword must be the first character, since the date is "
                  "read from the second byte; remove the space");
    case CheckCode::KeywordNotFirst:
        return TrArgs("the deciding keyword \"{1}\" is not the line's first character (it stands at column "
                      "{2}): keywords are tried in the order SUN, MON, TUE, WED, THU, FRI, SAT, +, -, ! "
                      "anywhere in the line",
                      {f.piece, Number(f.value)});
    default:
        return {};
    }
}

std::string WarningText(const CheckFinding& f) {
    switch (f.code) {
    case CheckCode::RecordLostToComment:
        return TrArgs(
            "the line holds a record ({1} on {2}) but also \"#\": the whole line is skipped and the "
            "record is lost; put the remark on a line of its own",
            {KindName(f.kind), DottedDateText(f.date)});
    case CheckCode::WeekdayLostToComment:
        return Tr(
            "the line sets a weekday but also holds \"#\": the whole line is skipped; put the remark on "
            "a line of its own");
    case CheckCode::WeekdayValueReduced:
        return TrArgs("the value {1} is read as its remainder by 3, {2}: only 1 makes a day off",
                      {Number(f.value), Number(f.weekdayKind)});
    case CheckCode::NoSuchDate:
        return TrArgs("{1} does not exist: the record never matches a day", {DottedDateText(f.date)});
    case CheckCode::DayOffOnWeekend:
        return TrArgs("\"-\" on a {1}, which is a regular day off: changes nothing",
                      {CheckWeekdayName(f.weekday)});
    case CheckCode::WorkdayOnWeekday:
        return TrArgs("\"+\" on a {1}, which is a working weekday: changes nothing",
                      {CheckWeekdayName(f.weekday)});
    case CheckCode::ShortenedDayOff:
        return Tr("\"!\" on a day off: the day stays a day off and is not shortened");
    case CheckCode::LineCut:
        return TrArgs("the line is longer than {1} bytes: it is cut here, the next byte is dropped and the "
                      "rest is read as a line of its own",
                      {Number(f.value)});
    case CheckCode::SplitCharacter:
        return Tr("the cut splits a character: it shows as one replacement mark (U+FFFD)");
    case CheckCode::NulByte:
        return Tr("a NUL byte ends the line: everything after it is ignored");
    case CheckCode::WeekdayInRegionFile:
        return Tr("a region's file sets no weekly days off: this line is ignored, the federal file's week "
                  "applies");
    case CheckCode::HolidayOnWeekend:
        return TrArgs("a holiday on a {1}: the line names the day, which stays the weekly day off (no day "
                      "moves by itself; a moved day off is a \"-\" line of its own)",
                      {CheckWeekdayName(f.weekday)});
    default:
        return PositionWarningText(f);
    }
}

} // namespace

std::string LineHeadingText(const CheckedLine& line) {
    const std::string number = std::to_string(line.textLine);
    return line.continued ? TrArgs("line {1} (continued): {2}", {number, FileText(line.text)})
                          : TrArgs("line {1}: {2}", {number, FileText(line.text)});
}

std::string FindingText(const CheckFinding& f) {
    switch (f.code) {
    case CheckCode::Comment:
        return Tr("comment (the line contains \"#\"), skipped");
    case CheckCode::NoKeyword:
        return Tr("skipped: no keyword (SUN, MON, TUE, WED, THU, FRI, SAT, +, -, !)");
    case CheckCode::WeekdayWithoutEquals:
        return TrArgs("skipped: the weekday keyword \"{1}\" is found first, and no \"=\" follows it",
                      {f.piece});
    case CheckCode::WeekdaySet:
        return TrArgs("{1} is {2} ({3}={4}, kind {5})",
                      {CheckWeekdayName(f.weekday), WeekdayKindText(f.weekdayKind), f.piece, Number(f.value),
                       Number(f.weekdayKind)});
    case CheckCode::DateUnreadable:
        return TrArgs("skipped: \"{1}\" is found, but no date day.month.year follows the first character",
                      {f.piece});
    case CheckCode::DayOutOfRange:
        return TrArgs("skipped: day {1} is outside 1..31", {Number(f.value)});
    case CheckCode::MonthOutOfRange:
        return TrArgs("skipped: month {1} is outside 1..12", {Number(f.value)});
    case CheckCode::YearOutOfRange:
        return TrArgs("skipped: year {1} is outside {2}..{3}",
                      {Number(f.value), Number(HOLIDAY_MIN_YEAR), Number(HOLIDAY_MAX_YEAR)});
    case CheckCode::Duplicate:
        return TrArgs("skipped: duplicate of line {1} ({2} on {3})",
                      {Number(f.value), KindName(f.kind), DottedDateText(f.date)});
    case CheckCode::Record:
        return RecordText(f);
    default:
        return WarningText(f);
    }
}

std::string CheckWeekdayName(int sundayFirst) {
    if (sundayFirst < 0 || sundayFirst >= static_cast<int>(WEEKDAY_NAMES.size()))
        return {};
    return Tr(WEEKDAY_NAMES[static_cast<std::size_t>(sundayFirst)]);
}

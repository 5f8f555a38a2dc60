#include "HolidayFileCheck.h"

#include "CalendarDoc.h"
#include "CalendarRules.h"
#include "DateText.h"
#include "FileChunks.h"
#include "HolidayFile.h"
#include "HolidayMatch.h"
#include "LineSplitter.h"
#include "TextDecoding.h"
#include "Translate.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace {

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

std::string KindText(std::int8_t kind) {
    return kind == 1 ? Tr("a regular day off") : Tr("a working weekday");
}

// Text from the file as the terminal shows it: control characters, which could move the cursor or change
// colours, and the invisible byte-order mark are written as escapes.
std::string Printable(std::u16string_view text) {
    std::u16string shown;
    for (const char16_t c : text) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFEFF) {
            char escape[16];
            std::snprintf(escape, sizeof escape, c < 0x100 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
            for (const char* e = escape; *e != '\0'; ++e)
                shown += static_cast<char16_t>(*e);
        } else {
            shown += c;
        }
    }
    return ToUtf8(shown);
}

// The 1-based column of byte `pos` of the line, counted in characters as an editor counts them.
std::size_t Column(std::string_view line, std::size_t pos) {
    const std::u16string before = DecodeLinePart(line, line.substr(0, pos));
    const auto surrogates =
        std::count_if(before.begin(), before.end(), [](char16_t c) { return c >= 0xDC00 && c < 0xE000; });
    return before.size() - static_cast<std::size_t>(surrogates) + 1;
}

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

class LineChecker {
public:
    LineChecker(const CheckSummary& summary, const std::function<void(const LineVerdict&)>& report)
        : m_summary(summary), m_report(report) {
        for (const HolidayRecord& r : summary.records)
            m_final.insert(HolidayKey(r.year, r.month, r.day, r.kind));
    }

    std::uint64_t lines = 0;
    std::uint64_t problems = 0;

    void Check(const LineSplitter::Line& line) {
        const std::string_view bytes = line.bytes.substr(0, line.bytes.find('\0'));
        const ParsedHolidayLine parsed = ParseHolidayLine(bytes);
        LineVerdict verdict;
        verdict.textLine = line.textLine;
        verdict.continued = line.continued;
        verdict.text = Printable(DecodeLinePart(bytes, bytes));
        verdict.outcome = parsed.outcome;
        m_fileStart = line.textLine == 1 && !line.continued;
        Explain(parsed, bytes, line.textLine, verdict);
        if (line.cut)
            verdict.warnings.push_back(
                TrArgs("the line is longer than {1} bytes: it is cut here, the next byte is dropped and the "
                       "rest is read as a line of its own",
                       {Number(LineSplitter::MAX_LINE)}));
        if (line.bytes.size() != bytes.size())
            verdict.warnings.push_back(Tr("a NUL byte ends the line: everything after it is ignored"));
        ++lines;
        verdict.problem =
            (verdict.skipped && parsed.outcome != HolidayLineOutcome::Comment) || !verdict.warnings.empty();
        if (verdict.problem)
            ++problems;
        m_report(verdict);
    }

private:
    bool HasFinal(int day, int month, int year, HolidayKind kind) const {
        return m_final.contains(HolidayKey(year, month, day, kind));
    }

    // `bytes` is the line as read, NUL-cut: it decides the encoding of the description within it.
    void Explain(const ParsedHolidayLine& parsed, std::string_view bytes, std::uint64_t textLine,
                 LineVerdict& verdict) {
        const std::string keyword =
            parsed.keyword < HOLIDAY_KEYWORD_COUNT ? std::string(HOLIDAY_KEYWORDS[parsed.keyword]) : "";
        switch (parsed.outcome) {
        case HolidayLineOutcome::Comment:
            verdict.skipped = true;
            verdict.meaning = Tr("comment (the line contains \"#\"), skipped");
            WarnLostToComment(bytes, verdict);
            return;
        case HolidayLineOutcome::NoKeyword:
            verdict.skipped = true;
            verdict.meaning = Tr("skipped: no keyword (SUN, MON, TUE, WED, THU, FRI, SAT, +, -, !)");
            return;
        case HolidayLineOutcome::WeekdayWithoutEquals:
            verdict.skipped = true;
            verdict.meaning = TrArgs(
                "skipped: the weekday keyword \"{1}\" is found first, and no \"=\" follows it", {keyword});
            return;
        case HolidayLineOutcome::WeekdaySet:
            verdict.meaning = TrArgs("{1} is {2} ({3}={4}, kind {5})",
                                     {WeekdayName(parsed.weekday), KindText(parsed.weekdayKind), keyword,
                                      Number(parsed.weekdayValue), Number(parsed.weekdayKind)});
            if (parsed.weekdayValue != 0 && parsed.weekdayValue != 1)
                verdict.warnings.push_back(
                    TrArgs("the value {1} is read as its remainder by 3, {2}: only 1 makes a day off",
                           {Number(parsed.weekdayValue), Number(parsed.weekdayKind)}));
            WarnPosition(parsed, keyword, bytes, verdict);
            return;
        case HolidayLineOutcome::DateUnreadable:
            verdict.skipped = true;
            verdict.meaning =
                TrArgs("skipped: \"{1}\" is found, but no date day.month.year follows the first character",
                       {keyword});
            WarnPosition(parsed, keyword, bytes, verdict);
            return;
        case HolidayLineOutcome::DateOutOfRange:
            verdict.skipped = true;
            if (parsed.day < 1 || parsed.day > 31)
                verdict.meaning = TrArgs("skipped: day {1} is outside 1..31", {Number(parsed.day)});
            else if (parsed.month < 1 || parsed.month > 12)
                verdict.meaning = TrArgs("skipped: month {1} is outside 1..12", {Number(parsed.month)});
            else
                verdict.meaning =
                    TrArgs("skipped: year {1} is outside {2}..{3}",
                           {Number(parsed.year), Number(HOLIDAY_MIN_YEAR), Number(HOLIDAY_MAX_YEAR)});
            WarnPosition(parsed, keyword, bytes, verdict);
            return;
        case HolidayLineOutcome::Dated:
            ExplainDated(parsed, keyword, bytes, textLine, verdict);
            return;
        }
    }

    // A "#" anywhere makes the whole line a comment: a record written before it is lost with it.
    static void WarnLostToComment(std::string_view bytes, LineVerdict& verdict) {
        const ParsedHolidayLine before = ParseHolidayLine(bytes.substr(0, bytes.find('#')));
        if (before.outcome == HolidayLineOutcome::Dated)
            verdict.warnings.push_back(TrArgs(
                "the line holds a record ({1} on {2}) but also \"#\": the whole line is skipped and the "
                "record is lost; put the remark on a line of its own",
                {HolidayKindName(before.kind), DottedDateText({before.year, before.month, before.day})}));
        else if (before.outcome == HolidayLineOutcome::WeekdaySet)
            verdict.warnings.push_back(Tr(
                "the line sets a weekday but also holds \"#\": the whole line is skipped; put the remark on "
                "a line of its own"));
    }

    void WarnPosition(const ParsedHolidayLine& parsed, const std::string& keyword, std::string_view bytes,
                      LineVerdict& verdict) const {
        if (parsed.keywordPos == 0)
            return;
        if (m_fileStart && bytes.starts_with(UTF8_BOM)) {
            verdict.warnings.push_back(Tr(
                "the file starts with a byte-order mark (bytes EF BB BF): the first line's keyword is not "
                "its "
                "first character, and a date is read from the second byte; save the file as UTF-8 without a "
                "byte-order mark"));
            return;
        }
        if (IsBlank(bytes.front())) {
            verdict.warnings.push_back(
                Tr("the line starts with a space: the keyword must be the first character, since the date is "
                   "read from the second byte; remove the space"));
            return;
        }
        verdict.warnings.push_back(TrArgs(
            "the deciding keyword \"{1}\" is not the line's first character (it stands at column {2}): "
            "keywords are tried in the order SUN, MON, TUE, WED, THU, FRI, SAT, +, -, ! anywhere in the "
            "line",
            {keyword, Number(static_cast<std::int64_t>(Column(bytes, parsed.keywordPos)))}));
    }

    void ExplainDated(const ParsedHolidayLine& parsed, const std::string& keyword, std::string_view bytes,
                      std::uint64_t textLine, LineVerdict& verdict) {
        const std::string date = DottedDateText({parsed.year, parsed.month, parsed.day});
        const auto key = HolidayKey(parsed.year, parsed.month, parsed.day, parsed.kind);
        if (const auto [it, inserted] = m_firstLine.try_emplace(key, textLine); !inserted) {
            verdict.skipped = true;
            verdict.meaning =
                TrArgs("skipped: duplicate of line {1} ({2} on {3})",
                       {Number(static_cast<std::int64_t>(it->second)), HolidayKindName(parsed.kind), date});
            return;
        }
        const std::string text = Printable(DecodeLinePart(bytes, parsed.description));
        const std::string weekdayName =
            !MatchedDayNumber(parsed.year, parsed.month, parsed.day)
                ? std::string()
                : WeekdayName(WeekdayOf(parsed.year, parsed.month, parsed.day) - 1);
        verdict.meaning = TrArgs("{1} on {2}", {HolidayKindName(parsed.kind), date});
        if (!text.empty())
            verdict.meaning += ", \"" + text + "\"";
        WarnPosition(parsed, keyword, bytes, verdict);

        if (weekdayName.empty()) {
            verdict.warnings.push_back(TrArgs("{1} does not exist: the record never matches a day", {date}));
            return;
        }
        const int weekday = WeekdayOf(parsed.year, parsed.month, parsed.day) - 1;
        const bool weekend = m_summary.kinds[static_cast<std::size_t>(weekday)] == 1;
        verdict.meaning += " (" + weekdayName + ")";
        if (parsed.kind == HOLIDAY_DAYOFF && weekend)
            verdict.warnings.push_back(
                TrArgs("\"-\" on a {1}, which is a regular day off: changes nothing", {weekdayName}));
        if (parsed.kind == HOLIDAY_WORKDAY && !weekend)
            verdict.warnings.push_back(
                TrArgs("\"+\" on a {1}, which is a working weekday: changes nothing", {weekdayName}));
        if (parsed.kind == HOLIDAY_SHORTDAY) {
            const bool dayOff = weekend ? !HasFinal(parsed.day, parsed.month, parsed.year, HOLIDAY_WORKDAY)
                                        : HasFinal(parsed.day, parsed.month, parsed.year, HOLIDAY_DAYOFF);
            if (dayOff)
                verdict.warnings.push_back(
                    Tr("\"!\" on a day off: the day stays a day off and is not shortened"));
        }
    }

    const CheckSummary& m_summary;
    const std::function<void(const LineVerdict&)>& m_report;
    std::unordered_set<std::uint64_t> m_final;
    std::unordered_map<std::uint64_t, std::uint64_t> m_firstLine;
    bool m_fileStart = false;
};

} // namespace

std::string WeekdayName(int sundayFirst) {
    switch (sundayFirst) {
    case 0:
        return Tr("Sunday");
    case 1:
        return Tr("Monday");
    case 2:
        return Tr("Tuesday");
    case 3:
        return Tr("Wednesday");
    case 4:
        return Tr("Thursday");
    case 5:
        return Tr("Friday");
    case 6:
        return Tr("Saturday");
    default:
        return {};
    }
}

std::string HolidayKindName(HolidayKind kind) {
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

HolidayFileStatus CheckHolidayFile(const std::filesystem::path& path,
                                   const std::function<void(const LineVerdict&)>& report,
                                   CheckSummary& summary) {
    summary = CheckSummary{};
    // First what the program itself makes of the file, then each line explained against that outcome.
    const HolidayFileStatus status = LoadHolidays(path, summary.records, summary.kinds);
    if (status.state != HolidayFileState::Read)
        return status;
    const CCalendarDoc::YearRange offered =
        CCalendarDoc::OfferedYears(summary.records, CurrentCalendarYear());
    summary.minYear = offered.first;
    summary.maxYear = offered.last;
    for (const HolidayRecord& r : summary.records)
        ++summary.recordsPerYear[r.year];

    LineChecker checker(summary, report);
    LineSplitter splitter([&checker](const LineSplitter::Line& line) { checker.Check(line); });
    std::uint64_t size = 0;
    const HolidayFileStatus again = ReadFileChunks(path, [&](std::string_view chunk) {
        size += chunk.size();
        splitter.Feed(chunk);
    });
    splitter.Finish();
    summary.empty = size == 0;
    summary.lines = checker.lines;
    summary.problemLines = checker.problems + (summary.empty ? 1 : 0);
    return again;
}

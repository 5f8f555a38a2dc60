#include "HolidayFileCheck.h"

#include "CalendarDoc.h"
#include "CalendarRules.h"
#include "FileChunks.h"
#include "HolidayFile.h"
#include "LineSplitter.h"
#include "TextDecoding.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr const char* WEEKDAY_NAMES[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

std::string Format(const char* format, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

std::string DateText(int day, int month, int year) {
    return Format("%02d.%02d.%04d", day, month, year);
}

std::string KindText(std::int8_t kind) {
    return kind == 1 ? "a regular day off" : "a working weekday";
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
        verdict.text = ToUtf8(DecodeLinePart(bytes, bytes));
        verdict.outcome = parsed.outcome;
        Explain(parsed, bytes, line.textLine, verdict);
        if (line.cut)
            verdict.warnings.push_back(
                Format("the line is longer than %zu bytes: it is cut here, the next byte is "
                       "dropped and the rest is read as a line of its own",
                       LineSplitter::MAX_LINE));
        if (line.bytes.size() != bytes.size())
            verdict.warnings.emplace_back("a NUL byte ends the line: everything after it is ignored");
        ++lines;
        if ((verdict.skipped && parsed.outcome != HolidayLineOutcome::Comment) || !verdict.warnings.empty())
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
            verdict.meaning = "comment (the line contains \"#\"), skipped";
            return;
        case HolidayLineOutcome::NoKeyword:
            verdict.skipped = true;
            verdict.meaning = "skipped: no keyword (SUN, MON, TUE, WED, THU, FRI, SAT, +, -, !)";
            return;
        case HolidayLineOutcome::WeekdayWithoutEquals:
            verdict.skipped = true;
            verdict.meaning =
                Format("skipped: the weekday keyword \"%s\" is found first, and no \"=\" follows it",
                       keyword.c_str());
            return;
        case HolidayLineOutcome::WeekdaySet:
            verdict.meaning = Format("%s is %s (%s=%d, kind %d)", WEEKDAY_NAMES[parsed.weekday],
                                     KindText(parsed.weekdayKind).c_str(), keyword.c_str(),
                                     parsed.weekdayValue, parsed.weekdayKind);
            if (parsed.weekdayValue != 0 && parsed.weekdayValue != 1)
                verdict.warnings.push_back(
                    Format("the value %d is read as its remainder by 3, %d: only 1 makes "
                           "a day off",
                           parsed.weekdayValue, parsed.weekdayKind));
            WarnPosition(parsed, keyword, verdict);
            return;
        case HolidayLineOutcome::DateUnreadable:
            verdict.skipped = true;
            verdict.meaning = Format("skipped: \"%s\" is found, but no date day.month.year follows the first "
                                     "character",
                                     keyword.c_str());
            WarnPosition(parsed, keyword, verdict);
            return;
        case HolidayLineOutcome::DateOutOfRange:
            verdict.skipped = true;
            if (parsed.day < 1 || parsed.day > 31)
                verdict.meaning = Format("skipped: day %d is outside 1..31", parsed.day);
            else if (parsed.month < 1 || parsed.month > 12)
                verdict.meaning = Format("skipped: month %d is outside 1..12", parsed.month);
            else
                verdict.meaning = Format("skipped: year %d is outside %d..%d", parsed.year, HOLIDAY_MIN_YEAR,
                                         HOLIDAY_MAX_YEAR);
            return;
        case HolidayLineOutcome::Dated:
            ExplainDated(parsed, keyword, bytes, textLine, verdict);
            return;
        }
    }

    void WarnPosition(const ParsedHolidayLine& parsed, const std::string& keyword, LineVerdict& verdict) {
        if (parsed.keywordPos != 0)
            verdict.warnings.push_back(
                Format("the deciding keyword \"%s\" is not the line's first character (it "
                       "stands at column %zu): keywords are tried in the order SUN, MON, "
                       "TUE, WED, THU, FRI, SAT, +, -, ! anywhere in the line",
                       keyword.c_str(), parsed.keywordPos + 1));
    }

    void ExplainDated(const ParsedHolidayLine& parsed, const std::string& keyword, std::string_view bytes,
                      std::uint64_t textLine, LineVerdict& verdict) {
        const std::string date = DateText(parsed.day, parsed.month, parsed.year);
        const auto key = HolidayKey(parsed.year, parsed.month, parsed.day, parsed.kind);
        if (const auto [it, inserted] = m_firstLine.try_emplace(key, textLine); !inserted) {
            verdict.skipped = true;
            verdict.meaning = Format("skipped: duplicate of line %llu (%s on %s)",
                                     static_cast<unsigned long long>(it->second),
                                     HolidayKindName(parsed.kind), date.c_str());
            return;
        }
        const std::string text = ToUtf8(DecodeLinePart(bytes, parsed.description));
        verdict.meaning = Format("%s on %s", HolidayKindName(parsed.kind), date.c_str());
        if (!text.empty())
            verdict.meaning += ", \"" + text + "\"";
        WarnPosition(parsed, keyword, verdict);

        if (parsed.day > DaysInMonth(parsed.year, parsed.month)) {
            verdict.warnings.push_back(
                Format("%s does not exist: the record never matches a day", date.c_str()));
            return;
        }
        const int weekday = WeekdayOf(parsed.year, parsed.month, parsed.day) - 1;
        const bool weekend = m_summary.kinds[static_cast<std::size_t>(weekday)] == 1;
        verdict.meaning += Format(" (%s)", WEEKDAY_NAMES[weekday]);
        if (parsed.kind == HOLIDAY_DAYOFF && weekend)
            verdict.warnings.push_back(
                Format("\"-\" on a %s, which is a regular day off: changes nothing", WEEKDAY_NAMES[weekday]));
        if (parsed.kind == HOLIDAY_WORKDAY && !weekend)
            verdict.warnings.push_back(
                Format("\"+\" on a %s, which is a working weekday: changes nothing", WEEKDAY_NAMES[weekday]));
        if (parsed.kind == HOLIDAY_SHORTDAY) {
            const bool dayOff = weekend ? !HasFinal(parsed.day, parsed.month, parsed.year, HOLIDAY_WORKDAY)
                                        : HasFinal(parsed.day, parsed.month, parsed.year, HOLIDAY_DAYOFF);
            if (dayOff)
                verdict.warnings.emplace_back(
                    "\"!\" on a day off: the day stays a day off and is not shortened");
        }
    }

    const CheckSummary& m_summary;
    const std::function<void(const LineVerdict&)>& m_report;
    std::unordered_set<std::uint64_t> m_final;
    std::unordered_map<std::uint64_t, std::uint64_t> m_firstLine;
};

} // namespace

const char* WeekdayName(int sundayFirst) {
    return WEEKDAY_NAMES[sundayFirst];
}

const char* HolidayKindName(HolidayKind kind) {
    switch (kind) {
    case HOLIDAY_WORKDAY:
        return "working day";
    case HOLIDAY_DAYOFF:
        return "day off";
    case HOLIDAY_SHORTDAY:
        return "shortened working day";
    }
    return "";
}

HolidayFileStatus CheckHolidayFile(const std::filesystem::path& path,
                                   const std::function<void(const LineVerdict&)>& report,
                                   CheckSummary& summary) {
    summary = CheckSummary{};
    // First what the program itself makes of the file, then each line explained against that outcome.
    const HolidayFileStatus status = LoadHolidays(path, summary.records, summary.kinds);
    if (status.state != HolidayFileState::Read)
        return status;
    summary.minYear = CCalendarDoc::DEFAULT_MIN_YEAR;
    summary.maxYear = CCalendarDoc::DEFAULT_MAX_YEAR;
    if (!summary.records.empty()) {
        summary.minYear = summary.maxYear = summary.records.front().year;
        for (const HolidayRecord& r : summary.records) {
            summary.minYear = std::min(summary.minYear, r.year);
            summary.maxYear = std::max(summary.maxYear, r.year);
            ++summary.recordsPerYear[r.year];
        }
    }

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

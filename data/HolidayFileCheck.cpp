#include "HolidayFileCheck.h"

#include "CalendarDoc.h"
#include "CalendarRules.h"
#include "HolidayFile.h"
#include "HolidayLine.h"
#include "HolidayMatch.h"
#include "LineSplitter.h"
#include "TextDecoding.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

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

constexpr bool IsSkip(CheckCode code) {
    switch (code) {
    case CheckCode::Comment:
    case CheckCode::NoKeyword:
    case CheckCode::WeekdayWithoutEquals:
    case CheckCode::DateUnreadable:
    case CheckCode::DayOutOfRange:
    case CheckCode::MonthOutOfRange:
    case CheckCode::YearOutOfRange:
    case CheckCode::Duplicate:
        return true;
    default:
        return false;
    }
}

CivilDate DateOf(const ParsedHolidayLine& parsed) {
    return {parsed.year, parsed.month, parsed.day};
}

// A record whose warnings wait for the whole file: whether its day is off depends on the weekday kinds
// and the records of every line, later ones too.
struct PendingRecord {
    std::size_t line = 0; // index into the checked lines
    std::size_t at = 0;   // where among the line's findings its warning stands
    CivilDate date;
    HolidayKind kind = HOLIDAY_WORKDAY;
    int weekday = 0;
};

class LineChecker {
public:
    LineChecker(std::vector<CheckedLine>& lines, HolidayFileRole role) : m_lines(lines), m_role(role) {}

    void Check(const LineSplitter::Line& line) {
        const std::string_view bytes = line.bytes.substr(0, line.bytes.find('\0'));
        const ParsedHolidayLine parsed = ParseHolidayLine(bytes);
        m_fileStart = line.textLine == 1 && !line.continued;
        m_cuts = {line.continued, line.cut && bytes.size() == line.bytes.size()};
        m_line = {line.textLine, line.continued, ToUtf8(DecodeLinePart(bytes, bytes, m_cuts)), {}};
        Explain(parsed, bytes);
        if (line.cut)
            Add(CheckCode::LineCut).value = static_cast<std::int64_t>(LineSplitter::MAX_LINE);
        if (const SplitCharacter split = SplitCharacterAtCuts(bytes, m_cuts); split.tail > 0)
            Add(CheckCode::SplitCharacter);
        if (line.bytes.size() != bytes.size())
            Add(CheckCode::NulByte);
        m_lines.push_back(std::move(m_line));
    }

    // The warnings that needed the whole file: a "-" or "+" that changes nothing, a "!" on a day off.
    void Finish(const WeekdayKinds& kinds, const HolidayList& records) {
        std::unordered_set<std::uint64_t> kept;
        for (const HolidayRecord& r : records)
            kept.insert(HolidayKey(r.year, r.month, r.day, r.kind));
        const auto has = [&kept](const CivilDate& d, HolidayKind kind) {
            return kept.contains(HolidayKey(d.year, d.month, d.day, kind));
        };
        for (const PendingRecord& p : m_pending) {
            const bool weekend = kinds[static_cast<std::size_t>(p.weekday)] == 1;
            CheckFinding warning;
            if (p.kind == HOLIDAY_DAYOFF && weekend)
                warning.code = m_role == HolidayFileRole::Region ? CheckCode::HolidayOnWeekend
                                                                 : CheckCode::DayOffOnWeekend;
            else if (p.kind == HOLIDAY_WORKDAY && !weekend)
                warning.code = CheckCode::WorkdayOnWeekday;
            else if (p.kind == HOLIDAY_SHORTDAY &&
                     (weekend ? !has(p.date, HOLIDAY_WORKDAY) : has(p.date, HOLIDAY_DAYOFF)))
                warning.code = CheckCode::ShortenedDayOff;
            else
                continue;
            CheckedLine& line = m_lines[p.line];
            warning.line = line.textLine;
            warning.weekday = p.weekday;
            line.findings.insert(line.findings.begin() + static_cast<std::ptrdiff_t>(p.at),
                                 std::move(warning));
        }
    }

private:
    CheckFinding& Add(CheckCode code) {
        CheckFinding& finding = m_line.findings.emplace_back();
        finding.code = code;
        finding.line = m_line.textLine;
        return finding;
    }

    // `bytes` is the line as read, NUL-cut: it decides the encoding of the description within it.
    void Explain(const ParsedHolidayLine& parsed, std::string_view bytes) {
        const std::string_view keyword =
            parsed.keyword < HOLIDAY_KEYWORD_COUNT ? HOLIDAY_KEYWORDS[parsed.keyword] : std::string_view();
        switch (parsed.outcome) {
        case HolidayLineOutcome::Comment:
            Add(CheckCode::Comment);
            WarnLostToComment(bytes);
            return;
        case HolidayLineOutcome::NoKeyword:
            Add(CheckCode::NoKeyword);
            return;
        case HolidayLineOutcome::WeekdayWithoutEquals:
            Add(CheckCode::WeekdayWithoutEquals).piece = std::string(keyword);
            return;
        case HolidayLineOutcome::WeekdaySet:
            ExplainWeekday(parsed, keyword);
            break;
        case HolidayLineOutcome::DateUnreadable:
            Add(CheckCode::DateUnreadable).piece = std::string(keyword);
            break;
        case HolidayLineOutcome::DateOutOfRange:
            ExplainOutOfRange(parsed);
            break;
        case HolidayLineOutcome::Dated:
            ExplainDated(parsed, bytes);
            return;
        }
        WarnPosition(parsed, keyword, bytes);
    }

    void ExplainWeekday(const ParsedHolidayLine& parsed, std::string_view keyword) {
        CheckFinding& set = Add(CheckCode::WeekdaySet);
        set.piece = std::string(keyword);
        set.weekday = parsed.weekday;
        set.value = parsed.weekdayValue;
        set.weekdayKind = parsed.weekdayKind;
        if (m_role == HolidayFileRole::Region) {
            Add(CheckCode::WeekdayInRegionFile);
            return;
        }
        if (parsed.weekdayValue == 0 || parsed.weekdayValue == 1)
            return;
        CheckFinding& reduced = Add(CheckCode::WeekdayValueReduced);
        reduced.value = parsed.weekdayValue;
        reduced.weekdayKind = parsed.weekdayKind;
    }

    void ExplainOutOfRange(const ParsedHolidayLine& parsed) {
        if (parsed.day < 1 || parsed.day > 31)
            Add(CheckCode::DayOutOfRange).value = parsed.day;
        else if (parsed.month < 1 || parsed.month > 12)
            Add(CheckCode::MonthOutOfRange).value = parsed.month;
        else
            Add(CheckCode::YearOutOfRange).value = parsed.year;
    }

    // A "#" anywhere makes the whole line a comment: a record written before it is lost with it.
    void WarnLostToComment(std::string_view bytes) {
        const ParsedHolidayLine before = ParseHolidayLine(bytes.substr(0, bytes.find('#')));
        if (before.outcome == HolidayLineOutcome::Dated) {
            CheckFinding& lost = Add(CheckCode::RecordLostToComment);
            lost.kind = before.kind;
            lost.date = DateOf(before);
        } else if (before.outcome == HolidayLineOutcome::WeekdaySet) {
            Add(CheckCode::WeekdayLostToComment);
        }
    }

    void WarnPosition(const ParsedHolidayLine& parsed, std::string_view keyword, std::string_view bytes) {
        if (parsed.keywordPos == 0)
            return;
        if (m_fileStart && bytes.starts_with(UTF8_BOM)) {
            Add(CheckCode::ByteOrderMark);
            return;
        }
        if (IsBlank(bytes.front())) {
            Add(CheckCode::LeadingBlank);
            return;
        }
        CheckFinding& misplaced = Add(CheckCode::KeywordNotFirst);
        misplaced.piece = std::string(keyword);
        misplaced.value = static_cast<std::int64_t>(Column(bytes, parsed.keywordPos));
    }

    void ExplainDated(const ParsedHolidayLine& parsed, std::string_view bytes) {
        const CivilDate date = DateOf(parsed);
        const auto key = HolidayKey(parsed.year, parsed.month, parsed.day, parsed.kind);
        if (const auto [it, inserted] = m_firstLine.try_emplace(key, m_line.textLine); !inserted) {
            CheckFinding& duplicate = Add(CheckCode::Duplicate);
            duplicate.kind = parsed.kind;
            duplicate.date = date;
            duplicate.value = static_cast<std::int64_t>(it->second);
            return;
        }
        const bool exists = MatchedDayNumber(parsed.year, parsed.month, parsed.day).has_value();
        const int weekday = exists ? WeekdayOf(parsed.year, parsed.month, parsed.day) - 1 : -1;
        CheckFinding& record = Add(CheckCode::Record);
        record.kind = parsed.kind;
        record.date = date;
        record.weekday = weekday;
        record.piece = ToUtf8(DecodeLinePart(bytes, parsed.description, m_cuts));
        WarnPosition(parsed, HOLIDAY_KEYWORDS[parsed.keyword], bytes);
        if (!exists) {
            Add(CheckCode::NoSuchDate).date = date;
            return;
        }
        m_pending.push_back({m_lines.size(), m_line.findings.size(), date, parsed.kind, weekday});
    }

    std::vector<CheckedLine>& m_lines;
    const HolidayFileRole m_role;
    CheckedLine m_line;
    std::vector<PendingRecord> m_pending;
    std::unordered_map<std::uint64_t, std::uint64_t> m_firstLine;
    bool m_fileStart = false;
    LineCuts m_cuts;
};

} // namespace

bool CheckedLine::Problem() const {
    return std::any_of(findings.begin() + 1, findings.end(),
                       [](const CheckFinding& f) { return !IsCheckNote(f.code); }) ||
           (IsSkip(findings.front().code) && findings.front().code != CheckCode::Comment);
}

HolidayFileCheck CheckHolidayFile(const std::filesystem::path& path, HolidayFileRole role) {
    HolidayFileCheck check;
    CheckSummary& summary = check.summary;
    summary.role = role;
    LineChecker checker(check.lines, role);
    LineSplitter splitter([&checker](const LineSplitter::Line& line) { checker.Check(line); });
    std::uint64_t size = 0;
    // The bytes the program loads its records from are the ones judged, line by line.
    check.status = LoadHolidays(path, summary.records, summary.kinds, nullptr, [&](std::string_view chunk) {
        size += chunk.size();
        splitter.Feed(chunk);
    });
    if (check.status.state != HolidayFileState::Read) {
        check.lines.clear();
        return check;
    }
    splitter.Finish();
    // The program reads no weekly days off from a region's file.
    if (role == HolidayFileRole::Region)
        summary.kinds = DEFAULT_WEEKDAY_KINDS;
    checker.Finish(summary.kinds, summary.records);

    const CCalendarDoc::YearRange offered =
        CCalendarDoc::OfferedYears(summary.records, CurrentCalendarYear());
    summary.minYear = offered.first;
    summary.maxYear = offered.last;
    for (const HolidayRecord& r : summary.records)
        ++summary.recordsPerYear[r.year];
    summary.empty = size == 0;
    summary.lines = check.lines.size();
    summary.problemLines = static_cast<std::uint64_t>(std::count_if(
        check.lines.begin(), check.lines.end(), [](const CheckedLine& l) { return l.Problem(); }));
    if (summary.empty)
        ++summary.problemLines;
    return check;
}

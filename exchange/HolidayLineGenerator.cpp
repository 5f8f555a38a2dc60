#include "HolidayLineGenerator.h"

#include "ProductionYearBuilder.h"
#include "data/CalendarRules.h"
#include "data/DateText.h"
#include "data/HolidayLine.h"
#include "data/MessageText.h"
#include "data/Placeholders.h"
#include "data/TextDecoding.h"
#include "data/Translate.h"
#include "data/YearSource.h"

#include <unordered_map>

namespace {

// The generated words, in the language of the source's titles.
struct Wording {
    const char* dayOff;
    const char* transferredDayOff;
    const char* movedFrom; // {1}: DD.MM
    const char* workingWeekend;
    const char* shortened;
    const char* header; // {1} year, {2} file, {3} format, {4} formation date
    const char* noDate;
};

constexpr Wording RUSSIAN = {"выходной день",
                             "перенесённый выходной день",
                             "перенесённый выходной день (с {1})",
                             "рабочий день по переносу",
                             "предпраздничный день, на час короче",
                             "# {1}: импорт из {2} ({3}), дата формирования {4}",
                             "не указана"};
constexpr Wording ENGLISH = {"day off",
                             "transferred day off",
                             "transferred day off (from {1})",
                             "working day by transfer",
                             "day before a holiday, one hour shorter",
                             "# {1}: imported from {2} ({3}), formed {4}",
                             "not stated"};

const Wording& WordingFor(const std::string& language) {
    return language == "en" ? ENGLISH : RUSSIAN;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAsciiLetter(char c) {
    return IsUpper(c) || (c >= 'a' && c <= 'z');
}

// A run of ASCII letters holding a weekday keyword becomes "Word": it reads the same and finds no keyword.
void SoftenKeywords(std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsAsciiLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsAsciiLetter(text[end]))
            ++end;
        const std::string_view word(text.data() + i, end - i);
        bool hasKeyword = false;
        for (std::size_t k = 0; k < FIRST_DATED_KEYWORD; ++k)
            hasKeyword = hasKeyword || word.find(HOLIDAY_KEYWORDS[k]) != std::string_view::npos;
        if (hasKeyword) {
            for (std::size_t j = i + 1; j < end; ++j) {
                if (IsUpper(text[j]))
                    text[j] = static_cast<char>(text[j] - 'A' + 'a');
            }
        }
        i = end;
    }
}

// Cuts at most `limit` bytes without splitting a UTF-8 character.
void CutUtf8(std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
}

struct Planned {
    HolidayKind kind;
    MonthDay date;
    std::string description;
    std::uint64_t sourceLine;
};

// Holiday titles by id, looked up once per day however long the list.
using Titles = std::unordered_map<int, const std::string*>;

std::string DayOffDescription(const Titles& titles, const ProductionDay& day, const Wording& words) {
    if (day.movedFrom)
        return FillPlaceholders(words.movedFrom,
                                {DottedDayMonthText(day.movedFrom->day, day.movedFrom->month)});
    if (day.transferred)
        return words.transferredDayOff;
    if (const auto title = titles.find(day.holiday);
        title != titles.end() && !CleanDescription(*title->second).empty())
        return *title->second;
    return words.dayOff;
}

std::vector<Planned> PlanLines(const ProductionYear& year) {
    const Wording& words = WordingFor(year.language);
    Titles titles;
    for (const ProductionHoliday& holiday : year.holidays)
        titles.emplace(holiday.id, &holiday.title); // the first of an id, as HolidayTitle finds it
    std::vector<Planned> planned;
    for (const ProductionDay& day : year.days) {
        const int weekday = WeekdayOf(year.year, day.date.month, day.date.day);
        const bool weekend = weekday == SATURDAY || weekday == SUNDAY;
        switch (day.type) {
        case ProductionDayType::DayOff:
            if (!weekend)
                planned.push_back(
                    {HOLIDAY_DAYOFF, day.date, DayOffDescription(titles, day, words), day.sourceLine});
            break;
        case ProductionDayType::Shortened:
            if (weekend)
                planned.push_back({HOLIDAY_WORKDAY, day.date, words.workingWeekend, day.sourceLine});
            planned.push_back({HOLIDAY_SHORTDAY, day.date, words.shortened, day.sourceLine});
            break;
        case ProductionDayType::WorkingWeekend:
            if (weekend)
                planned.push_back({HOLIDAY_WORKDAY, day.date, words.workingWeekend, day.sourceLine});
            break;
        }
    }
    return planned;
}

constexpr char SIGNS[] = {'+', '-', '!'}; // by HolidayKind

} // namespace

namespace {

// The length of a UTF-8 control or layout character at the start of `text` that a description must not
// carry: C1 controls, the line and paragraph separators and the bidirectional marks; 0 for any other.
std::size_t HiddenCharacter(std::string_view text) {
    if (text.size() >= 2 && text[0] == '\xC2' && static_cast<unsigned char>(text[1]) <= 0x9F &&
        static_cast<unsigned char>(text[1]) >= 0x80)
        return 2;
    if (text.size() < 3 || text[0] != '\xE2')
        return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    const auto third = static_cast<unsigned char>(text[2]);
    const bool marks =
        second == 0x80 && ((third >= 0x8E && third <= 0x8F) || (third >= 0xA8 && third <= 0xAE));
    const bool isolates = second == 0x81 && third >= 0xA6 && third <= 0xA9;
    return marks || isolates ? 3 : 0;
}

} // namespace

std::string CleanDescription(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (const std::size_t hidden = HiddenCharacter(text.substr(i)); hidden != 0) {
            out += ' ';
            i += hidden - 1;
        } else if (byte < 0x20 || byte == 0x7F)
            out += ' ';
        else if (c == '#')
            out += "№";
        else if (c == '+')
            out += "＋";
        else if (c == '-')
            out += "–";
        else if (c != '!')
            out += c;
    }
    SoftenKeywords(out);
    std::string collapsed;
    for (const char c : out) {
        if (c == ' ' && (collapsed.empty() || collapsed.back() == ' '))
            continue;
        collapsed += c;
    }
    CutUtf8(collapsed, MAX_DESCRIPTION);
    while (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    return collapsed;
}

std::optional<ImportProblem> GenerateHolidaySection(const ProductionYear& year, const SectionSource& source,
                                                    HolidaySection& section) {
    section = HolidaySection{};
    section.year = year.year;
    const Wording& words = WordingFor(year.language);
    std::string name;
    for (const char c : source.fileName)
        name += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    CutUtf8(name, MAX_DESCRIPTION);
    section.header =
        FillPlaceholders(words.header, {std::to_string(year.year), name, ProductionFormatName(source.format),
                                        year.formed.empty() ? words.noDate : CleanDescription(year.formed)});

    const std::vector<Planned> planned = PlanLines(year);
    if (!planned.empty() && (year.year < HOLIDAY_MIN_YEAR || year.year > HOLIDAY_MAX_YEAR))
        return ImportProblem{year.sourceLine,
                             TrArgs("the holiday file holds the years {1}..{2}; {3} cannot be written",
                                    {std::to_string(HOLIDAY_MIN_YEAR), std::to_string(HOLIDAY_MAX_YEAR),
                                     std::to_string(year.year)})};
    for (const Planned& p : planned) {
        const std::string description = CleanDescription(p.description);
        std::string line = SIGNS[p.kind] + DottedDateText({year.year, p.date.month, p.date.day});
        if (!description.empty())
            line += ' ' + description;
        const ParsedHolidayLine read = ParseHolidayLine(line);
        if (read.outcome != HolidayLineOutcome::Dated || read.keywordPos != 0 || read.kind != p.kind ||
            read.day != p.date.day || read.month != p.date.month || read.year != year.year ||
            read.description != description)
            return ImportProblem{
                p.sourceLine, TrArgs("the line \"{1}\" would not be read as written", {MessageText(line)})};
        section.lines.push_back(std::move(line));
    }
    return std::nullopt;
}

bool IsImportSourceLine(std::string_view line) {
    const std::optional<YearSource> source = ParseYearSourceLine(line);
    if (!source)
        return false;
    for (const Wording* words : {&RUSSIAN, &ENGLISH}) {
        // The header's words between "{1}: " and "{2}".
        const std::string_view header = words->header;
        const std::size_t from = header.find(": ") + 2;
        const std::u16string lead = DecodeUtf8(header.substr(from, header.find("{2}") - from));
        if (source->text.starts_with(lead))
            return true;
    }
    return false;
}

const char* ProductionFormatName(ProductionFormat format) {
    return format == ProductionFormat::Xml ? "XML" : "CSV";
}

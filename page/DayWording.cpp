#include "DayWording.h"

#include "data/DayTexts.h"

#include <algorithm>

namespace {

char16_t Folded(char16_t c) {
    if (c >= u'А' && c <= u'Я')
        c = static_cast<char16_t>(c + (u'а' - u'А'));
    else if (c >= u'A' && c <= u'Z')
        c = static_cast<char16_t>(c + (u'a' - u'A'));
    return c == u'ё' || c == u'Ё' ? u'е' : c;
}

bool IsWordChar(char16_t c) {
    const char16_t f = Folded(c);
    return (f >= u'0' && f <= u'9') || (f >= u'a' && f <= u'z') || (f >= u'а' && f <= u'я');
}

std::vector<std::u16string> Words(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string word;
    const auto flush = [&] {
        // Leading zeros of a number do not make another word: "04" and "4".
        if (word.size() > 1 && word.front() == u'0' &&
            std::all_of(word.begin(), word.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
            word.erase(0, std::min(word.find_first_not_of(u'0'), word.size() - 1));
        if (!word.empty())
            words.push_back(std::move(word));
        word.clear();
    };
    for (const char16_t c : text) {
        if (IsWordChar(c))
            word.push_back(Folded(c));
        else
            flush();
    }
    flush();
    std::sort(words.begin(), words.end());
    return words;
}

} // namespace

std::u16string DateRangeText(const CivilDate& from, const CivilDate& to) {
    if (from == to)
        return DayMonthText(from.day, from.month);
    if (from.month == to.month)
        return DigitsText(from.day) + u"–" + DayMonthText(to.day, to.month);
    return DayMonthText(from.day, from.month) + u" – " + DayMonthText(to.day, to.month);
}

std::optional<std::u16string> MovedDayOffNote(const WorkCalendar& calendar, const CivilDate& date) {
    for (DayNote& note : calendar.Notes(date)) {
        if (note.kind == HOLIDAY_DAYOFF && DescribesMovedDayOff(note.text))
            return std::move(note.text);
    }
    return std::nullopt;
}

std::vector<std::u16string> DayKindWords(const WorkCalendar& calendar, const CivilDate& date) {
    const DayClassifier& days = calendar.Days();
    const DayKind kind = days.Classify(date);
    if (kind == DayKind::DayOff) {
        if (const auto moved = MovedDayOffNote(calendar, date))
            return {MovedDayOffWords(MovedDayOrigin(*moved), date.year, DateStyle::Numeric)};
    }
    // The shared title, cut into the kinds it names: "рабочий день по переносу", "сокращённый на 1 ч".
    std::u16string_view title =
        DayKindTitle(kind, days.IsWeekend(WeekdayOf(date.year, date.month, date.day)));
    std::vector<std::u16string> parts;
    for (std::size_t comma; (comma = title.find(u", ")) != std::u16string_view::npos;
         title.remove_prefix(comma + 2))
        parts.emplace_back(title.substr(0, comma));
    parts.emplace_back(title);
    return parts;
}

bool SameWords(std::u16string_view a, std::u16string_view b) {
    return Words(a) == Words(b);
}

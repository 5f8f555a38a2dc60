#include "DayTexts.h"

#include "DateText.h"

#include <array>

namespace {

constexpr std::array<std::u16string_view, 7> WEEKDAY_NAMES = {
    u"воскресенье", u"понедельник", u"вторник", u"среда", u"четверг", u"пятница", u"суббота"};

} // namespace

std::u16string_view WeekdayName(int weekday) {
    if (weekday < 1 || weekday > 7)
        return {};
    return WEEKDAY_NAMES[static_cast<std::size_t>(weekday - 1)];
}

std::u16string_view DayKindTitle(DayKind kind, bool weeklyDayOff) {
    switch (kind) {
    case DayKind::Work:
        return u"рабочий день";
    case DayKind::Short:
        // Only a "+" record makes a weekly day off working, so a shortened one was worked by transfer.
        return weeklyDayOff ? u"рабочий день по переносу, сокращённый на 1 ч"
                            : u"сокращённый предпраздничный день";
    case DayKind::Weekend:
        return u"выходной день";
    case DayKind::DayOff:
        return u"праздничный/нерабочий день";
    case DayKind::Transfer:
        return u"рабочий день по переносу";
    }
    return {};
}

std::u16string DigitsText(int value, std::size_t width) {
    std::u16string text;
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    if (text.size() < width)
        text.insert(0, width - text.size(), u'0');
    return text;
}

std::u16string DayMonthText(int day, int month) {
    return DigitsText(day) + u" " + std::u16string(MONTHS_GENITIVE[static_cast<std::size_t>(month - 1)]);
}

std::u16string MovedDayOffWords(const std::optional<DayOrigin>& origin, int year, DateStyle style) {
    std::u16string text = u"перенесённый выходной день";
    if (!origin)
        return text;
    text += u" (с ";
    if (style == DateStyle::Numeric) {
        const std::string dotted = origin->year != 0
                                       ? DottedDateText({origin->year, origin->month, origin->day})
                                       : DottedDayMonthText(origin->day, origin->month);
        text += std::u16string(dotted.begin(), dotted.end()); // ASCII digits and dots
    } else {
        text += DayMonthText(origin->day, origin->month);
        if (origin->year != 0 && origin->year != year)
            text += u" " + DigitsText(origin->year, 4) + u" г.";
    }
    return text + u")";
}

#include "DayTexts.h"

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

#include "DaysXml.h"

#include "ProductionXmlWriter.h"

#include <map>

namespace {

// A holiday on a regular day off changes nothing but still carries its name, so it is kept as a day off.
bool IsListed(const DayRow& row) {
    return IsChangedDay(row) || (row.kind == DayKind::Weekend && !row.descriptions.empty());
}

ProductionDayType TypeOf(const DayRow& row) {
    if (row.shortDay)
        return ProductionDayType::Shortened;
    if (row.kind == DayKind::Transfer)
        return ProductionDayType::WorkingWeekend;
    return ProductionDayType::DayOff;
}

} // namespace

ProductionYear ProductionYearOfDays(const DayRows& rows, const XmlCalendarSettings& settings) {
    ProductionYear year;
    year.year = settings.year;
    year.formed = settings.made;
    year.region = settings.region;
    year.week = settings.week;
    std::map<std::string, int> holidayIds; // the same description is one holiday
    for (const DayRow& row : rows) {
        if (row.year != settings.year || !IsListed(row))
            continue;
        ProductionDay day;
        day.date = {row.month, row.day};
        day.type = TypeOf(row);
        if (!row.descriptions.empty()) {
            const auto [it, added] =
                holidayIds.try_emplace(JoinedDescriptions(row), static_cast<int>(year.holidays.size()) + 1);
            if (added)
                year.holidays.push_back({it->second, it->first});
            day.holiday = it->second;
        }
        year.days.push_back(day);
    }
    return year;
}

std::string DaysXml(const DayRows& rows, const XmlCalendarSettings& settings) {
    return WriteProductionXml(ProductionYearOfDays(rows, settings));
}

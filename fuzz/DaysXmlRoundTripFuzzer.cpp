// Fuzzes the way back of the XML export: any holiday file, exported as `--days --format xml` does, is read
// back by the import's reader identically (days, types, titles less what XML cannot hold), and, under the
// format's Saturday-and-Sunday week, the holiday lines the import makes of it give every date its kind
// again and each day off its cleaned title.
#include "data/CalendarRules.h"
#include "data/DayClassifier.h"
#include "data/HolidayFile.h"
#include "data/TextDecoding.h"
#include "data/WorkCalendar.h"
#include "exchange/DaysXml.h"
#include "exchange/ExportText.h"
#include "exchange/HolidayLineGenerator.h"
#include "exchange/ProductionXmlReader.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckSameYear(const ProductionYear& read, const ProductionYear& written) {
    Require(read.year == written.year && read.formed == written.formed);
    Require(read.holidays.size() == written.holidays.size());
    for (std::size_t i = 0; i < read.holidays.size(); ++i)
        Require(read.holidays[i].id == written.holidays[i].id &&
                read.holidays[i].title == XmlText(written.holidays[i].title));
    Require(read.days.size() == written.days.size());
    for (std::size_t i = 0; i < read.days.size(); ++i)
        Require(read.days[i].date == written.days[i].date && read.days[i].type == written.days[i].type &&
                read.days[i].holiday == written.days[i].holiday && !read.days[i].movedFrom);
}

// The import's lines, read as a holiday file, classify every date of the year as the original does.
void CheckImportedKinds(const ProductionYear& read, const DayClassifier& original) {
    HolidaySection section;
    Require(!GenerateHolidaySection(read, {"fuzz", ProductionFormat::Xml}, section));
    std::string text;
    for (const std::string& line : section.lines)
        text += line + '\n';
    HolidayList records;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(text, records, kinds);
    const DayClassifier imported(records, kinds);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(read.year, month); ++day) {
            const CivilDate date{read.year, month, day};
            const DayKind kind = original.Classify(date);
            Require(imported.Classify(date) == kind);
            if (kind != DayKind::DayOff)
                continue;
            // A day off keeps its title, cleaned as every imported description is.
            const std::vector<DayNote> notes = imported.Notes(date);
            Require(notes.size() == 1);
            for (const ProductionDay& listed : read.days) {
                const std::string* title =
                    listed.date == MonthDay{month, day} ? HolidayTitle(read, listed.holiday) : nullptr;
                if (title != nullptr && !CleanDescription(*title).empty())
                    Require(ToUtf8(notes[0].text) == CleanDescription(*title));
            }
        }
    }
}

void CheckYear(const WorkCalendar& calendar, int year, bool formatsWeek) {
    const DayClassifier& days = calendar.Days();
    const XmlCalendarSettings settings{year, "2026.01.01", "", WeekType::Five};
    const DayRows rows = MakeDayRows(calendar, {{year, 1, 1}, {year, 12, 31}}, DaySelection::Recorded);
    const std::string xml = DaysXml(rows, settings);
    Require(!xml.empty());
    const ImportResult result = ReadProductionXml(xml);
    const ProductionYear written = ProductionYearOfDays(rows, settings);
    // Records that match no day (impossible dates, a working day marked working) export a calendar
    // without days, which the import refuses rather than taking it for an empty year.
    if (written.days.empty()) {
        Require(result.problem.has_value());
        return;
    }
    Require(!result.problem && result.calendar.years.size() == 1);
    const ProductionYear& read = result.calendar.years[0];
    CheckSameYear(read, written);
    if (formatsWeek)
        CheckImportedKinds(read, days);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HolidayList records;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(std::string_view(reinterpret_cast<const char*>(data), size), records, kinds);
    const WorkCalendar days(records, kinds, std::nullopt, {});
    // The format knows only the week with Saturday and Sunday off.
    const bool formatsWeek = WeekendOf(kinds) == WeekendOf(DEFAULT_WEEKDAY_KINDS);
    std::set<int> years;
    for (const HolidayRecord& record : records) {
        years.insert(record.year);
        if (years.size() == 3)
            break;
    }
    for (const int year : years)
        CheckYear(days, year, formatsWeek);
    return 0;
}

#include "CalendarDoc.h"

#include "DocumentObserver.h"
#include "HolidayFile.h"
#include "HolidayLayers.h"
#include "LocalDate.h"
#include "PeriodNorms.h"
#include "TextDecoding.h"
#include "YearText.h"

#include <algorithm>
#include <cstdio>

namespace {

// Monday-first flag index of a Sunday-first weekday index.
constexpr int WeekendFlagOf(std::size_t sundayFirst) {
    return static_cast<int>((sundayFirst + 6) % 7);
}

} // namespace

CCalendarDoc::YearRange CCalendarDoc::OfferedYears(const HolidayList& holidays, int currentYear) {
    YearRange range{DEFAULT_MIN_YEAR, DEFAULT_MAX_YEAR};
    if (!holidays.empty()) {
        range.first = range.last = holidays.front().year;
        for (const HolidayRecord& record : holidays) {
            range.first = std::min(range.first, record.year);
            range.last = std::max(range.last, record.year);
        }
    }
    // Next year is always reachable: in December users look ahead, even before its data arrives.
    range.last = std::max(range.last, currentYear + 1);
    return range;
}

int CurrentCalendarYear() {
    return std::max(CurrentLocalDate().year, CDosDate::BASE_YEAR);
}

CCalendarDoc::CCalendarDoc() : CCalendarDoc(DocumentSetup{}) {}

CCalendarDoc::CCalendarDoc(const DocumentSetup& setup) {
    Load(setup);
    SetYear(setup.currentYear.value_or(CurrentCalendarYear()));
    m_displayMode = DISPLAY_CALENDAR;
}

void CCalendarDoc::Load(const DocumentSetup& setup) {
    m_setup = setup;
    LayeredHolidays data =
        setup.holidayFile
            ? LoadGivenHolidays(*setup.holidayFile)
            : LoadLayeredHolidays(setup.lookup ? *setup.lookup : LookupEnvironment::FromProcess());
    m_source = std::move(data.source);
    m_holidayStatus = std::move(data.status);
    m_holidays = std::move(data.records);
    m_yearSources = std::move(data.sources);
    m_weekdayKind = data.weekdays;
    m_provenance = std::move(data.provenance);

    LoadRegion(setup);
    MakeCalendar();

    const YearRange offered = OfferedYears(m_holidays, setup.currentYear.value_or(CurrentCalendarYear()));
    m_minYear = offered.first;
    m_maxYear = offered.last;
}

void CCalendarDoc::MakeCalendar() {
    if (!m_region) {
        m_calendar = WorkCalendar(m_holidays, m_weekdayKind, std::nullopt, m_setup.basis);
        return;
    }
    const std::string& name = m_region->names.name;
    const std::u16string regionName = DecodeUtf8(IsValidUtf8(name) ? name : std::string());
    m_calendar = WorkCalendar(m_holidays, m_weekdayKind, RegionalRecords{m_region->records, regionName},
                              m_setup.basis);
}

void CCalendarDoc::LoadRegion(const DocumentSetup& setup) {
    m_region.reset();
    if (!setup.basis.region)
        return;
    RegionData region;
    region.code = *setup.basis.region;
    const std::filesystem::path relative = RegionFileRelativePath(region.code);
    // A region's file sets no weekly days off: those are the federal file's.
    LayeredHolidays data =
        setup.regionFile
            ? LoadGivenHolidays(*setup.regionFile)
            : LoadLayeredHolidays(setup.lookup ? *setup.lookup : LookupEnvironment::FromProcess(), relative);
    region.status = std::move(data.status);
    region.records = std::move(data.records);
    region.provenance = std::move(data.provenance);
    region.sources = std::move(data.sources);
    // The names are the first file's; a file of the user's without them takes the shipped one's.
    if (region.status.state == HolidayFileState::Read) {
        region.names = ReadRegionNames(region.status.path);
        if (region.names.name.empty() && region.provenance.shipped)
            region.names = ReadRegionNames(region.provenance.shipped->path);
    }
    if (region.names.name.empty())
        region.names.name = region.code;
    m_region = std::move(region);
}

void CCalendarDoc::ReloadHolidays(const std::filesystem::path& file, int year) {
    DocumentSetup setup = m_setup;
    setup.holidayFile = file;
    Load(setup);
    SetYear(year);
    UpdateAllViews();
}

void CCalendarDoc::Reload() {
    const DocumentSetup setup = m_setup;
    Load(setup);
    SetYear(m_year);
}

void CCalendarDoc::SetRegion(const std::optional<std::string>& code) {
    DocumentSetup setup = m_setup;
    setup.basis.region = code;
    setup.regionFile.reset();
    Load(setup);
    SetYear(m_year);
}

void CCalendarDoc::SetWeek(WeekType week) {
    m_setup.basis.week = week;
    MakeCalendar();
    SetYear(m_year);
}

void CCalendarDoc::SetYear(int year) {
    m_year = year;
    m_title = YearText(year);

    for (int i = 0; i < 12; ++i)
        m_months[static_cast<std::size_t>(i)].SetMonth(i + 1, year);

    // The week's regular days off: the holiday file's (Saturday and Sunday without one), or Sunday alone.
    const WeekendDays& weekend = m_calendar.Days().Weekend();
    for (CCalendarMonth& month : m_months) {
        month.SetWeekend({});
        for (std::size_t day = 0; day < weekend.size(); ++day) {
            if (weekend[day])
                month.AddRegularDayOff(WeekendFlagOf(day));
        }
    }

    // The months paint what the day rule decided, federal and regional records already joined.
    const std::int32_t first = DayNumberOf({year, 1, 1}), last = DayNumberOf({year, 12, 31});
    const auto marks = m_calendar.Days().Marks();
    const auto from =
        std::lower_bound(marks.begin(), marks.end(), first,
                         [](const DayMark& mark, std::int32_t day) { return mark.dayNumber < day; });
    for (auto it = from; it != marks.end() && it->dayNumber <= last; ++it) {
        const CivilDate date = DateOfDayNumber(it->dayNumber);
        CCalendarMonth& month = m_months[static_cast<std::size_t>(date.month - 1)];
        const DayRef ref{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(date.month),
                         static_cast<std::uint16_t>(date.day)};
        if (it->work)
            month.AddWorkDay(ref);
        if (it->off)
            month.AddOffDay(ref);
        if (it->shortened)
            month.AddShortDay(ref);
    }

    // Without the year's decree the public holidays are still sure: shown as awaited, counted as before.
    for (CCalendarMonth& month : m_months) {
        for (int day = 1; day <= month.DaysInMonth(); ++day) {
            if (m_calendar.AwaitsDecree({year, month.Month(), day}))
                month.AddAwaitedDay({static_cast<std::uint16_t>(year),
                                     static_cast<std::uint16_t>(month.Month()),
                                     static_cast<std::uint16_t>(day)});
        }
    }

    for (int row = 0; row < TOTALS_ROW_COUNT; ++row)
        m_totals[static_cast<std::size_t>(row)] =
            ToCalendarTotals(m_calendar.Count(TotalsRowRange(year, row)));

    UpdateAllViews();
}

void CCalendarDoc::SetDisplayMode(DisplayMode mode) {
    m_displayMode = mode;
    UpdateAllViews();
}

void CCalendarDoc::AddView(DocumentObserver* view) {
    if (view != nullptr && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CCalendarDoc::RemoveView(DocumentObserver* view) {
    std::erase(m_views, view);
}

void CCalendarDoc::UpdateAllViews() {
    // A copy: a view may detach itself while being told.
    const std::vector<DocumentObserver*> views = m_views;
    for (DocumentObserver* view : views)
        view->OnDocumentUpdate();
}

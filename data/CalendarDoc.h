#pragma once

#include "CalendarBasis.h"
#include "CalendarMonth.h"
#include "CalendarTotals.h"
#include "DisplayMode.h"
#include "HolidayFileLocator.h"
#include "HolidayFileStatus.h"
#include "HolidayLayers.h"
#include "HolidayRecord.h"
#include "RegionFiles.h"
#include "WorkCalendar.h"
#include "YearSource.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class DocumentObserver;

// Where the document takes its holiday data from and what day it is; the defaults are the program's.
struct DocumentSetup {
    // In place of the look-up: this file is treated as the first candidate that exists would be,
    // and a missing file is the no-file case.
    std::optional<std::filesystem::path> holidayFile;
    std::optional<LookupEnvironment> lookup; // default: the process's environment
    std::optional<int> currentYear;          // default: the local clock
    // Whose calendar and which week: a region's calendar added to the federal one (its file found by the
    // look-up unless `regionFile` names it), the five- or six-day week.
    CalendarBasis basis;
    std::optional<std::filesystem::path> regionFile;
};

// The chosen region and what its file gave.
struct RegionData {
    std::string code;
    RegionNames names;        // name: the code when the file names none
    HolidayFileStatus status; // NotFound when no file of the code exists
    HolidayList records;
    HolidayProvenance provenance; // which file each year comes from: the user's, the shipped one beneath
    YearSourceList sources;       // the `# YYYY:` lines naming each year's act
};

// The single owner of the calendar data: the holiday file's contents, the year range the user can
// choose from, the shown year's twelve months and 19 totals, and the display mode.
class CCalendarDoc {
public:
    static constexpr int DEFAULT_MIN_YEAR = 2010;
    static constexpr int DEFAULT_MAX_YEAR = 2016;

    struct YearRange {
        int first = 0;
        int last = 0;
    };
    // The years the user can choose: those of the dated records (the default range without any), always
    // up to the year after `currentYear`.
    [[nodiscard]] static YearRange OfferedYears(const HolidayList& holidays, int currentYear);

    CCalendarDoc();
    explicit CCalendarDoc(const DocumentSetup& setup);
    CCalendarDoc(const CCalendarDoc&) = delete;
    CCalendarDoc& operator=(const CCalendarDoc&) = delete;

    void SetYear(int year);
    // Reads `file` again in place of the current holiday data (after an import), shows `year` and tells
    // the views. The region stays chosen and its file is read again.
    void ReloadHolidays(const std::filesystem::path& file, int year);
    // Reads the holiday data again the way the document was made (the file it was given, or the look-up
    // again), keeps the shown year and tells the views: the file changed on disk.
    void Reload();
    // Adds the region of canonical code `code` (none: the federal calendar alone), its file found by the
    // look-up, keeps the shown year and tells the views.
    void SetRegion(const std::optional<std::string>& code);
    // Counts on the five- or six-day week from now on, keeps the shown year and tells the views.
    void SetWeek(WeekType week);

    void AddView(DocumentObserver* view);
    void RemoveView(DocumentObserver* view);
    void UpdateAllViews();

    [[nodiscard]] const std::string& GetTitle() const { return m_title; }
    // Which file was read and how it was found; none when no candidate existed.
    [[nodiscard]] const std::optional<HolidayFileCandidate>& HolidaySource() const { return m_source; }
    // Which file each year comes from (the user's, or the shipped one beneath it) and the files to watch.
    [[nodiscard]] const HolidayProvenance& Provenance() const { return m_provenance; }
    // Whether the holiday file was found and read, and if not, why.
    [[nodiscard]] const HolidayFileStatus& HolidayStatus() const { return m_holidayStatus; }
    // True when the federal holiday data holds a record dated in `year`; a region's never stands in.
    [[nodiscard]] bool HasRecordsFor(int year) const { return m_calendar.HasFederalDataFor(year); }
    // The region whose records are added to the federal ones, none for the federal calendar alone.
    [[nodiscard]] const std::optional<RegionData>& Region() const { return m_region; }
    // True when the region's file holds a record of `year`; false without a region.
    [[nodiscard]] bool RegionHasRecordsFor(int year) const { return m_calendar.HasRegionalDataFor(year); }
    // The one owner of every count: day kinds, public holidays and norms of any period, on the
    // document's calendar basis.
    [[nodiscard]] const WorkCalendar& Calendar() const { return m_calendar; }
    // The source the holiday file names for `year` in the comment heading its section; null without one.
    [[nodiscard]] const std::u16string* YearSourceOf(int year) const {
        return FindYearSource(m_yearSources, year);
    }

    // The same of the region's file; null without a region or a line for the year.
    [[nodiscard]] const std::u16string* RegionYearSourceOf(int year) const {
        return m_region ? FindYearSource(m_region->sources, year) : nullptr;
    }

    // The shown year and the years the user can choose from.
    [[nodiscard]] int Year() const { return m_year; }
    [[nodiscard]] int MinYear() const { return m_minYear; }
    [[nodiscard]] int MaxYear() const { return m_maxYear; }
    // The shown year's months, January first; `index` 0..11.
    [[nodiscard]] const std::array<CCalendarMonth, 12>& Months() const { return m_months; }
    [[nodiscard]] const CCalendarMonth& Month(int index) const {
        return m_months[static_cast<std::size_t>(index)];
    }
    // The shown year's 19 rows of totals.
    [[nodiscard]] const YearTotals& Totals() const { return m_totals; }
    // The federal records as read from the holiday file.
    [[nodiscard]] const HolidayList& Holidays() const { return m_holidays; }
    // What the holiday file makes of each weekday, Sunday first.
    [[nodiscard]] const WeekdayKinds& Weekdays() const { return m_weekdayKind; }

    // m_displayMode as what it means: the one place the number becomes the mode.
    [[nodiscard]] DisplayMode ShownMode() const { return static_cast<DisplayMode>(m_displayMode); }
    // Shows the months or the days-and-hours table and tells the views.
    void SetDisplayMode(DisplayMode mode);

private:
    void Load(const DocumentSetup& setup);
    void LoadRegion(const DocumentSetup& setup);
    void MakeCalendar();

    std::string m_title;
    DocumentSetup m_setup; // as last loaded, for Reload
    std::optional<HolidayFileCandidate> m_source;
    HolidayProvenance m_provenance;
    WorkCalendar m_calendar;
    YearSourceList m_yearSources;
    HolidayFileStatus m_holidayStatus;
    std::optional<RegionData> m_region;
    std::vector<DocumentObserver*> m_views;

    std::int32_t m_year = 0;
    std::int32_t m_minYear = 0;
    std::int32_t m_maxYear = 0;
    std::array<CCalendarMonth, 12> m_months;
    YearTotals m_totals{};
    std::int32_t m_displayMode = DISPLAY_CALENDAR;
    HolidayList m_holidays;
    WeekdayKinds m_weekdayKind = DEFAULT_WEEKDAY_KINDS;
};

// The year shown first: the local clock's year, never before 1980.
[[nodiscard]] int CurrentCalendarYear();

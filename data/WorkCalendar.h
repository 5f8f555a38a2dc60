#pragma once

#include "CalendarBasis.h"
#include "CivilDate.h"
#include "DayClassifier.h"
#include "HolidayRecord.h"
#include "PeriodCount.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A region's records and its name, as its file gave them.
struct RegionalRecords {
    const HolidayList& records;
    std::u16string_view name;
};

// A public holiday of a year: the date, its name, and the day off it gave where it fell on a day off and
// the year's records moved that day elsewhere.
struct PublicHoliday {
    CivilDate date;
    std::u16string name;
    bool regional = false;
    bool onWeekend = false; // a weekly day off of the week counted
    std::optional<CivilDate> movedTo;
};

// The one owner of a count: for one calendar basis (the federal records, a region's added, the week) it
// answers every question a count asks — a day's kind and descriptions, whether it is a public holiday,
// and the days, holidays and hours of any period less its exceptions. The hours are the legal norm,
// counted by the five-day week whatever the week (Order of the Ministry of Health and Social Development
// No. 588n of 13.08.2009), unless the holiday file sets weekly days off of its own.
//
// The six-day week (Labour Code, art. 111, 112, 95): Sunday and the non-working public holidays are off;
// of the five-day week's moved days off only those moved from a Sunday apply (a Saturday is a working day
// there anyway); the working day before a public holiday is an hour shorter.
class WorkCalendar {
public:
    WorkCalendar(); // the five-day week with no records
    WorkCalendar(const HolidayList& federal, const WeekdayKinds& kinds, std::optional<RegionalRecords> region,
                 const CalendarBasis& basis);

    [[nodiscard]] const CalendarBasis& Basis() const { return m_basis; }
    [[nodiscard]] WeekType Week() const { return m_basis.week; }

    [[nodiscard]] DayKind Kind(const CivilDate& date) const { return Days().Classify(date); }
    // The records' descriptions of the date, the region's after the federal ones; on the six-day week a
    // moved day off that does not apply says so.
    [[nodiscard]] std::vector<DayNote> Notes(const CivilDate& date) const;
    // True for a non-working public holiday: the Labour Code's list, and the region's own holidays.
    [[nodiscard]] bool IsPublicHoliday(const CivilDate& date) const;
    // The year's public holidays in date order, with the day off each moved to where the records say.
    [[nodiscard]] std::vector<PublicHoliday> PublicHolidaysOf(int year) const;
    // A public holiday of a year the federal records do not hold: sure, but what the year's decree
    // moves is not known yet, so the counts still take the day as its weekday.
    [[nodiscard]] bool AwaitsDecree(const CivilDate& date) const;

    // The days, public holidays and hours of `period` (both ends included) less the days of `exceptions`.
    [[nodiscard]] PeriodCount Count(const DateRange& period,
                                    std::span<const DateRange> exceptions = {}) const;
    // The days of `period` less `exceptions` that the legal norm counts by: the five-day week with Saturday
    // and Sunday off, whatever weekly days off the holiday file gives (a roster's norm, say).
    [[nodiscard]] PeriodNorms LegalNormDays(const DateRange& period,
                                            std::span<const DateRange> exceptions = {}) const;
    // The legal norm, or a schedule's hours when the holiday file's weekly days off are not the five-day
    // week's.
    [[nodiscard]] HoursBasis Hours() const;
    // One line saying the hours are a schedule's, not the legal norm; empty for the legal norm.
    [[nodiscard]] std::string HoursWarning() const;
    // What the week's figures are, for the page and the band: on the six-day week, that the days are its
    // own and the hours the five-day week's norm; empty on the five-day week.
    [[nodiscard]] std::u16string WeekNote() const;

    // True when the federal records hold a date of `year`; a region's records never stand in for them.
    [[nodiscard]] bool HasFederalDataFor(int year) const;
    // The same for the region's records; false without a region.
    [[nodiscard]] bool HasRegionalDataFor(int year) const;

    // The day rule of the week counted, for walks over many days.
    [[nodiscard]] const DayClassifier& Days() const { return m_week ? *m_week : m_fiveDay; }
    // The day rule the hours are counted by.
    [[nodiscard]] const DayClassifier& NormDays() const {
        return m_basis.week == WeekType::Six && m_legalNorm ? *m_legalNorm : m_fiveDay;
    }

private:
    void BuildSixDayWeek(const HolidayList& federal, std::optional<RegionalRecords> region);

    CalendarBasis m_basis;
    DayClassifier m_fiveDay;                      // the holiday file's week, the region's records joined
    std::optional<DayClassifier> m_week;          // the six-day week, when counted
    std::optional<DayClassifier> m_legalNorm;     // the five-day week with Saturday and Sunday off, when the
                                                  // file's own weekly days off are others
    std::vector<int> m_federalYears;              // sorted
    std::vector<int> m_regionalYears;             // sorted
    std::vector<std::int32_t> m_regionalHolidays; // day numbers, sorted
    std::vector<std::int32_t> m_ignoredTransfers; // six-day week: moved days off that do not apply
    std::vector<std::int32_t> m_unknownOrigins;   // six-day week: moved days off naming no origin
};

#pragma once

#include "CivilDate.h"
#include "DayKind.h"
#include "HolidayRecord.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The dated marks of one day: which of "+", "-" and "!" the holiday file gives it.
struct DayMark {
    std::int32_t dayNumber = 0;
    bool work = false;      // "+"
    bool off = false;       // "-"
    bool shortened = false; // "!"
};

// One description the holiday file gives a date.
struct DayNote {
    HolidayKind kind = HOLIDAY_WORKDAY;
    std::u16string text; // a region's note ends with its name: "Курбан-байрам — Республика Татарстан"
    bool regional = false; // from the region's file
};

// Regular days off, Sunday first like the holiday file's weekday kinds.
using WeekendDays = std::array<bool, 7>;

[[nodiscard]] WeekendDays WeekendOf(const WeekdayKinds& kinds);

// The kind of any date, by the same rules as the month model: a regular day off stays off unless a "+"
// record makes it working; a working weekday becomes a day off by a "-" record; a working day with a "!"
// record is shortened. Marks of other combinations change nothing. A record applies to the day
// MatchedDayNumber gives it, and a record of a date that does not exist to none.
class DayClassifier {
public:
    DayClassifier(); // Saturday and Sunday off, no records
    DayClassifier(const HolidayList& records, const WeekdayKinds& kinds);
    // The federal records plus a region's. Where both mark a date, the region's "+" or "-" replaces the
    // federal one: the republic's act is the later and narrower word for its own territory (its holiday on
    // a federal working Saturday is a day off there). A "!" of either file stands. The region's notes
    // follow the federal ones, each with the region's name.
    DayClassifier(const HolidayList& records, const WeekdayKinds& kinds, const HolidayList& regional,
                  std::u16string_view regionName);
    DayClassifier(const WeekendDays& weekend, std::vector<DayMark> marks);

    [[nodiscard]] DayKind Classify(const CivilDate& date) const;
    [[nodiscard]] DayKind ClassifyDayNumber(std::int32_t dayNumber) const;

    // The records' descriptions of the date in the file's order; empty texts left out.
    [[nodiscard]] std::vector<DayNote> Notes(const CivilDate& date) const;

    // Marks sorted by day number, one per date.
    [[nodiscard]] std::span<const DayMark> Marks() const { return m_marks; }
    [[nodiscard]] const WeekendDays& Weekend() const { return m_weekend; }
    [[nodiscard]] bool IsWeekend(int weekday) const {
        return m_weekend[static_cast<std::size_t>(weekday - 1)];
    }

    // The kind of a day from its weekday (1 = Sunday) and its mark (nullptr when it has none).
    [[nodiscard]] DayKind KindOf(int weekday, const DayMark* mark) const;

private:
    [[nodiscard]] const DayMark* MarkOf(std::int32_t dayNumber) const;

    struct DatedNote {
        std::int32_t dayNumber = 0;
        std::uint32_t sequence = 0;
        DayNote note;
    };

    WeekendDays m_weekend{};
    std::vector<DayMark> m_marks;
    std::vector<DatedNote> m_notes;         // by date, then in the file's order
    std::vector<DatedNote> m_regionalNotes; // the same of the region's file
};

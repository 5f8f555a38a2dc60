#include "data/CalendarDoc.h"

#include "data/CalendarRules.h"
#include "data/DocumentObserver.h"
#include "data/HolidayDataWarning.h"
#include "support/IsolatedLookup.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path SHIPPED =
    std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt";

DocumentSetup FileSetup(const std::filesystem::path& file, int year = 2015) {
    DocumentSetup setup;
    setup.holidayFile = file;
    setup.currentYear = year;
    return setup;
}

// A look-up that sees only the temporary directory's folders.
DocumentSetup IsolatedSetup(const TempDir& dir, int year = 2015) {
    DocumentSetup setup;
    setup.currentYear = year;
    setup.lookup = IsolatedLookup(dir);
    return setup;
}

void ExpectTotals(const CalendarTotals& t, int calendar, int working, int off, double h40, double h36,
                  double h24) {
    EXPECT_EQ(t.calendarDays, calendar);
    EXPECT_EQ(t.workingDays, working);
    EXPECT_EQ(t.daysOff, off);
    EXPECT_NEAR(t.hours40, h40, 1e-9);
    EXPECT_NEAR(t.hours36, h36, 1e-9);
    EXPECT_NEAR(t.hours24, h24, 1e-9);
}

TEST(CalendarDoc, NoFileGivesFiveDayWeekAndDefaultRange) {
    const TempDir dir;
    CCalendarDoc doc(IsolatedSetup(dir));
    EXPECT_FALSE(doc.HolidaySource().has_value());
    EXPECT_EQ(doc.MinYear(), 2010);
    EXPECT_EQ(doc.MaxYear(), 2016);
    EXPECT_EQ(doc.Year(), 2015);
    EXPECT_EQ(doc.ShownMode(), DISPLAY_CALENDAR);
    EXPECT_EQ(doc.GetTitle(), "2015");
    for (const CCalendarMonth& month : doc.Months())
        EXPECT_EQ(month.RegularDaysOff(), (std::array<std::uint8_t, 7>{0, 0, 0, 0, 0, 1, 1}));
    ExpectTotals(doc.Totals()[ROW_YEAR], 365, 261, 104, 2088, 1879.2, 1252.8);
}

// The published norms of the five-day week: 2015 from the year's production calendar, 2027 from the decree
// on moving days off in 2027 and art. 112 of the Labour Code.
TEST(CalendarDoc, ShippedDataMatchesPublishedNorms) {
    struct YearNorms {
        int workingDays;
        double hours40, hours36, hours24;
    };
    const struct {
        int year;
        std::array<int, 12> workingDays;
        std::array<double, 12> hours40;
        YearNorms whole;
    } years[] = {
        {2015,
         {15, 19, 21, 22, 18, 21, 23, 21, 22, 22, 20, 23},
         {120, 152, 168, 175, 143, 167, 184, 168, 176, 176, 159, 183},
         {247, 1971, 1773.4, 1180.6}},
        {2027,
         {15, 19, 22, 22, 19, 21, 22, 22, 22, 21, 20, 22},
         {120, 151, 176, 175, 152, 167, 176, 176, 176, 168, 159, 176},
         {247, 1972, 1774.4, 1181.6}},
    };
    CCalendarDoc doc(FileSetup(SHIPPED));
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        doc.SetYear(y.year);
        for (int i = 0; i < 12; ++i) {
            const CalendarTotals& t = doc.Totals()[static_cast<std::size_t>(MonthTotalsRow(i))];
            EXPECT_EQ(t.workingDays, y.workingDays[static_cast<std::size_t>(i)]) << "month " << i + 1;
            EXPECT_DOUBLE_EQ(t.hours40, y.hours40[static_cast<std::size_t>(i)]) << "month " << i + 1;
        }
        const int calendarDays = IsLeapYear(y.year) ? 366 : 365;
        ExpectTotals(doc.Totals()[ROW_YEAR], calendarDays, y.whole.workingDays,
                     calendarDays - y.whole.workingDays, y.whole.hours40, y.whole.hours36, y.whole.hours24);
        EXPECT_TRUE(HolidayDataWarning(doc).empty());
    }
    doc.SetYear(2015);
    ExpectTotals(doc.Totals()[ROW_Q1], 90, 55, 35, 440, 396.0, 264.0);
    EXPECT_EQ(doc.MinYear(), 2010);
    EXPECT_EQ(doc.MaxYear(), 2027);
}

TEST(CalendarDoc, SumsAreConsistentForEveryShippedYear) {
    CCalendarDoc doc(FileSetup(SHIPPED));
    for (int year = doc.MinYear(); year <= doc.MaxYear(); ++year) {
        doc.SetYear(year);
        const YearTotals& t = doc.Totals();
        for (const CalendarTotals& row : t)
            EXPECT_EQ(row.calendarDays, row.workingDays + row.daysOff) << year;
        EXPECT_EQ(t[ROW_YEAR].calendarDays, IsLeapYear(year) ? 366 : 365) << year;
        EXPECT_EQ(t[ROW_H1].workingDays + t[ROW_H2].workingDays, t[ROW_YEAR].workingDays);
    }
}

TEST(CalendarDoc, SetYearTwiceGivesSameTotals) {
    CCalendarDoc doc(FileSetup(SHIPPED));
    doc.SetYear(2016);
    const YearTotals first = doc.Totals();
    doc.SetYear(2016);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(doc.Totals()[i].hours40, first[i].hours40);
}

TEST(CalendarDoc, SaturdayRecordsChangeTotalsByTheirRule) {
    const TempDir dir;
    // 10 January 2015 is a Saturday, 17 January too.
    CCalendarDoc doc(FileSetup(dir.Write("h.txt", "+10.01.2015\n+17.01.2015\n!17.01.2015\n!24.01.2015\n"
                                                  "-05.01.2016\n")));
    ExpectTotals(doc.Totals()[0], 31, 24, 7, 176 + 8 + 7, 158.4 + 7.2 + 6.2, 105.6 + 4.8 + 3.8);
    EXPECT_EQ(doc.Totals()[0].shortDays, 1);
}

TEST(CalendarDoc, WeekdayLinesOnlyKeepDefaultRangeAndApplyKinds) {
    const TempDir dir;
    CCalendarDoc doc(FileSetup(dir.Write("h.txt", "SAT=0\nSUN=1\n")));
    EXPECT_EQ(doc.MinYear(), 2010);
    EXPECT_EQ(doc.MaxYear(), 2016);
    EXPECT_EQ(doc.Months()[0].RegularDaysOff(), (std::array<std::uint8_t, 7>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 313);
}

TEST(CalendarDoc, YearRangeComesFromRecords) {
    const TempDir dir;
    CCalendarDoc doc(FileSetup(dir.Write("h.txt", "-01.01.2016\n-01.05.2013\n")));
    EXPECT_EQ(doc.MinYear(), 2013);
    EXPECT_EQ(doc.MaxYear(), 2016);
    CCalendarDoc early(FileSetup(dir.Write("e.txt", "-01.05.1962\n-01.05.2015\n")));
    EXPECT_EQ(early.MinYear(), 1962);
}

// Holidays before 1980 and from 2108 on are selectable years and keep their days off.
TEST(CalendarDoc, HolidaysOfEarlyAndLateYearsApply) {
    const TempDir dir;
    CCalendarDoc doc(FileSetup(dir.Write("h.txt", "-01.05.1975\n-09.05.1975\n-01.05.2110\n")));
    doc.SetYear(1975);
    EXPECT_EQ(doc.Totals()[5].daysOff, 9 + 2); // May 1975: 5 Saturdays, 4 Sundays
    doc.SetYear(2110);
    EXPECT_TRUE(doc.Months()[4].IsDayOff(doc.Months()[4].ColumnOf(1), 1));
}

TEST(CalendarDoc, ExplicitMissingFileIsTheNoFileCase) {
    const TempDir dir;
    CCalendarDoc doc(FileSetup(dir.Path() / "missing.txt"));
    EXPECT_FALSE(doc.HolidaySource().has_value());
    EXPECT_EQ(doc.Months()[3].RegularDaysOff()[5], 1);
}

TEST(CalendarDoc, DirectoryNamedHolidaysIsFoundAndGivesDefaults) {
    const TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data" / "Tarvelo" / "holidays.txt");
    dir.Write("config/Tarvelo/holidays.txt", "-01.01.2015\n");
    CCalendarDoc doc(IsolatedSetup(dir));
    ASSERT_TRUE(doc.HolidaySource().has_value());
    EXPECT_EQ(doc.HolidaySource()->source, HolidayFileSource::UserData);
    EXPECT_TRUE(doc.Holidays().empty());
    EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 261);
}

class CountingView : public DocumentObserver {
public:
    void OnDocumentUpdate() override { ++updates; }
    int updates = 0;
};

TEST(CalendarDoc, SetYearUpdatesAttachedViews) {
    const TempDir dir;
    CCalendarDoc doc(IsolatedSetup(dir));
    CountingView view;
    doc.AddView(&view);
    doc.AddView(&view);
    doc.SetYear(2014);
    EXPECT_EQ(view.updates, 1);
    doc.RemoveView(&view);
    doc.SetYear(2013);
    EXPECT_EQ(view.updates, 1);
}

TEST(CalendarDoc, HasRecordsForYear) {
    CCalendarDoc doc(FileSetup(SHIPPED));
    EXPECT_TRUE(doc.HasRecordsFor(2015));
    EXPECT_FALSE(doc.HasRecordsFor(2031));
}

// The status and the note the window and the commands show, for each way the data can be missing.
TEST(CalendarDoc, HolidayStatusAndNote) {
    const TempDir dir;
    const auto utf16 = dir.Write("utf16.txt", std::string("\xFF\xFE-\0"
                                                          "0\0",
                                                          6));
    const struct {
        DocumentSetup setup;
        HolidayFileState state;
        HolidayFileProblem problem;
        std::string note;
    } cases[] = {
        {FileSetup(SHIPPED), HolidayFileState::Read, HolidayFileProblem::None, ""},
        {FileSetup(SHIPPED, 2031), HolidayFileState::Read, HolidayFileProblem::None,
         "No holiday data for 2031: only weekends are counted"},
        {IsolatedSetup(dir), HolidayFileState::NotFound, HolidayFileProblem::None,
         "No holiday file found: only weekends are counted"},
        {FileSetup(dir.Path() / "missing.txt"), HolidayFileState::Unreadable, HolidayFileProblem::Missing,
         "Cannot read " + (dir.Path() / "missing.txt").string() +
             " (no such file): only weekends are counted"},
        {FileSetup(utf16), HolidayFileState::Unreadable, HolidayFileProblem::Utf16,
         "Cannot read " + utf16.string() +
             " (UTF-16 is not supported, save as UTF-8): only weekends are counted"},
    };
    for (const auto& c : cases) {
        const CCalendarDoc doc(c.setup);
        EXPECT_EQ(doc.HolidayStatus().state, c.state) << c.note;
        EXPECT_EQ(doc.HolidayStatus().problem, c.problem) << c.note;
        EXPECT_EQ(HolidayDataWarning(doc), c.note);
        if (c.state != HolidayFileState::Read) {
            EXPECT_EQ(doc.Totals()[ROW_YEAR].daysOff, 104); // 2015's Saturdays and Sundays
        }
    }
}

// The records' years, or the default range without any; the year after the current one always.
TEST(CalendarDoc, OfferedYears) {
    HolidayList records(2);
    records[0].year = 2013;
    records[1].year = 2019;
    const struct {
        HolidayList holidays;
        int currentYear;
        int first, last;
    } cases[] = {
        {{}, 2015, 2010, 2016},      {{}, 2026, 2010, 2027},      {records, 2015, 2013, 2019},
        {records, 2019, 2013, 2020}, {records, 2030, 2013, 2031},
    };
    for (const auto& c : cases) {
        const auto range = CCalendarDoc::OfferedYears(c.holidays, c.currentYear);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last) << c.currentYear;
    }
    CCalendarDoc doc(FileSetup(SHIPPED, 2027));
    EXPECT_EQ(doc.MaxYear(), 2028);
    doc.SetYear(2028);
    EXPECT_EQ(HolidayDataWarning(doc), "No holiday data for 2028: only weekends are counted");
}

// Reload reads the data again the way the document was made: the same file given, or the look-up again,
// which falls back to the next candidate when the first one is gone.
TEST(CalendarDoc, ReloadFollowsTheFileAsItWasFound) {
    const TempDir dir;
    const auto given = dir.Write("given.txt", "SAT=1\nSUN=1\n");
    CCalendarDoc doc(FileSetup(given));
    doc.SetYear(2016);
    EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 261);
    dir.Write("given.txt", "SAT=1\nSUN=1\n-01.03.2016 x\n");
    doc.Reload();
    EXPECT_EQ(doc.Year(), 2016);
    EXPECT_EQ(doc.Totals()[ROW_YEAR].workingDays, 260);
    std::filesystem::remove(given);
    doc.Reload();
    EXPECT_EQ(doc.HolidayStatus().problem, HolidayFileProblem::Missing);
    EXPECT_EQ(doc.HolidayStatus().path, given);

    const auto user = dir.Write("data/Tarvelo/holidays.txt", "SAT=1\nSUN=1\n-01.03.2016 mine\n");
    dir.Write("system/Tarvelo/holidays.txt", "SAT=1\nSUN=1\n");
    CCalendarDoc found(IsolatedSetup(dir, 2016));
    EXPECT_EQ(found.HolidayStatus().path, user);
    std::filesystem::remove(user);
    found.Reload();
    EXPECT_EQ(found.HolidayStatus().path, dir.Path() / "system/Tarvelo/holidays.txt");
    EXPECT_EQ(found.Totals()[ROW_YEAR].workingDays, 261);
    EXPECT_EQ(found.MinYear(), 2010); // the setup's current year still rules the offered range
    EXPECT_EQ(found.MaxYear(), 2017);
}

TEST(CalendarDoc, CurrentYearIsNeverBefore1980) {
    EXPECT_GE(CurrentCalendarYear(), 1980);
}

} // namespace

// Reading the holiday file and computing a year.
#include "data/CalendarDoc.h"
#include "data/HolidayFile.h"
#include "data/PeriodNorms.h"
#include "data/WorkCalendar.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// A holiday file of about `megabytes` MB: dated lines over all accepted years, a few weekday lines and
// comments, descriptions in Russian, as an author's file would have.
std::filesystem::path GenerateHolidayFile(int megabytes) {
    const auto path =
        std::filesystem::temp_directory_path() /
        ("tarvelo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(megabytes) + ".txt");
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(2015);
    const char* kinds = "-+!";
    const char* texts[] = {"перенесённый выходной день", "рабочий день по переносу",
                           "предпраздничный день, на час короче", "Новогодние каникулы"};
    const std::uint64_t target = static_cast<std::uint64_t>(megabytes) * 1000 * 1000;
    std::uint64_t written = 0;
    char line[128];
    while (written < target) {
        const auto value = static_cast<unsigned>(random());
        int length = 0;
        if (value % 100 == 0)
            length = std::snprintf(line, sizeof line, "# год %u\r\n", 1962 + value % 238);
        else if (value % 1000 == 1)
            length = std::snprintf(line, sizeof line, "SAT=1\r\n");
        else
            length =
                std::snprintf(line, sizeof line, "%c%02u.%02u.%u %s\r\n", kinds[value % 3], 1 + value % 28,
                              1 + (value / 28) % 12, 1962 + (value / 336) % 238, texts[(value / 7) % 4]);
        out.write(line, length);
        written += static_cast<std::uint64_t>(length);
    }
    return path;
}

void LoadHolidaysBench(benchmark::State& state) {
    const auto path = GenerateHolidayFile(static_cast<int>(state.range(0)));
    const auto size = std::filesystem::file_size(path);
    for (auto _ : state) {
        HolidayList list;
        WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
        LoadHolidays(path, list, kinds);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    std::filesystem::remove(path);
}
BENCHMARK(LoadHolidaysBench)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

// A year of 30 records among the shipped 17 years of data.
void SetYearBench(benchmark::State& state) {
    DocumentSetup setup;
    setup.holidayFile = std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt";
    CCalendarDoc doc(setup);
    int year = 2012; // 30 records
    for (auto _ : state) {
        doc.SetYear(year);
        benchmark::DoNotOptimize(doc.Totals().data());
        year = year == 2012 ? 2013 : 2012; // alternate, so no work is skipped
    }
}
BENCHMARK(SetYearBench)->Unit(benchmark::kMicrosecond);

// What --norm does after reading the file, over a century of the shipped data: the day rules made from
// the records, the years without records named, and the count less two exceptions. The goal is 5 ms.
void PeriodNorms100YearsBench(benchmark::State& state) {
    DocumentSetup setup;
    setup.holidayFile = std::filesystem::path(TARVELO_SOURCE_DIR) / "resources" / "holidays.txt";
    const CCalendarDoc doc(setup);
    const DateRange century{{1950, 1, 1}, {2049, 12, 31}};
    const DateRange exceptions[] = {{{2015, 7, 1}, {2015, 7, 28}}, {{2015, 7, 14}, {2016, 2, 1}}};
    for (auto _ : state) {
        const WorkCalendar calendar(doc.Holidays(), doc.Weekdays(), std::nullopt, {});
        int yearsWithoutRecords = 0;
        for (int year = century.from.year; year <= century.to.year; ++year)
            yearsWithoutRecords += calendar.HasFederalDataFor(year) ? 0 : 1;
        const PeriodCount count = calendar.Count(century, exceptions);
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(yearsWithoutRecords);
    }
}
BENCHMARK(PeriodNorms100YearsBench)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

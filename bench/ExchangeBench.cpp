// The day exports over a century of holiday data.
#include "data/HolidayFile.h"
#include "data/WorkCalendar.h"
#include "exchange/DayRow.h"
#include "exchange/DaysCsv.h"
#include "exchange/DaysIcs.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int FIRST_YEAR = 1950;
constexpr int YEARS = 100;

// The shipped 2010..2026 records repeated over FIRST_YEAR..FIRST_YEAR + YEARS - 1, about 30 a year.
std::string CenturyOfRecords() {
    std::ifstream in(TARVELO_SOURCE_DIR "/resources/holidays.txt", std::ios::binary);
    std::stringstream shipped;
    shipped << in.rdbuf();
    std::string out;
    std::string line;
    for (int year = FIRST_YEAR; year < FIRST_YEAR + YEARS; ++year) {
        const std::string source = std::to_string(2010 + (year - FIRST_YEAR) % 17);
        std::istringstream lines(shipped.str());
        while (std::getline(lines, line)) {
            if (line.size() > 11 && line.compare(7, 4, source) == 0 && line.find('#') == std::string::npos)
                out += line.substr(0, 7) + std::to_string(year) + line.substr(11) + "\n";
        }
    }
    return out;
}

struct Century {
    Century() {
        HolidayList list;
        WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
        ReadHolidays(CenturyOfRecords(), list, kinds);
        days = WorkCalendar(list, kinds, std::nullopt, {});
        records = list.size();
    }
    WorkCalendar days;
    std::size_t records = 0;
    DateRange range{{FIRST_YEAR, 1, 1}, {FIRST_YEAR + YEARS - 1, 12, 31}};
};

void DaysIcsCenturyBench(benchmark::State& state) {
    const Century century;
    const IcsSettings settings{"-//Tarvelo//Bench//RU",
                               "Производственный календарь",
                               "ru",
                               "tarvelo.example.org",
                               0,
                               0,
                               century.range};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text =
            DaysIcs(MakeDayRows(century.days, century.range, DaySelection::Recorded), settings);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["records"] = static_cast<double>(century.records);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(DaysIcsCenturyBench)->Unit(benchmark::kMillisecond)->UseRealTime();

void DaysCsvCenturyBench(benchmark::State& state) {
    const Century century;
    for (auto _ : state) {
        const std::string text = DaysCsv(MakeDayRows(century.days, century.range));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(DaysCsvCenturyBench)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

#pragma once

#include "HolidayFileStatus.h"
#include "HolidayKeySet.h"
#include "HolidayRecord.h"
#include "LineSplitter.h"
#include "YearSource.h"

#include <filesystem>
#include <functional>
#include <string_view>

// Reads holiday file bytes, fed in chunks of any size, into a holiday list and the weekday kinds.
// Memory stays proportional to the records kept, never to the file.
class HolidayFileReader {
public:
    HolidayFileReader(HolidayList& list, WeekdayKinds& kinds);
    HolidayFileReader(const HolidayFileReader&) = delete;
    HolidayFileReader& operator=(const HolidayFileReader&) = delete;

    // Also keeps the lines naming a year's source, in the file's order.
    void CollectYearSources(YearSourceList& sources) { m_sources = &sources; }

    void Feed(std::string_view chunk);
    // Ends the input and sorts the list, latest date first.
    void Finish();

private:
    void ReadLine(const LineSplitter::Line& split);

    HolidayList& m_list;
    WeekdayKinds& m_kinds;
    // A record is a duplicate when one of the same full date and kind is already held.
    HolidayKeySet m_seen;
    LineSplitter m_splitter;
    YearSourceList* m_sources = nullptr;
};

// One integer for a record's full date and kind, to find records in sets and maps.
[[nodiscard]] std::uint64_t HolidayKey(int year, int month, int day, HolidayKind kind);

// Latest date first; records of one date ordered by kind.
void SortHolidays(HolidayList& list);

// Reads the file at `path` into `list` and `kinds`: Read, also when the file is empty or no line was
// usable, or Unreadable with the reason (nothing changed then: missing, not a regular file, no permission,
// UTF-16 text, an I/O error). Only the length the file had when it was opened is read. With `sources`,
// the year source lines too (replaced whole on success). `alsoRead` is handed the same bytes, chunk by
// chunk, for a second reader of the one reading (the file check).
HolidayFileStatus LoadHolidays(const std::filesystem::path& path, HolidayList& list, WeekdayKinds& kinds,
                               YearSourceList* sources = nullptr,
                               const std::function<void(std::string_view)>& alsoRead = {});

// The same over bytes in memory (an empty buffer is the empty-file case).
bool ReadHolidays(std::string_view bytes, HolidayList& list, WeekdayKinds& kinds);

// Fuzzes the holiday file reader: any bytes must be read without a crash or undefined behaviour, every
// record must be within the accepted ranges, and reading in chunks must give what a single read gives.
#include "data/HolidayFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

HolidayList ReadInChunks(std::string_view bytes, std::size_t chunk, WeekdayKinds& kinds) {
    HolidayList list;
    HolidayFileReader reader(list, kinds);
    for (std::size_t i = 0; i < bytes.size(); i += chunk)
        reader.Feed(bytes.substr(i, chunk));
    reader.Finish();
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    HolidayList whole;
    WeekdayKinds wholeKinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(bytes, whole, wholeKinds);

    for (const HolidayRecord& r : whole) {
        if (r.day < 1 || r.day > 31 || r.month < 1 || r.month > 12 || r.year < 1962 || r.year > 2199)
            std::abort();
    }
    for (const std::int8_t kind : wholeKinds) {
        if (kind < -2 || kind > 2)
            std::abort();
    }

    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 37;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    const HolidayList chunked = ReadInChunks(bytes, chunk, kinds);
    if (chunked.size() != whole.size() || kinds != wholeKinds)
        std::abort();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (chunked[i].date != whole[i].date || chunked[i].kind != whole[i].kind ||
            chunked[i].text != whole[i].text)
            std::abort();
    }
    return 0;
}

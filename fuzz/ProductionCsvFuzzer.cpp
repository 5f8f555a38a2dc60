// Fuzzes the CSV production-calendar reader and the format detection in front of it: any bytes are read
// without a crash or undefined behaviour, and whatever is accepted turns into lines that read back as
// written.
#include "ProductionChecks.h"
#include "exchange/ProductionCsvReader.h"
#include "exchange/ProductionFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckAcceptedCalendar(ReadProductionCsv(bytes));
    CheckAcceptedCalendar(ReadProductionBytes(bytes));
    return 0;
}

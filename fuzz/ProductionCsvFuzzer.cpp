// Fuzzes the CSV production-calendar reader and the format detection in front of it: any bytes are read
// without a crash or undefined behaviour, whatever is accepted turns into lines that read back as written,
// every message is one escaped line, and the message function takes any bytes.
#include "ProductionChecks.h"
#include "exchange/ProductionCsvReader.h"
#include "exchange/ProductionFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckAcceptedCalendar(ReadProductionCsv(bytes));
    CheckAcceptedCalendar(ReadProductionBytes(bytes));
    CheckMessageText(bytes);
    return 0;
}

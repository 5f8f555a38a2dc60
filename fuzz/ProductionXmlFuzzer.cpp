// Fuzzes the XML production-calendar reader: any bytes are read without a crash, a leak or undefined
// behaviour, and whatever it accepts turns into holiday-file lines that read back as written.
#include "ProductionChecks.h"
#include "exchange/ProductionXmlReader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckAcceptedCalendar(ReadProductionXml(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}

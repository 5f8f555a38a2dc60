// Fuzzes the XML production-calendar reader: any bytes are read without a crash, a leak or undefined
// behaviour, whatever it accepts turns into holiday-file lines that read back as written, every message is
// one escaped line, and the message function takes any bytes.
#include "ProductionChecks.h"
#include "exchange/ProductionXmlReader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckAcceptedCalendar(ReadProductionXml(bytes));
    CheckMessageText(bytes);
    return 0;
}

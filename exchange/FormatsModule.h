#pragma once

#include "AtomicFile.h"
#include "DayRow.h"
#include "IcsSettings.h"
#include "NormsTable.h"
#include "PreparedImport.h"
#include "XmlCalendarSettings.h"
#include "data/HolidayFileLocator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The formats that need libical, libxml2 or libxlsxwriter are built as a module, tarvelo-formats.so, which
// the program loads only when a command needs one of them: the window starts without those libraries. The
// module hands out one table of entry points, each taking a request and giving a result declared here, so
// the program sees none of the implementations. Program and module come from the same build, so C++ types
// cross the table; the loader checks the stamp below before it calls anything, and refuses a module whose
// types are laid out otherwise.

struct DaysIcsRequest {
    const DayRows& rows;
    const IcsSettings& settings;
};

struct DaysXmlRequest {
    const DayRows& rows;
    const XmlCalendarSettings& settings;
};

struct NormsXlsxRequest {
    const NormsTable& norms;
    const DayRows& days;
};

// A file made in memory: its bytes, or none with `error` set (translated, one line).
struct FormatsFileResult {
    std::optional<std::string> bytes;
    std::string error;
};

struct ImportPrepareRequest {
    const ImportRequest& request;
    const LookupEnvironment& environment;
};

struct ImportApplyRequest {
    PreparedImport& prepared; // updated to what was written
    const LookupEnvironment& environment;
    AtomicWriteOptions seams = {}; // crash-test seams; none in the program
};

// An FNV-1a hash of the size and alignment of every type given, in order.
template <class... Types>
[[nodiscard]] constexpr std::uint64_t LayoutFingerprint() {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (value >> (8 * byte)) & 0xFF;
            hash *= 1099511628211ULL;
        }
    };
    (mix(sizeof(Types)), ...);
    (mix(alignof(Types)), ...);
    return hash;
}

struct FormatsModule;

// Raised by hand when the table's meaning changes without its layout (an entry's behaviour, a reordered
// member of the same size).
inline constexpr std::uint32_t FORMATS_MODULE_ABI = 3;

// Begins the table, in this shape whatever else changes, so the loader can always read it.
struct FormatsModuleStamp {
    std::uint32_t abi = 0;
    std::uint64_t layout = 0; // FormatsLayout() as the module was built
};

struct FormatsModule {
    FormatsModuleStamp stamp;
    FormatsFileResult (*daysIcs)(const DaysIcsRequest&) = nullptr;
    FormatsFileResult (*daysXml)(const DaysXmlRequest&) = nullptr;
    FormatsFileResult (*normsXlsx)(const NormsXlsxRequest&) = nullptr;
    PreparedImport (*prepareImport)(const ImportPrepareRequest&) = nullptr;
    // An error message (translated), or none once the holiday file is written.
    std::optional<std::string> (*applyImport)(const ImportApplyRequest&) = nullptr;
};

// Every type that crosses the table, and those inside them. A type added to a request or result joins this
// list.
[[nodiscard]] constexpr std::uint64_t FormatsLayout() {
    return LayoutFingerprint<FormatsModuleStamp, FormatsModule, DaysIcsRequest, DaysXmlRequest,
                             NormsXlsxRequest, FormatsFileResult, ImportPrepareRequest, ImportApplyRequest,
                             DayRow, DayRows, IcsSettings, XmlCalendarSettings, NormsTable, NormsRow,
                             ImportRequest, YearOutcome, PreparedImport, ProductionCalendar, ProductionYear,
                             ProductionDay, ProductionHoliday, MonthDay, HolidaySection, HolidayFileUpdate,
                             ImportProblem, AtomicWriteOptions, LookupEnvironment>();
}

[[nodiscard]] constexpr FormatsModuleStamp MakeFormatsModuleStamp() {
    return {FORMATS_MODULE_ABI, FormatsLayout()};
}

// The module's one exported symbol: extern "C" const FormatsModule* tarvelo_formats_module().
inline constexpr const char* FORMATS_MODULE_ENTRY = "tarvelo_formats_module";
using FormatsModuleEntry = const FormatsModule* (*)();

#pragma once

#include "AtomicFile.h"
#include "DayRow.h"
#include "IcsSettings.h"
#include "NormsTable.h"
#include "PreparedImport.h"
#include "RosterWorkbook.h"
#include "ShiftsIcs.h"
#include "XmlCalendarSettings.h"
#include "data/HolidayFileLocator.h"
#include "data/ModuleStamp.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The formats that need libical, libxml2 or libxlsxwriter are built as a module, tarvelo-formats.so, which
// the program loads only when a command needs one of them: the window starts without those libraries. The
// module hands out one table of entry points, each taking a request and giving a result declared here, so
// the program sees none of the implementations. The table opens with a stamp (data/ModuleStamp.h) that the
// loader checks before it calls anything.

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

struct RosterXlsxRequest {
    const RosterWorkbook& roster;
};

struct ShiftsIcsRequest {
    const ShiftEvents& events;
    const IcsSettings& settings;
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

struct FormatsModule;

// Raised by hand when the table's meaning changes without its layout (an entry's behaviour, a reordered
// member of the same size).
inline constexpr std::uint32_t FORMATS_MODULE_ABI = 5;

struct FormatsModule {
    ModuleStamp stamp;
    FormatsFileResult (*daysIcs)(const DaysIcsRequest&) = nullptr;
    FormatsFileResult (*daysXml)(const DaysXmlRequest&) = nullptr;
    FormatsFileResult (*normsXlsx)(const NormsXlsxRequest&) = nullptr;
    PreparedImport (*prepareImport)(const ImportPrepareRequest&) = nullptr;
    // An error message (translated), or none once the holiday file is written.
    std::optional<std::string> (*applyImport)(const ImportApplyRequest&) = nullptr;
    FormatsFileResult (*rosterXlsx)(const RosterXlsxRequest&) = nullptr;
    FormatsFileResult (*shiftsIcs)(const ShiftsIcsRequest&) = nullptr;
};

// Every type that crosses the table, and those inside them. A type added to a request or result joins this
// list.
[[nodiscard]] constexpr std::uint64_t FormatsLayout() {
    return LayoutFingerprint<
        ModuleStamp, FormatsModule, DaysIcsRequest, DaysXmlRequest, NormsXlsxRequest, FormatsFileResult,
        ImportPrepareRequest, ImportApplyRequest, DayRow, DayRows, IcsSettings, XmlCalendarSettings,
        NormsTable, NormsRow, ImportRequest, YearOutcome, PreparedImport, ProductionCalendar, ProductionYear,
        ProductionDay, ProductionHoliday, MonthDay, HolidaySection, HolidayFileUpdate, ImportProblem,
        AtomicWriteOptions, LookupEnvironment, RosterXlsxRequest, RosterWorkbook, RosterGridMonth,
        RosterGridDay, RosterBalanceLine, ShiftsIcsRequest, ShiftEvent, ShiftEvents>();
}

[[nodiscard]] constexpr ModuleStamp MakeFormatsModuleStamp() {
    return {FORMATS_MODULE_ABI, FormatsLayout()};
}

// The module's one exported symbol: extern "C" const FormatsModule* tarvelo_formats_module().
inline constexpr const char* FORMATS_MODULE_ENTRY = "tarvelo_formats_module";
using FormatsModuleEntry = const FormatsModule* (*)();

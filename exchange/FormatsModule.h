#pragma once

#include "DaysIcs.h"
#include "DaysXml.h"
#include "HolidayImport.h"
#include "NormsXlsx.h"

#include <cstddef>
#include <cstdint>

// The formats that need libical, libxml2 or libxlsxwriter are built as a module, tarvelo-formats.so, which
// the program loads only when a command needs one of them: the window starts without those libraries. The
// module hands out one table of its entry points. Program and module come from the same build, so C++
// types cross the table; the loader still checks the number and the size below before it calls anything.

// Raised whenever the table or a type it passes changes.
inline constexpr std::uint32_t FORMATS_MODULE_ABI = 2;

struct FormatsModule {
    std::uint32_t abi = 0;
    std::size_t size = 0; // sizeof(FormatsModule) as the module was built
    decltype(&DaysIcs) daysIcs = nullptr;
    decltype(&DaysXml) daysXml = nullptr;
    decltype(&NormsXlsx) normsXlsx = nullptr;
    decltype(&PrepareImport) prepareImport = nullptr;
    decltype(&ApplyImport) applyImport = nullptr;
};

// The module's one exported symbol: extern "C" const FormatsModule* tarvelo_formats_module().
inline constexpr const char* FORMATS_MODULE_ENTRY = "tarvelo_formats_module";
using FormatsModuleEntry = const FormatsModule* (*)();

// The entry point of the formats module; built into tarvelo-formats.so only.
#include "FormatsModule.h"

extern "C" __attribute__((visibility("default"))) const FormatsModule* tarvelo_formats_module() {
    static constexpr FormatsModule table{
        FORMATS_MODULE_ABI, sizeof(FormatsModule), &DaysIcs,     &DaysXml,
        &NormsXlsx,         &PrepareImport,        &ApplyImport,
    };
    return &table;
}

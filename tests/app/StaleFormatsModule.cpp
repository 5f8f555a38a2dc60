// A formats module from another version of the program: its table has another ABI number.
#include "exchange/FormatsModule.h"

extern "C" __attribute__((visibility("default"))) const FormatsModule* tarvelo_formats_module() {
    static constexpr FormatsModule table{{FORMATS_MODULE_ABI + 1, FormatsLayout()}};
    return &table;
}

// A module of this version built where a day row had one more member: the number agrees, the layout not.
#include "exchange/FormatsModule.h"

namespace {

struct GrownDayRow {
    DayRow row;
    int extra = 0;
};

} // namespace

extern "C" __attribute__((visibility("default"))) const FormatsModule* tarvelo_formats_module() {
    static constexpr FormatsModule table{
        {FORMATS_MODULE_ABI, LayoutFingerprint<FormatsModule, GrownDayRow>()}};
    return &table;
}

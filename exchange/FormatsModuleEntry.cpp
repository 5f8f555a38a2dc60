// The entry point of the formats module; built into tarvelo-formats.so only. The one place that knows both
// the table's requests and the implementations behind them.
#include "DaysIcs.h"
#include "DaysXml.h"
#include "FormatsModule.h"
#include "HolidayImport.h"
#include "NormsXlsx.h"
#include "RosterXlsx.h"
#include "ShiftsIcs.h"

namespace {

FormatsFileResult MakeDaysIcs(const DaysIcsRequest& request) {
    return {DaysIcs(request.rows, request.settings), {}};
}

FormatsFileResult MakeDaysXml(const DaysXmlRequest& request) {
    return {DaysXml(request.rows, request.settings), {}};
}

FormatsFileResult MakeNormsXlsx(const NormsXlsxRequest& request) {
    FormatsFileResult result;
    result.bytes = NormsXlsx(request.norms, request.days, result.error);
    return result;
}

FormatsFileResult MakeRosterXlsx(const RosterXlsxRequest& request) {
    FormatsFileResult result;
    result.bytes = RosterXlsx(request.roster, result.error);
    return result;
}

FormatsFileResult MakeShiftsIcs(const ShiftsIcsRequest& request) {
    return {ShiftsIcs(request.events, request.settings), {}};
}

PreparedImport Prepare(const ImportPrepareRequest& request) {
    return PrepareImport(request.request, request.environment);
}

std::optional<std::string> Apply(const ImportApplyRequest& request) {
    return ApplyImport(request.prepared, request.environment, request.seams);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const FormatsModule* tarvelo_formats_module() {
    static constexpr FormatsModule table{
        MakeFormatsModuleStamp(), &MakeDaysIcs,   &MakeDaysXml, &MakeNormsXlsx, &Prepare, &Apply,
        &MakeRosterXlsx,          &MakeShiftsIcs,
    };
    return &table;
}

#include "ConsoleCommands.h"
#include "TextColumns.h"
#include "data/RegionFiles.h"
#include "data/Translate.h"

#include <algorithm>
#include <ostream>

int RunRegionsCommand(std::ostream& out) {
    const std::vector<RegionEntry> regions = AvailableRegions(LookupEnvironment::FromProcess());
    std::size_t width = 0;
    for (const RegionEntry& region : regions)
        width = std::max(width, Columns(region.code));
    for (const RegionEntry& region : regions)
        out << PadRight(region.code, width) << "  " << region.names.name << '\n';
    return 0;
}

std::string UnknownRegionText(const std::string& code, const LookupEnvironment& lookup) {
    std::string known;
    for (const RegionEntry& region : AvailableRegions(lookup))
        known += (known.empty() ? "" : ", ") + region.code + " (" + region.names.name + ")";
    if (known.empty())
        return TrArgs("unknown region {1}: no region has a calendar file", {code});
    return TrArgs("unknown region {1}; the regions with a calendar file: {2}", {code, known});
}

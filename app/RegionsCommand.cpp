#include "ConsoleCommands.h"
#include "TextColumns.h"
#include "data/MessageText.h"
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

std::string MissingRegionText(const std::string& code, const LookupEnvironment& lookup) {
    if (const auto link = DanglingRegionFile(lookup, code))
        return TrArgs("the calendar file of region {1} is a link to a file that does not exist: {2}",
                      {MessageText(code), PathText(*link)});
    std::string known;
    for (const RegionEntry& region : AvailableRegions(lookup))
        known += (known.empty() ? "" : ", ") + region.code + " (" + MessageText(region.names.name) + ")";
    if (known.empty())
        return TrArgs("no calendar file for region {1}, and no region has one", {MessageText(code)});
    return TrArgs("no calendar file for region {1}; the regions with a calendar file: {2}",
                  {MessageText(code), known});
}

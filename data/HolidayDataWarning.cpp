#include "HolidayDataWarning.h"

#include "CalendarDoc.h"
#include "MessageText.h"
#include "TextDecoding.h"
#include "Translate.h"
#include "YearText.h"

#include <utility>
#include <vector>

namespace {

// "2027, 2029–2031": runs of consecutive years joined.
std::string YearsText(const std::vector<std::pair<int, int>>& runs) {
    std::vector<int> years;
    for (const auto& [first, last] : runs) {
        for (int year = first; year <= last; ++year)
            years.push_back(year);
    }
    return YearRunsText(years);
}

// The runs of firstYear..lastYear for which `known` is false.
template <class Known>
std::vector<std::pair<int, int>> MissingYears(int firstYear, int lastYear, Known known) {
    std::vector<std::pair<int, int>> runs;
    for (int year = firstYear; year <= lastYear; ++year) {
        if (known(year))
            continue;
        if (!runs.empty() && runs.back().second + 1 == year)
            runs.back().second = year;
        else
            runs.emplace_back(year, year);
    }
    return runs;
}

bool OneYear(const std::vector<std::pair<int, int>>& runs) {
    return runs.size() == 1 && runs.front().first == runs.front().second;
}

} // namespace

std::string HolidayDataWarning(const CCalendarDoc& doc, int firstYear, int lastYear) {
    const HolidayFileStatus& status = doc.HolidayStatus();
    switch (status.state) {
    case HolidayFileState::NotFound:
        return Tr("No holiday file found: only weekends are counted");
    case HolidayFileState::Unreadable:
        return TrArgs("Cannot read {1} ({2}): only weekends are counted",
                      {PathText(status.path), DescribeProblem(status)});
    case HolidayFileState::Read:
        break;
    }
    const auto runs = MissingYears(firstYear, lastYear, [&doc](int year) { return doc.HasRecordsFor(year); });
    if (runs.empty())
        return RegionDataWarning(doc, firstYear, lastYear);
    if (OneYear(runs))
        return TrArgs("No holiday data for {1}: only weekends are counted", {YearsText(runs)});
    return TrArgs("No holiday data for the years {1}: only weekends are counted", {YearsText(runs)});
}

std::string HolidayDataWarning(const CCalendarDoc& doc) {
    return HolidayDataWarning(doc, doc.Year(), doc.Year());
}

namespace {

// A year the region's file holds only the days its law fixes to a date says in its source line which
// days still await the year's act: "…; ждут указа Раиса РТ на 2027 год: Ураза-байрам, Курбан-байрам".
std::string AwaitedRegionalDays(const CCalendarDoc& doc, int firstYear, int lastYear) {
    static constexpr std::u16string_view AWAIT = u"ждут ";
    for (int year = firstYear; year <= lastYear; ++year) {
        const std::u16string* source = doc.RegionYearSourceOf(year);
        const std::size_t at = source != nullptr ? source->find(AWAIT) : std::u16string::npos;
        if (at != std::u16string::npos)
            return TrArgs("{1}: {2}; those days are not counted yet",
                          {MessageText(doc.Region()->names.name), MessageText(ToUtf8(source->substr(at)))});
    }
    return {};
}

} // namespace

std::string RegionDataWarning(const CCalendarDoc& doc, int firstYear, int lastYear) {
    if (!doc.Region())
        return {};
    const RegionData& region = *doc.Region();
    switch (region.status.state) {
    case HolidayFileState::NotFound:
        return TrArgs("No calendar file of region {1}: only the federal calendar is counted", {region.code});
    case HolidayFileState::Unreadable:
        return TrArgs("Cannot read {1} ({2}): only the federal calendar is counted",
                      {PathText(region.status.path), DescribeProblem(region.status)});
    case HolidayFileState::Read:
        break;
    }
    const auto runs =
        MissingYears(firstYear, lastYear, [&doc](int year) { return doc.RegionHasRecordsFor(year); });
    if (runs.empty())
        return AwaitedRegionalDays(doc, firstYear, lastYear);
    const std::string name = MessageText(region.names.name);
    const std::string years = YearsText(runs);
    // Russian needs the region's name in the genitive; a file that does not give it is named in quotes.
    if (region.names.genitive.empty())
        return OneYear(runs)
                   ? TrArgs("No data of region \"{1}\" for {2}: only the federal calendar is counted",
                            {name, years})
                   : TrArgs("No data of region \"{1}\" for the years {2}: only the federal calendar is "
                            "counted",
                            {name, years});
    const std::string genitive = MessageText(region.names.genitive);
    return OneYear(runs) ? TrArgs("No data of {1} for {3}: only the federal calendar is counted",
                                  {name, genitive, years})
                         : TrArgs("No data of {1} for the years {3}: only the federal calendar is counted",
                                  {name, genitive, years});
}

#include "HolidayDataWarning.h"

#include "CalendarDoc.h"
#include "Translate.h"

#include <utility>
#include <vector>

namespace {

// "2027, 2029–2031": runs of consecutive years joined.
std::string YearsText(const std::vector<std::pair<int, int>>& runs) {
    std::string text;
    for (const auto& [first, last] : runs) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(first);
        if (last != first)
            text += "–" + std::to_string(last);
    }
    return text;
}

} // namespace

std::string HolidayDataWarning(const CCalendarDoc& doc, int firstYear, int lastYear) {
    const HolidayFileStatus& status = doc.HolidayStatus();
    switch (status.state) {
    case HolidayFileState::NotFound:
        return Tr("No holiday file found: only weekends are counted");
    case HolidayFileState::Unreadable:
        return TrArgs("Cannot read {1} ({2}): only weekends are counted",
                      {status.path.string(), DescribeProblem(status)});
    case HolidayFileState::Read:
        break;
    }
    std::vector<std::pair<int, int>> runs;
    for (int year = firstYear; year <= lastYear; ++year) {
        if (doc.HasRecordsFor(year))
            continue;
        if (!runs.empty() && runs.back().second + 1 == year)
            runs.back().second = year;
        else
            runs.emplace_back(year, year);
    }
    if (runs.empty())
        return {};
    if (runs.size() == 1 && runs.front().first == runs.front().second)
        return TrArgs("No holiday data for {1}: only weekends are counted", {YearsText(runs)});
    return TrArgs("No holiday data for the years {1}: only weekends are counted", {YearsText(runs)});
}

std::string HolidayDataWarning(const CCalendarDoc& doc) {
    return HolidayDataWarning(doc, doc.m_year, doc.m_year);
}

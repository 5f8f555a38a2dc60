#include "HolidayDataWarning.h"

#include "CalendarDoc.h"
#include "Translate.h"

std::string HolidayDataWarning(const CCalendarDoc& doc) {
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
    if (doc.HasRecordsFor(doc.m_year))
        return {};
    return TrArgs("No holiday data for {1}: only weekends are counted", {std::to_string(doc.m_year)});
}

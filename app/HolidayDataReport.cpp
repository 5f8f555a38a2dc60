#include "HolidayDataReport.h"

#include "data/CalendarDoc.h"
#include "data/HolidayDataWarning.h"
#include "data/Translate.h"

#include <ostream>

bool ReportHolidayData(const CCalendarDoc& doc, std::ostream& err) {
    const HolidayFileStatus& status = doc.HolidayStatus();
    if (status.state == HolidayFileState::Unreadable) {
        err << "tarvelo: "
            << TrArgs("cannot read the holiday file {1}: {2}",
                      {status.path.string(), DescribeProblem(status)})
            << '\n';
        return false;
    }
    if (const std::string note = HolidayDataWarning(doc); !note.empty())
        err << "tarvelo: " << note << '\n';
    return true;
}

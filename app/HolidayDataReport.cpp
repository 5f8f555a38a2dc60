#include "HolidayDataReport.h"

#include "data/CalendarDoc.h"
#include "data/HolidayDataWarning.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "data/WorkWeek.h"

#include <ostream>

bool ReportHolidayData(const CCalendarDoc& doc, int firstYear, int lastYear, std::ostream& err) {
    const HolidayFileStatus& status = doc.HolidayStatus();
    if (status.state == HolidayFileState::Unreadable) {
        err << MessageLine(TrArgs("cannot read the holiday file {1}: {2}",
                                  {PathText(status.path), DescribeProblem(status)}));
        return false;
    }
    // A region's file that cannot be read fails the command the same way: its figures would be wrong.
    if (doc.Region() && doc.Region()->status.state == HolidayFileState::Unreadable) {
        const HolidayFileStatus& region = doc.Region()->status;
        err << MessageLine(
            TrArgs("cannot read the region file {1}: {2}", {PathText(region.path), DescribeProblem(region)}));
        return false;
    }
    if (const std::string note = HolidayDataWarning(doc, firstYear, lastYear); !note.empty())
        err << MessageLine(note);
    ReportScheduleHours(doc, err);
    return true;
}

bool ReportHolidayData(const CCalendarDoc& doc, std::ostream& err) {
    return ReportHolidayData(doc, doc.Year(), doc.Year(), err);
}

void ReportScheduleHours(const CCalendarDoc& doc, std::ostream& err) {
    if (const std::string warning = doc.Calendar().HoursWarning(); !warning.empty())
        err << MessageLine(warning);
}

#include "CalendarDocFactory.h"

#include "data/CalendarDoc.h"

std::unique_ptr<CCalendarDoc> MakeCalendarDoc(const CommandLine& commandLine) {
    DocumentSetup setup;
    setup.holidayFile = commandLine.holidays;
    setup.basis = {commandLine.region, commandLine.week.value_or(WeekType::Five)};
    auto doc = std::make_unique<CCalendarDoc>(setup);
    if (commandLine.year && *commandLine.year != doc->Year())
        doc->SetYear(*commandLine.year);
    return doc;
}

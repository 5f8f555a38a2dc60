#include "CalendarDocFactory.h"
#include "ConsoleCommands.h"
#include "HolidayDataReport.h"
#include "PeriodRequest.h"
#include "TextColumns.h"
#include "data/CalendarDoc.h"
#include "data/DateText.h"
#include "data/MessageText.h"
#include "data/PeriodCount.h"
#include "data/Translate.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string RangeText(const DateRange& range) {
    if (range.from == range.to)
        return DottedDateText(range.from);
    return DottedDateText(range.from) + "–" + DottedDateText(range.to);
}

bool Overlaps(const DateRange& a, const DateRange& b) {
    return a.from <= b.to && b.from <= a.to;
}

// The public holidays' column comes last, so that scripts reading the columns by place keep working.
void PrintCsv(const NormRequest& request, const PeriodCount& count, std::ostream& out) {
    const PeriodNorms& days = count.days;
    out << "from,to,calendar_days,working_days,days_off,short_days";
    for (const int hours : request.weekHours)
        out << ",hours" << hours;
    out << ",holidays\n"
        << IsoDateText(request.period.from) << ',' << IsoDateText(request.period.to) << ','
        << days.calendarDays << ',' << days.workingDays << ',' << days.daysOff << ',' << days.shortDays;
    for (const int hours : request.weekHours)
        out << ',' << TenthsText(NormTenths(count, hours));
    out << ',' << count.publicHolidays << '\n';
}

void PrintText(const NormRequest& request, const PeriodCount& count, std::ostream& out) {
    const PeriodNorms& norms = count.days;
    struct Line {
        std::string label;
        std::string value;
        bool number = true; // right-aligned with the other numbers
    };
    std::vector<Line> lines;
    lines.push_back({"Период", RangeText(request.period), false});
    for (const DateRange& exception : request.exceptions)
        lines.push_back({"За вычетом", RangeText(exception), false});
    lines.push_back({"Календарных дней", std::to_string(norms.calendarDays)});
    lines.push_back({"Рабочих дней", std::to_string(norms.workingDays)});
    lines.push_back({"Выходных и праздников", std::to_string(norms.daysOff)});
    lines.push_back({"Праздничных дней", std::to_string(count.publicHolidays)});
    lines.push_back({"Сокращённых дней", std::to_string(norms.shortDays)});
    // On the six-day week the days are its own, the hours the five-day week's norm.
    const std::string basis = count.week == WeekType::Six ? " (норма по пятидневной неделе)" : "";
    for (const int hours : request.weekHours)
        lines.push_back({"Рабочих часов при " + std::to_string(hours) + " час. раб. нед." + basis,
                         TenthsText(NormTenths(count, hours))});
    std::size_t labelWidth = 0;
    std::size_t numberWidth = 0;
    for (const Line& line : lines) {
        labelWidth = std::max(labelWidth, Columns(line.label) + 1);
        if (line.number)
            numberWidth = std::max(numberWidth, Columns(line.value));
    }
    for (const Line& line : lines)
        out << PadRight(line.label + ":", labelWidth) << "  "
            << (line.number ? PadLeft(line.value, numberWidth) : line.value) << '\n';
}

} // namespace

int RunNormCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const NormRequestChoice choice = NormRequestOf(commandLine);
    if (!choice.request) {
        err << MessageLine(choice.error);
        return EXIT_USAGE;
    }
    const NormRequest& request = *choice.request;
    const auto doc = MakeCalendarDoc(commandLine);
    if (!ReportHolidayData(*doc, request.period.from.year, request.period.to.year, err))
        return EXIT_FAILURE;

    for (std::size_t i = 0; i < request.exceptions.size(); ++i) {
        if (!Overlaps(request.exceptions[i], request.period))
            err << MessageLine(TrArgs("--except {1} lies outside the period and takes nothing out",
                                      {MessageText(commandLine.exceptions[i])}));
    }
    const PeriodCount count = doc->Calendar().Count(request.period, request.exceptions);
    if (commandLine.csv)
        PrintCsv(request, count, out);
    else
        PrintText(request, count, out);
    out.flush();
    return 0;
}

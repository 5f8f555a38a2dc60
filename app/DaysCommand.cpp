#include "CalendarDocFactory.h"
#include "ConsoleCommands.h"
#include "ExportOutput.h"
#include "FormatsLoader.h"
#include "HolidayDataReport.h"
#include "PeriodRequest.h"
#include "ProductInfo.h"
#include "data/CalendarDoc.h"
#include "data/DateText.h"
#include "data/MessageText.h"
#include "data/PeriodCount.h"
#include "data/PeriodNames.h"
#include "data/TextDecoding.h"
#include "data/Translate.h"
#include "exchange/DaysCsv.h"
#include "exchange/DaysJson.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <variant>

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + MessageText(text) + "\"";
}

DateRange YearRange(int year) {
    return {{year, 1, 1}, {year, 12, 31}};
}

// The period of --days: FROM TO when given, else the year the document shows.
std::optional<DateRange> DaysPeriod(const CommandLine& commandLine, int year, std::string& error) {
    if (commandLine.daysDates.empty())
        return YearRange(year);
    std::array<CivilDate, 2> ends;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const ParsedDate parsed = ParseDate(commandLine.daysDates[i]);
        if (!parsed.date) {
            error = TrArgs("--days: {1} {2}",
                           {Quoted(commandLine.daysDates[i]), DateTextErrorText(parsed.error)});
            return std::nullopt;
        }
        ends[i] = *parsed.date;
    }
    if (ends[0] > ends[1]) {
        error = TrArgs("--days: the period ends before it begins ({1} is after {2})",
                       {MessageText(commandLine.daysDates[0]), MessageText(commandLine.daysDates[1])});
        return std::nullopt;
    }
    return DateRange{ends[0], ends[1]};
}

// When the data last changed: the newest modification time of the files the days come from (the user's
// file, the shipped one beneath it, the region's), never later than `stamp` (a file dated ahead, or
// SOURCE_DATE_EPOCH for a reproducible file); `stamp` itself when no file was read.
std::time_t DataChangedTime(const CCalendarDoc& doc, std::time_t stamp) {
    std::vector<std::filesystem::path> files = doc.Provenance().FilesRead();
    if (doc.HolidayStatus().state == HolidayFileState::Read)
        files.push_back(doc.HolidayStatus().path);
    if (const auto& region = doc.Region(); region && region->status.state == HolidayFileState::Read) {
        const auto regional = region->provenance.FilesRead();
        files.insert(files.end(), regional.begin(), regional.end());
        files.push_back(region->status.path);
    }
    std::optional<std::time_t> newest;
    for (const std::filesystem::path& file : files) {
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0)
            newest = std::max(newest.value_or(info.st_mtime), info.st_mtime);
    }
    return newest ? std::min(*newest, stamp) : stamp;
}

std::string CalendarName(const DateRange& period, const CCalendarDoc& doc) {
    std::string name = "Производственный календарь ";
    if (period == YearRange(period.from.year))
        name += std::to_string(period.from.year);
    else
        name += DottedDateText(period.from) + "–" + DottedDateText(period.to);
    if (doc.Region())
        name += " — " + doc.Region()->names.name;
    if (doc.Calendar().Week() == WeekType::Six)
        name += " — шестидневная неделя";
    return name;
}

std::string RegionCode(const CCalendarDoc& doc) {
    return doc.Region() ? doc.Region()->code : std::string();
}

std::string MadeDate(std::time_t stamp) {
    std::tm utc{};
    gmtime_r(&stamp, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &utc);
    return text;
}

// The calendar and XML writers live in the formats module; CSV and JSON are our own code.
bool NeedsFormatsModule(CommandLine::DaysFormat format) {
    return format == CommandLine::DaysFormat::Ics || format == CommandLine::DaysFormat::Xml;
}

// The calendar's part of every event's UID: the country of the data, the same in every export; a region's
// code for a region's calendar, whose events are other events.
constexpr const char* CALENDAR_KEY = "ru";

// The six-day week's days are other events than the five-day week's of the same place.
std::string CalendarKey(const CCalendarDoc& doc) {
    std::string key = doc.Region() ? doc.Region()->code : std::string(CALENDAR_KEY);
    if (doc.Calendar().Week() == WeekType::Six)
        key += "-week6";
    return key;
}

IcsSettings MakeIcsSettings(const CCalendarDoc& doc, const DateRange& period) {
    const std::time_t stamp = ExportStampTime();
    return {"-//Tarvelo//Tarvelo " TARVELO_VERSION "//RU",
            CalendarName(period, doc),
            CalendarKey(doc),
            UID_DOMAIN,
            stamp,
            DataChangedTime(doc, stamp),
            period};
}

// `formats` is set for the formats that need it.
std::string DaysText(const CommandLine& commandLine, const FormatsModule* formats, const CCalendarDoc& doc,
                     const DayRows& rows, const DateRange& period) {
    switch (commandLine.daysFormat) {
    case CommandLine::DaysFormat::Json:
        return DaysJson(rows, RegionCode(doc));
    case CommandLine::DaysFormat::Ics:
        return formats->daysIcs({rows, MakeIcsSettings(doc, period)}).bytes.value_or(std::string());
    case CommandLine::DaysFormat::Xml: {
        const XmlCalendarSettings settings{period.from.year, MadeDate(ExportStampTime()), RegionCode(doc),
                                           doc.Calendar().Week()};
        return formats->daysXml({rows, settings}).bytes.value_or(std::string());
    }
    case CommandLine::DaysFormat::Csv:
        break;
    }
    return DaysCsv(rows);
}

NormsTable MakeNormsTable(const CCalendarDoc& doc, const std::vector<int>& weekHours) {
    NormsTable table{
        doc.Year(), RegionCode(doc), doc.Region() ? doc.Region()->names.name : std::string(), weekHours, {}};
    for (int row = 0; row < TOTALS_ROW_COUNT; ++row) {
        const PeriodCount count = doc.Calendar().Count(TotalsRowRange(doc.Year(), row));
        NormsRow out{row == ROW_YEAR ? ToUtf8(YearRowName(doc.Year()))
                                     : ToUtf8(TABLE_ROW_NAMES[static_cast<std::size_t>(row)]),
                     count.days.calendarDays,
                     count.days.workingDays,
                     count.days.daysOff,
                     count.days.shortDays,
                     {}};
        for (const int hours : weekHours)
            out.hoursTenths.push_back(static_cast<int>(NormTenths(count, hours)));
        table.rows.push_back(std::move(out));
    }
    return table;
}

struct Started {
    std::unique_ptr<CCalendarDoc> doc;
    const FormatsModule* formats = nullptr; // set when the format needs the module
};

// What both exports do first: load the formats module when the format needs it, refuse a bad target before
// any work, then read the holiday data. Else the exit status to stop with.
std::variant<Started, int> Start(const CommandLine& commandLine, bool needsFormats, std::ostream& err) {
    const FormatsModule* formats = nullptr;
    if (needsFormats) {
        formats = FormatsForCommand(err);
        if (formats == nullptr)
            return EXIT_FAILURE;
    }
    if (RefusedExport(commandLine.output, err))
        return EXIT_WRITE_FAILED;
    return Started{MakeCalendarDoc(commandLine), formats};
}

} // namespace

int RunDaysCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const auto start = Start(commandLine, NeedsFormatsModule(commandLine.daysFormat), err);
    if (const int* const failed = std::get_if<int>(&start))
        return *failed;
    const auto& [doc, formats] = std::get<Started>(start);
    std::string error;
    const auto period = DaysPeriod(commandLine, doc->Year(), error);
    if (!period) {
        err << MessageLine(error);
        return EXIT_USAGE;
    }
    if (!ReportHolidayData(*doc, period->from.year, period->to.year, err))
        return EXIT_FAILURE;
    const auto format = commandLine.daysFormat;
    const bool everyDay = format == CommandLine::DaysFormat::Csv || format == CommandLine::DaysFormat::Json;
    const DayRows rows =
        MakeDayRows(doc->Calendar(), *period, everyDay ? DaySelection::All : DaySelection::Recorded);
    const std::string text = DaysText(commandLine, formats, *doc, rows, *period);
    // Every format has at least its frame; nothing means the writing library failed (out of memory).
    if (text.empty()) {
        err << MessageLine(Tr("cannot make the export: out of memory"));
        return EXIT_FAILURE;
    }
    return DeliverExport(commandLine.output, text, out, err);
}

int RunXlsxCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const WeekHoursChoice weeks = WeekHoursOf(commandLine);
    if (!weeks.error.empty()) {
        err << MessageLine(weeks.error);
        return EXIT_USAGE;
    }
    const auto start = Start(commandLine, true, err);
    if (const int* const failed = std::get_if<int>(&start))
        return *failed;
    const auto& [doc, formats] = std::get<Started>(start);
    if (!ReportHolidayData(*doc, err))
        return EXIT_FAILURE;
    const NormsTable norms = MakeNormsTable(*doc, weeks.hours);
    const DayRows days = MakeDayRows(doc->Calendar(), YearRange(doc->Year()));
    const FormatsFileResult workbook = formats->normsXlsx({norms, days});
    if (!workbook.bytes) {
        err << MessageLine(workbook.error);
        return EXIT_WRITE_FAILED;
    }
    return DeliverExport(commandLine.output, *workbook.bytes, out, err);
}

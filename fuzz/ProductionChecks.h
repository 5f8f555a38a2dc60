#pragma once

// What must hold for any production calendar a reader accepts: sorted, existing dates; lines that the
// holiday file reader reads back one record each.
#include "data/CalendarRules.h"
#include "data/HolidayFile.h"
#include "data/HolidayLine.h"
#include "data/MessageText.h"
#include "data/TextDecoding.h"
#include "exchange/HolidayFileUpdate.h"
#include "exchange/HolidayLineGenerator.h"

#include <cstdlib>

// A message holds no line break and nothing that drives a terminal, and is UTF-8.
inline void CheckMessage(std::string_view message) {
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            std::abort();
    }
    if (!IsValidUtf8(message) || message.find("\xC2\x85") != std::string_view::npos ||
        message.find("\xE2\x80\xA8") != std::string_view::npos ||
        message.find("\xE2\x80\xAE") != std::string_view::npos)
        std::abort();
}

// Any bytes as outside text of a message: escaped, bounded, and the same when escaped again.
inline void CheckMessageText(std::string_view bytes) {
    const std::string text = MessageText(bytes);
    CheckMessage(text);
    if (text.size() > MESSAGE_TEXT_LIMIT + 3)
        std::abort();
    if (text.size() <= MESSAGE_TEXT_LIMIT && MessageText(text) != text)
        std::abort();
    CheckMessage(LibraryMessageText(bytes));
}

inline void CheckAcceptedCalendar(const ImportResult& result) {
    if (result.problem)
        CheckMessage(result.problem->message);
    for (const auto& [year, problem] : result.inconsistent)
        CheckMessage(problem.message);
    if (result.problem)
        return;
    std::vector<HolidaySection> sections;
    std::size_t lines = 0;
    for (const ProductionYear& year : result.calendar.years) {
        for (std::size_t i = 0; i < year.days.size(); ++i) {
            const MonthDay& date = year.days[i].date;
            if (date.month < 1 || date.month > 12 || date.day < 1 ||
                date.day > DaysInMonth(year.year, date.month))
                std::abort();
            if (i > 0 && !(year.days[i - 1].date < date))
                std::abort();
        }
        HolidaySection section;
        const auto problem = GenerateHolidaySection(year, {"fuzz", result.calendar.format}, section);
        if (problem && year.year >= HOLIDAY_MIN_YEAR && year.year <= HOLIDAY_MAX_YEAR)
            std::abort(); // a year the file can hold must always give lines that read back
        if (problem)
            return;
        lines += section.lines.size();
        sections.push_back(std::move(section));
    }
    const HolidayFileUpdate update = PlanHolidayFileUpdate("SAT=1\nSUN=1\n", sections, false);
    HolidayList records;
    WeekdayKinds kinds = DEFAULT_WEEKDAY_KINDS;
    ReadHolidays(update.text, records, kinds);
    if (update.Refused() || records.size() != lines || kinds != DEFAULT_WEEKDAY_KINDS)
        std::abort();
}

#pragma once

#include "HeaderPainter.h"

#include <string>
#include <string_view>

// What may be said in the tool band at a moment; an empty text has nothing to say.
struct BandNoteSources {
    bool dragHover = false;            // a file is dragged over the window
    std::u16string_view flash;         // a moment's message: «Скопировано», what was loaded
    std::u16string_view selection;     // the selected period's figures
    std::u16string_view holidayData;   // the year has no holiday data (HolidayDataWarning)
    std::u16string_view scheduleHours; // the week is not the five-day one (ScheduleHoursWarning)
    std::u16string_view week;          // what the six-day week counts (WorkCalendar::WeekNote)
};

struct BandNote {
    std::u16string text;
    NoteTone tone = NoteTone::Info;
    bool offersImport = false; // «Загрузить календарь…» beside the text
    friend bool operator==(const BandNote&, const BandNote&) = default;
};

inline constexpr std::u16string_view DROP_NOTE =
    u"Отпустите файл, чтобы загрузить из него производственный календарь";

// The one note the band shows: the drop hint while dragging, then a moment's message, then the selection's
// figures, then the problems with the figures in the problem colour — missing holiday data with the import
// offered, and the schedule's hours — and what the chosen week counts, joined by « · ».
[[nodiscard]] BandNote ChooseBandNote(const BandNoteSources& sources);

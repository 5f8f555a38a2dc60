#include "BandNote.h"

BandNote ChooseBandNote(const BandNoteSources& sources) {
    if (sources.dragHover)
        return {std::u16string(DROP_NOTE), NoteTone::Info, false};
    if (!sources.flash.empty())
        return {std::u16string(sources.flash), NoteTone::Info, false};
    if (!sources.selection.empty())
        return {std::u16string(sources.selection), NoteTone::Info, false};
    // Honest about what the figures rest on: a year the holiday file knows nothing of counts only the
    // weekly days off, and a week other than the five-day one gives a schedule's hours.
    BandNote note{std::u16string(sources.holidayData), NoteTone::Problem, !sources.holidayData.empty()};
    if (!sources.scheduleHours.empty())
        note.text.append(note.text.empty() ? u"" : u" · ").append(sources.scheduleHours);
    if (!sources.week.empty()) {
        // Not a problem on its own: the six-day week's count is the law's.
        if (note.text.empty())
            return {std::u16string(sources.week), NoteTone::Info, false};
        note.text.append(u" · ").append(sources.week);
    }
    if (note.text.empty())
        return {};
    return note;
}

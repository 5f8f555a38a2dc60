#include "header/BandNote.h"

#include <gtest/gtest.h>

// Each source hides those after it; only missing holiday data offers the import.
TEST(BandNote, TheFirstSourceWithSomethingToSaySpeaks) {
    constexpr std::u16string_view FLASH = u"Скопировано";
    constexpr std::u16string_view SELECTION = u"15.03–30.06.2026: 74 раб. дн.";
    constexpr std::u16string_view NO_DATA = u"Нет данных о праздниках на 2031 год";
    constexpr std::u16string_view SCHEDULE = u"Часы по графику";
    constexpr std::u16string_view WEEK = u"Шестидневная неделя";
    const struct {
        BandNoteSources sources;
        BandNote note;
    } cases[] = {
        {{}, {}},
        {{true, FLASH, SELECTION, NO_DATA, SCHEDULE, WEEK},
         {std::u16string(DROP_NOTE), NoteTone::Info, false}},
        {{false, FLASH, SELECTION, NO_DATA, SCHEDULE, WEEK}, {u"Скопировано", NoteTone::Info, false}},
        {{false, {}, SELECTION, NO_DATA, SCHEDULE, WEEK}, {std::u16string(SELECTION), NoteTone::Info, false}},
        {{false, {}, {}, NO_DATA, {}, {}}, {std::u16string(NO_DATA), NoteTone::Problem, true}},
        {{false, {}, {}, {}, SCHEDULE, {}}, {std::u16string(SCHEDULE), NoteTone::Problem, false}},
        {{false, {}, {}, NO_DATA, SCHEDULE, {}},
         {u"Нет данных о праздниках на 2031 год · Часы по графику", NoteTone::Problem, true}},
        {{false, {}, SELECTION, {}, {}, WEEK}, {std::u16string(SELECTION), NoteTone::Info, false}},
        {{false, {}, {}, {}, {}, WEEK}, {std::u16string(WEEK), NoteTone::Info, false}},
        {{false, {}, {}, NO_DATA, {}, WEEK},
         {u"Нет данных о праздниках на 2031 год · Шестидневная неделя", NoteTone::Problem, true}},
    };
    for (const auto& c : cases) {
        const BandNote note = ChooseBandNote(c.sources);
        EXPECT_EQ(note.text, c.note.text);
        EXPECT_EQ(note.tone, c.note.tone);
        EXPECT_EQ(note.offersImport, c.note.offersImport);
    }
}

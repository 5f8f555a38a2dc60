#include "data/MovedDayOff.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct MovedCase {
    std::u16string_view text;
    bool moved;
    std::optional<DayOrigin> origin;
};

TEST(MovedDayOff, WhatADescriptionSaysOfTheDay) {
    const MovedCase cases[] = {
        {u"перенесённый выходной день (с 04.01)", true, DayOrigin{4, 1, 0}},
        {u"выходной день, перенесённый с 03.01", true, DayOrigin{3, 1, 0}},
        {u"Перенесённый выходной день (с 4.1)", true, DayOrigin{4, 1, 0}},
        {u"ПЕРЕНЕСЕННЫЙ ВЫХОДНОЙ ДЕНЬ С 02.01.2027", true, DayOrigin{2, 1, 2027}},
        {u"перенесённый выходной день", true, std::nullopt},
        {u"перенесённый выходной день (с 32.01)", true, std::nullopt},  // no such day
        {u"перенесённый выходной день (с 04.13)", true, std::nullopt},  // no such month
        {u"перенесённый выходной день (с 104.01)", true, std::nullopt}, // three digits
        {u"перенесён с 04.01.20", true, DayOrigin{4, 1, 0}},            // a short year is no year
        {u"Новогодние каникулы", false, std::nullopt},
        {u"Рождество Христово с 07.01", false, DayOrigin{7, 1, 0}}, // an origin alone does not move a day
        {u"весь 04.01", false, std::nullopt},                       // "с" ending a word is no "с"
        {u"", false, std::nullopt},
    };
    for (const MovedCase& c : cases) {
        EXPECT_EQ(DescribesMovedDayOff(c.text), c.moved) << testing::PrintToString(c.text);
        EXPECT_EQ(MovedDayOrigin(c.text), c.origin) << testing::PrintToString(c.text);
    }
}

} // namespace

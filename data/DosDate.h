#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

// A date packed into 16 bits in the MS-DOS layout: bits 15-9 year - 1980, 8-5 month, 4-0 day.
// Every date before 1980 packs to 0, and from 2108 on the 7-bit year field wraps around, so the
// packed value is a key for 1980..2107 only; callers that need more compare full dates.
class CDosDate {
public:
    static constexpr std::string_view CLASS_NAME = "CDosDate";
    static constexpr int BASE_YEAR = 1980;

    constexpr CDosDate() = default;
    constexpr CDosDate(int day, int month, int year) : m_date(Pack(day, month, year)) {}

    // No check that the day exists in the month: 31 February packs like any other date.
    static constexpr std::uint16_t Pack(int day, int month, int year) {
        if (year < BASE_YEAR)
            return 0;
        const auto y = static_cast<unsigned>(year - BASE_YEAR) % 128U;
        const auto m = static_cast<unsigned>(month) % 16U;
        const auto d = static_cast<unsigned>(day) % 32U;
        return static_cast<std::uint16_t>(y * 512U + m * 32U + d);
    }

    [[nodiscard]] constexpr int GetYear() const { return (m_date >> 9) + BASE_YEAR; }
    [[nodiscard]] constexpr std::uint16_t Value() const { return m_date; }

    // Unsigned order of the packed values: chronological for 1980..2107.
    constexpr auto operator<=>(const CDosDate&) const = default;

    // The whole persistent form: two bytes, least significant first.
    [[nodiscard]] constexpr std::array<std::uint8_t, 2> Store() const {
        return {static_cast<std::uint8_t>(m_date & 0xFFU), static_cast<std::uint8_t>(m_date >> 8)};
    }
    constexpr void Load(const std::array<std::uint8_t, 2>& bytes) {
        m_date = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    }

private:
    std::uint16_t m_date = 0;
};

static_assert(sizeof(CDosDate) == 2);
static_assert(CDosDate(8, 3, 2015).Value() == 0x4668);

#pragma once

#include "HolidayLine.h"
#include "HolidayRecord.h"

#include <cstdint>
#include <vector>

// The set of (date, kind) pairs already read: one bit for every date and kind the file can hold,
// so the duplicate test takes constant time and never allocates per record.
class HolidayKeySet {
public:
    HolidayKeySet() : m_bits((BIT_COUNT + 63) / 64) {}

    // False when the pair was already present. Dates outside the file's accepted ranges are never held.
    bool Insert(int year, int month, int day, HolidayKind kind) {
        if (year < HOLIDAY_MIN_YEAR || year > HOLIDAY_MAX_YEAR || month < 1 || month > 12 || day < 1 ||
            day > 31)
            return true;
        const auto index = static_cast<std::size_t>(
            (((year - HOLIDAY_MIN_YEAR) * 12 + (month - 1)) * 31 + (day - 1)) * KIND_COUNT + kind);
        std::uint64_t& word = m_bits[index / 64];
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        if ((word & bit) != 0)
            return false;
        word |= bit;
        return true;
    }

private:
    static constexpr int KIND_COUNT = 3;
    static constexpr std::size_t BIT_COUNT =
        static_cast<std::size_t>(HOLIDAY_MAX_YEAR - HOLIDAY_MIN_YEAR + 1) * 12 * 31 * KIND_COUNT;
    std::vector<std::uint64_t> m_bits;
};

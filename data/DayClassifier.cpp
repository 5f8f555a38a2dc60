#include "DayClassifier.h"

#include "HolidayMatch.h"

#include <algorithm>

namespace {

bool ByDayNumber(const DayMark& mark, std::int32_t dayNumber) {
    return mark.dayNumber < dayNumber;
}

} // namespace

WeekendDays WeekendOf(const WeekdayKinds& kinds) {
    WeekendDays weekend{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        weekend[i] = kinds[i] == 1;
    return weekend;
}

DayClassifier::DayClassifier() : DayClassifier(WeekendOf(DEFAULT_WEEKDAY_KINDS), {}) {}

DayClassifier::DayClassifier(const WeekendDays& weekend, std::vector<DayMark> marks)
    : m_weekend(weekend), m_marks(std::move(marks)) {
    std::sort(m_marks.begin(), m_marks.end(),
              [](const DayMark& a, const DayMark& b) { return a.dayNumber < b.dayNumber; });
    // Marks of one date given separately are merged.
    std::vector<DayMark> merged;
    for (const DayMark& mark : m_marks) {
        if (merged.empty() || merged.back().dayNumber != mark.dayNumber) {
            merged.push_back(mark);
            continue;
        }
        merged.back().work = merged.back().work || mark.work;
        merged.back().off = merged.back().off || mark.off;
        merged.back().shortened = merged.back().shortened || mark.shortened;
    }
    m_marks = std::move(merged);
}

DayClassifier::DayClassifier(const HolidayList& records, const WeekdayKinds& kinds)
    : DayClassifier(WeekendOf(kinds), [&records] {
          std::vector<DayMark> marks;
          marks.reserve(records.size());
          for (const HolidayRecord& record : records) {
              const std::optional<std::int32_t> dayNumber = MatchedDayNumber(record);
              if (!dayNumber)
                  continue;
              DayMark mark{*dayNumber, false, false, false};
              mark.work = record.kind == HOLIDAY_WORKDAY;
              mark.off = record.kind == HOLIDAY_DAYOFF;
              mark.shortened = record.kind == HOLIDAY_SHORTDAY;
              marks.push_back(mark);
          }
          return marks;
      }()) {
    for (const HolidayRecord& record : records) {
        const std::optional<std::int32_t> dayNumber = MatchedDayNumber(record);
        if (dayNumber && !record.text.empty())
            m_notes.push_back({*dayNumber, record.sequence, {record.kind, record.text}});
    }
    std::sort(m_notes.begin(), m_notes.end(), [](const DatedNote& a, const DatedNote& b) {
        return a.dayNumber != b.dayNumber ? a.dayNumber < b.dayNumber : a.sequence < b.sequence;
    });
}

DayClassifier::DayClassifier(const HolidayList& records, const WeekdayKinds& kinds,
                             const HolidayList& regional, std::u16string_view regionName)
    : DayClassifier(records, kinds) {
    const DayClassifier region(regional, kinds);
    std::vector<DayMark> marks;
    marks.reserve(m_marks.size() + region.m_marks.size());
    auto federal = m_marks.begin();
    for (const DayMark& own : region.m_marks) {
        for (; federal != m_marks.end() && federal->dayNumber < own.dayNumber; ++federal)
            marks.push_back(*federal);
        if (federal == m_marks.end() || federal->dayNumber != own.dayNumber) {
            marks.push_back(own);
            continue;
        }
        DayMark both = *federal++;
        if (own.work || own.off) {
            both.work = own.work;
            both.off = own.off;
        }
        both.shortened = both.shortened || own.shortened;
        marks.push_back(both);
    }
    marks.insert(marks.end(), federal, m_marks.end());
    m_marks = std::move(marks);

    // A note that names the republic already ("День Конституции Республики Татарстан") is not told its
    // name again: the name's last word in any case form is enough to see it.
    const std::u16string suffix = std::u16string(u" — ") + std::u16string(regionName);
    const std::u16string_view lastWord = regionName.substr(regionName.rfind(u' ') + 1);
    for (const DatedNote& dated : region.m_notes) {
        const bool named = !lastWord.empty() && dated.note.text.find(lastWord) != std::u16string::npos;
        m_regionalNotes.push_back(
            {dated.dayNumber,
             dated.sequence,
             {dated.note.kind, named ? dated.note.text : dated.note.text + suffix, true}});
    }
}

const DayMark* DayClassifier::MarkOf(std::int32_t dayNumber) const {
    const auto it = std::lower_bound(m_marks.begin(), m_marks.end(), dayNumber, ByDayNumber);
    return it != m_marks.end() && it->dayNumber == dayNumber ? &*it : nullptr;
}

DayKind DayClassifier::KindOf(int weekday, const DayMark* mark) const {
    if (IsWeekend(weekday)) {
        if (mark == nullptr || !mark->work)
            return DayKind::Weekend;
        return mark->shortened ? DayKind::Short : DayKind::Transfer;
    }
    if (mark == nullptr)
        return DayKind::Work;
    if (mark->off)
        return DayKind::DayOff;
    return mark->shortened ? DayKind::Short : DayKind::Work;
}

DayKind DayClassifier::ClassifyDayNumber(std::int32_t dayNumber) const {
    return KindOf(WeekdayOfDayNumber(dayNumber), MarkOf(dayNumber));
}

DayKind DayClassifier::Classify(const CivilDate& date) const {
    return ClassifyDayNumber(DayNumberOf(date));
}

std::vector<DayNote> DayClassifier::Notes(const CivilDate& date) const {
    const std::int32_t dayNumber = DayNumberOf(date);
    const auto first =
        std::lower_bound(m_notes.begin(), m_notes.end(), dayNumber,
                         [](const DatedNote& note, std::int32_t wanted) { return note.dayNumber < wanted; });
    std::vector<DayNote> notes;
    for (auto it = first; it != m_notes.end() && it->dayNumber == dayNumber; ++it)
        notes.push_back(it->note);
    const auto regional =
        std::lower_bound(m_regionalNotes.begin(), m_regionalNotes.end(), dayNumber,
                         [](const DatedNote& note, std::int32_t wanted) { return note.dayNumber < wanted; });
    for (auto it = regional; it != m_regionalNotes.end() && it->dayNumber == dayNumber; ++it)
        notes.push_back(it->note);
    return notes;
}

#include "HolidayFile.h"

#include "FileChunks.h"
#include "HolidayLine.h"
#include "TextDecoding.h"

#include <algorithm>
#include <optional>
#include <tuple>

std::uint64_t HolidayKey(int year, int month, int day, HolidayKind kind) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(year)) << 24) |
           (static_cast<std::uint64_t>(month & 0xFF) << 16) | (static_cast<std::uint64_t>(day & 0xFF) << 8) |
           static_cast<std::uint64_t>(kind);
}

void SortHolidays(HolidayList& list) {
    std::sort(list.begin(), list.end(), [](const HolidayRecord& a, const HolidayRecord& b) {
        return std::tie(b.year, b.month, b.day, a.kind) < std::tie(a.year, a.month, a.day, b.kind);
    });
}

HolidayFileReader::HolidayFileReader(HolidayList& list, WeekdayKinds& kinds)
    : m_list(list), m_kinds(kinds), m_splitter([this](const LineSplitter::Line& line) { ReadLine(line); }) {
    for (const HolidayRecord& r : m_list)
        m_seen.Insert(r.year, r.month, r.day, r.kind);
}

void HolidayFileReader::Feed(std::string_view chunk) {
    m_splitter.Feed(chunk);
}

void HolidayFileReader::Finish() {
    m_splitter.Finish();
    SortHolidays(m_list);
}

void HolidayFileReader::ReadLine(const LineSplitter::Line& split) {
    const std::string_view line = split.bytes;
    const ParsedHolidayLine parsed = ParseHolidayLine(line);
    if (parsed.outcome == HolidayLineOutcome::Comment && m_sources != nullptr) {
        if (auto source = ParseYearSourceLine(line))
            m_sources->push_back(std::move(*source));
        return;
    }
    if (parsed.outcome == HolidayLineOutcome::WeekdaySet) {
        m_kinds[static_cast<std::size_t>(parsed.weekday)] = parsed.weekdayKind;
        return;
    }
    if (parsed.outcome != HolidayLineOutcome::Dated)
        return;
    if (!m_seen.Insert(parsed.year, parsed.month, parsed.day, parsed.kind))
        return;
    HolidayRecord record;
    record.day = static_cast<std::uint16_t>(parsed.day);
    record.month = static_cast<std::uint16_t>(parsed.month);
    record.year = parsed.year;
    record.date = CDosDate(parsed.day, parsed.month, parsed.year);
    record.kind = parsed.kind;
    const std::string_view text = line.substr(0, line.find('\0'));
    record.text =
        DecodeLinePart(text, parsed.description, {split.continued, split.cut && text.size() == line.size()});
    record.sequence = static_cast<std::uint32_t>(m_list.size());
    m_list.push_back(std::move(record));
}

bool ReadHolidays(std::string_view bytes, HolidayList& list, WeekdayKinds& kinds) {
    if (bytes.empty())
        return false;
    HolidayFileReader reader(list, kinds);
    reader.Feed(bytes);
    reader.Finish();
    return true;
}

HolidayFileStatus LoadHolidays(const std::filesystem::path& path, HolidayList& list, WeekdayKinds& kinds,
                               YearSourceList* sources,
                               const std::function<void(std::string_view)>& alsoRead) {
    // Nothing may change when the file cannot be read: the reader fills copies, kept only on success.
    HolidayList newList = list;
    WeekdayKinds newKinds = kinds;
    YearSourceList newSources;
    std::optional<HolidayFileReader> reader;
    std::string start;
    HolidayFileStatus status = ReadFileChunks(path, [&](std::string_view chunk) {
        if (!reader) {
            reader.emplace(newList, newKinds);
            if (sources != nullptr)
                reader->CollectYearSources(newSources);
        }
        if (start.size() < 4)
            start.append(chunk.substr(0, 4 - start.size()));
        reader->Feed(chunk);
        if (alsoRead)
            alsoRead(chunk);
    });
    if (status.state != HolidayFileState::Read)
        return status;
    if (LooksLikeUtf16(start)) {
        status.state = HolidayFileState::Unreadable;
        status.problem = HolidayFileProblem::Utf16;
        return status;
    }
    if (reader) {
        reader->Finish();
        list = std::move(newList);
        kinds = newKinds;
        if (sources != nullptr)
            *sources = std::move(newSources);
    }
    return status;
}

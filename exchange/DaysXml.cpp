#include "DaysXml.h"

#include <cstdio>
#include <libxml/xmlwriter.h>
#include <map>
#include <memory>

namespace {

struct WriterFree {
    void operator()(xmlTextWriter* writer) const { xmlFreeTextWriter(writer); }
};
struct BufferFree {
    void operator()(xmlBuffer* buffer) const { xmlBufferFree(buffer); }
};

enum class XmlDayType { DayOff = 1, Short = 2, Worked = 3 };

const xmlChar* X(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// A holiday on a regular day off changes nothing but still carries its name, so it is kept as a day off.
bool IsListed(const DayRow& row) {
    return IsChangedDay(row) || (row.kind == DayKind::Weekend && !row.descriptions.empty());
}

XmlDayType TypeOf(const DayRow& row) {
    if (row.shortDay)
        return XmlDayType::Short;
    if (row.kind == DayKind::Transfer)
        return XmlDayType::Worked;
    return XmlDayType::DayOff;
}

class XmlOut {
public:
    explicit XmlOut(xmlTextWriter* writer) : m_writer(writer) {}
    void Start(const char* element) { m_ok = m_ok && xmlTextWriterStartElement(m_writer, X(element)) >= 0; }
    void End() { m_ok = m_ok && xmlTextWriterEndElement(m_writer) >= 0; }
    void Attribute(const char* name, const std::string& value) {
        m_ok = m_ok && xmlTextWriterWriteAttribute(m_writer, X(name), X(value.c_str())) >= 0;
    }
    [[nodiscard]] bool Ok() const { return m_ok; }

private:
    xmlTextWriter* m_writer;
    bool m_ok = true;
};

} // namespace

std::string DaysXml(const DayRows& rows, const XmlCalendarSettings& settings) {
    std::map<std::string, int> holidayIds;
    std::vector<const std::string*> titles;
    for (const DayRow& row : rows) {
        if (row.year != settings.year || !IsListed(row) || row.descriptions.empty())
            continue;
        const auto [it, added] =
            holidayIds.try_emplace(JoinedDescriptions(row), static_cast<int>(titles.size()) + 1);
        if (added)
            titles.push_back(&it->first);
    }

    const std::unique_ptr<xmlBuffer, BufferFree> buffer(xmlBufferCreate());
    if (!buffer)
        return {};
    const std::unique_ptr<xmlTextWriter, WriterFree> writer(xmlNewTextWriterMemory(buffer.get(), 0));
    if (!writer)
        return {};
    xmlTextWriterSetIndent(writer.get(), 1);
    xmlTextWriterSetIndentString(writer.get(), X("  "));

    XmlOut out(writer.get());
    const bool started = xmlTextWriterStartDocument(writer.get(), "1.0", "UTF-8", nullptr) >= 0;
    out.Start("calendar");
    out.Attribute("year", std::to_string(settings.year));
    out.Attribute("lang", "ru");
    out.Attribute("date", settings.made);
    out.Attribute("country", "ru");
    out.Start("holidays");
    for (std::size_t i = 0; i < titles.size(); ++i) {
        out.Start("holiday");
        out.Attribute("id", std::to_string(i + 1));
        out.Attribute("title", *titles[i]);
        out.End();
    }
    out.End();
    out.Start("days");
    for (const DayRow& row : rows) {
        if (row.year != settings.year || !IsListed(row))
            continue;
        char day[8];
        std::snprintf(day, sizeof day, "%02d.%02d", row.month, row.day);
        out.Start("day");
        out.Attribute("d", day);
        out.Attribute("t", std::to_string(static_cast<int>(TypeOf(row))));
        if (!row.descriptions.empty())
            out.Attribute("h", std::to_string(holidayIds.at(JoinedDescriptions(row))));
        out.End();
    }
    out.End();
    out.End();
    const bool ended = xmlTextWriterEndDocument(writer.get()) >= 0;
    if (!started || !out.Ok() || !ended)
        return {};
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                       static_cast<std::size_t>(xmlBufferLength(buffer.get())));
}

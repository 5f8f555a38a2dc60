#include "ProductionXmlWriter.h"

#include "ExportText.h"

#include <cstdio>
#include <libxml/xmlwriter.h>
#include <memory>

namespace {

struct WriterFree {
    void operator()(xmlTextWriter* writer) const { xmlFreeTextWriter(writer); }
};
struct BufferFree {
    void operator()(xmlBuffer* buffer) const { xmlBufferFree(buffer); }
};

const xmlChar* X(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::string MonthDayText(const MonthDay& date) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d.%02d", date.month, date.day);
    return text;
}

// Element calls that remember the first failure, so the writing reads straight.
class XmlOut {
public:
    explicit XmlOut(xmlTextWriter* writer) : m_writer(writer) {}
    void Start(const char* element) { m_ok = m_ok && xmlTextWriterStartElement(m_writer, X(element)) >= 0; }
    void End() { m_ok = m_ok && xmlTextWriterEndElement(m_writer) >= 0; }
    // Only characters XML allows: a title may hold any, and one control character would make the whole
    // file unreadable.
    void Attribute(const char* name, std::string_view value) {
        m_ok = m_ok && xmlTextWriterWriteAttribute(m_writer, X(name), X(XmlText(value).c_str())) >= 0;
    }
    [[nodiscard]] bool Ok() const { return m_ok; }

private:
    xmlTextWriter* m_writer;
    bool m_ok = true;
};

} // namespace

std::string WriteProductionXml(const ProductionYear& year) {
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
    out.Attribute("year", std::to_string(year.year));
    out.Attribute("lang", year.language);
    if (!year.formed.empty())
        out.Attribute("date", year.formed);
    out.Attribute("country", year.country);
    if (!year.region.empty())
        out.Attribute("region", year.region);
    // Only the six-day week is named: a calendar without the attribute is the five-day week's, as the open
    // data sets publish it.
    if (year.week == WeekType::Six)
        out.Attribute("week", "6");
    out.Start("holidays");
    for (const ProductionHoliday& holiday : year.holidays) {
        out.Start("holiday");
        out.Attribute("id", std::to_string(holiday.id));
        out.Attribute("title", holiday.title);
        out.End();
    }
    out.End();
    out.Start("days");
    for (const ProductionDay& day : year.days) {
        out.Start("day");
        out.Attribute("d", MonthDayText(day.date));
        out.Attribute("t", std::to_string(static_cast<int>(day.type)));
        if (day.holiday != 0)
            out.Attribute("h", std::to_string(day.holiday));
        if (day.movedFrom)
            out.Attribute("f", MonthDayText(*day.movedFrom));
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

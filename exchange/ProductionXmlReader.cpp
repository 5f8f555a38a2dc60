#include "ProductionXmlReader.h"

#include "ProductionYearBuilder.h"
#include "data/Translate.h"

#include <climits>
#include <libxml/xmlreader.h>
#include <memory>
#include <string>

namespace {

struct ReaderDeleter {
    void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
using ReaderPtr = std::unique_ptr<xmlTextReader, ReaderDeleter>;

// Network access, entity substitution and external subsets stay off (they are off unless asked for);
// the parser's own errors come to our handler instead of stderr.
constexpr int PARSE_OPTIONS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void OnParserError(void* context, xmlErrorPtr error) {
    auto& problem = *static_cast<std::optional<ImportProblem>*>(context);
    if (problem || error == nullptr || error->level < XML_ERR_ERROR)
        return;
    std::string message = error->message != nullptr ? error->message : "";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    problem = ImportProblem{error->line > 0 ? static_cast<std::uint64_t>(error->line) : 0,
                            TrArgs("not well-formed XML: {1}", {message})};
}

class XmlCalendarReader {
public:
    explicit XmlCalendarReader(std::string_view bytes)
        : m_reader(xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                      PARSE_OPTIONS)) {
        if (m_reader)
            xmlTextReaderSetStructuredErrorHandler(m_reader.get(), OnParserError, &m_parserProblem);
    }

    ImportResult Read() {
        ImportResult result;
        result.calendar.format = ProductionFormat::Xml;
        result.problem = ReadDocument(result.calendar);
        if (m_parserProblem)
            result.problem = m_parserProblem; // the parser's own account comes first
        return result;
    }

private:
    std::optional<ImportProblem> ReadDocument(ProductionCalendar& calendar) {
        if (!m_reader)
            return ImportProblem{0, Tr("the XML reader cannot be set up")};
        ProductionYear year;
        bool sawRoot = false;
        std::string parent; // the element whose children are being read: "holidays" or "days"
        int status = 0;
        while ((status = xmlTextReaderRead(m_reader.get())) == 1) {
            const int type = xmlTextReaderNodeType(m_reader.get());
            if (type == XML_READER_TYPE_DOCUMENT_TYPE)
                return ImportProblem{Line(), Tr("a document type declaration is not accepted")};
            if (type == XML_READER_TYPE_ENTITY_REFERENCE)
                return ImportProblem{Line(), Tr("entity references are not accepted")};
            if (type == XML_READER_TYPE_END_ELEMENT && Depth() == 1)
                parent.clear();
            if (type != XML_READER_TYPE_ELEMENT)
                continue;
            const std::string name = Name();
            const int depth = Depth();
            if (depth == 0) {
                if (name != "calendar")
                    return ImportProblem{Line(), TrArgs("the root element is <{1}>, not <calendar>", {name})};
                sawRoot = true;
                if (auto problem = ReadCalendarAttributes(year))
                    return problem;
            } else if (depth == 1) {
                parent = xmlTextReaderIsEmptyElement(m_reader.get()) == 1 ? "" : name;
            } else if (depth == 2 && parent == "holidays" && name == "holiday") {
                if (auto problem = ReadHoliday(year))
                    return problem;
            } else if (depth == 2 && parent == "days" && name == "day") {
                if (auto problem = ReadDay(year))
                    return problem;
            }
        }
        if (status < 0 || m_parserProblem)
            return m_parserProblem ? m_parserProblem : ImportProblem{Line(), Tr("not well-formed XML")};
        if (!sawRoot)
            return ImportProblem{0, Tr("the file holds no <calendar> element")};
        if (auto problem = CheckHolidayLinks(year))
            return problem;
        calendar.years.push_back(std::move(year));
        return std::nullopt;
    }

    std::optional<ImportProblem> ReadCalendarAttributes(ProductionYear& year) {
        year.sourceLine = Line();
        const auto yearText = Attribute("year");
        if (!yearText)
            return ImportProblem{Line(), Tr("<calendar> has no year attribute")};
        if (auto problem = ParseImportYear(*yearText, Line(), year.year))
            return problem;
        year.language = Attribute("lang").value_or("ru");
        year.country = Attribute("country").value_or("ru");
        year.formed = Attribute("date").value_or("");
        return std::nullopt;
    }

    std::optional<ImportProblem> ReadHoliday(ProductionYear& year) {
        const auto id = Attribute("id");
        int value = 0;
        if (!id || !ParseId(*id, value))
            return ImportProblem{
                Line(), TrArgs("<holiday> needs a positive whole id, not \"{1}\"", {id.value_or("")})};
        if (HolidayTitle(year, value) != nullptr)
            return ImportProblem{Line(), TrArgs("holiday id {1} is listed twice", {*id})};
        year.holidays.push_back({value, Attribute("title").value_or("")});
        return std::nullopt;
    }

    std::optional<ImportProblem> ReadDay(ProductionYear& year) {
        ProductionDay day;
        day.sourceLine = Line();
        const auto d = Attribute("d").value_or("");
        const auto date = ParseMonthDay(d, year.year);
        if (!date)
            return ImportProblem{
                Line(), TrArgs("d=\"{1}\" is not a date MM.DD of {2}", {d, std::to_string(year.year)})};
        day.date = *date;
        const auto t = Attribute("t").value_or("");
        if (t == "1")
            day.type = ProductionDayType::DayOff;
        else if (t == "2")
            day.type = ProductionDayType::Shortened;
        else if (t == "3")
            day.type = ProductionDayType::WorkingWeekend;
        else
            return ImportProblem{Line(), TrArgs("unknown day type t=\"{1}\" (1, 2 or 3)", {t})};
        if (const auto h = Attribute("h")) {
            if (!ParseId(*h, day.holiday))
                return ImportProblem{Line(), TrArgs("h=\"{1}\" is not a holiday id", {*h})};
        }
        if (const auto f = Attribute("f")) {
            day.movedFrom = ParseMonthDay(*f, year.year);
            if (!day.movedFrom)
                return ImportProblem{Line(), TrArgs("f=\"{1}\" is not a date MM.DD", {*f})};
        }
        return AddProductionDay(year, day);
    }

    static std::optional<ImportProblem> CheckHolidayLinks(const ProductionYear& year) {
        for (const ProductionDay& day : year.days) {
            if (day.holiday != 0 && HolidayTitle(year, day.holiday) == nullptr)
                return ImportProblem{day.sourceLine, TrArgs("h=\"{1}\" names no <holiday> of the list",
                                                            {std::to_string(day.holiday)})};
        }
        return std::nullopt;
    }

    static bool ParseId(const std::string& text, int& id) {
        if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        id = std::stoi(text);
        return id > 0;
    }

    std::optional<std::string> Attribute(const char* name) const {
        xmlChar* value = xmlTextReaderGetAttribute(m_reader.get(), reinterpret_cast<const xmlChar*>(name));
        if (value == nullptr)
            return std::nullopt;
        std::string text(reinterpret_cast<const char*>(value));
        xmlFree(value);
        return text;
    }

    std::string Name() const {
        const xmlChar* name = xmlTextReaderConstName(m_reader.get());
        return name != nullptr ? reinterpret_cast<const char*>(name) : "";
    }

    int Depth() const { return xmlTextReaderDepth(m_reader.get()); }

    std::uint64_t Line() const {
        const xmlNode* node = xmlTextReaderCurrentNode(m_reader.get());
        const long line = node != nullptr ? xmlGetLineNo(node) : -1;
        if (line > 0)
            return static_cast<std::uint64_t>(line);
        const int parserLine = xmlTextReaderGetParserLineNumber(m_reader.get());
        return parserLine > 0 ? static_cast<std::uint64_t>(parserLine) : 0;
    }

    ReaderPtr m_reader;
    std::optional<ImportProblem> m_parserProblem;
};

} // namespace

ImportResult ReadProductionXml(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return {{}, ImportProblem{0, Tr("the file is too large")}};
    xmlInitParser();
    return XmlCalendarReader(bytes).Read();
}

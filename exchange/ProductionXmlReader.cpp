#include "ProductionXmlReader.h"

#include "ProductionYearBuilder.h"
#include "data/MessageText.h"
#include "data/Translate.h"
#include "data/WholeNumber.h"

#include <climits>
#include <libxml/xmlreader.h>
#include <memory>
#include <string>
#include <unordered_set>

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
    problem = ImportProblem{error->line > 0 ? static_cast<std::uint64_t>(error->line) : 0,
                            XmlParserReason(error->code, error->message != nullptr ? error->message : "")};
}

// The line of a document type declaration in the prolog (before the root element), or 0. Found before the
// parser runs: nothing of a declaration is ever parsed, and its line is where it starts, not where the
// parser had read ahead to.
std::uint64_t DoctypeLine(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::uint64_t line = 1;
    std::size_t pos = 0;
    const auto skipTo = [&](std::string_view end) {
        const auto found = bytes.find(end, pos);
        const std::size_t stop = found == std::string_view::npos ? bytes.size() : found + end.size();
        for (; pos < stop; ++pos)
            line += bytes[pos] == '\n' ? 1 : 0;
        return found != std::string_view::npos;
    };
    while (pos < bytes.size()) {
        const char c = bytes[pos];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            line += c == '\n' ? 1 : 0;
            ++pos;
            continue;
        }
        const std::string_view rest = bytes.substr(pos);
        if (rest.starts_with("<?")) {
            if (!skipTo("?>"))
                return 0;
        } else if (rest.starts_with("<!--")) {
            if (!skipTo("-->"))
                return 0;
        } else {
            return rest.starts_with("<!") ? line : 0;
        }
    }
    return 0;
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
                    return ImportProblem{
                        Line(), TrArgs("the root element is <{1}>, not <calendar>", {MessageText(name)})};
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
        if (year.days.empty())
            return ImportProblem{year.sourceLine,
                                 Tr("no days found: <calendar> holds no <day> elements inside <days>")};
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
        year.region = Attribute("region").value_or("");
        if (const auto week = Attribute("week")) {
            const std::optional<WeekType> type = WeekTypeOf(*week);
            if (!type)
                return ImportProblem{
                    Line(), TrArgs("week=\"{1}\" is not 5 or 6 (days a week)", {MessageText(*week)})};
            year.week = *type;
        }
        return std::nullopt;
    }

    std::optional<ImportProblem> ReadHoliday(ProductionYear& year) {
        const auto id = Attribute("id");
        int value = 0;
        if (!id || !ParseId(*id, value))
            return ImportProblem{Line(), TrArgs("<holiday> needs a positive whole id, not \"{1}\"",
                                                {MessageText(id.value_or(""))})};
        if (!m_holidayIds.insert(value).second)
            return ImportProblem{Line(), TrArgs("holiday id {1} is listed twice", {MessageText(*id)})};
        year.holidays.push_back({value, Attribute("title").value_or("")});
        return std::nullopt;
    }

    std::optional<ImportProblem> ReadDay(ProductionYear& year) {
        ProductionDay day;
        day.sourceLine = Line();
        const auto d = Attribute("d").value_or("");
        const auto date = ParseMonthDay(d, year.year);
        if (!date)
            return ImportProblem{Line(), TrArgs("d=\"{1}\" is not a date MM.DD of {2}",
                                                {MessageText(d), std::to_string(year.year)})};
        day.date = *date;
        const auto t = Attribute("t").value_or("");
        if (t == "1")
            day.type = ProductionDayType::DayOff;
        else if (t == "2")
            day.type = ProductionDayType::Shortened;
        else if (t == "3")
            day.type = ProductionDayType::WorkingWeekend;
        else
            return ImportProblem{Line(), TrArgs("unknown day type t=\"{1}\" (1, 2 or 3)", {MessageText(t)})};
        if (const auto h = Attribute("h")) {
            if (!ParseId(*h, day.holiday))
                return ImportProblem{Line(), TrArgs("h=\"{1}\" is not a holiday id", {MessageText(*h)})};
        }
        if (const auto f = Attribute("f")) {
            day.movedFrom = ParseMonthDay(*f, year.year);
            if (!day.movedFrom)
                return ImportProblem{Line(), TrArgs("f=\"{1}\" is not a date MM.DD", {MessageText(*f)})};
        }
        return AddProductionDay(year, day);
    }

    std::optional<ImportProblem> CheckHolidayLinks(const ProductionYear& year) const {
        for (const ProductionDay& day : year.days) {
            if (day.holiday != 0 && !m_holidayIds.contains(day.holiday))
                return ImportProblem{day.sourceLine, TrArgs("h=\"{1}\" names no <holiday> of the list",
                                                            {std::to_string(day.holiday)})};
        }
        return std::nullopt;
    }

    static bool ParseId(const std::string& text, int& id) {
        const auto number = text.size() <= 6 ? ParseDigits(text) : std::nullopt;
        if (!number)
            return false;
        id = *number;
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
        // A node keeps its line in 16 bits: from line 65535 on, the parser's own count is nearer.
        constexpr long SATURATED = 65535;
        const xmlNode* node = xmlTextReaderCurrentNode(m_reader.get());
        const long line = node != nullptr ? xmlGetLineNo(node) : -1;
        if (line > 0 && line < SATURATED)
            return static_cast<std::uint64_t>(line);
        const int parserLine = xmlTextReaderGetParserLineNumber(m_reader.get());
        return parserLine > 0 ? static_cast<std::uint64_t>(parserLine) : 0;
    }

    ReaderPtr m_reader;
    std::optional<ImportProblem> m_parserProblem;
    std::unordered_set<int> m_holidayIds; // every id is looked up once per listing and per day
};

} // namespace

std::string XmlParserReason(int code, std::string_view message) {
    switch (code) {
    case XML_ERR_ENTITY_LOOP:
        return Tr("an entity refers to itself in a loop");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
        return message.find("UTF-8") != std::string_view::npos
                   ? Tr("the text is not UTF-8 and names no other encoding; save it as UTF-8")
                   : Tr("a character that XML does not allow");
    case XML_ERR_UNSUPPORTED_ENCODING:
        return Tr("the encoding the file names is not supported; save it as UTF-8");
    case XML_ERR_DOCUMENT_EMPTY:
        return Tr("no XML element where the document should start");
    case XML_ERR_DOCUMENT_END:
        return Tr("text outside the one root element of the document");
    case XML_ERR_TAG_NAME_MISMATCH:
    case XML_ERR_TAG_NOT_FINISHED:
        return Tr("an element is not closed where it should be");
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return Tr("an entity reference that names no entity");
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return Tr("an attribute is given twice");
    case XML_ERR_NO_MEMORY:
        return Tr("not enough memory to read the file");
    default:
        break;
    }
    // libxml2 2.9 reports its depth limit as an internal error; later versions may use other codes.
    if (message.find("depth") != std::string_view::npos)
        return Tr("the elements are nested too deep");
    if (message.find("entity reference loop") != std::string_view::npos)
        return Tr("an entity refers to itself in a loop");
    return TrArgs("not well-formed XML: {1}", {LibraryMessageText(message)});
}

ImportResult ReadProductionXml(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return {{}, ImportProblem{0, Tr("the file is too large")}, {}};
    if (const std::uint64_t line = DoctypeLine(bytes); line != 0)
        return {{}, ImportProblem{line, Tr("a document type declaration is not accepted")}, {}};
    xmlInitParser();
    return XmlCalendarReader(bytes).Read();
}

#include "CsvReader.h"

#include "data/Translate.h"

namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, std::size_t maxFields) : m_text(text), m_maxFields(maxFields) {}

    std::optional<CsvError> Parse(const std::function<bool(const CsvRecord&)>& onRecord) {
        CsvDocument document; // holds only the error
        CsvRecord record;
        while (m_pos < m_text.size()) {
            record.line = m_line;
            record.fields.clear();
            if (!ParseRecord(record, document))
                return document.error;
            if (!onRecord(record))
                break;
        }
        return std::nullopt;
    }

private:
    // Reads fields up to the end of the record and past its line break.
    bool ParseRecord(CsvRecord& record, CsvDocument& document) {
        while (true) {
            std::string field;
            if (!ParseField(field, document))
                return false;
            if (record.fields.size() == m_maxFields) {
                document.error =
                    CsvError{m_line, TrArgs("a row of more than {1} cells", {std::to_string(m_maxFields)})};
                return false;
            }
            record.fields.push_back(std::move(field));
            if (m_pos >= m_text.size())
                return true;
            const char c = m_text[m_pos++];
            if (c == ',')
                continue;
            if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                ++m_pos;
            ++m_line; // c is CR or LF: ParseField stops only at those and at commas
            return true;
        }
    }

    bool ParseField(std::string& field, CsvDocument& document) {
        if (m_pos < m_text.size() && m_text[m_pos] == '"')
            return ParseQuoted(field, document);
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == ',' || c == '\r' || c == '\n')
                return true;
            if (c == '"') {
                document.error = CsvError{m_line, Tr("a quote inside an unquoted field")};
                return false;
            }
            field += c;
            ++m_pos;
        }
        return true;
    }

    bool ParseQuoted(std::string& field, CsvDocument& document) {
        const std::uint64_t start = m_line;
        ++m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') {
                if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                    field += '"';
                    ++m_pos;
                    continue;
                }
                if (m_pos < m_text.size() && m_text[m_pos] != ',' && m_text[m_pos] != '\r' &&
                    m_text[m_pos] != '\n') {
                    document.error = CsvError{m_line, Tr("text after the closing quote of a field")};
                    return false;
                }
                return true;
            }
            if (c == '\n' || (c == '\r' && (m_pos >= m_text.size() || m_text[m_pos] != '\n')))
                ++m_line;
            field += c;
        }
        document.error = CsvError{start, Tr("a quoted field is not closed")};
        return false;
    }

    std::string_view m_text;
    std::size_t m_maxFields;
    std::size_t m_pos = 0;
    std::uint64_t m_line = 1;
};

} // namespace

std::optional<CsvError> ForEachCsvRecord(std::string_view text,
                                         const std::function<bool(const CsvRecord&)>& onRecord,
                                         std::size_t maxFields) {
    return CsvParser(text, maxFields).Parse(onRecord);
}

CsvDocument ReadCsv(std::string_view text) {
    CsvDocument document;
    document.error = ForEachCsvRecord(text, [&document](const CsvRecord& record) {
        document.records.push_back(record);
        return true;
    });
    return document;
}

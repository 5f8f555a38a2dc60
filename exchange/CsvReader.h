#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them: fields may be quoted, a quoted field may hold commas, line
// breaks and doubled quotes; records end at CR LF or LF.
struct CsvRecord {
    std::uint64_t line = 0; // where the record starts, 1-based
    std::vector<std::string> fields;
};

struct CsvError {
    std::uint64_t line = 0;
    std::string message;
};

struct CsvDocument {
    std::vector<CsvRecord> records;
    std::optional<CsvError> error;
};

[[nodiscard]] CsvDocument ReadCsv(std::string_view text);

// The same one record at a time, keeping none: `onRecord` sees each in turn and returns false to stop. A
// record of more than `maxFields` fields is an error, so a line of commas costs no more than its bytes.
// The first error, or none.
[[nodiscard]] std::optional<CsvError> ForEachCsvRecord(std::string_view text,
                                                       const std::function<bool(const CsvRecord&)>& onRecord,
                                                       std::size_t maxFields = SIZE_MAX);

#include "DaysCsv.h"

#include "CsvField.h"

std::string DaysCsv(const DayRows& rows) {
    std::string out = "date,weekday,kind,working,short,hours40,description\n";
    out.reserve(out.size() + rows.size() * 40);
    for (const DayRow& row : rows) {
        out += IsoDate(row);
        out += ',';
        out += std::to_string(row.isoWeekday);
        out += ',';
        out += DayKindName(row.kind);
        out += row.working ? ",1," : ",0,";
        out += row.shortDay ? "1," : "0,";
        out += std::to_string(row.hours40);
        out += ',';
        out += CsvTextField(JoinedDescriptions(row));
        out += '\n';
    }
    return out;
}

#pragma once

#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <string_view>

// What the exports of --days, --xlsx and a roster share: the time they are stamped with, the domain of their
// calendars' UIDs and the way their bytes reach standard output or a file.

// An output that is refused or cannot be written.
inline constexpr int EXIT_WRITE_FAILED = 1;

// The domain part of every event's UID: the one the first exports used, whatever web site a build names, so
// a calendar program that imported them updates its events instead of doubling them. No person reads it.
inline constexpr const char* UID_DOMAIN = "tarvelo.example.org";

// The time every event is stamped with: SOURCE_DATE_EPOCH when set, for reproducible files; else now.
[[nodiscard]] std::time_t ExportStampTime();

// Standard output ("-" or no name), or the file whole or not at all. Failures go to `err`; the exit status.
int DeliverExport(const std::filesystem::path& output, std::string_view bytes, std::ostream& out,
                  std::ostream& err);

// A target that would be refused is reported before any work is done.
[[nodiscard]] bool RefusedExport(const std::filesystem::path& output, std::ostream& err);

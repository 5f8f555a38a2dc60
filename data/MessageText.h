#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Every piece of outside text — bytes of an input file, a word typed on the command line, a library's own
// message — enters a message of the program through these, so it can neither start a line of its own nor
// drive the terminal: line breaks, tabs, other control characters (C0, DEL, C1), the line and paragraph
// separators, the bidirectional overrides and the byte-order mark are written as backslash escapes, bytes
// that are not UTF-8 as \xNN, and the text is cut after `limit` bytes of its escaped form, on a character
// boundary, with "…".

inline constexpr std::size_t MESSAGE_TEXT_LIMIT = 160;

[[nodiscard]] std::string MessageText(std::string_view text, std::size_t limit = MESSAGE_TEXT_LIMIT);

// A file's name as typed or found, for messages: the same escapes, a longer limit.
inline constexpr std::size_t PATH_TEXT_LIMIT = 4096;
[[nodiscard]] std::string PathText(const std::filesystem::path& path);

// Text for a terminal: the escapes of MessageText but for the line feeds and tabs that lay data out, and no
// length limit. Standard output gets it only when it is a terminal; a file or a pipe gets the data as it is.
[[nodiscard]] std::string TerminalText(std::string_view text);

// One line of the program's messages on standard error: "tarvelo: ", the message and a line feed. The
// outside text in it went through MessageText or PathText; a line break or control character left in it is
// escaped here all the same, so no message can forge a line of its own. Escaped text passes unchanged.
[[nodiscard]] std::string MessageLine(std::string_view message);

// A library's message: only its first line (libxml2 adds lines of detail), without the blanks around it,
// then as MessageText.
[[nodiscard]] std::string LibraryMessageText(std::string_view text, std::size_t limit = MESSAGE_TEXT_LIMIT);

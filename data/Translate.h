#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

// Messages of the Qt-free layers go through GNU gettext in this domain; the English text is the key.
inline constexpr const char* TEXT_DOMAIN = "tarvelo";

// Marks a message kept in a table for xgettext; Tr translates it where it is used.
[[nodiscard]] constexpr const char* TrNoop(const char* msgid) {
    return msgid;
}

// The message in the user's language, or the English text itself when there is no translation.
[[nodiscard]] std::string Tr(const char* msgid);

// Tr(msgid) with {1}, {2}, ... replaced by `args` in order, so a translation may reorder them.
[[nodiscard]] std::string TrArgs(const char* msgid, std::initializer_list<std::string_view> args);

// Takes the message language and character set from the environment and binds the domain to
// `localeDir` (holding ru/LC_MESSAGES/tarvelo.mo); numbers keep the C locale.
void InitTranslations(const std::filesystem::path& localeDir);

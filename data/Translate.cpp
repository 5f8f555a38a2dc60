#include "Translate.h"

#include <clocale>
#include <libintl.h>

std::string Tr(const char* msgid) {
    return dgettext(TEXT_DOMAIN, msgid);
}

std::string TrArgs(const char* msgid, std::initializer_list<std::string_view> args) {
    const std::string pattern = Tr(msgid);
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{N}" with a single digit N in 1..9; anything else is copied as it stands.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                result += *(args.begin() + index);
                i += 2;
                continue;
            }
        }
        result += pattern[i];
    }
    return result;
}

void InitTranslations(const std::filesystem::path& localeDir) {
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    bindtextdomain(TEXT_DOMAIN, localeDir.c_str());
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
}

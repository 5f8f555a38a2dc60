#include "Translate.h"

#include "Placeholders.h"

#include <clocale>
#include <libintl.h>

std::string Tr(const char* msgid) {
    return dgettext(TEXT_DOMAIN, msgid);
}

std::string TrArgs(const char* msgid, std::initializer_list<std::string_view> args) {
    return FillPlaceholders(Tr(msgid), args);
}

void InitTranslations(const std::filesystem::path& localeDir) {
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    bindtextdomain(TEXT_DOMAIN, localeDir.c_str());
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
}

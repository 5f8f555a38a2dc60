#include "IncludeScan.h"

#include <cctype>

namespace {

// The text with every backslash-newline removed, and the line each remaining character came from.
struct Spliced {
    std::string text;
    std::vector<int> lines;
};

Spliced Splice(std::string_view text) {
    Spliced out;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            ++line;
            continue;
        }
        out.text += text[i];
        out.lines.push_back(line);
        if (text[i] == '\n')
            ++line;
    }
    return out;
}

// Each character of a comment becomes '\0' (newlines stay), so positions keep their lines; string and
// character literals are copied as they are, so that a "/*" inside one opens nothing. Raw strings are copied
// whole.
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            for (; i < text.size() && text[i] != '\n'; ++i)
                out += '\0';
        } else if (text.compare(i, 2, "/*") == 0) {
            const auto end = text.find("*/", i + 2);
            const auto stop = end == std::string::npos ? text.size() : end + 2;
            for (; i < stop; ++i)
                out += text[i] == '\n' ? '\n' : '\0';
        } else if (text.compare(i, 2, "R\"") == 0) {
            const auto open = text.find('(', i);
            const auto close = open == std::string::npos
                                   ? std::string::npos
                                   : text.find(")" + text.substr(i + 2, open - i - 2) + "\"", open);
            const auto stop = close == std::string::npos ? text.size() : close + (open - i - 2) + 2;
            out.append(text, i, stop - i);
            i = stop;
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i];
            out += text[i++];
            while (i < text.size() && text[i] != quote && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < text.size())
                    out += text[i++];
                out += text[i++];
            }
            if (i < text.size())
                out += text[i++];
        } else {
            out += text[i++];
        }
    }
    return out;
}

// A comment's '\0' is blank, as the comment is to the preprocessor.
std::string_view SkipBlank(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\0' ||
                             text.front() == '\v' || text.front() == '\f' || text.front() == '\r'))
        text.remove_prefix(1);
    return text;
}

bool ReadDirective(std::string_view line, IncludeDirective& out) {
    line = SkipBlank(line);
    if (line.starts_with("#"))
        line.remove_prefix(1);
    else if (line.starts_with("%:"))
        line.remove_prefix(2);
    else
        return false;
    line = SkipBlank(line);
    for (const std::string_view word : {"include_next", "include", "import"}) {
        if (!line.starts_with(word))
            continue;
        line.remove_prefix(word.size());
        if (!line.empty() && (std::isalnum(static_cast<unsigned char>(line.front())) || line.front() == '_'))
            return false; // "#includes" or a longer name: not the directive
        line = SkipBlank(line);
        const char close = line.starts_with('"') ? '"' : line.starts_with('<') ? '>' : '\0';
        const auto end = close == '\0' ? std::string_view::npos : line.find(close, 1);
        if (end == std::string_view::npos) {
            out.form = IncludeDirective::Form::Other;
            out.name = std::string(line.substr(0, line.find_last_not_of(std::string_view(" \t\r\0", 4)) + 1));
            return true;
        }
        out.form = close == '"' ? IncludeDirective::Form::Quoted : IncludeDirective::Form::Angle;
        out.name = std::string(line.substr(1, end - 1));
        return true;
    }
    return false;
}

} // namespace

std::vector<IncludeDirective> ScanIncludes(std::string_view text) {
    const Spliced spliced = Splice(text);
    const std::string clean = WithoutComments(spliced.text);
    std::vector<IncludeDirective> out;
    for (std::size_t start = 0; start < clean.size();) {
        const auto end = std::min(clean.find('\n', start), clean.size());
        IncludeDirective directive;
        if (ReadDirective(std::string_view(clean).substr(start, end - start), directive)) {
            directive.line = spliced.lines[start];
            out.push_back(std::move(directive));
        }
        start = end + 1;
    }
    return out;
}

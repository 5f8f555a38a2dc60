#include "CMakeScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The build folders stand outside the tree: a folder under one is no folder of the sources.
constexpr char BUILD_FOLDER[] = "\x01build";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

class CMakeLexer {
public:
    explicit CMakeLexer(std::string_view text) : m_text(text) {}

    std::vector<CMakeCommand> Commands() {
        std::vector<CMakeCommand> out;
        for (SkipBlank(); m_pos < m_text.size(); SkipBlank()) {
            CMakeCommand command;
            command.line = m_line;
            while (m_pos < m_text.size() && (std::isalnum(Byte()) || m_text[m_pos] == '_'))
                command.name += static_cast<char>(std::tolower(Byte(m_pos++)));
            SkipBlank();
            if (command.name.empty() || m_pos >= m_text.size() || m_text[m_pos] != '(') {
                Advance(); // not a command: step over the character
                continue;
            }
            Advance();
            ReadArguments(command);
            out.push_back(std::move(command));
        }
        return out;
    }

private:
    unsigned char Byte(std::size_t at) const { return static_cast<unsigned char>(m_text[at]); }
    unsigned char Byte() const { return Byte(m_pos); }

    void Advance() {
        if (m_pos < m_text.size() && m_text[m_pos] == '\n')
            ++m_line;
        ++m_pos;
    }

    // "[[", "[=[", ... opening a bracket argument or comment at the position: its closing text.
    std::string BracketClose() const {
        if (m_pos >= m_text.size() || m_text[m_pos] != '[')
            return {};
        std::size_t i = m_pos + 1;
        while (i < m_text.size() && m_text[i] == '=')
            ++i;
        if (i >= m_text.size() || m_text[i] != '[')
            return {};
        return "]" + std::string(i - m_pos - 1, '=') + "]";
    }

    // The bracket text from the position, which opens it, through its closing.
    std::string ReadBracket(const std::string& close) {
        const std::size_t start = m_pos + close.size();
        const auto end = std::min(m_text.find(close, start), m_text.size());
        std::string text(m_text.substr(start, end - start));
        while (m_pos < std::min(end + close.size(), m_text.size()))
            Advance();
        return text;
    }

    void SkipComment() {
        Advance(); // '#'
        if (const std::string close = BracketClose(); !close.empty()) {
            ReadBracket(close);
            return;
        }
        while (m_pos < m_text.size() && m_text[m_pos] != '\n')
            Advance();
    }

    void SkipBlank() {
        while (m_pos < m_text.size() && (IsSpace(m_text[m_pos]) || m_text[m_pos] == '#')) {
            if (m_text[m_pos] == '#')
                SkipComment();
            else
                Advance();
        }
    }

    std::string ReadQuoted() {
        std::string value;
        for (Advance(); m_pos < m_text.size() && m_text[m_pos] != '"'; Advance()) {
            if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size()) {
                Advance();
                if (m_text[m_pos] == '\n')
                    continue; // a continued line
                value += m_text[m_pos] == 'n' ? '\n' : m_text[m_pos] == 't' ? '\t' : m_text[m_pos];
                continue;
            }
            value += m_text[m_pos];
        }
        Advance();
        return value;
    }

    std::string ReadUnquoted() {
        std::string value;
        int genex = 0; // a generator expression keeps its spaces and parentheses out of the way
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (genex == 0 && (IsSpace(c) || c == '(' || c == ')' || c == '#' || c == '"'))
                break;
            if (c == '$' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '<')
                ++genex;
            else if (c == '>' && genex > 0)
                --genex;
            if (c == '\\' && m_pos + 1 < m_text.size())
                Advance();
            value += m_text[m_pos];
            Advance();
        }
        return value;
    }

    void ReadArguments(CMakeCommand& command) {
        for (int depth = 1; m_pos < m_text.size();) {
            const char c = m_text[m_pos];
            if (IsSpace(c)) {
                Advance();
            } else if (c == '#') {
                SkipComment();
            } else if (c == '(' || c == ')') {
                depth += c == '(' ? 1 : -1;
                Advance();
                if (depth == 0)
                    return;
            } else if (const std::string close = BracketClose(); !close.empty()) {
                command.args.push_back(ReadBracket(close));
                command.quoted.push_back(true);
            } else {
                const bool quoted = c == '"';
                command.args.push_back(quoted ? ReadQuoted() : ReadUnquoted());
                command.quoted.push_back(quoted);
            }
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
};

using Variables = std::map<std::string, std::string, std::less<>>;

struct Function {
    std::vector<std::string> parameters;
    std::vector<CMakeCommand> body;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ${NAME} replaced by its value, inner names first; an unknown one stays as written, so a caller can tell.
std::string Expand(const std::string& text, const Variables& variables) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "${") != 0) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        for (int depth = 0; end < text.size(); ++end) {
            if (text.compare(end, 2, "${") == 0) {
                ++depth;
                ++end;
            } else if (text[end] == '}' && --depth == 0) {
                break;
            }
        }
        if (end >= text.size()) {
            out += text.substr(i);
            break;
        }
        const std::string name = Expand(text.substr(i + 2, end - i - 2), variables);
        const auto value = variables.find(name);
        out += value != variables.end() ? value->second : "${" + name + "}";
        i = end + 1;
    }
    return out;
}

// The generator expressions around a value taken off: $<BUILD_INTERFACE:dir> is dir; empty for one that
// applies only to an install.
std::string WithoutGenex(std::string value) {
    while (value.starts_with("$<") && value.ends_with(">")) {
        if (value.starts_with("$<INSTALL_INTERFACE:"))
            return {};
        int depth = 0;
        std::size_t colon = std::string::npos;
        for (std::size_t i = 2; i + 1 < value.size() && colon == std::string::npos; ++i) {
            if (value.compare(i, 2, "$<") == 0)
                ++depth;
            else if (value[i] == '>')
                --depth;
            else if (value[i] == ':' && depth == 0)
                colon = i;
        }
        if (colon == std::string::npos)
            return value;
        value = value.substr(colon + 1, value.size() - colon - 2);
    }
    return value;
}

} // namespace

std::vector<CMakeCommand> ParseCMake(std::string_view text) {
    return CMakeLexer(text).Commands();
}

const CMakeTarget* CMakeProject::Find(std::string_view name) const {
    const auto alias = aliases.find(name);
    const auto target = targets.find(alias != aliases.end() ? std::string_view(alias->second) : name);
    return target == targets.end() ? nullptr : &target->second;
}

namespace {

class ProjectReader {
public:
    explicit ProjectReader(fs::path root) : m_root(std::move(root)) {}

    CMakeProject Read() {
        Variables variables;
        for (const char* name : {"PROJECT_SOURCE_DIR", "CMAKE_SOURCE_DIR"})
            variables[name] = m_root.string();
        for (const char* name : {"PROJECT_BINARY_DIR", "CMAKE_BINARY_DIR", "CMAKE_CURRENT_BINARY_DIR"})
            variables[name] = BUILD_FOLDER;
        ReadFolder(m_root, variables, 0);
        std::ranges::sort(m_project.includeFolders);
        auto& folders = m_project.includeFolders;
        folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
        return std::move(m_project);
    }

private:
    struct Scope {
        fs::path folder;
        std::string file; // the CMakeLists.txt from the root
        Variables variables;
    };

    std::string FromRoot(const fs::path& path) const {
        const std::string relative = path.lexically_normal().lexically_relative(m_root).generic_string();
        return relative == "." ? std::string() : relative;
    }

    void ReadFolder(const fs::path& folder, Variables variables, int depth) {
        const fs::path file = folder / "CMakeLists.txt";
        if (depth > 32 || !fs::is_regular_file(file))
            return;
        variables["CMAKE_CURRENT_SOURCE_DIR"] = folder.string();
        variables["CMAKE_CURRENT_LIST_DIR"] = folder.string();
        Scope scope{folder, FromRoot(file), std::move(variables)};
        const std::vector<CMakeCommand> commands = ParseCMake(ReadText(file));
        RunAll(commands, scope, depth);
    }

    void RunAll(const std::vector<CMakeCommand>& commands, Scope& scope, int depth) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const CMakeCommand& command = commands[i];
            if (command.name == "function" || command.name == "macro") {
                i = Define(commands, i);
                continue;
            }
            Run(command, Arguments(command, scope.variables), scope, depth);
        }
    }

    // Records a function's body; returns the index of its end.
    std::size_t Define(const std::vector<CMakeCommand>& commands, std::size_t at) {
        Function function;
        const std::string end = "end" + commands[at].name;
        int nesting = 0;
        std::size_t i = at + 1;
        for (; i < commands.size(); ++i) {
            if (commands[i].name == commands[at].name)
                ++nesting;
            if (commands[i].name == end && nesting-- == 0)
                break;
            function.body.push_back(commands[i]);
        }
        if (!commands[at].args.empty()) {
            function.parameters.assign(commands[at].args.begin() + 1, commands[at].args.end());
            std::string name = commands[at].args.front();
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            m_functions[name] = std::move(function);
        }
        return i;
    }

    // The arguments expanded: an unquoted one becomes a list at its semicolons.
    static std::vector<std::string> Arguments(const CMakeCommand& command, const Variables& variables) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < command.args.size(); ++i) {
            const std::string value = Expand(command.args[i], variables);
            if (command.quoted[i]) {
                out.push_back(value);
                continue;
            }
            std::size_t start = 0;
            for (std::size_t end; (end = value.find(';', start)) != std::string::npos; start = end + 1) {
                if (end > start)
                    out.push_back(value.substr(start, end - start));
            }
            if (start < value.size())
                out.push_back(value.substr(start));
        }
        return out;
    }

    void Call(const Function& function, const std::vector<std::string>& args, Scope& scope, int depth) {
        if (depth > 32)
            return;
        Scope inner = scope;
        for (std::size_t i = 0; i < function.parameters.size(); ++i)
            inner.variables[function.parameters[i]] = i < args.size() ? args[i] : std::string();
        std::string rest;
        for (std::size_t i = function.parameters.size(); i < args.size(); ++i)
            rest += (rest.empty() ? "" : ";") + args[i];
        inner.variables["ARGN"] = rest;
        RunAll(function.body, inner, depth + 1);
    }

    void Run(const CMakeCommand& command, const std::vector<std::string>& args, Scope& scope, int depth);
    void AddTarget(const std::vector<std::string>& args, const Scope& scope, int line);
    void AddSources(CMakeTarget& target, const std::vector<std::string>& args, std::size_t from,
                    const Scope& scope);
    void AddIncludeFolders(const std::vector<std::string>& args, std::size_t from,
                           const CMakeCommand& command, const Scope& scope);
    void AddCompilerFlagFolders(const std::vector<std::string>& args, const CMakeCommand& command,
                                const Scope& scope);
    void AddProperties(const std::vector<std::string>& args, const CMakeCommand& command, const Scope& scope);

    fs::path m_root;
    CMakeProject m_project;
    std::map<std::string, Function, std::less<>> m_functions;
};

const std::set<std::string, std::less<>> SCOPE_WORDS{
    "PUBLIC",      "PRIVATE",      "INTERFACE",
    "SYSTEM",      "AFTER",        "BEFORE",
    "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES",
    "debug",       "optimized",    "general",
    "FILE_SET",    "TYPE",         "BASE_DIRS",
    "FILES"};

bool IsOn(std::string_view value) {
    std::string upper(value);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper == "ON" || upper == "1" || upper == "TRUE" || upper == "YES" || upper == "Y";
}

void ProjectReader::Run(const CMakeCommand& command, const std::vector<std::string>& args, Scope& scope,
                        int depth) {
    const std::string& name = command.name;
    AddCompilerFlagFolders(args, command, scope);
    if (args.empty())
        return;
    if (name == "set" || name == "list") {
        const bool list = name == "list";
        if (list && (args.front() != "APPEND" || args.size() < 2))
            return;
        const std::string& variable = args[list ? 1 : 0];
        std::string value = list ? scope.variables[variable] : std::string();
        for (std::size_t i = list ? 2 : 1; i < args.size() && args[i] != "CACHE" && args[i] != "PARENT_SCOPE";
             ++i)
            value += (value.empty() ? "" : ";") + args[i];
        scope.variables[variable] = value;
    } else if (name == "add_subdirectory") {
        ReadFolder((scope.folder / args.front()).lexically_normal(), scope.variables, depth + 1);
    } else if (name == "add_library" || name == "add_executable") {
        AddTarget(args, scope, command.line);
        if (IsOn(scope.variables["CMAKE_INCLUDE_CURRENT_DIR"]))
            m_project.includeFolders.push_back(FromRoot(scope.folder));
    } else if (name == "target_sources") {
        if (const auto target = m_project.targets.find(args.front()); target != m_project.targets.end())
            AddSources(target->second, args, 1, scope);
    } else if (name == "target_include_directories" || name == "include_directories") {
        AddIncludeFolders(args, name == "include_directories" ? 0 : 1, command, scope);
    } else if (name == "target_link_libraries") {
        const auto target = m_project.targets.find(args.front());
        for (std::size_t i = 1; target != m_project.targets.end() && i < args.size(); ++i) {
            if (!SCOPE_WORDS.contains(args[i]) && !WithoutGenex(args[i]).empty())
                target->second.links.push_back({WithoutGenex(args[i]), scope.file, command.line});
        }
    } else if (name == "link_libraries") {
        m_project.problems.push_back(
            {scope.file, command.line, args.front(),
             "link_libraries: the check follows links by target_link_libraries only"});
    } else if (name == "set_target_properties" || name == "set_property" ||
               name == "set_directory_properties") {
        AddProperties(args, command, scope);
    } else if (const auto function = m_functions.find(name); function != m_functions.end()) {
        Call(function->second, args, scope, depth);
    }
}

void ProjectReader::AddTarget(const std::vector<std::string>& args, const Scope& scope, int line) {
    static const std::set<std::string, std::less<>> kinds{"STATIC",           "SHARED",    "MODULE",
                                                          "OBJECT",           "INTERFACE", "UNKNOWN",
                                                          "EXCLUDE_FROM_ALL", "WIN32",     "MACOSX_BUNDLE"};
    if (args.size() >= 3 && args[1] == "ALIAS") {
        m_project.aliases[args[0]] = args[2];
        return;
    }
    if (std::ranges::find(args, "IMPORTED") != args.end())
        return;
    CMakeTarget& target = m_project.targets[args[0]];
    target.name = args[0];
    target.folder = FromRoot(scope.folder);
    target.file = scope.file;
    target.line = line;
    std::size_t from = 1;
    while (from < args.size() && kinds.contains(args[from]))
        ++from;
    AddSources(target, args, from, scope);
}

void ProjectReader::AddSources(CMakeTarget& target, const std::vector<std::string>& args, std::size_t from,
                               const Scope& scope) {
    for (std::size_t i = from; i < args.size(); ++i) {
        if (SCOPE_WORDS.contains(args[i]) || args[i] == "HEADERS" || args[i] == "CXX_MODULES")
            continue;
        target.hasSources = true;
        const std::string source = WithoutGenex(args[i]);
        if (source.empty() || source.find("${") != std::string::npos || source.find('$') == 0 ||
            source.find(BUILD_FOLDER) != std::string::npos)
            continue;
        const fs::path path = fs::path(source).is_absolute() ? fs::path(source) : scope.folder / source;
        if (fs::is_regular_file(path))
            target.sources.push_back(FromRoot(path));
    }
}

void ProjectReader::AddIncludeFolders(const std::vector<std::string>& args, std::size_t from,
                                      const CMakeCommand& command, const Scope& scope) {
    for (std::size_t i = from; i < args.size(); ++i) {
        if (SCOPE_WORDS.contains(args[i]))
            continue;
        const std::string folder = WithoutGenex(args[i]);
        if (folder.empty() || folder.starts_with(BUILD_FOLDER))
            continue;
        if (folder.find('$') != std::string::npos || folder.find(BUILD_FOLDER) != std::string::npos) {
            m_project.problems.push_back(
                {scope.file, command.line, args[i], "an include folder the check cannot resolve"});
            continue;
        }
        const fs::path path = (fs::path(folder).is_absolute() ? fs::path(folder) : scope.folder / folder);
        const std::string relative = FromRoot(path);
        if (!relative.starts_with(".."))
            m_project.includeFolders.push_back(relative);
    }
}

// -I, -isystem, -iquote and -idirafter in any flags: folders the compiler searches as well.
void ProjectReader::AddCompilerFlagFolders(const std::vector<std::string>& args, const CMakeCommand& command,
                                           const Scope& scope) {
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        std::istringstream split(arg);
        for (std::string word; split >> word;)
            words.push_back(word);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (const std::string_view flag : {"-isystem", "-iquote", "-idirafter", "-I"}) {
            if (!words[i].starts_with(flag))
                continue;
            const std::string folder = words[i].size() > flag.size() ? words[i].substr(flag.size())
                                       : i + 1 < words.size()        ? words[++i]
                                                                     : "";
            AddIncludeFolders({folder}, 0, command, scope);
            break;
        }
    }
}

// INCLUDE_DIRECTORIES and INTERFACE_INCLUDE_DIRECTORIES set as properties.
void ProjectReader::AddProperties(const std::vector<std::string>& args, const CMakeCommand& command,
                                  const Scope& scope) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "INCLUDE_DIRECTORIES" && args[i] != "INTERFACE_INCLUDE_DIRECTORIES")
            continue;
        const bool list = command.name == "set_property";
        std::vector<std::string> values;
        for (std::size_t j = i + 1; j < args.size() && (list || j == i + 1); ++j)
            values.push_back(args[j]);
        AddIncludeFolders(values, 0, command, scope);
    }
}

} // namespace

CMakeProject ReadCMakeProject(const fs::path& root) {
    return ProjectReader(root).Read();
}

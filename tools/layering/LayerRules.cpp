#include "LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// Headers the build generates, included by name from any layer.
const std::set<std::string, std::less<>> GENERATED_HEADERS{"ProductInfo.h"};

bool IsSource(const fs::path& file) {
    static const std::set<std::string, std::less<>> extensions{".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl"};
    return extensions.contains(file.extension().string());
}

bool IsUnder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

std::string FromRoot(const fs::path& root, const fs::path& file) {
    return file.lexically_relative(root).generic_string();
}

// The file an include names, from the root: first beside the including file, then from the root, as the
// compiler searches; empty when the tree has no such file.
std::string Resolve(const fs::path& root, const std::string& from, const std::string& include, bool quoted) {
    if (quoted) {
        const fs::path beside = (root / from).parent_path() / include;
        if (fs::is_regular_file(beside))
            return FromRoot(root, beside.lexically_normal());
    }
    const fs::path inRoot = root / include;
    if (fs::is_regular_file(inRoot))
        return FromRoot(root, inRoot.lexically_normal());
    return {};
}

void CheckFile(const fs::path& root, const std::string& file, const Layer& layer,
               std::vector<Violation>& out) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::ifstream in(root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (!std::regex_search(text, match, includeLine))
            continue;
        const bool quoted = match[1] == "\"";
        const std::string include = match[2];
        const auto report = [&](std::string reason) {
            out.push_back({file, line, include, std::move(reason)});
        };
        if (!quoted && IsQtHeader(include)) {
            if (!layer.qt)
                report("a Qt header in " + std::string(layer.folder) + "/, which is Qt-free");
            continue;
        }
        const std::string target = Resolve(root, file, include, quoted);
        if (target.empty()) {
            if (quoted && !GENERATED_HEADERS.contains(include))
                report("names no file of the tree from its own folder or the root");
            continue;
        }
        const Layer* to = LayerOf(target);
        if (to == nullptr) {
            report("includes from " + target + ", outside the layers");
            continue;
        }
        if (to == &layer || std::ranges::find(layer.uses, to->folder) != layer.uses.end())
            continue;
        report("includes from " + std::string(to->folder) + "/, which " + std::string(layer.folder) +
               "/ may not use");
    }
}

// Top-level folders holding sources that are neither a layer nor outside the rule.
void CheckFolders(const fs::path& root, std::vector<Violation>& out) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.starts_with('.') || name.starts_with("build"))
            continue;
        const bool known = std::ranges::any_of(Layers(), [&](const Layer& l) { return l.folder == name; }) ||
                           std::ranges::find(UnlayeredFolders(), name) != UnlayeredFolders().end();
        if (known)
            continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry.path())) {
            if (file.is_regular_file() && IsSource(file.path())) {
                out.push_back({name, 0, {}, "a source folder that is no layer: add it to the rule"});
                break;
            }
        }
    }
}

} // namespace

const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers{
        {"data", false, {}},
        {"graphics", false, {"data"}},
        {"graphics/qt", true, {"data", "graphics"}},
        {"exchange", false, {"data"}},
        {"page", false, {"data", "graphics"}},
        {"view", true, {"data", "graphics", "graphics/qt", "page"}},
        {"skin", false, {"data", "graphics"}},
        {"skin/qt", true, {"data", "graphics", "graphics/qt", "skin"}},
        {"resources", true, {}},
        {"app", false, {"data", "graphics", "exchange", "page", "skin"}},
        {"app/qt",
         true,
         {"data", "graphics", "graphics/qt", "exchange", "page", "view", "skin", "skin/qt", "resources",
          "app"}},
        {"fuzz", false, {"data", "exchange"}},
    };
    return layers;
}

const std::vector<std::string_view>& UnlayeredFolders() {
    static const std::vector<std::string_view> folders{"bench", "tests", "tools"};
    return folders;
}

const Layer* LayerOf(std::string_view path) {
    const Layer* best = nullptr;
    for (const Layer& layer : Layers()) {
        if (IsUnder(path, layer.folder) && (best == nullptr || layer.folder.size() > best->folder.size()))
            best = &layer;
    }
    return best;
}

bool IsQtHeader(std::string_view header) {
    static const std::regex qt(R"(^(Qt[A-Za-z]*/)?(Q[A-Z][A-Za-z0-9]*|Qt[A-Za-z0-9]*)$)");
    return std::regex_match(header.begin(), header.end(), qt);
}

std::vector<Violation> CheckLayering(const fs::path& root) {
    std::vector<Violation> out;
    CheckFolders(root, out);
    std::vector<std::string> files;
    for (const Layer& layer : Layers()) {
        const fs::path folder = root / layer.folder;
        if (!fs::is_directory(folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(FromRoot(root, entry.path()));
        }
    }
    std::ranges::sort(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const std::string& file : files)
        CheckFile(root, file, *LayerOf(file), out);
    return out;
}

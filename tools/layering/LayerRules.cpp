#include "LayerRules.h"

#include "CMakeScan.h"
#include "IncludeScan.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Headers the build generates, included by name from any layer.
const std::set<std::string, std::less<>> GENERATED_HEADERS{"ProductInfo.h"};

bool IsSource(const fs::path& file) {
    static const std::set<std::string, std::less<>> extensions{".h",   ".hh",  ".hpp", ".hxx", ".h++", ".c",
                                                               ".cc",  ".cpp", ".cxx", ".c++", ".inl", ".ipp",
                                                               ".tcc", ".txx", ".ixx", ".cppm"};
    return extensions.contains(file.extension().string());
}

bool IsUnder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

std::string FromRoot(const fs::path& root, const fs::path& file) {
    return file.lexically_normal().lexically_relative(root).generic_string();
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsBuildTree(const fs::path& folder) {
    return fs::exists(folder / "CMakeCache.txt");
}

// Every source of the tree that a layer holds; a source at the root or in a folder that is no layer is a
// violation. Hidden folders and CMake build trees are not sources; any other folder is read.
std::vector<std::string> LayerSources(const fs::path& root, std::vector<Violation>& out) {
    std::vector<std::string> files;
    std::set<std::string> strayFolders;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with('.') || IsBuildTree(it->path()))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !IsSource(it->path()))
            continue;
        const std::string file = FromRoot(root, it->path());
        const auto slash = file.find('/');
        if (slash == std::string::npos) {
            out.push_back({file, 0, {}, "a source at the root, outside the layers"});
            continue;
        }
        const std::string top = file.substr(0, slash);
        if (std::ranges::find(UnlayeredFolders(), top) != UnlayeredFolders().end())
            continue;
        if (LayerOf(file) == nullptr) {
            if (strayFolders.insert(top).second)
                out.push_back({top, 0, {}, "a source folder that is no layer: add it to the rule"});
            continue;
        }
        files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

// Qt's include folders with their module folders (QtCore/, QtGui/, ...).
std::vector<fs::path> QtSearchFolders(const std::vector<fs::path>& given) {
    std::vector<fs::path> folders;
    for (const fs::path& folder : given) {
        if (!fs::is_directory(folder))
            continue;
        folders.push_back(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_directory() && entry.path().filename().string().starts_with("Qt"))
                folders.push_back(entry.path());
        }
    }
    return folders;
}

// What the includes of the tree resolve to, as the compiler resolves them: a quoted name beside the file
// first, then every include folder a target or a folder of the build declares. Where a name resolves in
// several folders, every one counts, since some target may see it there.
class IncludeChecker {
public:
    IncludeChecker(fs::path root, const CMakeProject& project, const std::vector<fs::path>& qtFolders)
        : m_root(std::move(root)), m_project(project), m_qtFolders(QtSearchFolders(qtFolders)),
          m_qtKnown(!qtFolders.empty()) {}

    // The files of the tree each file includes, for the link check.
    [[nodiscard]] const std::map<std::string, std::vector<std::string>>& Includes() const {
        return m_includes;
    }

    void Check(const std::string& file, std::vector<Violation>& out) {
        const Layer& layer = *LayerOf(file);
        std::vector<std::string>& resolved = m_includes[file];
        for (const IncludeDirective& directive : ScanIncludes(ReadText(m_root / file))) {
            const auto report = [&](std::string reason) {
                out.push_back({file, directive.line, directive.name, std::move(reason)});
            };
            if (directive.form == IncludeDirective::Form::Other) {
                report("an include the check cannot follow: name the header in quotes or angle brackets");
                continue;
            }
            const std::vector<std::string> targets = Resolve(file, directive);
            if (targets.empty() && IsQt(directive.name)) {
                if (!layer.qt)
                    report("a Qt header in " + std::string(layer.folder) + "/, which is Qt-free");
                continue;
            }
            resolved.insert(resolved.end(), targets.begin(), targets.end());
            if (const std::string reason = WrongWay(layer, targets); !reason.empty())
                report(reason);
            else if (directive.form == IncludeDirective::Form::Quoted && !NamedByPath(file, directive.name))
                report("names no file of the tree from its own folder or the root");
        }
    }

private:
    bool Exists(const fs::path& path) const { return fs::is_regular_file(path); }

    std::vector<std::string> Resolve(const std::string& file, const IncludeDirective& directive) const {
        if (directive.form == IncludeDirective::Form::Quoted) {
            const fs::path beside = (m_root / file).parent_path() / directive.name;
            if (Exists(beside))
                return {FromRoot(m_root, beside)};
        }
        std::vector<std::string> found;
        for (const std::string& folder : m_project.includeFolders) {
            const fs::path candidate = m_root / folder / directive.name;
            if (Exists(candidate) && !FromRoot(m_root, candidate).starts_with(".."))
                found.push_back(FromRoot(m_root, candidate));
        }
        return found;
    }

    bool IsQt(const std::string& name) const {
        if (IsQtHeader(name))
            return true;
        static const std::regex lowerCase(R"(^q[a-z0-9_]*\.h$)");
        if (!m_qtKnown)
            return std::regex_match(name, lowerCase);
        return std::ranges::any_of(m_qtFolders,
                                   [&](const fs::path& folder) { return Exists(folder / name); });
    }

    // The house style: a quoted include names its file from its own folder or from the root.
    bool NamedByPath(const std::string& file, const std::string& name) const {
        return GENERATED_HEADERS.contains(name) || Exists((m_root / file).parent_path() / name) ||
               Exists(m_root / name);
    }

    static std::string WrongWay(const Layer& layer, const std::vector<std::string>& targets) {
        for (const std::string& target : targets) {
            const Layer* to = LayerOf(target);
            if (to == nullptr)
                return "includes from " + target + ", outside the layers";
            if (to != &layer && std::ranges::find(layer.uses, to->folder) == layer.uses.end())
                return "includes from " + std::string(to->folder) + "/, which " + std::string(layer.folder) +
                       "/ may not use";
        }
        return {};
    }

    fs::path m_root;
    const CMakeProject& m_project;
    std::vector<fs::path> m_qtFolders;
    bool m_qtKnown;
    std::map<std::string, std::vector<std::string>> m_includes;
};

const Layer* LayerOfFolder(std::string_view folder) {
    return LayerOf(std::string(folder) + "/CMakeLists.txt");
}

bool IsQtLibrary(std::string_view item) {
    return item.starts_with("Qt5::") || item.starts_with("Qt6::") || item.starts_with("Qt::");
}

// The layers whose files the target's own sources include, following its own layer's headers.
std::set<const Layer*> LayersIncluded(const CMakeTarget& target, const Layer& layer,
                                      const std::map<std::string, std::vector<std::string>>& includes) {
    std::set<const Layer*> reached;
    std::set<std::string> seen;
    std::vector<std::string> pending;
    for (const std::string& source : target.sources) {
        if (LayerOf(source) == &layer)
            pending.push_back(source);
    }
    while (!pending.empty()) {
        const std::string file = std::move(pending.back());
        pending.pop_back();
        if (!seen.insert(file).second)
            continue;
        const auto found = includes.find(file);
        for (const std::string& included :
             found == includes.end() ? std::vector<std::string>() : found->second) {
            const Layer* to = LayerOf(included);
            if (to == &layer)
                pending.push_back(included);
            else if (to != nullptr)
                reached.insert(to);
        }
    }
    return reached;
}

// The layers of the targets `target` links, directly or through the targets it links.
std::set<const Layer*> LayersLinked(const CMakeProject& project, const CMakeTarget& target) {
    std::set<const Layer*> layers;
    std::set<const CMakeTarget*> seen{&target};
    std::vector<const CMakeTarget*> pending{&target};
    while (!pending.empty()) {
        const CMakeTarget* next = pending.back();
        pending.pop_back();
        for (const CMakeLink& link : next->links) {
            const CMakeTarget* to = project.Find(link.item);
            if (to == nullptr || !seen.insert(to).second)
                continue;
            layers.insert(LayerOfFolder(to->folder));
            pending.push_back(to);
        }
    }
    return layers;
}

// A target that includes from another layer links one of its targets, or its objects would miss their code.
void CheckMissingLinks(const CMakeProject& project, const CMakeTarget& target, const Layer& layer,
                       const std::set<const Layer*>& included, std::vector<Violation>& out) {
    const std::set<const Layer*> linked = LayersLinked(project, target);
    for (const Layer* used : included) {
        const bool hasTarget = std::ranges::any_of(project.targets, [&](const auto& entry) {
            return LayerOfFolder(entry.second.folder) == used && entry.second.hasSources;
        });
        if (used != &layer && hasTarget && !linked.contains(used))
            out.push_back({target.file, target.line, target.name,
                           "includes from " + std::string(used->folder) + "/ but links none of its targets"});
    }
}

// A target links only targets of the layers its own may use, never one whose layer none of its files
// includes from, and no Qt library in a Qt-free layer.
void CheckLinks(const CMakeProject& project, const std::map<std::string, std::vector<std::string>>& includes,
                std::vector<Violation>& out) {
    for (const auto& entry : project.targets) {
        const std::string& name = entry.first;
        const CMakeTarget& target = entry.second;
        const Layer* layer = LayerOfFolder(target.folder);
        if (layer == nullptr)
            continue;
        const std::set<const Layer*> included = LayersIncluded(target, *layer, includes);
        CheckMissingLinks(project, target, *layer, included, out);
        for (const CMakeLink& link : target.links) {
            const auto report = [&](std::string reason) {
                out.push_back({link.file, link.line, name, std::move(reason)});
            };
            const CMakeTarget* to = project.Find(link.item);
            if (to == nullptr) {
                if (IsQtLibrary(link.item) && !layer->qt)
                    report("links a Qt library in " + std::string(layer->folder) + "/, which is Qt-free");
                continue;
            }
            const Layer* toLayer = LayerOfFolder(to->folder);
            if (toLayer == nullptr) {
                if (!to->folder.empty())
                    report("links " + to->name + " from " + to->folder + "/, outside the layers");
                continue;
            }
            if (toLayer == layer)
                continue;
            if (std::ranges::find(layer->uses, toLayer->folder) == layer->uses.end())
                report("links " + to->name + " of " + std::string(toLayer->folder) + "/, which " +
                       std::string(layer->folder) + "/ may not use");
            else if (target.hasSources && !included.contains(toLayer))
                report("links " + to->name + " for nothing: none of its files includes from " +
                       std::string(toLayer->folder) + "/");
        }
    }
}

} // namespace

const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers{
        {"data", false, {}},
        {"roster", false, {"data"}},
        {"graphics", false, {"data"}},
        {"graphics/qt", true, {"data", "graphics"}},
        {"exchange", false, {"data"}},
        {"page", false, {"data", "graphics"}},
        {"view", true, {"data", "graphics", "graphics/qt", "page"}},
        {"skin", false, {"data", "graphics"}},
        {"skin/qt", true, {"data", "graphics", "graphics/qt", "skin"}},
        {"resources", true, {}},
        {"header", false, {"data", "graphics"}},
        {"app", false, {"data", "roster", "graphics", "exchange", "page", "skin"}},
        {"app/qt",
         true,
         {"data", "roster", "graphics", "graphics/qt", "exchange", "page", "view", "skin", "skin/qt",
          "resources", "header", "app"}},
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
    static const std::regex qt(R"(^((Qt[A-Za-z0-9]*|[Qq]t[56])/.+|Q[A-Z][A-Za-z0-9]*|Qt[A-Za-z0-9]*)$)");
    return std::regex_match(header.begin(), header.end(), qt) && !header.ends_with("/");
}

std::vector<Violation> CheckLayering(const fs::path& tree, const std::vector<fs::path>& qtFolders) {
    const fs::path root = fs::absolute(tree).lexically_normal();
    std::vector<Violation> out;
    const CMakeProject project = ReadCMakeProject(root);
    for (const CMakeProblem& problem : project.problems)
        out.push_back({problem.file, problem.line, problem.text, problem.reason});
    IncludeChecker includes(root, project, qtFolders);
    for (const std::string& file : LayerSources(root, out))
        includes.Check(file, out);
    CheckLinks(project, includes.Includes(), out);
    return out;
}

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the build files say about the targets, read without running CMake: each target's folder and sources,
// what it links, and every include folder any target or folder declares. Every `if` branch counts, so the
// picture is a superset of any configuration.
struct CMakeLink {
    std::string item; // a target of the tree, an imported one (Qt6::Gui) or a library name
    std::string file; // the CMakeLists.txt from the root
    int line = 0;
};

struct CMakeTarget {
    std::string name;
    std::string folder; // from the root; "" for the root
    std::string file;   // the CMakeLists.txt that makes it, from the root
    int line = 0;
    bool hasSources = false;
    std::vector<std::string> sources; // from the root, those that exist in the tree
    std::vector<CMakeLink> links;
};

// A build-file line the check cannot follow: it fails rather than guess.
struct CMakeProblem {
    std::string file;
    int line = 0;
    std::string text;
    std::string reason;
};

struct CMakeProject {
    std::map<std::string, CMakeTarget, std::less<>> targets; // by name; aliases resolved through `aliases`
    std::map<std::string, std::string, std::less<>> aliases;
    std::vector<std::string>
        includeFolders; // from the root ("" for the root); folders outside the tree left out
    std::vector<CMakeProblem> problems;

    [[nodiscard]] const CMakeTarget* Find(std::string_view name) const;
};

// One command of a CMake file: its name in lower case and its arguments, quotes removed, not yet expanded.
struct CMakeCommand {
    std::string name;
    std::vector<std::string> args;
    std::vector<bool> quoted;
    int line = 0;
};

[[nodiscard]] std::vector<CMakeCommand> ParseCMake(std::string_view text);

// Reads `root`/CMakeLists.txt and every folder it adds, as CMake would.
[[nodiscard]] CMakeProject ReadCMakeProject(const std::filesystem::path& root);

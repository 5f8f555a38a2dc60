#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The folders of the tree as layers: which other layers each may include from and whether it may use Qt.
// A layer always includes from itself; a folder inside a layer (graphics/qt/) is a layer of its own.
struct Layer {
    std::string_view folder;
    bool qt = false;
    std::vector<std::string_view> uses;
};

[[nodiscard]] const std::vector<Layer>& Layers();
// Folders outside the rule: they sit above every layer and may include anything.
[[nodiscard]] const std::vector<std::string_view>& UnlayeredFolders();

// The innermost layer holding a file, by its path from the root ("page/PageLayout.h"); null outside them.
[[nodiscard]] const Layer* LayerOf(std::string_view path);

// Whether an angle-bracket include names a Qt header (<QRect>, <QtMath>, <QtGui/QImage>; the
// lower-case compatibility headers are not used here).
[[nodiscard]] bool IsQtHeader(std::string_view header);

// One include that breaks the rule, or a source folder the rule does not know.
struct Violation {
    std::string file; // from the root
    int line = 0;     // 0 for a folder
    std::string include;
    std::string reason;
    friend bool operator==(const Violation&, const Violation&) = default;
};

// Every violation in the tree at `root`, in path and line order.
[[nodiscard]] std::vector<Violation> CheckLayering(const std::filesystem::path& root);

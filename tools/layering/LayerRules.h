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

// Whether a header's name alone says it is Qt's: <QRect>, <QtMath>, <QtGui/QImage>, <QtCore/qstring.h>,
// <qt6/QtCore/QString>. Lower-case names (<qglobal.h>) are told by the file they resolve to.
[[nodiscard]] bool IsQtHeader(std::string_view header);

// One include, build-file line or target link that breaks the rule, or a source the rule does not know.
struct Violation {
    std::string file; // from the root
    int line = 0;     // 0 for a folder
    std::string include;
    std::string reason;
    friend bool operator==(const Violation&, const Violation&) = default;
};

// Every violation in the tree at `root`. `qtFolders` are Qt's include folders (each with its Qt*/ module
// folders searched too); without them every lower-case <q….h> counts as Qt's.
[[nodiscard]] std::vector<Violation> CheckLayering(const std::filesystem::path& root,
                                                   const std::vector<std::filesystem::path>& qtFolders = {});

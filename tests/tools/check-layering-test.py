#!/usr/bin/env python3
"""The layering check on a small sound project in the layers (fixtures/layering), configured and built with
Ninja: it passes as it is, and fails naming the problem on each shape of a broken rule planted in it alone.

usage: check-layering-test.py CHECK FIXTURE CXX_COMPILER QT_INCLUDE_FOLDERS
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# name, plants (file -> text appended; a text starting with "->" makes the file a symbolic link to the rest),
# where the problem is reported, a part of what is said.
SHAPES = [
    ("wrong-way include",
     {"page/Page.h": '#include "app/Options.h"\n'},
     "page/Page.h", "includes app/Options.h, from app/, which page/ may not use"),
    ("Qt header in a Qt-free header that a Qt layer includes",
     {"graphics/Colour.h": "#include <QRect>\n"},
     "graphics/Colour.h", "Qt's header QtCore/QRect in graphics/, which is Qt-free"),
    ("Qt header in a source the build cannot compile",
     {"data/Date.cpp": "#include <QString>\n"},
     "data/Date.cpp", "Qt's header QtCore/QString in data/, which is Qt-free"),
    ("forbidden link",
     {"graphics/CMakeLists.txt": "target_link_libraries(fixture_graphics PRIVATE fixture_view)\n"},
     "graphics/CMakeLists.txt:3", "links fixture_view of view/, which graphics/ may not use"),
    ("link through the LINK_LIBRARIES property",
     {"data/CMakeLists.txt": "set_property(TARGET fixture_data APPEND PROPERTY LINK_LIBRARIES fixture_page)\n"},
     "data/CMakeLists.txt", "fixture_data depends on fixture_"),
    ("Qt through the INTERFACE_LINK_LIBRARIES property",
     {"graphics/CMakeLists.txt":
      "set_property(TARGET fixture_graphics APPEND PROPERTY INTERFACE_LINK_LIBRARIES Qt6::Core)\n"},
     "graphics/CMakeLists.txt:3", "links a Qt library"),
    ("Qt library by its variable",
     {"page/CMakeLists.txt": "target_link_libraries(fixture_page PRIVATE ${Qt6Core_LIBRARIES})\n"},
     "page/CMakeLists.txt:3", "fixture_page in page/, which is Qt-free, sees Qt's include folder"),
    ("Qt library as a linker flag",
     {"graphics/CMakeLists.txt": "target_link_libraries(fixture_graphics PRIVATE -lQt6Core)\n"},
     "graphics/CMakeLists.txt:3", "links a Qt library (-lQt6Core) in graphics/, which is Qt-free"),
    ("link chosen by a generator expression",
     {"data/CMakeLists.txt":
      "target_link_libraries(fixture_data PRIVATE $<IF:$<CONFIG:Nowhere>,,fixture_view>)\n"},
     "data/CMakeLists.txt:3", "links fixture_view of view/, which data/ may not use"),
    ("another layer's library by its file",
     {"graphics/CMakeLists.txt": "target_link_libraries(fixture_graphics PRIVATE -lfixture_page)\n"
                                 "target_link_directories(fixture_graphics PRIVATE ${PROJECT_BINARY_DIR}/page)\n"},
     "graphics/CMakeLists.txt:3", "links fixture_page of page/, which graphics/ may not use (-lfixture_page)"),
    ("header named .inc",
     {"page/Page.h": '#include "page/Parts.inc"\n', "page/Parts.inc": '#include "app/Options.h"\n'},
     "page/Parts.inc", "includes app/Options.h, from app/, which page/ may not use"),
    ("header without an extension that no source includes",
     {"graphics/Shapes": '#pragma once\n#include "page/Page.h"\n'},
     "graphics/Shapes", "includes page/Page.h, from page/, which graphics/ may not use"),
    ("byte-order mark before the include",
     {"data/Marked.h": '\ufeff#include "graphics/Surface.h"\n', "data/Date.cpp": '#include "data/Marked.h"\n'},
     "data/Marked.h", "includes graphics/Surface.h, from graphics/, which data/ may not use"),
    ("__has_include probe of Qt",
     {"graphics/Surface.h": "#if __has_include(<QString>)\n#define SURFACE_ON_QT 1\n#endif\n"},
     "graphics/Surface.h", "probes <QString> with __has_include: Qt's header QtCore/QString in graphics/"),
    ("include through a symbolic link to another layer's folder",
     {"data/pages": "->../page", "data/Date.cpp": '#include "data/pages/Page.h"\n'},
     "data/Date.cpp", "includes page/Page.h, from page/, which data/ may not use"),
    ("precompiled header",
     {"page/CMakeLists.txt": "target_precompile_headers(fixture_page PRIVATE ${PROJECT_SOURCE_DIR}/app/Options.h)\n"},
     "page/CMakeLists.txt:3", "fixture_page precompiles app/Options.h, from app/, which page/ may not use"),
    ("forced include flag",
     {"graphics/CMakeLists.txt":
      "target_compile_options(fixture_graphics PRIVATE -include ${PROJECT_SOURCE_DIR}/page/Page.h)\n"},
     "graphics/CMakeLists.txt:3", "fixture_graphics forces -include page/Page.h, from page/"),
    ("include made through a macro",
     {"page/Page.cpp": '#define OPTIONS "app/Options.h"\n#include OPTIONS\n'},
     "page/Page.cpp", "includes app/Options.h, from app/, which page/ may not use"),
    ("source at the root",
     {"Stray.cpp": "int Stray() { return 0; }\n"},
     "Stray.cpp", "a source at the root, outside the layers"),
    ("source folder that is no layer",
     {"notes/Note.h": "#pragma once\n"},
     "notes/", "a source folder that is no layer"),
]


class Project:
    def __init__(self, work, fixture, cxx, check, qt):
        self.fixture, self.check, self.qt = fixture, check, qt
        self.tree, self.build = work / "tree", work / "build"
        shutil.copytree(fixture, self.tree, symlinks=True)
        query = self.build / ".cmake" / "api" / "v1" / "query"
        query.mkdir(parents=True)
        (query / "codemodel-v2").touch()
        run(["cmake", "-S", self.tree, "-B", self.build, "-G", "Ninja", f"-DCMAKE_CXX_COMPILER={cxx}",
             "-DCMAKE_BUILD_TYPE=Debug"], check=True)

    def checked(self):
        """Builds what it can and runs the check: its status and what it printed."""
        run(["cmake", "--build", self.build, "--", "-k", "0"])
        result = run([sys.executable, self.check, "--source", self.tree, "--build", self.build,
                      "--qt-include", self.qt])
        return result.returncode, result.stdout

    def plant(self, plants):
        for name, text in plants.items():
            path = self.tree / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if text.startswith("->"):
                path.symlink_to(text[2:])
            else:
                with open(path, "a", encoding="utf-8") as f:
                    f.write(text)

    def restore(self, plants):
        """The fixture's own files again, written anew so that the build sees them change."""
        for name in plants:
            path, original = self.tree / name, self.fixture / name
            path.unlink()
            if original.exists():
                shutil.copyfile(original, path)
            elif not any(path.parent.iterdir()) and path.parent != self.tree:
                path.parent.rmdir()


def run(args, check=False):
    return subprocess.run([str(a) for a in args], check=check, capture_output=True, text=True)


def main():
    check, fixture, cxx, qt = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], sys.argv[4]
    failures = 0
    with tempfile.TemporaryDirectory(prefix="layering-") as work:
        project = Project(Path(work), fixture, cxx, check, qt)
        status, out = project.checked()
        if status != 0:
            print(f"FAILED: the sound fixture: status {status}\n{out}")
            return 1
        for name, plants, where, says in SHAPES:
            project.plant(plants)
            status, out = project.checked()
            named = any(line.startswith(where + ":") and says in line for line in out.splitlines())
            if status != 1 or not named:
                failures += 1
                print(f"FAILED: {name}: status {status}, expected {where}: ...{says}...; printed:\n{out}")
            else:
                print(f"ok: {name}")
            project.restore(plants)
        status, out = project.checked()
        if status != 0:
            failures += 1
            print(f"FAILED: the fixture restored: status {status}\n{out}")
    print(f"{len(SHAPES) + 2 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

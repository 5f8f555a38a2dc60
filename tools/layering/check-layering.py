#!/usr/bin/env python3
"""The layer rule (layers.txt beside this file), checked against what the build really does.

Links come from CMake's file API (codemodel-v2): each target's dependencies, link command fragments, include
folders, forced includes and precompiled headers, generator expressions evaluated. Includes come from the
compiler: the dependency lists Ninja keeps (`ninja -t deps`) give every file each object's source reached.
A file of a layer that no source of its own layer reaches is run through the compiler on its own, with the
flags of its layer's sources. Prints each problem and exits 1; 0 when the tree keeps the rule.

usage: check-layering.py --source DIR --build DIR [--qt-include 'DIR;DIR'] [--rules FILE]
"""

import argparse
import functools
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

CPP_EXTENSIONS = {".c", ".cc", ".cpp", ".cxx", ".c++", ".cppm", ".ixx",
                  ".h", ".hh", ".hpp", ".hxx", ".h++", ".inc", ".inl", ".ipp", ".tcc", ".txx"}
# An extensionless file is C++ when a line of it is a preprocessor directive of these.
DIRECTIVE = re.compile(rb"^\s*(#|%:)\s*(include|import|pragma\s+once)\b", re.M)
PROBE = re.compile(r"__has_include(?:_next)?\s*\(\s*(<[^>\n]*>|\"[^\"\n]*\"|[^)\n]*)\s*\)")
QT_LIBRARY = re.compile(r"^(-l)?(lib)?Qt\d*[A-Z]")
# Paths as strings, each resolved once: an object's record lists hundreds of files, most of them shared.
real = functools.lru_cache(maxsize=None)(os.path.realpath)


class Rules:
    """layers.txt: each layer's Qt and the layers it may use, closed over what those may use."""

    def __init__(self, path):
        self.qt, self.uses, self.above = {}, {}, set()
        for number, line in enumerate(Path(path).read_text().splitlines(), 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            folder, kind, used = words[0].strip("/"), words[1] if len(words) > 1 else "", words[2:]
            if kind == "above" and not used:
                self.above.add(folder)
                continue
            if kind not in ("qt", "no-qt"):
                sys.exit(f"{path}:{number}: the second word is qt, no-qt or above")
            allowed = set()
            for name in (list(self.qt) if used == ["*"] else used):
                if name not in self.qt:
                    sys.exit(f"{path}:{number}: {folder}/ uses {name}/, which is not a layer listed above it")
                allowed |= {name} | self.uses[name]
            if kind == "no-qt" and any(self.qt[name] for name in allowed):
                sys.exit(f"{path}:{number}: the Qt-free {folder}/ uses a Qt layer")
            self.qt[folder], self.uses[folder] = kind == "qt", allowed

    def layer_of(self, rel):
        """The innermost layer holding the path from the root, or None."""
        best = None
        for layer in self.qt:
            if (rel + "/").startswith(layer + "/") and (best is None or len(layer) > len(best)):
                best = layer
        return best

    def is_above(self, rel):
        return rel.split("/", 1)[0] in self.above

    def may_use(self, layer, used):
        return used == layer or used in self.uses[layer]


class Tree:
    """Paths of the source tree: what lies in it, outside its build trees, by its real path."""

    def __init__(self, source, build, qt_folders):
        self.source = Path(os.path.realpath(source))
        self.build = Path(os.path.realpath(build))
        # Shortest first, so that a header is named from Qt's top folder: "QtCore/qstring.h".
        self.qt_folders = sorted({Path(os.path.realpath(f)) for f in qt_folders if os.path.isdir(f)},
                                 key=lambda f: len(str(f)))

    @functools.lru_cache(maxsize=None)
    def rel(self, path):
        """The real path from the root, or None outside the tree or inside a build tree in it."""
        resolved = Path(real(str(path)))
        if resolved.is_relative_to(self.build) or not resolved.is_relative_to(self.source):
            return None
        rel = resolved.relative_to(self.source).as_posix()
        parts = rel.split("/")
        for depth in range(1, len(parts)):
            if (self.source.joinpath(*parts[:depth]) / "CMakeCache.txt").exists():
                return None
        return rel

    @functools.lru_cache(maxsize=None)
    def qt_header(self, path):
        """The header's name in Qt's folders ("QtCore/qstring.h"), or None when it is not Qt's."""
        resolved = Path(real(str(path)))
        for folder in self.qt_folders:
            if resolved.is_relative_to(folder):
                return resolved.relative_to(folder).as_posix()
        return None

    def named_header(self, header):
        """The file a precompiled header or forced include names: a path, or `<name>` looked up as an include
        of the project's own headers (the targets export the root), then in Qt's folders; None for a system
        header."""
        if not header.startswith("<"):
            return self.source / header
        name = header.strip("<>")
        for folder in [self.source] + self.qt_search_folders():
            if (folder / name).is_file():
                return folder / name
        return None

    def qt_search_folders(self):
        """Qt's folders and their module folders (QtCore/, QtGui/), for a lookup of last resort."""
        folders = []
        for folder in self.qt_folders:
            folders.append(folder)
            folders += sorted(p for p in folder.iterdir() if p.is_dir() and p.name.startswith("Qt"))
        return folders


class Problems:
    """Each problem once, at its place, with the first note given for it."""

    def __init__(self):
        self.found = {}

    def add(self, where, text, note=""):
        self.found.setdefault(f"{where}: {text}", note)

    def lines(self):
        return sorted(problem + note for problem, note in self.found.items())


# ---- what CMake and Ninja know ----

def read_cache(build):
    """The build tree's CMake cache, by name."""
    cache = {}
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        match = re.match(r"^([A-Za-z_][\w.-]*):\w+=(.*)$", line)
        if match:
            cache[match.group(1)] = match.group(2)
    if "Ninja" not in cache.get("CMAKE_GENERATOR", ""):
        sys.exit(f"layering: {build} is no Ninja build tree: the includes are read from Ninja's log")
    return cache


def read_codemodel(build, cache):
    """The codemodel of the build tree's last generation; asks for it and regenerates once if missing."""
    api = build / ".cmake" / "api" / "v1"
    for attempt in (0, 1):
        indexes = sorted((api / "reply").glob("index-*.json"))
        if indexes:
            index = json.loads(indexes[-1].read_text())
            reply = index["reply"].get("codemodel-v2")
            if reply:
                return json.loads((api / "reply" / reply["jsonFile"]).read_text())
        if attempt == 0:
            (api / "query").mkdir(parents=True, exist_ok=True)
            (api / "query" / "codemodel-v2").touch()
            print("layering: no codemodel in the build tree yet: regenerating it once", file=sys.stderr)
            subprocess.run([cache["CMAKE_COMMAND"], str(build)], check=True, stdout=subprocess.DEVNULL)
    sys.exit(f"layering: CMake wrote no codemodel into {api}/reply")


class Target:
    def __init__(self, data, build, source):
        self.name, self.type = data["name"], data["type"]
        self.folder = data["paths"]["source"].strip(".").strip("/")
        self.object_prefix = str(build / data["paths"]["build"] / "CMakeFiles" / (self.name + ".dir")) + "/"
        self.graph = data.get("backtraceGraph", {"nodes": [], "files": [], "commands": []})
        self.where = self.place(data.get("backtrace"))
        self.sources = [source / s["path"] for s in data.get("sources", [])]
        self.dependencies = [(d["id"], d.get("backtrace")) for d in data.get("dependencies", [])]
        self.artifacts = [Path(a["path"]).name for a in data.get("artifacts", [])]
        self.groups = data.get("compileGroups", [])
        self.fragments = data.get("link", {}).get("commandFragments", [])
        self.id = data["id"]

    def frames(self, node):
        while node is not None:
            yield self.graph["nodes"][node]
            node = self.graph["nodes"][node].get("parent")

    def place(self, node):
        """The innermost CMakeLists.txt line of a backtrace, from the root: "graphics/CMakeLists.txt:3"; None
        when the innermost command lies outside the tree (a property of an imported target, Qt's own)."""
        for number, frame in enumerate(self.frames(node)):
            file = self.graph["files"][frame["file"]]
            if number == 0 and Path(file).is_absolute():
                return None
            if Path(file).name == "CMakeLists.txt" and "line" in frame:
                return f"{file}:{frame['line']}"
        return f"{self.folder or '.'}/CMakeLists.txt"

    def command(self, node):
        for frame in self.frames(node):
            if "command" in frame:
                return self.graph["commands"][frame["command"]]
        return ""


def read_targets(build, source, cache):
    model = read_codemodel(build, cache)
    reply = build / ".cmake" / "api" / "v1" / "reply"
    configuration = model["configurations"][0]
    return [Target(json.loads((reply / t["jsonFile"]).read_text()), build, source)
            for t in configuration["targets"]]


def read_compile_commands(build):
    """Each object the build compiles: its source and its compiler's arguments."""
    objects = {}
    for entry in json.loads((build / "compile_commands.json").read_text()):
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        directory = Path(entry["directory"])
        output = args[args.index("-o") + 1] if "-o" in args else entry.get("output")
        if output:
            objects[str(directory / output)] = (Path(directory / entry["file"]), args, directory)
    return objects


def read_ninja_deps(build, cache):
    """Each object's recorded dependencies, with when the record was made (ns); stale records left out."""
    text = subprocess.run([cache["CMAKE_MAKE_PROGRAM"], "-C", str(build), "-t", "deps"], check=True, capture_output=True,
                          text=True).stdout
    records, current = {}, None
    for line in text.splitlines():
        if line.startswith("    "):
            if current is not None:
                current[1].append(os.path.join(build, line.strip()))
        elif line.strip():
            current = None
            match = re.match(r"(.*): #deps \d+, deps mtime (\d+) \((\w+)\)", line)
            if match and match.group(3) == "VALID":
                current = (int(match.group(2)), [])
                records[str(build / match.group(1))] = current
    return records


@functools.lru_cache(maxsize=None)
def modified(path):
    try:
        return os.stat(path).st_mtime_ns
    except OSError:
        return 1 << 62  # gone: the record is out of date


# ---- the compiler, run by the check ----

FORCED = ("-include", "-imacros", "-include-pch")


def compile_args(template, file, extra):
    """A compile's compiler and flags (as compile_commands.json gives them) for another file, its object and
    source left out: the arguments end with "-x c++ FILE"."""
    args, skip = [], False
    for arg in template[1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD") and Path(arg).name != Path(template[-1]).name:
            args.append(arg)
    return [template[0], *args, "-w", *extra, "-x", "c++", str(file)]


def without_forced(args):
    """Compile arguments (ending "-x c++ FILE") without forced includes, which GCC's -H leaves out or hides."""
    kept, skip = [], 0
    for arg in args:
        if skip:
            skip -= 1
        elif arg in FORCED:
            skip = 1
            if kept and kept[-1] == "-Xclang":
                kept.pop()
                skip = 2
        else:
            kept.append(arg)
    return kept


def run_make_deps(args, directory):
    """The files a compile reads (-M), missing ones by the name they were included by (-MG)."""
    run = subprocess.run(args[:-3] + ["-M", "-MG"] + args[-3:], cwd=directory, capture_output=True, text=True, errors="replace")
    text = run.stdout.replace("\\\n", " ")
    if ":" not in text:
        return []
    return [os.path.join(directory, name) for name in text.split(":", 1)[1].split()]


def run_include_tree(args, directory):
    """The include tree of a compile (-H): (depth, path) in the order the preprocessor opens them."""
    run = subprocess.run(args[:-3] + ["-E", "-H", "-o", os.devnull] + args[-3:], cwd=directory,
                         capture_output=True, text=True, errors="replace")
    tree = []
    for line in run.stderr.splitlines():
        match = re.match(r"^(\.+) (.*)$", line)
        if match:
            tree.append((len(match.group(1)), os.path.join(directory, match.group(2))))
    return tree


# ---- the checks ----

class Checker:
    def __init__(self, rules, tree, problems):
        self.rules, self.tree, self.problems = rules, tree, problems
        self.included_by = {}  # a file reported as included wrongly -> the files reported including it
        # Qt's folders searched last, so that a Qt header named where Qt is not on the path is still found.
        self.qt_last = [arg for folder in tree.qt_search_folders() for arg in ("-idirafter", str(folder))]

    def breaks(self, layer, path):
        """Why a file that a file of `layer` reaches breaks the rule, or None."""
        qt = self.tree.qt_header(path)
        if qt is not None:
            return None if self.rules.qt[layer] else f"Qt's header {qt} in {layer}/, which is Qt-free"
        rel = self.tree.rel(path)
        if rel is None:
            return None  # a system header, or one the build generates
        used = self.rules.layer_of(rel)
        if used is None:
            return f"{rel}, outside the layers"
        if not self.rules.may_use(layer, used):
            return f"{rel}, from {used}/, which {layer}/ may not use"
        return None

    def check_reached(self, layer, includer, name, files, args, directory):
        """Every file a compile of `includer` (a file of `layer`, called `name`) reached. The include that breaks
        the rule is found in the compiler's include tree and reported at the file that makes it."""
        reached = {real(f) for f in files}
        offenders = {r for r in reached if self.breaks(layer, r)}
        if all(any(c in reached for c in self.included_by.get(o, ())) for o in offenders):
            return  # nothing, or only includes already reported from files this compile reads too
        tree = run_include_tree(without_forced(args), directory)
        parents = []
        for depth, path in tree:
            del parents[depth - 1:]
            parents.append(path)
            reason = self.breaks(layer, path)
            if reason is None or any(self.breaks(layer, p) for p in parents[:-1]):
                continue  # allowed, or below an include already reported
            including = parents[-2] if len(parents) > 1 else includer
            where = self.tree.rel(including)
            if where is None:
                where = name if including == includer else f"{name}, through the generated {Path(including).name}"
            else:  # the rule of the including file's own layer, which can only be narrower
                reason = self.breaks(self.rules.layer_of(where) or layer, path) or reason
            self.included_by.setdefault(real(path), set()).add(real(str(including)))
            self.problems.add(where, "includes " + reason, "" if where == name else f" (compiling {name})")
        # What the tree leaves out came through a forced include or a precompiled header (or the compiler gave
        # no tree): reported at the file compiled.
        shown = {real(path) for _, path in tree}
        reason = next((self.breaks(layer, f) for f in sorted(offenders - shown)), None)
        if reason:
            self.problems.add(name, f"reaches {reason}, not by an include the compiler's tree shows (a forced "
                              "include or a precompiled header)")

    def check_probes(self, layer, rel, args, directory):
        """`__has_include` leaves no trace in the compiler's dependencies: each probe is resolved as an include
        of the probing file would be, Qt's folders searched last."""
        text = (self.tree.source / rel).read_bytes().decode("utf-8", "replace")
        for name in PROBE.findall(text):
            if name[0] not in "<\"":
                self.problems.add(rel, f"probes a header by a macro ({name.strip()}): the check cannot follow it")
                continue
            probe = self.tree.build / "layering-probe.h"
            extra = ["-iquote", str((self.tree.source / rel).parent)] + self.qt_last
            probe.write_text("")
            before = set(run_make_deps(without_forced(compile_args(args, probe, extra)), directory))
            probe.write_text(f"#include {name}\n")
            found = run_make_deps(without_forced(compile_args(args, probe, extra)), directory)
            probe.unlink()
            for path in found:
                reason = None if path in before else self.breaks(layer, path)
                if reason:
                    self.problems.add(rel, f"probes {name} with __has_include: " + reason)
                    break


def layer_sources(rules, tree, problems):
    """Every C or C++ file of the tree that a layer holds; one at the root or in a folder that is no layer is
    reported. Hidden folders, build trees and symbolic links are passed over (a link's target is read where
    it lies)."""
    files, stray = [], set()
    for folder, subfolders, names in os.walk(tree.source):
        base = Path(folder)
        subfolders[:] = sorted(d for d in subfolders if not d.startswith(".") and not (base / d).is_symlink()
                               and not (base / d / "CMakeCache.txt").exists() and base / d != tree.build)
        for name in sorted(names):
            path = base / name
            if path.is_symlink() or not is_cpp(path):
                continue
            rel = path.relative_to(tree.source).as_posix()
            if rules.is_above(rel):
                continue
            if "/" not in rel:
                problems.add(rel, "a source at the root, outside the layers")
            elif rules.layer_of(rel) is None:
                top = rel.split("/", 1)[0]
                if top not in stray:
                    stray.add(top)
                    problems.add(top + "/", "a source folder that is no layer: add it to tools/layering/layers.txt")
            else:
                files.append(rel)
    return files


def is_cpp(path):
    if path.suffix:
        return path.suffix.lower() in CPP_EXTENSIONS
    try:
        with open(path, "rb") as f:
            return DIRECTIVE.search(f.read(65536)) is not None
    except OSError:
        return False


def check_links(rules, tree, targets, problems):
    """Each target links only targets of the layers its own may use; a Qt-free layer's targets link no Qt
    library and see no Qt include folder; forced includes and precompiled headers keep the include rule."""
    checker = Checker(rules, tree, problems)
    by_id = {t.id: t for t in targets}
    by_artifact = {name: t for t in targets for name in t.artifacts}
    # Each library on a link line, with the build-file line that asked for it, whichever target that line was
    # for: a static library's own links show where it is linked into a program or a shared library.
    reported = set()
    for target in targets:
        for fragment in target.fragments:
            if fragment.get("role") != "libraries":
                continue
            place = target.place(fragment.get("backtrace"))
            folder = str(Path(place.split(":")[0]).parent).strip(".") if place else ""
            layer = rules.layer_of(folder) if folder else None
            if layer is None:
                continue
            for word in shlex.split(fragment["fragment"]):
                name = Path(word).name
                if QT_LIBRARY.match(name) and not rules.qt[layer]:
                    problems.add(place, f"links a Qt library ({word}) in {layer}/, which is Qt-free")
                    reported.add(folder)
                if word.startswith("-l"):
                    to = by_artifact.get(f"lib{word[2:]}.a") or by_artifact.get(f"lib{word[2:]}.so")
                else:
                    to = by_artifact.get(name)
                reason = link_breaks(rules, layer, to) if to is not None and to.folder else None
                if reason:
                    problems.add(place, f"links {reason} ({word})")
                    reported.add(folder)
    for target in targets:
        layer = rules.layer_of(target.folder) if target.folder else None
        if layer is None:
            continue
        # The build order CMake derived from the links: a backstop for the links no link line shows (a static
        # library's LINK_LIBRARIES, a library no program links). An edge without a backtrace is CMake's way
        # through a link cycle, left out where a link line already names the link that closes it.
        for dep_id, bt in target.dependencies:
            dep = by_id[dep_id]
            if dep.type == "UTILITY" or target.command(bt) == "add_dependencies" or not dep.folder:
                continue
            reason = link_breaks(rules, layer, dep)
            if reason and bt is not None:
                problems.add(target.place(bt) or target.where, f"{target.name} depends on {reason}")
            elif reason and not reported:
                problems.add(target.where.split(":")[0], f"{target.name} depends on {reason}, by a link of "
                             "its own or through a link cycle it is part of")
        for group in target.groups:
            qt_folders = [i for i in group.get("includes", []) if tree.qt_header(i["path"]) is not None]
            if qt_folders and not rules.qt[layer]:
                problems.add(target.place(qt_folders[0].get("backtrace")) or target.where,
                             f"{target.name} in {layer}/, which is Qt-free, sees Qt's include folder "
                             f"{qt_folders[0]['path']}: it links a Qt library")
            forced = [(h["header"], h.get("backtrace"), "precompiles") for h in group.get("precompileHeaders", [])]
            words = [(word, f.get("backtrace")) for f in group.get("compileCommandFragments", [])
                     for word in shlex.split(f["fragment"])]
            # Clang's form passes each word through the driver: -Xclang -include -Xclang FILE.
            words = [(w, bt) for i, (w, bt) in enumerate(words) if w != "-Xclang" or i + 1 == len(words)]
            for (flag, _), (value, bt) in zip(words, words[1:]):
                if flag in ("-include", "-imacros", "--include"):
                    forced.append((value, bt, f"forces {flag}"))
            for header, bt, how in forced:
                path = tree.named_header(header)
                reason = checker.breaks(layer, path) if path is not None else None
                if reason:
                    problems.add(target.place(bt) or target.where, f"{target.name} {how} {reason}")


def link_breaks(rules, layer, dep):
    if rules.is_above(dep.folder):
        return f"{dep.name} of {dep.folder}/, outside the layers"
    used = rules.layer_of(dep.folder)
    if used is None:
        return f"{dep.name} from {dep.folder}/, outside the layers"
    if not rules.may_use(layer, used):
        return f"{dep.name} of {used}/, which {layer}/ may not use"
    return None


def check_includes(rules, tree, cache, targets, files, problems):
    checker = Checker(rules, tree, problems)
    objects = read_compile_commands(tree.build)
    records = read_ninja_deps(tree.build, cache)
    compiled = {}  # a file of the tree the build compiles -> its compile
    reached_from_own_layer = set()
    templates = {}  # layer -> a compile of one of its sources, for the files compiled on their own
    for obj, (source, args, directory) in sorted(objects.items()):
        target = next((t for t in targets if obj.startswith(t.object_prefix)), None)
        rel = name = tree.rel(source)
        if rel is not None:
            layer = rules.layer_of(rel)
            compiled[rel] = (args, directory)
        elif target is not None and target.folder and not rules.is_above(target.folder):
            layer = rules.layer_of(target.folder)  # a source the build generates: its target's layer
            name = f"{target.name}'s generated {source.name}"
        else:
            layer = None
        if layer is None:
            continue
        if rel is not None:
            templates.setdefault(layer, (args, directory))
        own = compile_args(args, source, checker.qt_last)
        record = records.get(obj)
        if record is None or any(modified(path) > record[0] for path in record[1]):  # not built since a change
            reached = run_make_deps(own, directory)
        else:
            reached = record[1]
        checker.check_reached(layer, source, name, reached, own, directory)
        for path in reached:
            reached_rel = tree.rel(path)
            if reached_rel is not None and rules.layer_of(reached_rel) == layer:
                reached_from_own_layer.add(reached_rel)
    for rel in files:
        layer = rules.layer_of(rel)
        # Its own compile, else one of its layer's, else any: the flags matter less than Qt's folders, last.
        args, directory = compiled.get(rel) or templates.get(layer) or next(iter(templates.values()), (None, None))
        if args is None:
            problems.add(rel, "the build compiles nothing to check it by")
            continue
        path = tree.source / rel
        if rel not in reached_from_own_layer and rel not in compiled:
            own = compile_args(args, path, checker.qt_last)
            checker.check_reached(layer, path, rel, run_make_deps(own, directory), own, directory)
        if b"__has_include" in path.read_bytes():
            checker.check_probes(layer, rel, args, directory)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--qt-include", default="", help="Qt's include folders, separated by ';'")
    parser.add_argument("--rules", default=Path(__file__).with_name("layers.txt"))
    options = parser.parse_args()
    rules = Rules(options.rules)
    tree = Tree(options.source, options.build, [f for f in options.qt_include.split(";") if f])
    problems = Problems()
    cache = read_cache(tree.build)
    targets = read_targets(tree.build, tree.source, cache)
    files = layer_sources(rules, tree, problems)
    check_links(rules, tree, targets, problems)
    check_includes(rules, tree, cache, targets, files, problems)
    for line in problems.lines():
        print(line)
    if problems.found:
        return 1
    print("layering: every include and link points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())

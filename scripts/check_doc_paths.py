#!/usr/bin/env python3
"""The texts name only what exists, and draw the layers as layers.txt orders them.

- Every `folder/file` path in backticks in README.md and docs/*.md, and every
  folder/file path in a comment of the sources, names a file or folder of
  the repository (a * or {a,b} in it must match one; <...> stands for any
  name and is not checked).
- Every `test_<name>` in backticks in README.md and docs/ is a test program
  of tests/CMakeLists.txt (one per folder of tests/ with tests in it).
- The picture under "## The layers" in docs/DESIGN.md and the list under
  "## Folders" in README.md name the layers of layers.txt top first, in its
  order (the layers of tests/<folder>/ left out).

Usage: check_doc_paths.py [repository]   (default: the one this script is in)
"""
import glob
import os
import re
import sys

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
os.chdir(root)

SKIP_DIRS = {".git"}
TOP = sorted(d for d in os.listdir(".") if os.path.isdir(d) and not d.startswith(".")
             and not d.startswith("build") and d not in SKIP_DIRS)
# A path: a folder, a slash and more (after a space, a quote, a bracket or
# the line's start, not after "$" of a variable). Checked when it starts at
# one of the repository's folders or ends in a file of a kind the sources
# have; the folders of the system's and the libraries' headers are not ours.
PATH = re.compile(r"(?<![\w./$-])([a-z_0-9]+(?:/[\w.*{},<>+-]*)+)")
FILE_KINDS = re.compile(r"\.(h|cpp|sh|py|md|txt|cmake)$")
NOT_OURS = {"gtest", "gmock", "benchmark", "sys", "linux", "fontconfig", "usr", "etc", "proc", "dev", "tmp"}
SOURCE_SUFFIXES = (".cpp", ".h", ".sh", ".py", ".cmake", ".txt")
problems = []


def expand_braces(path):
    m = re.search(r"\{([^{}]*)\}", path)
    if not m:
        return [path]
    return [x for part in m.group(1).split(",") for x in expand_braces(path[:m.start()] + part + path[m.end():])]


def checked(path):
    first = path.split("/")[0]
    if first in NOT_OURS:
        return False
    return first in TOP or bool(FILE_KINDS.search(path.rstrip(".,:;)")))


def exists(path, beside=""):
    """path names something from the repository's top or, when beside is a
    folder, from there (platform/CMakeLists.txt names window/pm_window.h)."""
    path = path.rstrip(".,:;)")
    if "<" in path or ">" in path:
        return True
    for base in ("", beside) if beside else ("",):
        for candidate in expand_braces(os.path.join(base, path)):
            if any(c in candidate for c in "*?"):
                if glob.glob(candidate):
                    return True
            elif os.path.exists(candidate):
                return True
    return False


def tracked_files():
    for folder, dirs, files in os.walk("."):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith("build")
                         and not (folder == "./tests/fuzz" and d == "corpus"))
        for name in sorted(files):
            yield os.path.relpath(os.path.join(folder, name))


def comment_of(line, suffix):
    """The comment part of a source line, empty when it has none."""
    if suffix in (".cpp", ".h"):
        if re.match(r"\s*#\s*include", line):
            return ""
        i = line.find("//")
        j = line.find("/*")
        starts = [k for k in (i, j) if k >= 0]
        if starts:
            return line[min(starts):]
        return line if line.lstrip().startswith("*") else ""
    # Shell, Python, CMake and layers.txt: a '#' comment line or a trailing one.
    m = re.search(r"(^|\s)#(?!!)(.*)$", line)
    return m.group(2) if m else ""


def test_programs():
    names = set()
    for path in glob.glob("tests/**/*_test.cpp", recursive=True):
        folder = os.path.dirname(os.path.relpath(path, "tests"))
        if folder.split("/")[0] in ("support", "fuzz"):
            continue
        if folder.startswith("core/"):
            folder = "core"
        names.add("test_" + folder.replace("/", "_"))
    return names


PROGRAMS = test_programs()

docs = ["README.md"] + sorted(glob.glob("docs/*.md")) + sorted(glob.glob("*/README.md"))
for doc in docs:
    with open(doc, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            for quoted in re.findall(r"`([^`]+)`", line):
                for path in PATH.findall(quoted):
                    if checked(path) and not exists(path):
                        problems.append(f"{doc}:{number}: `{quoted}` names {path}, which does not exist")
                for program in re.findall(r"(?<![\w/])(test_[a-z_]+)\b", quoted):
                    if program not in PROGRAMS and not program.endswith("_"):
                        problems.append(f"{doc}:{number}: `{quoted}`: no test program {program}")

for path in tracked_files():
    suffix = os.path.splitext(path)[1] or os.path.basename(path)
    if not path.endswith(SOURCE_SUFFIXES) and os.path.basename(path) != "CMakeLists.txt":
        continue
    if path.startswith("tests/fuzz/corpus/"):
        continue
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            comment = comment_of(line, os.path.splitext(path)[1])
            for named in PATH.findall(comment):
                if checked(named) and not exists(named, os.path.dirname(path)):
                    problems.append(f"{path}:{number}: the comment names {named.rstrip('.,:;)')}, which does not exist")


def layers():
    names = []
    with open("layers.txt", encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                names.append(line.split()[0])
    return [n for n in names if not n.startswith("tests/")]


def drawn(doc, heading):
    """The folders named at the start of the lines of the first block under heading."""
    with open(doc, encoding="utf-8") as f:
        text = f.read()
    at = text.find("\n" + heading + "\n")
    if at < 0:
        problems.append(f"{doc}: no heading {heading!r}")
        return []
    block = re.search(r"```\n(.*?)```", text[at:], re.S)
    if not block:
        problems.append(f"{doc}: no picture under {heading!r}")
        return []
    return [m.group(1).rstrip("/") for m in re.finditer(r"^ ?([a-z_]+(?:/[a-z_]+)*/)(?=\s)", block.group(1), re.M)]


top_first = list(reversed(layers()))
for doc, heading in (("docs/DESIGN.md", "## The layers"), ("README.md", "## Folders")):
    named = [n for n in drawn(doc, heading) if n in top_first]
    if named != top_first:
        problems.append(f"{doc}: the folders under {heading!r} are\n    {' '.join(named)}\n"
                        f"  but layers.txt orders them, top first,\n    {' '.join(top_first)}")

if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"every path named in {len(docs)} texts and the sources' comments exists; "
      "DESIGN and README draw the layers of layers.txt")

#!/usr/bin/env python3
"""clang-tidy checks every header of the project and none of the system's:
the HeaderFilterRegex of .clang-tidy, matched as clang-tidy matches it (on
the header's full path), takes each header that git tracks, at any depth of
its folder, and leaves out those of the system's include folders. A header
in a folder that the filter does not name fails here, named, rather than
going unchecked.

Usage: tests/lint/header_filter_test.py [SOURCES]   (run by make test-lint)
"""
import os
import re
import subprocess
import sys

HEADER = re.compile(r"\.(h|hh|hpp|hxx|inc)$")
SYSTEM = ["/usr/include", "/usr/lib/emscripten/system/include", "/usr/share/emscripten/system/include",
          "/usr/share/mingw-w64/include", "/usr/x86_64-w64-mingw32/include"]


def header_filter(sources):
    with open(os.path.join(sources, ".clang-tidy"), encoding="utf-8") as config:
        found = re.search(r"^HeaderFilterRegex:\s*'([^']*)'", config.read(), re.M)
    if not found:
        raise SystemExit(".clang-tidy: no HeaderFilterRegex")
    return re.compile(found.group(1))


def faults(sources, tracked, system_headers):
    """Each header wrongly in or out of the filter, as a line."""
    regex = header_filter(sources)
    found = [f"{path}: not checked by clang-tidy (.clang-tidy's HeaderFilterRegex leaves it out)"
             for path in tracked if HEADER.search(path) and not regex.search(os.path.join(sources, path))]
    found += [f"{path}: a system header that clang-tidy would check" for path in system_headers if regex.search(path)]
    return found


def system_headers():
    for top in SYSTEM:
        for folder, _, names in os.walk(top):
            yield from (os.path.join(folder, name) for name in names if HEADER.search(name))


if __name__ == "__main__":
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    listed = subprocess.run(["git", "-C", root, "ls-files"], capture_output=True, text=True)
    if listed.returncode != 0:
        print("header_filter_test: not a git checkout, nothing to compare", file=sys.stderr)
        sys.exit(0)
    tracked = listed.stdout.splitlines()
    if not any(HEADER.search(path) for path in tracked):
        raise SystemExit("header_filter_test: git lists no header")
    wrong = faults(root, tracked, system_headers())
    for fault in wrong:
        print(fault)
    sys.exit(1 if wrong else 0)

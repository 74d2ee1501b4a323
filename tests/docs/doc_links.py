#!/usr/bin/env python3
"""The manual stays whole: README.md and the pages of doc/ link only to files
that exist and to headings that are there, README.md maps every page, each
`make TARGET` they name is a target of the Makefile, each path of the tree
they name in backticks is there, each image of doc/ is shown by a page, and
each page of the manual that the files of man/ name exists.

A path in backticks is one with a slash, no blank and no wildcard; it names a
file or folder of the tree from its top, from the page's folder, or as the
end of a path of the tree (`explain/steps.js` for web/page/explain/steps.js),
or without its extension (`windows/ctrl_c` for windows/ctrl_c.h and .cc).
What a build or npm makes (build-*/, node_modules/, what .gitignore names)
and absolute paths are not the tree's.

Anchors are GitHub's: a heading's text, lower-cased, with everything but
letters, digits, spaces, hyphens and underscores dropped (accents stay),
spaces turned into hyphens, and -1, -2... after a repeated one.

Usage: tests/docs/doc_links.py [SOURCES]   (prints each fault; status 1 if any)
"""
import fnmatch
import os
import re
import sys
import unicodedata

FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1", re.S)
LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s*\[[^\]]+\]:\s*<?(\S+?)>?(?:\s|$)", re.M)
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
MAKE = re.compile(r"(?<![\w$(-])make\s+((?:[A-Z_]+=\S*\s+)*)([a-z][\w-]*)")
MAKEFILE_TARGET = re.compile(r"^([A-Za-z][\w.-]*(?:\s+[A-Za-z][\w.-]*)*)\s*:(?!=)", re.M)
PATH = re.compile(r"^\.?[\w-][\w.+-]*(/[\w.+-]+)+/?$")
NOT_THE_TREE = re.compile(r"(^|/)(build[\w-]*|node_modules)(/|$)")
IMAGE = re.compile(r"\.(png|jpe?g|gif|svg|webp)$")
MANUAL_NAME = re.compile(r"(?<![\w/])(README\.md|doc/[\w.-]+\.md)")


def by_fence(text):
    """Each line with its number, and whether it is inside fenced code."""
    fenced = False
    for number, line in enumerate(text.split("\n"), 1):
        if FENCE.match(line):
            fenced = not fenced
        else:
            yield number, line, fenced


def split_code(text):
    """The text's lines outside fenced code, with code spans blanked out, the
    code itself (fenced blocks and spans), and the spans alone, each with its
    line number."""
    lines = list(by_fence(text))
    prose = [(number, line) for number, line, fenced in lines if not fenced]
    code = [(number, line) for number, line, fenced in lines if fenced]
    joined = "\n".join(line for _, line in prose)
    numbers = [number for number, _ in prose]
    spans = []
    for span in CODE_SPAN.finditer(joined):
        spans.append((numbers[joined.count("\n", 0, span.start())], " ".join(span.group(2).split())))
    blanked = CODE_SPAN.sub(lambda span: " " * len(span.group(0)), joined)
    return list(zip(numbers, blanked.split("\n"))), code + spans, spans


def slug(heading):
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link shows its text
    text = re.sub(r"<[^>]+>", "", text).replace("`", "").lower()
    kept = "".join(c for c in text if c in " -_" or unicodedata.category(c)[0] in "LMN")
    return kept.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as page:
        text = page.read()
    seen, found = {}, set()
    for _, line, fenced in by_fence(text):
        heading = not fenced and HEADING.match(line)
        if heading:
            base = slug(heading.group(2))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
    return found


def tree_paths(sources):
    """Every file and folder of the tree, from its top, build folders and
    npm's left out."""
    found = set()
    for folder, folders, names in os.walk(sources):
        folders[:] = [name for name in folders if name != ".git" and not NOT_THE_TREE.search(name)]
        top = os.path.relpath(folder, sources)
        for name in folders + names:
            found.add(os.path.normpath(os.path.join(top, name)))
    return found


def ignored_by_git(sources):
    """Whether a path from the top of the tree, or a folder above it, is one
    that .gitignore names: what a build leaves there."""
    try:
        with open(os.path.join(sources, ".gitignore"), encoding="utf-8") as ignore:
            patterns = [line.strip() for line in ignore if line.strip() and not line.startswith("#")]
    except FileNotFoundError:
        patterns = []

    def ignored(path):
        parts = path.split("/")
        for pattern in patterns:
            anchored = pattern.strip("/")
            for end in range(1, len(parts) + 1):
                whole = "/".join(parts[:end])
                if fnmatch.fnmatch(whole if pattern.startswith("/") else parts[end - 1], anchored):
                    return True
        return False

    return ignored


def names_no_path(span, page_folder, tree, ignored):
    """Whether a code span is a path of the tree that is not there."""
    if not PATH.match(span) or NOT_THE_TREE.search(span) or ignored(span.rstrip("/")):
        return False
    path = os.path.normpath(span)
    if path in tree or os.path.normpath(os.path.join(page_folder, path)) in tree:
        return False
    return not any(each.endswith("/" + path) or each.startswith(path + ".") for each in tree)


def check_page(sources, path, targets, faults, tree, ignored):
    with open(path, encoding="utf-8") as page:
        text = page.read()
    prose, code, spans = split_code(text)
    where = os.path.relpath(path, sources)
    links = [(number, m.group(1)) for number, line in prose for m in LINK.finditer(line)]
    joined = "\n".join(line for _, line in prose)
    for m in REFERENCE.finditer(joined):
        links.append((prose[joined.count("\n", 0, m.start())][0], m.group(1)))
    linked = set()
    for number, target in links:
        if re.match(r"^[a-z][\w+.-]*:", target):
            continue  # another site, not this tree
        file, _, anchor = target.partition("#")
        resolved = os.path.normpath(os.path.join(os.path.dirname(path), file)) if file else path
        linked.add(resolved)
        if not os.path.exists(resolved):
            faults.append(f"{where}:{number}: no file {file}")
        elif anchor and (not resolved.endswith(".md") or anchor not in anchors(resolved)):
            faults.append(f"{where}:{number}: no heading #{anchor} in {os.path.relpath(resolved, sources)}")
    page_folder = os.path.relpath(os.path.dirname(path), sources)
    for number, snippet in spans:
        if names_no_path(snippet, page_folder, tree, ignored):
            faults.append(f"{where}:{number}: no file {snippet}")
    for number, snippet in prose + code:
        for m in MAKE.finditer(snippet):
            if m.group(2) not in targets:
                faults.append(f"{where}:{number}: make {m.group(2)}: no such target in the Makefile")
    return linked


def check(sources):
    faults = []
    with open(os.path.join(sources, "Makefile"), encoding="utf-8") as makefile:
        targets = {name for m in MAKEFILE_TARGET.finditer(makefile.read()) for name in m.group(1).split()}
    readme = os.path.join(sources, "README.md")
    doc = os.path.join(sources, "doc")
    pages = sorted(os.path.join(doc, name) for name in os.listdir(doc) if name.endswith(".md"))
    tree, ignored = tree_paths(sources), ignored_by_git(sources)
    mapped = check_page(sources, readme, targets, faults, tree, ignored)
    shown = set(mapped)
    for page in pages:
        shown |= check_page(sources, page, targets, faults, tree, ignored)
        if page not in mapped:
            faults.append(f"README.md: no link to {os.path.relpath(page, sources)}")
    for image in sorted(each for each in tree if each.startswith("doc/") and IMAGE.search(each)):
        if os.path.join(sources, image) not in shown:
            faults.append(f"{image}: shown by no page")
    man = os.path.join(sources, "man")
    for name in sorted(os.listdir(man)):
        with open(os.path.join(man, name), encoding="utf-8-sig") as pointer:
            text = pointer.read().replace("\\-", "-").replace("\\&", "")
        for number, line in enumerate(text.split("\n"), 1):
            for m in MANUAL_NAME.finditer(line):
                if not os.path.exists(os.path.join(sources, m.group(1))):
                    faults.append(f"man/{name}:{number}: no file {m.group(1)}")
    return faults


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    found = check(os.path.abspath(root))
    for fault in found:
        print(fault)
    sys.exit(1 if found else 0)

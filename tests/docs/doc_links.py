#!/usr/bin/env python3
"""The manual stays whole: README.md and the pages of doc/ link only to files
that exist and to headings that are there, README.md maps every page, each
`make TARGET` they name is a target of the Makefile, and each page of the
manual that the files of man/ name exists.

Anchors are GitHub's: a heading's text, lower-cased, with everything but
letters, digits, spaces, hyphens and underscores dropped (accents stay),
spaces turned into hyphens, and -1, -2... after a repeated one.

Usage: tests/docs/doc_links.py [SOURCES]   (prints each fault; status 1 if any)
"""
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
    """The text's lines outside fenced code, with code spans blanked out, and
    the code itself (fenced blocks and spans), each with its line number."""
    lines = list(by_fence(text))
    prose = [(number, line) for number, line, fenced in lines if not fenced]
    code = [(number, line) for number, line, fenced in lines if fenced]
    joined = "\n".join(line for _, line in prose)
    numbers = [number for number, _ in prose]
    for span in CODE_SPAN.finditer(joined):
        code.append((numbers[joined.count("\n", 0, span.start())], " ".join(span.group(2).split())))
    blanked = CODE_SPAN.sub(lambda span: " " * len(span.group(0)), joined)
    return list(zip(numbers, blanked.split("\n"))), code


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


def check_page(sources, path, targets, faults):
    with open(path, encoding="utf-8") as page:
        text = page.read()
    prose, code = split_code(text)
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
    mapped = check_page(sources, readme, targets, faults)
    for page in pages:
        check_page(sources, page, targets, faults)
        if page not in mapped:
            faults.append(f"README.md: no link to {os.path.relpath(page, sources)}")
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

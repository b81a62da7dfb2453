#!/usr/bin/env python3
"""The layer check: every include in src/ (and tools/agency/) points to a folder its own
folder may use, and no logic folder includes a Qt Widgets header.

The rules are the allowed-dependency table of docs/CONVENTIONS.md: rows whose first cell
is a folder in backticks, the third cell the folders it may use (comma-separated, "-"
for none), the fourth "yes" when it may use Qt Widgets. A folder may always include its
own headers; a file belongs to the longest folder of the table that holds it.

usage: check_layers.py <repository root> [--widgets-dir <QtWidgets include folder>]
Prints one line per broken rule and exits 1 when there is any.
"""
import argparse
import os
import re
import sys

ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|([^|]*)\|([^|]*)\|([^|]*)\|")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CHECKED_ROOTS = ("src", "tools/agency")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cxx")


def norm(folder):
    return folder.strip().strip("/")


def read_table(path):
    rules = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = ROW.match(line)
            if not m:
                continue
            folder = norm(m.group(1))
            uses = [norm(u.strip().strip("`")) for u in m.group(3).split(",")]
            uses = ["src/" + u if not u.startswith(("src/", "tools/")) else u for u in uses if u and u != "-"]
            rules[folder] = {"uses": set(uses), "widgets": m.group(4).strip().lower() == "yes"}
    if not rules:
        sys.exit(f"{path}: no allowed-dependency table found")
    return rules


def folder_of(path, rules):
    best = None
    for folder in rules:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def may_use(folder, target, rules):
    if target == folder:
        return True
    # A folder's own subfolders listed as rows of their own are still its own when
    # the parent may use them (src/screens may use src/screens/income).
    return target in rules[folder]["uses"]


def widgets_headers(widgets_dir):
    if not widgets_dir or not os.path.isdir(widgets_dir):
        return set()
    return {n for n in os.listdir(widgets_dir) if re.fullmatch(r"Q[A-Z]\w*", n)}


def check(root, rules, widget_names):
    problems = []
    for checked in CHECKED_ROOTS:
        base = os.path.join(root, checked)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                folder = folder_of(rel, rules)
                if folder is None:
                    if os.path.dirname(rel) != "src":  # build glue (precompiled headers) sits in src/
                        problems.append(f"{rel}: its folder is not in the allowed-dependency table")
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for lineno, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, header = m.groups()
                        where = f"{rel}:{lineno}"
                        if kind == "<":
                            module = header.split("/")[0]
                            if not rules[folder]["widgets"] and (
                                module in ("QtWidgets", "QtPrintSupport") or header in widget_names
                            ):
                                problems.append(f"{where}: <{header}> is a Qt Widgets header; {folder} is headless")
                            continue
                        local = os.path.normpath(os.path.join(os.path.dirname(rel), header)).replace(os.sep, "/")
                        if os.path.exists(os.path.join(root, local)):
                            target_path = local
                        else:
                            target_path = next(
                                (f"{c}/{header}" for c in CHECKED_ROOTS if os.path.exists(os.path.join(root, c, header))),
                                None,
                            )
                        if target_path is None:
                            continue  # generated (moc) or outside the repository
                        target = folder_of(target_path, rules)
                        if target is None:
                            if os.path.dirname(target_path) == "src":
                                continue
                            problems.append(f'{where}: "{header}" is in no folder of the table')
                        elif not may_use(folder, target, rules):
                            problems.append(f'{where}: {folder} may not include "{header}" ({target})')
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--widgets-dir")
    args = parser.parse_args()
    rules = read_table(os.path.join(args.root, "docs", "CONVENTIONS.md"))
    problems = check(args.root, rules, widgets_headers(args.widgets_dir))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layers of docs/CONVENTIONS.md")
        return 1
    print(f"layers hold: {len(rules)} folders checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Lists field tags written as integer literals in more than one library of src/.

A field that two libraries name by number belongs in core/FieldCatalogue.h. Counts
the usual field-store calls and control tags; prints one line per tag, most libraries
first. The worksheet scratch fields (710..750, 1100..1199) are left out: each worksheet
kind gives them its own meaning, named in that worksheet's field map.

    tools/lint/shared_field_literals.py [--min-libraries N] [src]

Exits 1 when it lists any tag, so the test suite holds the catalogue rule.
"""
import argparse
import collections
import os
import re

CALLS = (r"(?:GetField\w*|SetField\w*|ClearField|InitField|IsNULL|IsNotNULL|HasText|IsChecked|"
         r"FieldType|StoreList|Empty|IsLessEqualZero|AnyHasText|AnyFieldIsNotNull)")
PATTERNS = [
    re.compile(CALLS + r"\(\s*(\d{1,4})\b"),
    re.compile(r"\.tag\s*=\s*(\d{1,4})\b"),
]


SCRATCH = set(range(711, 751)) | set(range(1100, 1200))


def library(path, root):
    parts = os.path.relpath(path, root).split(os.sep)
    return parts[0] if len(parts) > 1 else "."


def scan(root):
    uses = collections.defaultdict(lambda: collections.defaultdict(int))
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
            for pattern in PATTERNS:
                for match in pattern.finditer(text):
                    uses[int(match.group(1))][library(path, root)] += 1
    return uses


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "..", "src"))
    parser.add_argument("--min-libraries", type=int, default=2)
    args = parser.parse_args()
    uses = scan(args.root)
    shared = [(tag, libs) for tag, libs in uses.items() if len(libs) >= args.min_libraries and tag not in SCRATCH]
    shared.sort(key=lambda item: (-len(item[1]), -sum(item[1].values()), item[0]))
    for tag, libs in shared:
        listed = ", ".join(f"{lib} {count}" for lib, count in sorted(libs.items()))
        print(f"{tag:5d}  {len(libs)} libraries  {listed}")
    return 1 if shared else 0


if __name__ == "__main__":
    raise SystemExit(main())

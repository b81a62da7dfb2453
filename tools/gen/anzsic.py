#!/usr/bin/env python3
"""Writes resources/text/ANZSIC.txt, the business industry code list, from ANZSIC 2006.

Run by hand when the source changes and commit the result; the build never runs it.

    python3 tools/gen/anzsic.py [--json PATH] [--out PATH]

Two lines per industry class, CR LF: the five-digit code (the four-digit class code
followed by "0") and the class title, in code order. The pair format leaves no room for
a comment line: the source is named in resources/qarn.qrc.
"""
import argparse
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_JSON = ROOT / "tools" / "gen" / "data" / "industry-classes.json"
DEFAULT_OUT = ROOT / "resources" / "text" / "ANZSIC.txt"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--json", type=Path, default=DEFAULT_JSON)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()

    with open(args.json, encoding="utf-8") as f:
        classes = json.load(f)
    lines = []
    for entry in sorted(classes, key=lambda c: c["class_code"]):
        code, title = entry["class_code"].strip(), " ".join(entry["class_title"].split())
        if len(code) != 4 or not code.isdigit():
            raise SystemExit(f"bad class code {code!r}")
        lines += [code + "0", title]
    args.out.parent.mkdir(parents=True, exist_ok=True)
    # UTF-8: the loader turns typographic dashes and quotes into plain ones.
    with open(args.out, "w", encoding="utf-8", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))
    print(f"{args.out}: {len(lines) // 2} industry classes")


if __name__ == "__main__":
    main()

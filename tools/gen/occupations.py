#!/usr/bin/env python3
"""Writes resources/xml/OccupationCodes.xml, the occupation list, from ANZSCO 1.2.

Run by hand when the source changes and commit the result; the build never runs it.

    python3 tools/gen/occupations.py [--csv PATH] [--out PATH]

One occupation per six-digit code, listed by name; codes the classification has
retired are left out. The source has no specialisations, redirecting entries or help
topics, so every occupation has hasChild "False" and showDynamicText "No".
"""
import argparse
import csv
from pathlib import Path
from xml.sax.saxutils import quoteattr

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_CSV = ROOT / "tools" / "gen" / "data" / "occupations.csv"
DEFAULT_OUT = ROOT / "resources" / "xml" / "OccupationCodes.xml"

HEADER = ("Generated from ANZSCO 1.2 (Australian Bureau of Statistics and Statistics New Zealand, "
          "CC BY) by tools/gen/occupations.py; do not edit by hand.")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--csv", type=Path, default=DEFAULT_CSV)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()

    with open(args.csv, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))

    occupations = {}
    for row in rows:
        name, code = row["Occupation"].strip(), row["Occupation.Code"].strip()
        if name.lower().startswith("code retired"):
            continue
        if len(code) != 6 or not code.isdigit():
            raise SystemExit(f"bad occupation code {code!r} for {name!r}")
        if name in occupations:
            raise SystemExit(f"occupation {name!r} appears twice")
        occupations[name] = code

    out = ['<?xml version="1.0" encoding="UTF-8"?>', f"<!-- {HEADER} -->", "<root>", "  <occupations>"]
    for name in sorted(occupations, key=lambda n: (n.casefold(), n)):
        out.append(f'    <occupation name={quoteattr(name)} hasChild="False" '
                   f'code="{occupations[name]}" showDynamicText="No"/>')
    out += ["  </occupations>", "</root>"]
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text("\n".join(out) + "\n", encoding="utf-8")
    print(f"{args.out}: {len(occupations)} occupations")


if __name__ == "__main__":
    main()

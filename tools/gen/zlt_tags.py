#!/usr/bin/env python3
"""Writes resources/xml/ZLTTags.xml, the lodgment tag map, from the tag reference table.

Run by hand when the table changes and commit the result; the build never runs it.

    python3 tools/gen/zlt_tags.py [--csv PATH] [--out PATH]

The origin column tells the pairings the lodgment format states ("stated") from
those we supplied ("ours"); the map carries both alike. Rows without a field number, and grid
columns whose grid is unknown, are left out:
the map has nowhere to put them. A grid column whose column is unknown gets column 0
(no cell). Top-level elements follow the order of their fields; the work-related
expenses group (the car worksheet, the explanations and the expense grids) sits between
the two XXW brackets.
"""
import argparse
import csv
import sys
from pathlib import Path
from xml.sax.saxutils import quoteattr

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_CSV = ROOT / "tools" / "gen" / "data" / "lodgment-tags.csv"
DEFAULT_OUT = ROOT / "resources" / "xml" / "ZLTTags.xml"

HEADER = "Generated from the lodgment tag reference table by tools/gen/zlt_tags.py; do not edit by hand."

# Cells a row where the table gives the grid's cells but no length.
GRID_LENGTH = {"410": "4", "540": "3"}
# Columns of grids whose column numbers are unknown, in the order they are lodged.
COLUMN_ORDER = {
    "447": ["KFS", "KFL"],
    "448": ["CZC", "KFS", "KFL", "KFM", "CZD"],
}
# Within the rental schedule the first address line precedes the second (which carries
# "S", written only after the first), the share of rental related income follows the
# rental income (A) and the net rental income closes the record.
WORKSHEET_KEY = {("755", "748"): 710.5, ("755", "1125"): 1100.5, ("755", "740"): 99999}
# The work-related expenses group between the two XXW brackets, in the order of the items
# D1 to D5: the car worksheet and each item's explanation, the travel and clothing grids.
BRACKET = {758: 0.1, 1010: 0.2, 449: 0.3, 1011: 0.4, 450: 0.5, 1012: 0.6, 1013: 0.7, 1014: 0.8}
BRACKET_OPEN, BRACKET_CLOSE = 757.5, 758.9
# The earnout grid is lodged only after the capital gains schedule has been written.
AFTER_SCHEDULE = {2873: 2975.5}


def top_key(field):
    field = int(field)
    if field in BRACKET:
        return 758 + BRACKET[field]
    return AFTER_SCHEDULE.get(field, field)

def attrs(pairs):
    return "".join(f" {k}={quoteattr(v)}" for k, v in pairs if v is not None)


def tag_attrs(row, field_number, in_grid=False):
    pairs = [
        ("name", row["tag"]),
        ("fieldNumber", field_number),
        ("mandatory", "M" if in_grid else row["mandatory"]),
        ("type", row["type_letter"]),
        ("length", row["length"] or None),
        ("checked", row["checked"] or None),
        ("unchecked", row["unchecked"] or None),
        ("displayText", row["display_text"] or None),
        ("description", row["description"] or None),
    ]
    return attrs(pairs)


def display_text(value):
    return None if value in ("", "(none)") else value


def check_kinds(rows):
    """Every value the map carries needs its kind: the lodgment text passes over a tag without one."""
    missing = [f"{r['tag'] or '(no tag)'} field {r['field_number'] or '-'}" for r in rows
               if r["kind"] not in ("Grid", "Worksheet") and not r["type_letter"]]
    if missing:
        sys.exit("rows without a type letter: " + ", ".join(missing))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--csv", type=Path, default=DEFAULT_CSV)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()

    with open(args.csv, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    check_kinds(rows)

    grids, worksheets = {}, {}
    columns, sheet_tags, fields_of = {}, {}, {}
    top = []  # (sort key, sequence, xml lines)
    seq = 0

    def add_top(key, lines):
        nonlocal seq
        top.append((key, seq, lines))
        seq += 1

    for row in rows:
        kind, field, owner = row["kind"], row["field_number"], row["grid_or_worksheet_list_field"]
        if kind == "Grid":
            grids.setdefault(field, []).append(row)
        elif kind == "Worksheet":
            worksheets[field] = row
        elif kind == "GridColumn":
            if owner:
                columns.setdefault(owner, []).append(row)
        elif kind == "WorksheetTag":
            sheet_tags.setdefault(owner, []).append(row)
        elif kind == "Field-of-tag":
            fields_of.setdefault(row["tag"], []).append(row)
        elif kind == "Tag" and field:
            if row["tag"] == "XXW":
                key = BRACKET_OPEN if row["mandatory"] != "E" else BRACKET_CLOSE
            else:
                key = top_key(field)
            add_top(key, [f"  <Tag{tag_attrs(row, field)}/>"])

    for name, parts in fields_of.items():
        first = parts[0]
        lines = ["  <Tag" + attrs([
            ("name", name), ("fieldNumber", "0"), ("mandatory", ""), ("type", first["type_letter"]),
            ("length", first["length"] or None)]) + ">", "    <Fields>"]
        for part in parts:
            lines.append("      <Field" + attrs([
                ("fieldNumber", part["field_number"]), ("mandatory", part["mandatory"]),
                ("checked", part["checked"] or None), ("unchecked", part["unchecked"] or None),
                ("description", part["description"] or None)]) + "/>")
        lines += ["    </Fields>", "  </Tag>"]
        add_top(top_key(first["field_number"]), lines)

    for field, defs in grids.items():
        grid = defs[0]
        if len(defs) > 1:
            sys.exit(f"grid {field} is defined twice")
        length = grid["length"] or GRID_LENGTH.get(field)
        if not length:
            sys.exit(f"grid {field} has no length")
        cols = columns.get(field, [])
        order = COLUMN_ORDER.get(field)
        if order:
            cols = sorted(cols, key=lambda r: order.index(r["tag"]))
        else:
            cols = sorted(cols, key=lambda r: (int(r["field_number"] or 0) == 0, int(r["field_number"] or 0)))
        head = attrs([("name", grid["tag"] or None), ("fieldNumber", field), ("length", length),
                      ("displayText", display_text(grid["display_text"])),
                      ("description", grid["description"] or None)])
        lines = [f"  <Grid{head}>"] if cols else [f"  <Grid{head}/>"]
        for col in cols:
            lines.append(f"    <Tag{tag_attrs(col, col['field_number'] or '0', in_grid=True)}/>")
        if cols:
            lines.append("  </Grid>")
        add_top(top_key(field), lines)

    for field, sheet in worksheets.items():
        tags = sorted(sheet_tags.get(field, []),
                      key=lambda r: WORKSHEET_KEY.get((field, r["field_number"]), int(r["field_number"])))
        head = attrs([("tag", sheet["tag"]), ("fieldNumber", field),
                      ("displayText", display_text(sheet["display_text"])),
                      ("description", sheet["description"] or None)])
        lines = [f"  <Worksheet{head}>"] if tags else [f"  <Worksheet{head}/>"]
        for t in tags:
            lines.append(f"    <Tag{tag_attrs(t, t['field_number'])}/>")
        if tags:
            lines.append("  </Worksheet>")
        add_top(top_key(field), lines)

    top.sort(key=lambda item: (item[0], item[1]))
    out = ['<?xml version="1.0" encoding="UTF-8"?>', f"<!-- {HEADER} -->", "<Tags>"]
    for _, _, lines in top:
        out += lines
    out.append("</Tags>")
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text("\n".join(out) + "\n", encoding="utf-8")
    print(f"{args.out}: {len(top)} top-level elements")


if __name__ == "__main__":
    main()

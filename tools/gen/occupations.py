#!/usr/bin/env python3
"""Writes resources/xml/OccupationCodes.xml, the occupation list, from ANZSCO 1.2.

Run by hand when the source changes and commit the result; the build never runs it.

    python3 tools/gen/occupations.py [--csv PATH] [--out PATH]

One occupation per six-digit code, listed by name; codes the classification has
retired are left out. A unit group of more than one occupation is also listed, under
its own name, as a broad category (hasChild "True") whose particular occupations are
its members ("- " and the occupation's name, in code order); choosing it needs one of
them. The source has no help topics, so showDynamicText is "No" throughout. The common
descriptions that are too broad to code are added as redirecting entries: no code,
and a popupMessage naming the entries of the list to choose instead.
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


# Descriptions people type that name no single occupation, and the entries of the list to
# choose instead: the popupMessage names them ("A, B or C"), in the frame given.
DEFENCE = ["Defence Force Senior Officer", "Commissioned Defence Force Officer",
           "Senior Non-commissioned Defence Force Member", "Defence Force Member - Other Ranks"]
MEDICAL = ["Anaesthetist", "Specialist Physicians", "Psychiatrist", "Surgeons", "Other Medical Practitioners"]
REDIRECTS = {
    "ADF": ("{}", DEFENCE),
    "Australian Defence Force": ("{}", DEFENCE),
    "Defence forces": ("{}", DEFENCE),
    "Pilot - defence": ("{}", DEFENCE),
    "RAAF": ("{}", DEFENCE),
    "RAN": ("{}", DEFENCE),
    "Sailor - defence": ("{}", DEFENCE),
    "Soldier": ("{}", DEFENCE),
    "Agricultural labourer": ("{}", ["Crop Farm Workers", "Livestock Farm Workers",
                                     "Mixed Crop and Livestock Farm Worker"]),
    "Doctor": ("{}", ["General  Practitioners and Resident Medical Officers"] + MEDICAL),
    "Medical specialist": ("{}", MEDICAL),
    "Public servant - local government": ("another description (for example, {})", ["Urban and Regional Planner"]),
    "Registered nurse": ("{}", ["Registered Nurses"]),
}


def redirect_message(name):
    frame, targets = REDIRECTS[name]
    named = targets[0] if len(targets) == 1 else ", ".join(targets[:-1]) + " or " + targets[-1]
    return frame.format(named)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--csv", type=Path, default=DEFAULT_CSV)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()

    with open(args.csv, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))

    occupations = {}
    groups = {}
    for row in rows:
        name, code = row["Occupation"].strip(), row["Occupation.Code"].strip()
        if name.lower().startswith("code retired"):
            continue
        if len(code) != 6 or not code.isdigit():
            raise SystemExit(f"bad occupation code {code!r} for {name!r}")
        if name in occupations:
            raise SystemExit(f"occupation {name!r} appears twice")
        occupations[name] = code
        groups.setdefault(row["Unit.Group"].strip(), []).append((code, name))

    categories = {group: sorted(members) for group, members in groups.items() if len(members) > 1}
    for group in categories:
        if group in occupations or group in REDIRECTS:
            raise SystemExit(f"broad category {group!r} is also an occupation")

    for name, (_, targets) in REDIRECTS.items():
        if name in occupations:
            raise SystemExit(f"redirecting entry {name!r} is also an occupation")
        for target in targets:
            if target not in occupations and target not in categories:
                raise SystemExit(f"redirecting entry {name!r} names {target!r}, which the list does not offer")

    out = ['<?xml version="1.0" encoding="UTF-8"?>', f"<!-- {HEADER} -->", "<root>", "  <occupations>"]
    for name in sorted(list(occupations) + list(REDIRECTS) + list(categories), key=lambda n: (n.casefold(), n)):
        if name in categories:
            out.append(f'    <occupation name={quoteattr(name)} hasChild="True">')
            out.append("      <codes>")
            for code, member in categories[name]:
                out.append(f'        <code code="{code}" name={quoteattr("- " + member)} showDynamicText="No"/>')
            out.append("      </codes>")
            out.append("    </occupation>")
        elif name in REDIRECTS:
            out.append(f'    <occupation name={quoteattr(name)} hasChild="False" code="" showDynamicText="No" '
                       f'popupMessage={quoteattr(redirect_message(name))}/>')
        else:
            out.append(f'    <occupation name={quoteattr(name)} hasChild="False" '
                       f'code="{occupations[name]}" showDynamicText="No"/>')
    out += ["  </occupations>", "</root>"]
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text("\n".join(out) + "\n", encoding="utf-8")
    print(f"{args.out}: {len(occupations)} occupations, {len(categories)} broad categories, "
          f"{len(REDIRECTS)} redirecting entries")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes resources/text/COUNTRY_NAMES.txt, the list of countries of a foreign address.

Run by hand when the source changes and commit the result; the build never runs it.
The source is ISO 3166-1 as Debian's iso-codes package ships it
(apt-get install iso-codes).

    python3 tools/gen/countries.py [--json PATH] [--out PATH]

Two lines per country, CR LF: the key (the name in upper case, cut to 20 characters,
trailing blanks removed), then the name. Australia is left out; names are plain ASCII
(accents dropped) and listed alphabetically. The pair format leaves no room for a
comment line: the source is named in resources/qarn.qrc.
"""
import argparse
import json
import unicodedata
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_JSON = Path("/usr/share/iso-codes/json/iso_3166-1.json")
DEFAULT_OUT = ROOT / "resources" / "text" / "COUNTRY_NAMES.txt"


def ascii_name(name):
    plain = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode("ascii")
    if not plain or len(plain) < len(name) - 5:
        raise SystemExit(f"cannot write {name!r} in ASCII")
    return plain


def key(name):
    return name.upper()[:20].rstrip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--json", type=Path, default=DEFAULT_JSON)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()

    with open(args.json, encoding="utf-8") as f:
        countries = json.load(f)["3166-1"]
    names = sorted((ascii_name(c["name"]) for c in countries if c["alpha_2"] != "AU"),
                   key=lambda n: (n.casefold(), n))
    lines = []
    for name in names:
        lines += [key(name), name]
    args.out.parent.mkdir(parents=True, exist_ok=True)
    with open(args.out, "w", encoding="ascii", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))
    print(f"{args.out}: {len(names)} countries")


if __name__ == "__main__":
    main()

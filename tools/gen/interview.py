#!/usr/bin/env python3
"""Builds the embedded interview definition (resources/xml/Interview.xml) from
the hand-kept table tools/gen/interview_pages.txt.

Usage: tools/gen/interview.py [table] [output]

The table holds one "section" line per section of the definition, followed by
one line per screen of that section (see the table's header for the columns).
The script stops with a message naming the line when the table is malformed,
so a typo never turns into a silently wrong resource.
"""

import os
import re
import sys
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_TABLE = os.path.join(HERE, "interview_pages.txt")
DEFAULT_OUTPUT = os.path.join(ROOT, "resources", "xml", "Interview.xml")

BUTTON_KINDS = ("Help", "Back", "Yes", "No", "Next")
FLAGS = {
    "vob": "ValidateOnBack",
    "nohist": "DontAddToHistoryList",
    "volunteer": "ShowPellinorVolunteer",
    "addinfo": "EnableAdditionalInformation",
}
COLOURS = (
    "tsGeneral", "tsToneOfVoice", "tsMarketSegment", "tsIncome", "tsDeductions",
    "tsLosses", "tsTaxOffsets", "tsPrivateHealthInsurance", "tsMedicareLevy",
    "tsAdjustments", "tsCreditOnInterestOnTaxPaid", "tsIncomeTests",
)
CUSTOM_RE = re.compile(r"^Custom\((.*)\)$")
CLASS_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*\.T[A-Za-z0-9_]+$")


class TableError(Exception):
    pass


def parse_buttons(text, where):
    if text == "-":
        return []
    buttons = []
    for token in (t.strip() for t in text.split(",")):
        custom = CUSTOM_RE.match(token)
        if custom:
            buttons.append(("Custom", custom.group(1)))
        elif token in BUTTON_KINDS:
            buttons.append((token, None))
        else:
            raise TableError("%s: unknown button %r" % (where, token))
    return buttons


def parse_screen(line, where):
    cols = [c.strip() for c in line.split("|")]
    if len(cols) != 6:
        raise TableError("%s: expected 6 columns, found %d" % (where, len(cols)))
    head, buttons, navigator, help_topic, flags, banner = cols
    parts = head.split()
    if len(parts) != 2 or not parts[0].isdigit():
        raise TableError("%s: expected '<page> <unit.Class>'" % where)
    page, class_name = int(parts[0]), parts[1]
    if not CLASS_RE.match(class_name):
        raise TableError("%s: bad class name %r" % (where, class_name))
    if navigator != "-" and not navigator.isdigit():
        raise TableError("%s: bad navigator %r" % (where, navigator))
    if not help_topic.isdigit():
        raise TableError("%s: bad help topic %r" % (where, help_topic))
    flag_list = [] if flags == "-" else [f.strip() for f in flags.split(",")]
    for flag in flag_list:
        if flag not in FLAGS:
            raise TableError("%s: unknown flag %r" % (where, flag))
    return {
        "page": page,
        "class": class_name,
        "buttons": parse_buttons(buttons, where),
        "navigator": None if navigator == "-" else int(navigator),
        "help": int(help_topic),
        "flags": flag_list,
        "banner": banner,
    }


def read_table(path):
    sections = []
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            line = raw.strip()
            where = "%s:%d" % (os.path.basename(path), number)
            if not line or line.startswith("#"):
                continue
            if line.startswith("section "):
                head, _, banner = line.partition("|")
                parts = head.split()
                if len(parts) != 3 or parts[2] not in COLOURS:
                    raise TableError("%s: expected 'section <id> <colour> | <banner>'" % where)
                sections.append({"id": parts[1], "colour": parts[2],
                                 "banner": banner.strip(), "screens": []})
                continue
            if not sections:
                raise TableError("%s: screen before the first section" % where)
            sections[-1]["screens"].append(parse_screen(line, where))
    return sections


def element(indent, name, text):
    return "%s<%s>%s</%s>" % ("  " * indent, name, escape(text), name)


def render(sections):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<qarnInterview>", "  <Sections>"]
    for section in sections:
        out.append("    <Section sectionId=%s>" % quoteattr(section["id"]))
        out.append("      <DefaultBanner>")
        out.append(element(4, "Text", section["banner"]))
        out.append(element(4, "Colour", section["colour"]))
        out.append("      </DefaultBanner>")
        for screen in section["screens"]:
            out.append('      <Screen pageIndex="%d">' % screen["page"])
            out.append(element(4, "Kind", "custom"))
            out.append(element(4, "ClassName", screen["class"]))
            out.append(element(4, "HelpTopicId", str(screen["help"])))
            out.append("        <UI>")
            if screen["banner"]:
                out.append(element(5, "BannerText", screen["banner"]))
            if screen["navigator"] is not None:
                out.append(element(5, "NavigatorPane", str(screen["navigator"])))
            for flag in ("vob", "nohist"):
                if flag in screen["flags"]:
                    out.append("          <%s/>" % FLAGS[flag])
            menu = [FLAGS[f] for f in ("volunteer", "addinfo") if f in screen["flags"]]
            if menu:
                out.append("          <Menu>")
                out.extend("            <%s/>" % name for name in menu)
                out.append("          </Menu>")
            else:
                out.append("          <Menu/>")
            if screen["buttons"]:
                out.append("          <Buttons>")
                for kind, caption in screen["buttons"]:
                    if caption is None:
                        out.append('            <Button kind="%s"/>' % kind)
                    else:
                        out.append('            <Button kind="Custom" caption=%s/>' % quoteattr(caption))
                out.append("          </Buttons>")
            else:
                out.append("          <Buttons/>")
            out.append("        </UI>")
            out.append("      </Screen>")
        out.append("    </Section>")
    out.extend(["  </Sections>", "</qarnInterview>", ""])
    return "\n".join(out)


def main(argv):
    table = argv[1] if len(argv) > 1 else DEFAULT_TABLE
    output = argv[2] if len(argv) > 2 else DEFAULT_OUTPUT
    try:
        sections = read_table(table)
    except TableError as error:
        sys.stderr.write("interview.py: %s\n" % error)
        return 1
    text = render(sections)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    screens = sum(len(s["screens"]) for s in sections)
    print("%s: %d sections, %d screens" % (os.path.relpath(output, ROOT), len(sections), screens))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

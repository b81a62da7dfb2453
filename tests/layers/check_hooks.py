#!/usr/bin/env python3
"""The hook list: every place a screen (src/screens) or the interview host (src/shell)
hangs a reaction on a platform signal or on a device's own event, and why it may.

A page reacts to an entry on the control's own events: a typed edit's OnExit (after its
checks and formatting, raised by Tab, the mouse and the gate of every other way off), its
OnKeyUp and OnCheckText, a grid's cell and row events, a pick list's Edited, the page's
store step (StoreControls). None of those is listed here. What is listed:

- a connection to a watched platform signal (editingFinished, returnPressed, textChanged,
  clicked, toggled, itemClicked, currentRowChanged, ...), found by its sender and signal;
- a grid's or label's mouse slot (OnClick, OnDblClick, OnMouseDown, OnMouseUp);
- a key hook that refuses a key by clearing it (one row per file);
- an event filter that acts on a mouse button (one row per file).

Each must have a row in HOOKS, kept with the reason it is sound. A hook found in no row
fails the check, and so does a row that matches nothing any more (drop it).

A command (a push button's click, a menu action, a shortcut) is what its control is for
and is not listed: the mouse, Space, Enter and the shortcut all raise it.

usage: check_hooks.py <repository root>
Prints one line per unlisted hook or stale row and exits 1 when there is any.
"""
import os
import re
import sys

SCANNED = ("src/screens", "src/shell")
WATCHED = {
    "editingFinished", "returnPressed", "textChanged", "textEdited", "clicked", "toggled",
    "pressed", "released", "stateChanged", "checkStateChanged", "itemClicked", "itemPressed",
    "itemDoubleClicked", "itemActivated", "itemChanged", "itemSelectionChanged", "itemEntered",
    "currentRowChanged", "currentItemChanged", "currentIndexChanged", "currentTextChanged",
    "activated", "textActivated", "highlighted", "textHighlighted", "cellClicked",
    "cellDoubleClicked", "cellPressed", "cellChanged", "doubleClicked", "entered", "valueChanged",
    "sliderMoved", "selectionChanged", "cursorPositionChanged", "anchorClicked", "linkActivated",
}
COMMANDS = {("QPushButton", "clicked"), ("QAction", "triggered"), ("QShortcut", "activated"),
            ("QToolButton", "clicked")}

CONNECT = re.compile(r"\bconnect\(\s*((?:[^;])*?),\s*&(Q\w+)::(\w+)\s*,")
MOUSE_SLOT = re.compile(r"([\w>().\-\"]+?)->(OnClick|OnDblClick|OnMouseDown|OnMouseUp)\s*=(?!\s*nullptr)")
KEY_REFUSAL = re.compile(r"\bkeyChar\s*=\s*QChar\(\s*0?\s*\)|\bkey\s*=\s*0\s*;")
MOUSE_EVENT = re.compile(r"QEvent::(MouseButtonPress|MouseButtonRelease|MouseButtonDblClick)")

# Reasons shared by many rows.
TICK = "a tick of the user's: the mouse, Space and Enter raise it alike, the load of the page none"
STATE = "follows the box's state however it changes (mouse, keys, the load, the page's own change)"
TEXT = "follows the text however it changes (typed, pasted, cut, loaded, set by the page); it empties nothing"
EDITED = ("the user's own change of the text by any way (typed, pasted, cut, dropped, undone): "
          "the edit takes each through the platform's insertion; the load raises none")
CHOICE = "follows the list's choice however it changes (mouse, arrows, typing, the load)"
ROW = "follows the current row however it moves (mouse, arrows, Home/End, the page's own choice)"
OWN_WINDOW = "a window of the program's own, not a page of the interview: no answer and no way off"
READ_ONLY_CLICK = ("a click on a read-only box explains why it cannot be changed; keys cannot "
                   "change it either")

# (file, signal or kind, sender or "*", reason)
HOOKS = [
    # Capital gains ------------------------------------------------------------------------
    ("src/screens/cgt/CGTExemptionOrRolloverType.cpp", "toggled", "box", STATE),
    ("src/screens/cgt/CostBaseRegistration.cpp", "clicked", "box", TICK),
    ("src/screens/cgt/QnCGT2001_58.cpp", "clicked", "radio", TICK),
    ("src/screens/cgt/QnCGT2001_58A.cpp", "clicked", "Control<TTaxRadioButton>(name)", TICK),
    ("src/screens/cgt/QnCGT2001_62.cpp", "key refusal", "*",
     "Enter and the Tab keys at the table's edges move the focus the table's way; no character is refused"),
    ("src/screens/cgt/QnCGTEventSelection.cpp", "toggled", "box", STATE),
    ("src/screens/cgt/QnCGTSimpleWS.cpp", "toggled", "radio", STATE),
    ("src/screens/cgt/QnCGT_08.cpp", "clicked", 'Control<TTaxCheckBox>("chkCostBase")', TICK),
    ("src/screens/cgt/QnCGT_08.cpp", "clicked", 'Control<TTaxRadioButton>("rbtnNo")', TICK),
    ("src/screens/cgt/QnCGT_08.cpp", "toggled", "Control<TTaxRadioButton>(name)", STATE),
    ("src/screens/cgt/QnCGT_11.cpp", "clicked", "NoBox()", TICK),
    ("src/screens/cgt/QnCGT_11.cpp", "clicked", "YesBox()", TICK),
    ("src/screens/cgt/QnCGT_11.cpp", "textChanged", "Rollover()",
     "the boxes follow the rollover date on every change of its text; its exit runs the same step again"),
    ("src/screens/cgt/QnCGT_19.cpp", "toggled", 'Control<TTaxCheckBox>("PreLegalNoCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_19.cpp", "toggled", 'Control<TTaxCheckBox>("PreLegalYesCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_19a.cpp", "toggled", "PoolNo()", STATE),
    ("src/screens/cgt/QnCGT_19a.cpp", "toggled", "PoolYes()", STATE),
    ("src/screens/cgt/QnCGT_20b.cpp", "toggled", 'Box("DemergerNoCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_20b.cpp", "toggled", 'Box("Q1CheckBox")', STATE),
    ("src/screens/cgt/QnCGT_20b.cpp", "toggled", 'Box("DemergerYesCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_20b.cpp", "toggled", 'Box("ScripforScripNoCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_20b.cpp", "toggled", 'Box("ScripforScripYesCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_36.cpp", "textChanged", "Edit(name)",
     "the gain and loss follow the amounts as they are typed; the deferral question closes but keeps its "
     "answer until the amount's exit judges it"),
    ("src/screens/cgt/QnCGT_36.cpp", "toggled", 'Box("Q2NoCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_36.cpp", "toggled", 'Box("Q2YesCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_36.cpp", "toggled", 'Box("Q3NoCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_36.cpp", "toggled", 'Box("Q3YesCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_66.cpp", "key refusal", "*",
     "Enter, Shift+Tab and Ctrl+Delete in the table take the table's own way; no character is refused"),
    ("src/screens/cgt/QnCGT_70.cpp", "mouse event", "*",
     "the total box only shows a sum: a click does not place the caret in it"),
    ("src/screens/cgt/QnCGT_70.cpp", "toggled", 'Box("HadCgtEvenTTaxCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_70.cpp", "toggled", 'Box("NoCgtEvenTTaxCheckBox")', STATE),
    ("src/screens/cgt/QnCGT_70.cpp", "toggled", "box", STATE),
    ("src/screens/cgt/QnCGT_83.cpp", "toggled", "method1", STATE),
    ("src/screens/cgt/QnCGT_83.cpp", "toggled", "method2", STATE),
    ("src/screens/cgt/QnCGT_RealEstate.cpp", "toggled", "button", STATE),
    ("src/screens/cgt/QnCGT_Trust.cpp", "clicked", 'Control<TTaxRadioButton>("rbtnNo")', TICK),
    ("src/screens/cgt/QnCGT_Trust.cpp", "currentIndexChanged", "TypeBox()", CHOICE),
    ("src/screens/cgt/QnCGT_Trust.cpp", "textChanged", "TypeBox()->lineEdit()",
     "the type shown beside the list follows its text as typed, picked or loaded"),
    ("src/screens/cgt/QnCGT_Trust.cpp", "toggled", "ListedNoButton()", STATE),
    ("src/screens/cgt/QnCGT_Trust.cpp", "toggled", "ListedYesButton()", STATE),
    ("src/screens/cgt/RolloverScreen.cpp", "clicked", 'Box("Q1CheckBox")', TICK),
    ("src/screens/cgt/RolloverScreen.cpp", "toggled", 'Box("Q2NoCheckBox")', STATE),
    ("src/screens/cgt/RolloverScreen.cpp", "toggled", 'Box("Q2YesCheckBox")', STATE),
    ("src/screens/cgt/RolloverScreen.cpp", "toggled", 'Box("Q3NoCheckBox")', STATE),
    ("src/screens/cgt/RolloverScreen.cpp", "toggled", 'Box("Q3YesCheckBox")', STATE),
    # Shared patterns ----------------------------------------------------------------------
    ("src/screens/common/PrefillGrid.cpp", "OnMouseUp", "grid",
     "a click on the grid's top edge forgets the downloaded cells' remembered texts; no answer is taken, "
     "and the downloaded rows' rules run on the cell events"),
    ("src/screens/common/QuestionScreen.cpp", "clicked", "button",
     "a screen's own command button (OnClick): the mouse, Space and Enter press it alike"),
    ("src/screens/common/QuestionScreen.cpp", "textEdited", "edit",
     "puts the user's letters in capitals, by any way they came; the load raises none"),
    # Deductions and offsets ---------------------------------------------------------------
    ("src/screens/deductions/PrivateHealthInsurance_Spouse.cpp", "clicked", "FullYearBox()", TICK),
    ("src/screens/deductions/Qn21_02.cpp", "clicked", "box", TICK),
    ("src/screens/deductions/Qn21_05.cpp", "key refusal", "*",
     "Enter or Tab out of a car cost above the limit is held so that the limit's question comes first; "
     "no character is refused"),
    ("src/screens/deductions/Qn23_03.cpp", "clicked", "box", TICK),
    ("src/screens/deductions/Qn24_04.cpp", "clicked", "box", TICK),
    ("src/screens/deductions/Qn25_04.cpp", "textChanged", "edit", TEXT),
    ("src/screens/deductions/Qn38_07.cpp", "textChanged", "first",
     "the second box opens while the first is typed; the first's exit judges it whole"),
    ("src/screens/deductions/Qn41_02B.cpp", "clicked", 'Box("chkFemale")', TICK),
    ("src/screens/deductions/Qn41_02B.cpp", "clicked", 'Box("chkLivedApart")', TICK),
    ("src/screens/deductions/Qn41_02B.cpp", "clicked", 'Box("chkMale")', TICK),
    ("src/screens/deductions/Qn41_02B.cpp", "clicked", "FullYear()", TICK),
    ("src/screens/deductions/Qn41_02B.cpp", "mouse event", "*", READ_ONLY_CLICK),
    ("src/screens/deductions/Qn42_02.cpp", "key refusal", "*", "F8 opens the column's description; no character is refused"),
    ("src/screens/deductions/Qn42_08.cpp", "clicked", "FullYear()", TICK),
    ("src/screens/deductions/Qn42_08.cpp", "mouse event", "*", READ_ONLY_CLICK),
    ("src/screens/deductions/Qn46_02.cpp", "textChanged", "edit", TEXT),
    ("src/screens/deductions/Qn48_02a.cpp", "clicked", "FullYearBox()", TICK),
    ("src/screens/deductions/QnFMISDeductionsDetails.cpp", "key refusal", "*",
     "a key the table's cells never take; the cells' own rules judge what reaches them"),
    ("src/screens/deductions/QnL1_01.cpp", "key refusal", "*",
     "the other cells of the calculation are there to be read; only the net exempt income is typed"),
    ("src/screens/deductions/QnR6_02a.cpp", "clicked", "FullYear()", TICK),
    ("src/screens/deductions/QnSuperCoContribution_14.cpp", "toggled", 'Radio("rbInvestmentIncome")', STATE),
    ("src/screens/deductions/QnSuperCoContribution_14.cpp", "toggled", "Radio(radio)", STATE),
    ("src/screens/deductions/QnSuperCoContribution_15.cpp", "textEdited", "Box(name)",
     "the total follows the amounts as the user changes them, by any way"),
    ("src/screens/deductions/SpouseScreen.cpp", "clicked", "FullYearBox()", TICK),
    ("src/screens/deductions/SpouseScreen.cpp", "textChanged", "ToEdit()",
     "the died box follows the To date on every change of its text, as it is typed, pasted or loaded"),
    # Income -------------------------------------------------------------------------------
    ("src/screens/income/DeferredLoss.cpp", "clicked", "box", TICK),
    ("src/screens/income/EmployeeShareSchemes_05.cpp", "key refusal", "*",
     "Delete removes no summary row; no character is refused"),
    ("src/screens/income/FMISIncomeDataEntry.cpp", "currentIndexChanged", "CGT()", CHOICE),
    ("src/screens/income/FurtherNPPDetails.cpp", "key refusal", "*",
     "nothing is typed in front of a minus sign; the box's own text check judges a paste whole"),
    ("src/screens/income/ManagedFunds02.cpp", "key refusal", "*",
     "the gains boxes take nothing while an earlier answer fills them"),
    ("src/screens/income/ManagedFunds02.cpp", "pressed", "Box()",
     "tells the user's press (mouse, Space, Enter) from the page's own switch of the box before it changes"),
    ("src/screens/income/ManagedFunds02.cpp", "toggled", "Box()", STATE),
    ("src/screens/income/ManagedFunds07.cpp", "toggled", "box", STATE),
    ("src/screens/income/ManagedFundsCommon.cpp", "mouse event", "*", READ_ONLY_CLICK),
    ("src/screens/income/PersonalDetailsCommon.cpp", "currentTextChanged", "fCountry", CHOICE),
    ("src/screens/income/PersonalDetailsCommon.cpp", "currentTextChanged", "fState", CHOICE),
    ("src/screens/income/PersonalDetailsCommon.cpp", "textEdited", "fPostcode", EDITED),
    ("src/screens/income/QNSTS_gen.cpp", "textChanged", "Control<TTaxEdit>(name)", TEXT),
    ("src/screens/income/Qn03_03a.cpp", "currentIndexChanged", "fLevel1", CHOICE),
    ("src/screens/income/Qn03_03a.cpp", "currentIndexChanged", "fLevel2", CHOICE),
    ("src/screens/income/Qn11_04.cpp", "textChanged", "box", TEXT),
    ("src/screens/income/Qn11_05.cpp", "textChanged", "box", TEXT),
    ("src/screens/income/Qn11_06.cpp", "textChanged", "box", TEXT),
    ("src/screens/income/Qn16_02.cpp", "clicked", 'Box("CheckBoxNo")', TICK),
    ("src/screens/income/Qn16_02.cpp", "clicked", 'Box("CheckBoxYes")', TICK),
    ("src/screens/income/Qn16_02.cpp", "textEdited", "Ed(name)", EDITED),
    ("src/screens/income/Qn16_02.cpp", "textEdited", "Share(i)", EDITED),
    ("src/screens/income/Qn16_02.cpp", "textEdited", "total", EDITED),
    ("src/screens/income/Qn19_02.cpp", "clicked", "box", TICK),
    ("src/screens/income/QnLPD_02.cpp", "clicked", 'Box("chbCheckNo")', TICK),
    ("src/screens/income/QnLPD_02.cpp", "clicked", 'Box("chbCheckYes")', TICK),
    ("src/screens/income/QnPPD_02.cpp", "textChanged", 'Control<TTaxEdit>("edtOpenBal")',
     "while the balance is typed the question closes but keeps its answer; the balance's exit judges it whole"),
    ("src/screens/income/QnPPD_03.cpp", "clicked", 'Box("chbCheckNo")', TICK),
    ("src/screens/income/QnPPD_03.cpp", "clicked", 'Box("chbCheckYes")', TICK),
    ("src/screens/income/QnPPD_03.cpp", "textChanged", "Proportion()", TEXT),
    ("src/screens/income/QnPPD_04.cpp", "key refusal", "*",
     "Delete and Insert add or remove no row of this table; no character is refused"),
    ("src/screens/income/Qndpr_02.cpp", "clicked", "a", TICK),
    ("src/screens/income/Qndpr_02.cpp", "clicked", "b", TICK),
    ("src/screens/income/Qndpr_02.cpp", "currentIndexChanged", "combo", CHOICE),
    ("src/screens/income/SmallBusinessPools.cpp", "clicked", "button",
     "only notes that the user pressed a box (mouse, Space or Enter) while the page decides how to ask"),
    ("src/screens/income/SpouseCommon.cpp", "clicked", "fFullYear", TICK),
    ("src/screens/income/SpouseCommon.cpp", "mouse event", "*", READ_ONLY_CLICK),
    ("src/screens/income/SuperLumpSum02.cpp", "toggled", "Box(name)", STATE),
    ("src/screens/income/WEL_06a.cpp", "currentTextChanged", "fResidency", CHOICE),
    ("src/screens/income/WEL_06a.cpp", "currentTextChanged", "fSex", CHOICE),
    ("src/screens/income/WEL_06a.cpp", "currentTextChanged", "fTitle", CHOICE),
    ("src/screens/income/WEL_06a.cpp", "textChanged", "Control<TTaxEdit>(name)", TEXT),
    ("src/screens/income/WEL_08.cpp", "clicked", "fFemale", TICK),
    ("src/screens/income/WEL_08.cpp", "clicked", "fMale", TICK),
    ("src/screens/income/Wel_06d.cpp", "clicked", "fNo", TICK),
    ("src/screens/income/Wel_06d.cpp", "clicked", "fYes", TICK),
    ("src/screens/income/Wel_06d.cpp", "textChanged", "fEmail", TEXT),
    ("src/screens/income/Wel_06f.cpp", "clicked", "fCopy", TICK),
    ("src/screens/income/Wel_06f.cpp", "clicked", "fNo", TICK),
    ("src/screens/income/Wel_06f.cpp", "clicked", "fYes", TICK),
    ("src/screens/income/Wel_06g.cpp", "clicked", "fFemale", TICK),
    ("src/screens/income/Wel_06g.cpp", "clicked", "fMale", TICK),
    ("src/screens/income/qnDNCBL_06.cpp", "currentIndexChanged", "type", CHOICE),
    ("src/screens/income/qnDNCBL_12.cpp", "currentTextChanged", "RulingType()", CHOICE),
    ("src/screens/income/qnDpr_sum2003.cpp", "key refusal", "*",
     "a read-only box says why it takes no key; it takes no paste either"),
    ("src/screens/income/qnDpr_sum2003.cpp", "textChanged", "box", TEXT),
    # Online -------------------------------------------------------------------------------
    ("src/screens/online/AuditScr.cpp", "currentRowChanged", "ListBox()", ROW),
    ("src/screens/online/ErrorListScreen.cpp", "currentRowChanged", "fList", ROW),
    ("src/screens/online/ErrorListScreen.cpp", "itemDoubleClicked", "fList",
     "opens the error's page by the mouse; Enter and Space in the list open it too (the list's key filter)"),
    ("src/screens/online/HexPasswordKeys.cpp", "key refusal", "*",
     "the password's hex characters; a paste is judged whole by the box's own text check"),
    ("src/screens/online/MedicareDownload.cpp", "textChanged", "PrimaryIRNEdit()", TEXT),
    ("src/screens/online/MedicareDownload.cpp", "toggled", "Yes()", STATE),
    ("src/screens/online/NOA_Prior.cpp", "currentIndexChanged", "List(i)", CHOICE),
    ("src/screens/online/NOA_Prior.cpp", "textEdited", "edit",
     "a full group of the reference moves the caret on to the next; nothing is stored or judged"),
    ("src/screens/online/PellinorID.cpp", "textChanged", "edit", TEXT),
    ("src/screens/online/QnAlertsView.cpp", "toggled", "Radio(name)", STATE),
    ("src/screens/online/VerificationForms.cpp", "textChanged", "email", TEXT),
    # Reports ------------------------------------------------------------------------------
    ("src/screens/reports/ALPTaxReturnSummary.cpp", "itemClicked", "tvALP",
     "a jump from the summary to an item's page, by the mouse; no answer is taken"),
    ("src/screens/reports/ALPTaxReturnSummary.cpp", "mouse event", "*",
     "the expander opens an item with everything below it, as the tree's arrows do by keys"),
    ("src/screens/reports/PrintItems.cpp", "toggled", "box", "the box's colour follows its state"),
    ("src/screens/reports/Print_IO.cpp", "toggled", "box", STATE),
    ("src/screens/reports/ReportPreview.cpp", "editingFinished", "FPage",
     "the preview's page box, a view setting taken by Enter or on leaving; no answer and no way off a page"),
    ("src/screens/reports/ReportPreview.cpp", "editingFinished", "FZoom->lineEdit()",
     "the preview's zoom box, a view setting taken by Enter or on leaving; no answer and no way off a page"),
    ("src/screens/reports/ReportPreview.cpp", "textActivated", "FZoom", "a zoom picked from the preview's list"),
    ("src/screens/reports/ReportPreview.cpp", "valueChanged", "verticalScrollBar()",
     "the page number follows the scroll, by wheel, keys or bar"),
    # The interview host and the program's own windows ------------------------------------
    ("src/shell/AboutForm.cpp", "mouse event", "*", OWN_WINDOW),
    ("src/shell/HyperlinksForm.cpp", "itemSelectionChanged", "hyperlinksListBox", OWN_WINDOW),
    ("src/shell/InterviewTools.cpp", "returnPressed", "eQuickJumpDebugOnly",
     "the helpdesk's jump box: Enter is its command; it holds no answer"),
    ("src/shell/NavNEWStyleWSForm.cpp", "currentRowChanged", "WorkSheetsListBox", ROW),
    ("src/shell/NavNEWStyleWSForm.cpp", "clicked", "WorkSheetsListBox",
     "a click on the entry already picked opens it again; every other pick comes by the list's change, "
     "which the mouse, the arrows, Home/End and typing raise alike, and Enter opens the picked entry"),
    ("src/shell/NavNEWStyleWSForm.cpp", "mouse event", "*",
     "tells a press on the entry already picked from one on another, for the click above"),
    ("src/shell/Notes.cpp", "textChanged", "Notes", OWN_WINDOW),
    ("src/shell/VariableDisplay.cpp", "OnDblClick", "label", "the helpdesk's variable view, a tool of its own"),
    ("src/shell/XVarForm.cpp", "activated", "cmbDataType", OWN_WINDOW),
    ("src/shell/XVarForm.cpp", "clicked", "cbForceResult", OWN_WINDOW),
    ("src/shell/XVarForm.cpp", "clicked", "cbImplemented", OWN_WINDOW),
    ("src/shell/XVarForm.cpp", "clicked", "cbNulls", OWN_WINDOW),
    ("src/shell/XVarForm.cpp", "clicked", "cbResultTrue", OWN_WINDOW),
    ("src/shell/XVarForm.cpp", "clicked", "cbZLTTag", OWN_WINDOW),
    ("src/shell/XVarForm.cpp", "textEdited", "edtFind", OWN_WINDOW),
    ("src/shell/XVarForm.cpp", "textEdited", "edtTagFind", OWN_WINDOW),
]

def norm(text):
    return re.sub(r"\s+", "", text)


def strip_comments(text):
    # Line comments only: a hook written in a comment is no hook.
    return re.sub(r"//[^\n]*", "", text)


def find_hooks(root):
    hooks = []
    for top in SCANNED:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8") as f:
                    text = strip_comments(f.read())
                for m in CONNECT.finditer(text):
                    cls, signal = m.group(2), m.group(3)
                    if signal in WATCHED and (cls, signal) not in COMMANDS:
                        hooks.append((rel, signal, norm(m.group(1))))
                for m in MOUSE_SLOT.finditer(text):
                    hooks.append((rel, m.group(2), norm(m.group(1))))
                if KEY_REFUSAL.search(text):
                    hooks.append((rel, "key refusal", "*"))
                if MOUSE_EVENT.search(text):
                    hooks.append((rel, "mouse event", "*"))
    return hooks


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    problems = []
    for row in HOOKS:
        if len(row) != 4 or not row[3].strip():
            problems.append(f"HOOKS: a row without its reason: {row!r}")
    listed = {(p, s, norm(w)) for p, s, w, _ in HOOKS}
    found = find_hooks(root)
    for hook in sorted(set(found)):
        if hook not in listed:
            problems.append("unlisted hook: %s: %s on %s (move it onto the control's own event, or list it "
                            "with its reason)" % hook)
    present = set(found)
    for key in sorted(listed - present):
        problems.append("stale row of HOOKS (the hook is gone; drop the row): %s: %s on %s" % key)
    for line in problems:
        print(line)
    print(f"{len(set(found))} hooks found, {len(listed & present)} listed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

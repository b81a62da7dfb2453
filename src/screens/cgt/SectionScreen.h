// What the later pages of a capital gains asset section share: the page opens its own
// section's worksheet and shows the section's banner and the registered asset's name.
#pragma once

class QLabel;
class QWidget;
class TTextLbl;

// Opens the worksheet of the shown page's section (the one its registration left from,
// else the first) and sets the banner; returns the worksheet kind, 0 outside a section.
int OpenSectionWorksheet(TTextLbl* banner);
// "Registered asset name: " and field 710, or "No asset selected" while it has none.
void ShowRegisteredAssetName(TTextLbl* label);
// The caption a screen row placed beside an edit or list.
QLabel* CaptionOf(const QWidget* control);
// Hides or shows a row's control with its caption.
void SetRowVisible(QWidget* control, bool visible);

class TQarnComboBox;
class TTaxEdit;

// The asset type list of a section page: the kind's items, the registered type (field
// 714) chosen, disabled. It is bound to nothing, so it never writes the type back; the
// read-only edit beside it carries the chosen text for the screen reader.
void ShowRegisteredType(TQarnComboBox* list, TTaxEdit* readOnly, int kind);
// In vision-impaired mode the read-only edit stands in for the list.
void ShowTypeForVisionImpaired(TQarnComboBox* list, TTaxEdit* readOnly);

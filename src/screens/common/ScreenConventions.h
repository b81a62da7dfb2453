// Habits that the deduction, offset, income-test, Medicare and capital gains screens
// share beyond those of every question screen (QuestionScreen.h): the No answer with a
// question of the item's own, the No answer of an item that must be answered before
// lodgment, the label on help for the occupation entered, and the second texts of a
// section overview for vision-impaired users.
#pragma once

#include <QtCore/QString>

#include <span>

class QLineEdit;
class QWidget;
class TQuestionScreen;
class TTextLbl;

// The No branch with the item's own question (ClearSectionFieldsMessage): true when the
// fields were cleared (or held nothing); the screen's review label goes with them.
bool ClearItemWithMessage(TQuestionScreen& screen, std::span<const int> fields, const QString& question);

// The No answer of an income test: with an empty table, whether 0 may be written
// (IncomeTestConfirmNo; Cancel answers false and the screen stays); with rows, the
// delete question (IncomeTestDeleteMessage) over the amount and the table, and when
// they are cleared the entered zero in the amount field. True: the interview moves on.
bool IncomeTestNo(TQuestionScreen& screen, const QString& itemLabel, int amountField, int tableField);

// The label on information for specific occupations: shown only when help exists for
// the occupation entered (GetHelpCode); it keeps the help topics as its "|"-separated
// help keyword.
void SetOccupationHelpText(TTextLbl* label);
// The label's link n: topic n of the help keyword, opened in the help viewer when the
// help mapping knows it. False when nothing was opened.
bool OpenOccupationHelp(const QString& helpKeyword, int part);
// The click handler of that label (its links carry the topic's number).
void OccupationLblScreenClick(TTextLbl* label, int screenId);

// The count of dependent children left empty when the page is left forward: the page
// is refused with the focus on the edit.
void RequireDependentChildren(TQuestionScreen& screen, QLineEdit* edit);

// A section overview shown to a vision-impaired user: every label of the screen shows
// its second text, which leaves out the navigator.
void ShowSecondTextsWhenVisionImpaired(TQuestionScreen& screen);

// What the spouse pages share: the full-year box with its From and To dates (pages 225
// and 7701), the sex boxes that also set the spouse-is-male/female pair (225 and 229),
// and the spouse's given names as one text.
#pragma once

#include "screens/common/QuestionScreen.h"

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <array>

class QWidget;
class TTaxCheckBox;
class TTaxEdit;
class TTextLbl;

// The family name (262), given name (580) and other names (581) edits, with their
// object names; with spousePrefix the captions begin with "Spouse's".
std::array<TControlDef, 3> SpouseNameRows(const char* family, const char* given, const char* other,
                                          bool spousePrefix = false);
// The closing definition of a spouse.
extern const TControlDef SpouseDefinitionRow;

// A date typed "dd/mm/yyyy"; false when blank, the empty mask or no date.
bool ReadSpouseDate(const QString& text, TDateTime& date);
// The given name, and a blank and the other names when there are any (both trimmed).
QString JoinGivenNames(const QString& given, const QString& other);
// Ticking one sex box unticks the other and sets the male/female pair (2078, 2079);
// unticking changes no field.
void SpouseSexClick(TTaxCheckBox* clicked, TTaxCheckBox* other, bool male);
// The box text of a spouse's sex as the read-only note says it ("Male", "Female").
QString SpouseSexNote(bool male);

// A click on the read-only date of birth (pages 7701 and 229): how to change it, then
// the focus in the control named.
void ExplainSpouseDateOfBirth(TTaxEdit* dateOfBirth, QWidget* focusAfter);

// The messages of the period checks; page 225 and 7701 word some of them differently.
struct TSpousePeriodTexts {
    const char* fromOutside;
    const char* fromWithoutTo;
    const char* toOutside;
    const char* toWithoutFrom;
};

// The full-year box and the From and To edits of one page.
class TSpousePeriod : public QObject {
public:
    TSpousePeriod(TQuestionScreen* screen, TTaxCheckBox* fullYear, TTaxEdit* from, TTaxEdit* to, TTextLbl* periodText);

    // The box as field 266 holds it; remembers the state the offsets are recalculated
    // from (the first day only with rememberFirstDay).
    void Show(bool rememberFirstDay = true);
    // The box clicked: ticked stores the full year and empties the dates.
    void BoxClicked();
    // A date edit left (265, 268 or 269): its text goes to the field; the full-year
    // dates typed ask for the box and keep the focus in From.
    void DateExit(TTaxEdit* edit, int field);
    // Spouse on the first day: the box ticked or From on the first day of the year.
    bool HasSpouseOnFirstDay() const;
    // Redoes the dependant-related offsets when the period changed (the page is gone).
    void Recalculate() const;
    // The From and To tests; an empty text passes. To before From empties To.
    QString Check(const TSpousePeriodTexts& texts, QWidget*& focus) const;
    bool BothDatesNull() const;
    bool AnyDate() const;

    TTaxCheckBox* FullYear() const { return fFullYear; }

private:
    void ApplyBox(bool ticked);

    TQuestionScreen* fScreen;
    TTaxCheckBox* fFullYear;
    TTaxEdit* fFrom;
    TTaxEdit* fTo;
    TTextLbl* fPeriodText;
    bool fFullYearChecked = false;
    bool fPrevHasSpouseOnFirstDay = false;
};

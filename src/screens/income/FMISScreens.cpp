#include "screens/income/FMISScreens.h"

#include "Morvik/QarnComboBox.h"
#include "calc/uFMIS.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"
#include "core/MoneyMath.h"

#include <QtWidgets/QLabel>

#include <cmath>

void InitialiseCombobox(TQarnComboBox* list, const std::array<const char*, 2>& texts)
{
    list->clear();
    for (const char* text : texts)
        list->addItem(QLatin1String(text));
    list->SetItemIndex(-1);
}

bool IsYesText(const QString& text)
{
    return text.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
}

bool FieldIsYes(int field)
{
    return IsYesText(GetFieldStr(field));
}

void OpenFMISWorksheetLeftFrom()
{
    if (TInterviewForm* host = TQuestionScreen::Host())
        host->PrepareSpecificWorksheet(int16_t(FMISWorksheetKind), int16_t(host->WorksheetLeftFrom), true, true);
}

void StoreFMISWorksheetAndTotal(void (*total)())
{
    TInterviewForm* host = TQuestionScreen::Host();
    if (!host) {
        total();
        return;
    }
    host->UpdateTaxFieldsFromForm();
    const int number = host->WorksheetLeftFrom;
    StoreWorksheet(FMISWorksheetKind, number, false);
    const int openKind = OpenWorksheetKind;
    const int openNumber = OpenWorksheetNo;
    total();
    if (openKind == FMISWorksheetKind && openNumber == number && number > 0 &&
        number <= WorkSheetRecCount(FMISWorksheetKind)) {
        CreateWorksheet(FMISWorksheetKind, number);
        OpenWorksheetNo = number;
    }
}

QString FMISWholeDollars(int field)
{
    return QString::number(MoneyMath::Round(GetFieldVal(field, true)));
}

void ShowWithCaption(QWidget* control, bool visible)
{
    if (!control)
        return;
    control->setVisible(visible);
    if (QWidget* parent = control->parentWidget())
        for (QLabel* caption : parent->findChildren<QLabel*>())
            if (caption->buddy() == control)
                caption->setVisible(visible);
}

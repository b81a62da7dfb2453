#include "shell/TFNPrompt.h"

#include "Morvik/RQMInputBox.h"
#include "core/MessageDlg.h"
#include "core/SaveOpen.h"

namespace TFNPromptUnit {

// Only these keys reach the edit: a number may be typed in groups.
const QString AllowedKeys = QStringLiteral("0123456789 ");
const QString LengthMessage =
    QStringLiteral("A tax file number has 7 to 9 digits. Please enter the tax file number for this file again.");
constexpr int ShortestNumber = 7;
constexpr int LongestNumber = 9;

// A pasted text may hold anything: only digits and blanks, 7 to 9 digits, are tried.
bool HasTheShapeOfANumber(const QString& text)
{
    int digits = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c != QLatin1Char(' '))
            return false;
    }
    return digits >= ShortestNumber && digits <= LongestNumber;
}

} // namespace TFNPromptUnit

bool AskTaxFileNumber(QString& text)
{
    namespace U = TFNPromptUnit;
    QString typed;
    for (;;) {
        // A number of the wrong length is refused here, before the file is tried with it.
        if (!TfInputBox::ShowForm(QStringLiteral("Tax File Number"),
                                  QStringLiteral("Enter the tax file number for this file:"), typed, typed,
                                  U::AllowedKeys))
            return false;
        if (U::HasTheShapeOfANumber(typed)) {
            text = typed;
            return true;
        }
        qarnMessageDlg(U::LengthMessage, mtWarning, mbOK, 0, QarnCaption);
    }
}

void InstallTFNPrompt()
{
    SaveOpenHooks().AskTaxFileNumber = AskTaxFileNumber;
}

#include "shell/TFNPrompt.h"

#include "Morvik/RQMInputBox.h"
#include "core/SaveOpen.h"

bool AskTaxFileNumber(QString& text)
{
    return TfInputBox::InputQuery(QStringLiteral("Tax File Number"),
                                  QStringLiteral("Enter the tax file number for this file:"), text, QString());
}

void InstallTFNPrompt()
{
    SaveOpenHooks().AskTaxFileNumber = AskTaxFileNumber;
}

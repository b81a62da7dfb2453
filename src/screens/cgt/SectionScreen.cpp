/*
 * Holds what the pages of an asset section share: opening the right worksheet, naming the asset
 * and showing its type. OpenSectionWorksheet comes first, because the name and type shown
 * afterwards are read from fields of the worksheet it prepares. The row helpers treat a control
 * and its caption as one.
 */
#include "screens/cgt/SectionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGTEventChecks.h"
#include "cgt/CGT_Common.h"
#include "core/FieldCatalogue.h"
#include "core/Globals.h"
#include "cgt/CGTSectionPages.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/InterviewForm.h"

#include <QtWidgets/QLabel>

namespace SectionScreenUnit {
} // namespace SectionScreenUnit

int OpenSectionWorksheet(TTextLbl* banner)
{
    const int kind = CGTWorksheetKindOfPage(Global::PageIndex());
    // Without a host, or on a page of no known kind, no worksheet is prepared, yet the banner is
    // still tried and the kind returned.
    if (TInterviewForm* host = TInterviewForm::Instance(); host && kind > 0) {
        const int number =
            CGTSectionWorksheetNumber(kind, host->CGTWorksheet, host->ReturnFromCGTWsheet, host->CGTWorksheetLeftFrom);
        host->PrepareSpecificWorksheet(int16_t(kind), int16_t(number), true, true);
    }
    // An empty text leaves the banner as it was.
    if (const char* text = CGTSectionBanner(kind); *text && banner)
        banner->FMSetText({QLatin1String(text)});
    return kind;
}

void ShowRegisteredAssetName(TTextLbl* label)
{
    // The name is the user's text: literal, never markup.
    const QString name = GetFieldStr(WorksheetTitleField);
    label->FMSetText({QStringLiteral("Registered asset name: ") +
                      TTextLbl::EscapeMarkup(name.isEmpty() ? NoAssetSelected : name)});
}

QLabel* CaptionOf(const QWidget* control)
{
    if (!control || !control->parentWidget())
        return nullptr;
    // The caption is the label whose buddy is the control, looked for only among the parent's
    // direct children.
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == control)
            return label;
    return nullptr;
}

void SetRowVisible(QWidget* control, bool visible)
{
    control->setVisible(visible);
    if (QLabel* caption = CaptionOf(control))
        caption->setVisible(visible);
}

void ShowRegisteredType(TQarnComboBox* list, TTaxEdit* readOnly, int kind)
{
    constexpr int AssetTypeField = 714;
    readOnly->setReadOnly(true);
    list->clear();
    const QStringList types = CGTAssetTypeItems(kind);
    list->addItems(types);
    list->setEnabled(false);
    // An empty list has no item to choose.
    if (!types.isEmpty())
        list->setCurrentIndex(CGTAssetTypeIndex(types, GetFieldStr(AssetTypeField)));
    // The text is copied last, once the index is set.
    readOnly->setText(list->currentText());
}

void ShowTypeForVisionImpaired(TQarnComboBox* list, TTaxEdit* readOnly)
{
    // Just one of the two rows is made visible.
    SetRowVisible(readOnly, VisionImpairedActive);
    SetRowVisible(list, !VisionImpairedActive);
}

/*
 * Turns the return's configuration into lists of items, keeps the look and state of the check
 * boxes that stand for them, and carries out the print behind the selection page. An item's class
 * name and report name go into a box as its object name and additional information, and come back
 * from there when the ticked boxes are printed. The report job publishes one snapshot of the
 * return, loads template after template into the same report and then shows it; code that prints
 * gets the job through the replaceable hooks.
 */
#include "screens/reports/PrintItems.h"

#include "screens/reports/ReportPreview.h"

#include "Morvik/MorvikStyle.h"
#include "Morvik/TaxCheckBox.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "reports/GridDataSets.h"

#include <QtWidgets/QWidget>

namespace PrintItemsUnit {

// Shared by both configuration nodes. HasData and Reviewed stay false here;
// InformationOnlyConfigItems fills them in afterwards.
QList<TConfigItem> ReadItems(const QString& nodeName)
{
    QList<TConfigItem> items;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    for (const TQarnXMLNode& node : config->FindNode(nodeName).Children(QStringLiteral("DataItem"))) {
        TConfigItem item;
        item.ClassName = node.Attribute(QStringLiteral("class"));
        item.Description = node.Attribute(QStringLiteral("description"));
        item.ReportName = GetReportName(node, item.ClassName);
        item.PrefillStatus = node.Attribute(QStringLiteral("prefillStatus"));
        item.MessageSegmentTag = node.Attribute(QStringLiteral("messageSegmentTag"));
        // Only the word "true", in any letter case, shows the item; a value such as "1" or "yes"
        // hides it.
        item.ShowInSummaryScreen =
            node.Attribute(QStringLiteral("showInSummaryScreen")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        items << item;
    }
    return items;
}

class TReportPrintJob final : public IPrintSelectionJob {
public:
    // The snapshot is taken and published here, so changes to the return after this point do not
    // reach the report by themselves.
    TReportPrintJob() : FHelper(std::make_unique<TFRHelper>(true)) { SetQarnData(FHelper->QarnDataXML()); }
    // The helper empties the published document; the form goes after it.
    ~TReportPrintJob() override { FHelper.reset(); }

    void Load(const QString& templateName, bool start) override
    {
        ReportLoad(FForm.TaxReturnReport(), templateName, start);
    }
    // Numbers for which the form has no grid are passed over silently.
    void FillGrids(const QStringList& gridNumbers) override
    {
        for (const QString& number : gridNumbers)
            if (ReportData::TGridDataSet* grid = FForm.Grid(number))
                TFRHelper::FillGrid(*grid);
    }
    void FillGridTags() override { TFRHelper::FillGridTags(FForm.GridTags()); }
    // The helper's document has changed, so it is serialized and published again; templates loaded
    // afterwards would otherwise still see the data published before.
    void LoadCGTSectionData() override
    {
        FHelper->LoadCGTSectionData();
        FHelper->Serialize();
        SetQarnData(FHelper->QarnDataXML());
    }
    void Show() override { ShowReportPreview(FForm.TaxReturnReport()); }

private:
    TReportBase FForm;
    std::unique_ptr<TFRHelper> FHelper;
};

} // namespace PrintItemsUnit

QList<TConfigItem> PrefillConfigItems()
{
    return PrintItemsUnit::ReadItems(QStringLiteral("Prefill"));
}

QList<TConfigItem> InformationOnlyConfigItems()
{
    QList<TConfigItem> items = PrintItemsUnit::ReadItems(QStringLiteral("InformationOnly"));
    // The flags are read as the rest of the program reads them.
    for (TConfigItem& item : items) {
        item.HasData = GetInformationOnlyHasData(item.ClassName);
        item.Reviewed = GetInformationOnlyReviewed(item.ClassName);
    }
    return items;
}

// The panel owns the box. The name is the key by which the item is found again later, so it should
// be unique within the panel.
TTaxCheckBox* NewItemBox(QWidget& panel, const QString& name, const QString& text, const QString& templateName,
                         const QRect& place, int fontSize)
{
    auto* box = new TTaxCheckBox(text, &panel);
    box->setObjectName(name);
    box->SetVIText(text);
    box->setAccessibleName(text);
    box->SetAdditionalInfo(templateName);
    // The designed sizes are pixel sizes, as for every control.
    box->setFont(ControlFont(fontSize, true));
    box->setGeometry(place);
    SetItemColour(*box);
    // The box is also the connection's context, so the connection ends with the box when the list
    // is rebuilt.
    QObject::connect(box, &QAbstractButton::toggled, box, [box] { SetItemColour(*box); });
    return box;
}

void SetItemColour(TTaxCheckBox& box)
{
    const QRgb colour = box.isChecked() ? PrintItemColours::Checked : PrintItemColours::Unchecked;
    SetControlColour(&box, QPalette::WindowText, colour);
    SetControlColour(&box, QPalette::ButtonText, colour);
}

// The colour is set explicitly because toggled is not sent when the tick stays as it was.
void SetItemState(TTaxCheckBox& box, bool checked, bool enabled)
{
    box.setEnabled(enabled);
    box.setChecked(checked);
    SetItemColour(box);
}

// The empty name matches every box. Boxes nested deeper are left out, so callers must pass their
// direct parent.
QList<TTaxCheckBox*> ItemBoxes(const QWidget& panel)
{
    return panel.findChildren<TTaxCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
}

void SelectAll(QWidget& panel)
{
    for (TTaxCheckBox* box : ItemBoxes(panel))
        box->setChecked(box->isEnabled());
}

void DeSelectAll(QWidget& panel)
{
    for (TTaxCheckBox* box : ItemBoxes(panel))
        box->setChecked(false);
}

std::unique_ptr<IPrintSelectionJob> NewReportPrintJob()
{
    return std::make_unique<PrintItemsUnit::TReportPrintJob>();
}

// One instance serves the whole program; it is returned by reference, so an assigned slot stays in
// force until the next assignment.
TPrintSelectionHooks& PrintSelectionHooks()
{
    static TPrintSelectionHooks hooks;
    return hooks;
}

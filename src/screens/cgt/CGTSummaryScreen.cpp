/*
 * Builds and fills the tabs on which a capital gains calculation is shown. A derived screen first
 * fills the taxpayer page, then calls FinishBuild, which adds the register and worksheet tabs and
 * the print buttons. After that the Show methods copy results from a TCGTAssetRegister into the
 * controls, mostly finding them by object name, so the names given while building must match those
 * used when filling. The grids take their rows from the field store, not straight from the
 * register. SetTypeRadios has to run before ShowDeferral, because the deferral decision reads the
 * Active radio.
 */
#include "screens/cgt/CGTSummaryScreen.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/TaxTabControl.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTAssetRegister.h"
#include "cgt/CGTFields.h"
#include "core/FieldStore.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/ReportPrinting.h"
#include "shell/InterviewForm.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <array>

namespace CGTSummaryScreenUnit {

using namespace CGTFields;

// Distance in pixels from the left edge of the visible part to the focused edit. An edit at 900
// moves the bar to 550; one at 200 would ask for -150, which the scroll bar limits to its minimum.
constexpr int ScrollLeftOfEdit = 350;
constexpr int FirstRightColumn = 8;
// Zero-based index of the last entry of WorksheetColumns; it must follow that column if the order
// changes.
constexpr int ReducedColumn = 11;

// A totalled column is numeric with two decimals; the others are plain text. Each is read-only,
// since the grids only show results.
constexpr TGridColumnDef Column(const char* header, int width, bool hidden = false, bool totalled = false)
{
    return {.header = header, .width = width, .type = totalled ? ctNumeric : ctText, .hidden = hidden,
            .totalled = totalled, .decimals = totalled ? 2 : 0, .readOnly = true};
}

const std::array<TGridColumnDef, 11> RegisterColumns = {{
    Column("Date of\nCGT event", 90, true),
    Column("Relevant\ndate", 90),
    Column("Date paid", 90),
    Column("Description", 220),
    Column("Cost element /\nCGT event", 90),
    Column("CGT event", 60, true),
    Column("Amount", 90),
    Column("Cost base\nadjustment", 90),
    Column("Reduced cost base\nadjustment", 110),
    Column("Gain\ndeferred", 60),
    Column("Comments", 160),
}};

const std::array<TGridColumnDef, 12> WorksheetColumns = {{
    Column("Date incurred", 90),
    Column("Description of expenditure", 220),
    Column("Amount", 90),
    Column("Amount to be\nexcluded from\ncol 3", 100),
    Column("Net amount\n(not indexed)", 100, false, true),
    Column("Net amount\n(indexed)", 100),
    Column("CPI figure", 80),
    Column("Event date\nCPI figure", 80),
    Column("Indexation\nfactor", 80),
    Column("Cost base", 100, false, true),
    Column("Amount to deducted\nfor reduced\ncost base", 120),
    Column("Reduced\namount", 100),
}};

// names and tags run in parallel over the three heading columns of the worksheet tab:
// discount/non-indexed, indexation, reduced. ShowWorksheetFigures looks the edits up by these
// names.
struct TFigureRow {
    const char* caption;
    std::array<const char*, 3> names;
    std::array<int, 3> tags;
};

const TFigureRow FigureRows[] = {
    {"Balancing adjustment", {"BalAdjEdit1", "BalAdjEdit2", "BalAdjEdit3"}, {1109, 1110, 1111}},
    {"Cost base", {"CostbaseEdit1", "CostbaseEdit2", "CostbaseEdit3"}, {1112, 1113, 1114}},
    {"Non-assessable distribution adjustment", {"NonAssAdjEdit1", "NonAssAdjEdit2", "NonAssAdjEdit3"}, {1115, 1116, 1117}},
    {"Adjusted cost base/reduced cost base", {"AdjCostBaseEdit1", "AdjCostBaseEdit2", "AdjCostBaseEdit3"}, {1118, 1119, 1120}},
};

struct TTypeRadio {
    const char* name;
    const char* text;
    QStringList codes;
};

// Each code stands once in this table and once in TypeRadios, so RA, for example, ticks Active in
// one group and Real estate in the other.
const TTypeRadio ActiveRadios[] = {
    {"rbActive", "Active", {"UA", "SA", "RA", "G", "OA", "FA"}},
    {"rbNonactive", "Non-active", {"UN", "SN", "RN", "A", "P", "ON", "FN"}},
};
const TTypeRadio TypeRadios[] = {
    {"rbSharesUnits", "Shares/units", {"UA", "UN", "SA", "SN"}},
    {"rbFMISInterest", "FMIS interest", {"FA", "FN"}},
    {"rbRealEstate", "Real estate", {"RA", "RN"}},
    {"rbOther", "Other", {"G", "P", "OA", "ON"}},
    {"rbCollectable", "Collectable", {"A"}},
};

bool IsFMISRadio(const TTypeRadio& radio)
{
    return QLatin1String(radio.name) == QLatin1String("rbFMISInterest");
}

// Scrolls the worksheet tab so that a focused edit stands at the same place each time.
class TScrollOnFocus : public QObject {
public:
    // One filter serves several edits; each must lie inside the area's widget, as mapTo needs an
    // ancestor.
    TScrollOnFocus(QScrollArea* area, QObject* parent) : QObject(parent), fArea(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && fArea && fArea->widget()) {
            auto* edit = static_cast<QWidget*>(watched);
            // Measured in the whole worksheet, so it does not change with scrolling; minus the
            // bar's value it is the position in view.
            const int left = edit->mapTo(fArea->widget(), QPoint(0, 0)).x();
            QScrollBar* bar = fArea->horizontalScrollBar();
            if (left - bar->value() != ScrollLeftOfEdit)
                bar->setValue(left - ScrollLeftOfEdit);
        }
        return false;
    }

private:
    QScrollArea* fArea;
};

} // namespace CGTSummaryScreenUnit

// The taxpayer page is created here but becomes a tab only in FinishBuild, which leaves the
// derived screen time to fill it.
TCGTSummaryScreen::TCGTSummaryScreen(QWidget* owner, bool withFMIS) : TQuestionScreen(owner), fWithFMIS(withFMIS)
{
    fTabs = new TTaxTabControl(this);
    fTabs->setObjectName(QStringLiteral("CGTTabControl"));
    fTaxpayer = new QWidget(fTabs);
    new QGridLayout(fTaxpayer);
}

QGridLayout* TCGTSummaryScreen::TaxpayerLayout() const
{
    return static_cast<QGridLayout*>(fTaxpayer->layout());
}

// The numeric type picks the data type: ntDate gives dtSmallStr, ntCurrency gives dtCurrency, and
// anything else dtCurrencyCnt. Read-only is also the mark by which ClearResults finds the edits to
// empty.
TTaxEdit* TCGTSummaryScreen::ResultEdit(QWidget* parent, const char* name, int tag, TNumericType type)
{
    const TDataType kind = type == ntDate ? dtSmallStr : (type == ntCurrency ? dtCurrency : dtCurrencyCnt);
    TTaxEdit* edit = NewTaxEdit({.kind = TCtl::Edit, .name = name, .tag = tag, .field = kind, .numeric = type}, parent);
    edit->setFixedWidth(100);
    edit->setReadOnly(true);
    if (type == ntCurrencyCnt)
        edit->SetDecimals(2);
    return edit;
}

// Uses four rows and gives the next one the stretch: from row 10 the attention label is in 10, the
// question in 11, the messages in 12 and 13, and row 14 takes the spare height.
void TCGTSummaryScreen::AddDeferralAndMessages(QGridLayout* layout, int row)
{
    // Advances the shared row and leaves the label hidden until ShowDeferral or ShowMessages shows
    // it.
    auto label = [&](const char* name, const char* text) {
        auto* created = new TTextLbl(fTaxpayer);
        created->setObjectName(QLatin1String(name));
        created->SetCalculateHeight(true);
        created->SetKind(tlkAttention);
        created->SetDrawTextBox(true);
        created->FMSetText({QString::fromUtf8(text)});
        created->setVisible(false);
        layout->addWidget(created, row++, 0, 1, 5);
    };
    // The attention label speaks of the answer below it.
    label("lblAttnDefer", "You have indicated that this gain may be deferred. <@QarnCapitalized> will defer the gain "
                          "unless you elect otherwise by changing the answer below to 'No'.");

    fDeferGroup = new QGroupBox(fTaxpayer);
    fDeferGroup->setObjectName(QStringLiteral("pnlDefer"));
    auto* deferLayout = new QHBoxLayout(fDeferGroup);
    auto* question = new QLabel(QStringLiteral("Do you wish to defer this gain to a later year?"), fDeferGroup);
    deferLayout->addWidget(question);
    for (const auto& [name, text, tag] : {std::tuple{"rbDeferYes", "Yes", int(CGTFields::DeferGainYes)},
                                          std::tuple{"rbDeferNo", "No", int(CGTFields::DeferGainNo)}}) {
        auto* radio = new TTaxRadioButton(fDeferGroup);
        radio->setObjectName(QLatin1String(name));
        radio->setText(QLatin1String(text));
        SetControlTag(radio, tag);
        radio->setProperty("FieldKind", int(dtCheckBox));
        deferLayout->addWidget(radio);
    }
    deferLayout->addStretch(1);
    layout->addWidget(fDeferGroup, row++, 0, 1, 5);

    label("MsgLabel1", "");
    label("MsgLabel2", "");
    layout->setRowStretch(row, 1);
}

void TCGTSummaryScreen::FinishBuild(const char* const tabCaptions[3], bool nonAssessableButton, bool totalReduced)
{
    using namespace CGTSummaryScreenUnit;
    // Builds one set of disabled radios. The suffix keeps the object names of the two tabs apart,
    // so that SetTypeRadios can find both sets.
    auto radioGroups = [this](QWidget* parent, const char* suffix, bool withFMIS) {
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        for (const auto* group : {&ActiveRadios[0], &TypeRadios[0]}) {
            auto* frame = new QGroupBox(box);
            auto* frameLayout = new QHBoxLayout(frame);
            // These counts must equal the lengths of ActiveRadios and TypeRadios, as the pointer
            // carries no length; an added entry would otherwise get no radio.
            const int count = group == ActiveRadios ? 2 : 5;
            for (int i = 0; i < count; ++i) {
                if (IsFMISRadio(group[i]) && !withFMIS)
                    continue;
                auto* radio = new TTaxRadioButton(frame);
                radio->setObjectName(QLatin1String(group[i].name) + QLatin1String(suffix));
                radio->setText(QLatin1String(group[i].text));
                radio->setEnabled(false);
                frameLayout->addWidget(radio);
            }
            layout->addWidget(frame);
        }
        layout->addStretch(1);
        return box;
    };

    // Asset register.
    auto* registerPage = new QWidget(fTabs);
    auto* registerLayout = new QVBoxLayout(registerPage);
    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(new QLabel(QStringLiteral("Base date"), registerPage));
    baseRow->addWidget(ResultEdit(registerPage, "BaseDateEdit", CGTFields::RegisterBaseDate, ntDate));
    baseRow->addStretch(1);
    registerLayout->addLayout(baseRow);
    registerLayout->addWidget(radioGroups(registerPage, "", fWithFMIS));
    fRegisterGrid =
        NewBoundGrid(registerPage, "AssetRegisterXGrid", RegisterColumns, CGTFields::AssetRegisterGrid, 220);
    fRegisterGrid->SetRowAutoInc(false);
    registerLayout->addWidget(fRegisterGrid, 1);

    // CGT worksheet, in a box that scrolls sideways.
    fWorksheetScroll = new QScrollArea(fTabs);
    fWorksheetScroll->setObjectName(QStringLiteral("WorksheetScrollBox"));
    fWorksheetScroll->setWidgetResizable(true);
    auto* worksheet = new QWidget;
    auto* worksheetLayout = new QVBoxLayout(worksheet);
    auto* wsBaseRow = new QHBoxLayout;
    wsBaseRow->addWidget(new QLabel(QStringLiteral("Base date"), worksheet));
    // Shares its field with BaseDateEdit on the register tab, so both have to be given the same
    // text, as ShowWorksheetFigures does.
    TTaxEdit* wsBase = ResultEdit(worksheet, "BaseDateEdit_ws", CGTFields::RegisterBaseDate, ntDate);
    wsBaseRow->addWidget(wsBase);
    wsBaseRow->addStretch(1);
    worksheetLayout->addLayout(wsBaseRow);
    worksheetLayout->addWidget(radioGroups(worksheet, "_ws", false));
    // A copy, so that totalling the reduced amounts on one screen leaves the shared table
    // unchanged.
    auto columns = WorksheetColumns;
    if (totalReduced)
        columns[ReducedColumn] = Column(columns[ReducedColumn].header, columns[ReducedColumn].width, false, true);
    fWorksheetGrid = NewBoundGrid(worksheet, "CGTWorksheetXGrid", columns, CGTFields::WorksheetGrid, 220);
    fWorksheetGrid->SetRowAutoInc(false);
    // Keeps the columns from being squeezed: when the tab is narrower, the area scrolls sideways
    // instead of shrinking the grid.
    fWorksheetGrid->setMinimumWidth(1200);
    worksheetLayout->addWidget(fWorksheetGrid);
    worksheetLayout->addWidget(fWorksheetGrid->TaxGridTotals());
    // Columns below FirstRightColumn bring the left edge into view, the others the right end. The
    // grid's width may exceed the bar's maximum, which then applies.
    fWorksheetGrid->OnAfterCellChange = [this](TEventType, int column, int) {
        fWorksheetScroll->horizontalScrollBar()->setValue(column < FirstRightColumn ? 0 : fWorksheetGrid->width());
    };

    auto* figures = new QGridLayout;
    int row = 0;
    auto* scroller = new TScrollOnFocus(fWorksheetScroll, this);
    int headingColumn = 1;
    for (const char* heading : {"Discount/non-indexed", "Indexation", "Reduced"})
        figures->addWidget(new QLabel(QLatin1String(heading), worksheet), row, headingColumn++);
    row = 1;
    // Adds one line: the caption in column 0, the edits from column 1 under the headings. row is
    // shared, so the calls fill rows 1 to 7 in the order written.
    auto place = [&](const char* caption, std::initializer_list<TTaxEdit*> edits) {
        figures->addWidget(new QLabel(QLatin1String(caption), worksheet), row, 0);
        int col = 1;
        for (TTaxEdit* edit : edits) {
            edit->installEventFilter(scroller);
            figures->addWidget(edit, row, col++);
        }
        ++row;
    };
    for (const TFigureRow& figure : FigureRows)
        place(figure.caption, {ResultEdit(worksheet, figure.names[0], figure.tags[0], ntCurrency),
                               ResultEdit(worksheet, figure.names[1], figure.tags[1], ntCurrency),
                               ResultEdit(worksheet, figure.names[2], figure.tags[2], ntCurrency)});
    place("Date of CGT event", {ResultEdit(worksheet, "DateCgtEventEdit1", 1121, ntDate)});
    place("CPI for CGT event date quarter", {ResultEdit(worksheet, "CPIEventQtrEdit", 1122, ntCurrencyCnt)});
    place("Capital proceeds", {ResultEdit(worksheet, "CapProceedsEdit", 1123, ntCurrency)});
    // These three are not shown, but ShowWorksheetFigures gives them values and their tags bind
    // them to fields, so they must exist. They share one cell, as they need no room.
    for (const auto& [name, tag, type] : {std::tuple{"PercDisposedEdit", 1124, ntCurrencyCnt},
                                          std::tuple{"DaysNotExemptEdit", 1125, ntCurrency},
                                          std::tuple{"TotalDaysEdit", 1126, ntCurrency}}) {
        TTaxEdit* hidden = ResultEdit(worksheet, name, tag, type);
        hidden->setVisible(false);
        figures->addWidget(hidden, row, 0);
    }
    worksheetLayout->addLayout(figures);
    worksheetLayout->addStretch(1);
    // The area takes ownership of the worksheet, which was created without a parent; Qt wants the
    // layout in place before this call.
    fWorksheetScroll->setWidget(worksheet);

    fTabs->setMinimumHeight(460);
    fTabs->addTab(fTaxpayer, QLatin1String(tabCaptions[0]));
    fTabs->addTab(registerPage, QLatin1String(tabCaptions[1]));
    fTabs->addTab(fWorksheetScroll, QLatin1String(tabCaptions[2]));
    AddFullWidthRow(fTabs);

    auto* buttons = new QWidget(this);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        const char* text;
        bool wanted;
    } printButtons[] = {
        {"PrintNonAssBtn", "Print  non-assessable payments worksheet", nonAssessableButton},
        {"PrintCGTWshtBtn", "Print CGT worksheet", true},
        {"PrintAssRegtBtn", "Print asset register", true},
    };
    for (const auto& def : printButtons) {
        if (!def.wanted)
            continue;
        auto* button = new TTaxButton(QLatin1String(def.text), buttons);
        button->setObjectName(QLatin1String(def.name));
        button->setAutoDefault(false);
        buttonLayout->addWidget(button);
    }
    buttonLayout->addStretch(1);
    AddFullWidthRow(buttons);
}

void TCGTSummaryScreen::DisableField(TTaxEdit* edit)
{
    edit->SetNumValue(0);
    edit->setReadOnly(true);
    edit->setEnabled(false);
}

void TCGTSummaryScreen::SetTypeRadios(const QString& code)
{
    using namespace CGTSummaryScreenUnit;
    const QString trimmed = code.trimmed();
    for (const char* suffix : {"", "_ws"}) {
        auto apply = [&](const TTypeRadio& def) {
            auto* radio = findChild<TTaxRadioButton*>(QLatin1String(def.name) + QLatin1String(suffix));
            // Some radios may not exist: the FMIS one is missing on the worksheet tab, and on both
            // tabs without fWithFMIS.
            if (!radio)
                return;
            const bool fmisCode = trimmed == QLatin1String("FA") || trimmed == QLatin1String("FN");
            // Qt does not let the ticked radio of an exclusive group be unticked by
            // setChecked(false), so the rule is lifted for the change. Otherwise the old type
            // would stay ticked when the new code matches none, such as an empty one.
            radio->setAutoExclusive(false);
            // Without fWithFMIS the codes FA and FN tick nothing, not even Active or Non-active.
            radio->setChecked(def.codes.contains(trimmed) && (fWithFMIS || !fmisCode));
            radio->setAutoExclusive(true);
        };
        for (const TTypeRadio& def : ActiveRadios)
            apply(def);
        for (const TTypeRadio& def : TypeRadios)
            apply(def);
    }
}

bool TCGTSummaryScreen::ActiveChecked() const
{
    auto* radio = Control<TTaxRadioButton>("rbActive");
    return radio && radio->isChecked();
}

void TCGTSummaryScreen::ClearGrids()
{
    for (QarnGrid* grid : {fRegisterGrid, fWorksheetGrid}) {
        grid->Clear();
        QStringList* list = GetFieldLst(ControlTag(grid));
        // With no list stored yet, SaveGrid fills the null pointer with a new one, which belongs
        // to this method until SetFieldLst accepts it and is deleted if that refuses. A list
        // already in the store is rewritten in place and must not be deleted.
        const bool owned = list == nullptr;
        grid->SaveGrid(list);
        if (owned && !SetFieldLst(ControlTag(grid), list))
            delete list;
    }
}

void TCGTSummaryScreen::ShowRegisterGrid(TCGTAssetRegister& reg)
{
    // Saving has to come first: the screen grid loads the stored list, and would otherwise show
    // the rows of an earlier calculation.
    reg.FAssetRegisterGrid->SaveToFieldsArray();
    fRegisterGrid->LoadGrid(GetFieldLst(CGTFields::AssetRegisterGrid));
}

void TCGTSummaryScreen::ShowWorksheetGrid(TCGTAssetRegister& reg)
{
    reg.FCGTWorksheetGrid->SaveToFieldsArray();
    fWorksheetGrid->LoadGrid(GetFieldLst(CGTFields::WorksheetGrid));
}

void TCGTSummaryScreen::ShowWorksheetFigures(const TCGTAssetRegister& reg)
{
    Edit("BaseDateEdit")->setText(reg.FBaseDate);
    Edit("BaseDateEdit_ws")->setText(reg.FBaseDate);
    // Both must hold, the entered field and the register's date; otherwise the edit is left empty
    // instead of showing a date made from zero.
    const bool eventHasDate = !IsDateNull(GetFieldStr(CGTFields::EventDate)) && reg.FCGTEventDate > 0;
    Edit("DateCgtEventEdit1")->setText(eventHasDate ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), reg.FCGTEventDate)
                                                    : QString());
    Edit("CPIEventQtrEdit")->SetNumValue(reg.FCPIEventQtr);
    Edit("CapProceedsEdit")->SetNumValue(reg.FCapProceeds);
    Edit("PercDisposedEdit")->SetNumValue(reg.FPercDisposed);
    Edit("DaysNotExemptEdit")->SetNumValue(reg.FDaysNotExempt);
    Edit("TotalDaysEdit")->SetNumValue(reg.FTotalDays);
    const struct {
        const char* name;
        double value;
    } figures[] = {
        {"NonAssAdjEdit1", reg.FNonAssAdj1},   {"NonAssAdjEdit2", reg.FNonAssAdj2},   {"NonAssAdjEdit3", reg.FNonAssAdj3},
        {"BalAdjEdit1", reg.FBalAdj1},         {"BalAdjEdit2", reg.FBalAdj2},         {"BalAdjEdit3", reg.FBalAdj3},
        {"CostbaseEdit1", reg.FCostbase1},     {"CostbaseEdit2", reg.FCostbase2},     {"CostbaseEdit3", reg.FCostbase3},
        {"AdjCostBaseEdit1", reg.FAdjCostBase1}, {"AdjCostBaseEdit2", reg.FAdjCostBase2}, {"AdjCostBaseEdit3", reg.FAdjCostBase3},
    };
    for (const auto& figure : figures)
        Edit(figure.name)->SetNumValue(figure.value);
}

void TCGTSummaryScreen::ShowMessages(const CGTSummary::TMessages& messages)
{
    const struct {
        const char* name;
        const QString& text;
    } labels[] = {{"MsgLabel1", messages.first}, {"MsgLabel2", messages.second}};
    for (const auto& def : labels) {
        auto* label = Control<TTextLbl>(def.name);
        // The label reads markup, so the text is escaped to appear as written. An empty message
        // hides its label, which also removes one left from an earlier calculation.
        label->FMSetText({TTextLbl::EscapeMarkup(def.text)});
        label->setVisible(!def.text.isEmpty());
    }
    CGTSummary::StoreSummaryMessages(messages);
}

void TCGTSummaryScreen::ShowDeferral(bool gain)
{
    // Decided before the radios are set, so that they show the fields DeferGainYes and DeferGainNo
    // as they stand after the decision.
    const bool asked = CGTSummary::DetermineDeferral(gain, ActiveChecked());
    fDeferGroup->setVisible(asked);
    Control<TTextLbl>("lblAttnDefer")->setVisible(asked);
    Control<TTaxRadioButton>("rbDeferYes")->setChecked(FieldChecked(CGTFields::DeferGainYes));
    Control<TTaxRadioButton>("rbDeferNo")->setChecked(FieldChecked(CGTFields::DeferGainNo));
}

bool TCGTSummaryScreen::DeferNoChecked() const
{
    auto* radio = Control<TTaxRadioButton>("rbDeferNo");
    return radio && radio->isChecked();
}

void TCGTSummaryScreen::PrintReport(const QString& name)
{
    // Without this the report could miss what was typed since the last store; with no host it
    // prints from the fields as they are.
    if (TInterviewForm* host = Host())
        host->UpdateTaxFieldsFromForm();
    ReportPrinting().PrintReport(name, rdCGTSection);
}

void TCGTSummaryScreen::ClearResults()
{
    // Read-only separates results from input, so what the user can type stays. The grids are
    // emptied on screen only; ClearGrids also writes the empty lists to the store.
    for (TTaxEdit* edit : findChildren<TTaxEdit*>())
        if (edit->isReadOnly())
            edit->clear();
    fRegisterGrid->Clear();
    fWorksheetGrid->Clear();
}

// The before-print behaviours the templates name: a closed table, so that nothing a
// template says can run code the program does not hold.
#include "reports/Report.h"

namespace ReportScriptsUnit {

const QString EmptyDate = QStringLiteral("30/12/1899");

// The amendment mark shows only for an amended record ("A", exact case).
void ShowWhenAmended(TScriptContext& context, const QString& field)
{
    context.Object->Visible = context.Value(field).toString() == QLatin1String("A");
}

void AmendmentIndicator(TScriptContext& context)
{
    ShowWhenAmended(context, QStringLiteral("AmendmentIndicator"));
}

void AmendmentCode(TScriptContext& context)
{
    ShowWhenAmended(context, QStringLiteral("AmendmentCode"));
}

bool IsIncomeTypeP(TScriptContext& context)
{
    return context.Value(QStringLiteral("IncomeType")).toString() == QLatin1String("P");
}

// Payments of income type P all belong to item 7.
void IncomeTypeItem(TScriptContext& context)
{
    if (IsIncomeTypeP(context))
        context.Object->Text = QStringLiteral("7");
}

void IncomeTypeBlank(TScriptContext& context)
{
    if (IsIncomeTypeP(context))
        context.Object->Text.clear();
}

// Without both period dates the label names no dates.
void PaymentPeriod(TScriptContext& context)
{
    if (context.Value(QStringLiteral("PaymentPeriodStartDate")).toString() == EmptyDate &&
        context.Value(QStringLiteral("PaymentPeriodEndDate")).toString() == EmptyDate) {
        context.Object->Text = QStringLiteral("<b>Period during which payments were made:</b>");
        context.Object->Html = true;
    }
}

void ShowChildData(TScriptContext& context)
{
    const QVariant value = context.Value(QStringLiteral("ShowChildData"));
    context.Band->Visible = value.typeId() == QMetaType::Bool && value.toBool();
}

// The note that the amounts cannot be pre-filled shows on every summary but personal
// services attributed income, whose amounts the return takes.
void NoteIT2(TScriptContext& context)
{
    const QVariant value = context.Value(QStringLiteral("NoteIT2"));
    context.Object->Visible = value.typeId() == QMetaType::Bool && value.toBool();
}

// The summary sits at the bottom of the last page.
void SummaryToPageBottom(TScriptContext& context)
{
    const double move = context.FreeSpace - context.Band->Height - 1;
    if (move > 0)
        *context.CursorY += move;
}

struct THandlerEntry {
    const char* Name;
    TScriptHandler Handler;
};

constexpr THandlerEntry Handlers[] = {
    {"AmendmentIndicatorOnBeforePrint", AmendmentIndicator},
    {"AmendmentCodeOnBeforePrint", AmendmentCode},
    {"IncomeTypeItemOnBeforePrint", IncomeTypeItem},
    {"IncomeTypeBlankOnBeforePrint", IncomeTypeBlank},
    {"PaymentPeriodOnBeforePrint", PaymentPeriod},
    {"ShowChildDataOnBeforePrint", ShowChildData},
    {"NoteIT2OnBeforePrint", NoteIT2},
    {"SummaryToPageBottomOnBeforePrint", SummaryToPageBottom},
};

} // namespace ReportScriptsUnit

TScriptHandler FindScriptHandler(const QString& name)
{
    for (const ReportScriptsUnit::THandlerEntry& entry : ReportScriptsUnit::Handlers)
        if (name == QLatin1String(entry.Name))
            return entry.Handler;
    return nullptr;
}

/*
 * Marks the variable references in label text, takes the marks out again, and shows the collected
 * names and values in a modal table. A paint with the flag raised starts a walk over the window's
 * children; the hooks set by Install lead from there to the label methods, so Install has to run
 * first. Preparing a label rewrites its text and stores a list in its hint, and a double-click
 * hands that hint to the viewer. The list's "|" and "=" separators are therefore a format shared
 * by both ends.
 */
#include "shell/VariableDisplay.h"

#include "Morvik/MorvikModal.h"
#include "Morvik/Textlbl.h"
#include "core/Globals.h"
#include "core/InterviewShortcuts.h"
#include "core/Resources.h"
#include "core/VariableManager.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace VariableDisplayUnit {

// Text put before and after each reference. RemoveVariableDisplayCode searches for exactly this
// pair, so a prepared label can be restored only while both stay the same.
const QString Before = QStringLiteral("<C10>");
const QString After = QStringLiteral("<C1>");

void ModifyLabels(QObject* object)
{
    TestChild(object);
}

} // namespace VariableDisplayUnit

bool TVariableDisplay::NewScreen = false;

void TVariableDisplay::CustomPaint(QWidget* sender)
{
    if (!NewScreen)
        return;
    // Lowered before the walk, so a repaint that the walk sets off returns at once. Outside
    // helpdesk mode it is lowered too and the request is dropped.
    NewScreen = false;
    if (!HelpDeskMode || !sender)
        return;
    VariableDisplayUnit::ModifyLabels(sender);
}

// The line "Hi <@NAME>!" becomes "Hi <C10><@NAME><C1>!" and adds "{P} @NAME=v|" to the list, where
// P is the parameter name and v the current value.
void TVariableDisplay::PrepTextLblForAtVariableDisplay(TTextLbl* label)
{
    namespace U = VariableDisplayUnit;
    if (!label)
        return;
    QStringList lines = label->text();
    QString list;
    for (QString& line : lines) {
        QString out;
        // A label that stays across pages is prepared again: start from its plain text.
        QString rest = RemoveVariableDisplayCode(line);
        for (qsizetype at = rest.indexOf(QLatin1String("<@")); at >= 0; at = rest.indexOf(QLatin1String("<@"))) {
            const qsizetype close = rest.indexOf(QLatin1Char('>'), at);
            if (close < 0)
                break; // an unclosed reference stays as it is
            const QString reference = rest.mid(at, close - at + 1);
            // Drops the angle brackets but keeps the "@": the 7 characters of "<@NAME>" give the 5
            // of "@NAME", the form both lookups below receive.
            const QString name = reference.mid(1, reference.size() - 2);
            out += rest.left(at) + U::Before + reference + U::After;
            rest = rest.mid(close + 1);
            list += QLatin1Char('{') + GetParameterNameFromResource(name) + QStringLiteral("} ") + name +
                    QLatin1Char('=') + TVariableManager::GetVariable(name) + QLatin1Char('|');
        }
        line = out + rest;
    }
    label->FMSetText(lines);
    if (!list.isEmpty()) {
        label->SetHint(list);
        label->OnDblClick = &TVariableDisplay::DisplayVariables;
    }
}

void TVariableDisplay::ResetTextLblToOriginal(TTextLbl* label)
{
    if (!label)
        return;
    QStringList lines = label->text();
    for (QString& line : lines)
        line = RemoveVariableDisplayCode(line);
    // A label without marks is not set again, but its hint and handler are cleared all the same.
    if (lines != label->text())
        label->FMSetText(lines);
    label->SetHint(QString());
    label->OnDblClick = nullptr;
}

// Takes out Before only where "<@" follows directly, so other uses of the same code in the text
// stay.
QString TVariableDisplay::RemoveVariableDisplayCode(const QString& text)
{
    namespace U = VariableDisplayUnit;
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype mark = text.indexOf(U::Before + QStringLiteral("<@"), from);
        if (mark < 0)
            break;
        // Before itself ends in ">", so the search starts behind it. In "Hi <C10><@NAME><C1>!"
        // mark is 3, the search starts at 8 and close is 14, which keeps the 7 characters
        // "<@NAME>".
        const qsizetype close = text.indexOf(QLatin1Char('>'), mark + U::Before.size());
        if (close < 0)
            break;
        out += text.mid(from, mark - from) + text.mid(mark + U::Before.size(), close - mark - U::Before.size() + 1);
        from = close + 1;
        if (text.mid(from, U::After.size()) == U::After)
            from += U::After.size();
    }
    return out + text.mid(from);
}

QString TVariableDisplay::GetParameterNameFromResource(const QString& name)
{
    const QStringList lines = ReadResourceLines(QStringLiteral("SYSTEM_PARAMS"));
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The first match wins, and a line without "=" is passed over.
        if (equals >= 0 && line.left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

void TVariableDisplay::DisplayVariables(QObject* sender)
{
    auto* label = qobject_cast<TTextLbl*>(sender);
    if (!label)
        return;
    TSystemParamViewer viewer;
    // Set before the dialog runs, because the table is filled in its showEvent.
    viewer.SetSystemParamToDisplay(label->Hint());
    RunModal(viewer);
}

void TVariableDisplay::Install()
{
    TVariableDisplayHooks& hooks = VariableDisplayHooks();
    hooks.IsTextLbl = [](QObject* object) { return qobject_cast<TTextLbl*>(object) != nullptr; };
    hooks.PrepTextLblForAtVariableDisplay = [](QObject* object) {
        // The cast gives null for an object of another class, and both label methods return at
        // once on null.
        PrepTextLblForAtVariableDisplay(qobject_cast<TTextLbl*>(object));
    };
    hooks.ResetTextLblToOriginal = [](QObject* object) { ResetTextLblToOriginal(qobject_cast<TTextLbl*>(object)); };
}

TSystemParamViewer::TSystemParamViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SystemParamViewer"));
    setWindowTitle(QStringLiteral("Variables"));
    resize(520, 391);
    grdSystemParams = new QTableWidget(0, 2, this);
    grdSystemParams->setObjectName(QStringLiteral("grdSystemParams"));
    grdSystemParams->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    grdSystemParams->setColumnWidth(0, 250);
    grdSystemParams->setColumnWidth(1, 250);
    grdSystemParams->verticalHeader()->setDefaultSectionSize(21);
    grdSystemParams->verticalHeader()->hide();
    grdSystemParams->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSystemParams->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSystemParams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSystemParams->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(grdSystemParams);
}

void TSystemParamViewer::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TSystemParamViewer::FormShow()
{
    // Splitting an empty string would give one empty item and so a blank row; that case is caught
    // first.
    const QStringList items =
        FSystemParamsToDisplay.isEmpty() ? QStringList() : FSystemParamsToDisplay.split(QLatin1Char('|'));
    grdSystemParams->setRowCount(int(items.size()));
    for (int row = 0; row < items.size(); ++row) {
        const QString& item = items[row];
        // Only the first "=" divides, so "@A=x=y" shows "@A" and "x=y"; an item without one goes
        // whole into the value column.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? QString() : item.left(equals);
        const QString value = equals < 0 ? item : item.mid(equals + 1);
        grdSystemParams->setItem(row, 0, new QTableWidgetItem(name));
        grdSystemParams->setItem(row, 1, new QTableWidgetItem(value));
    }
}

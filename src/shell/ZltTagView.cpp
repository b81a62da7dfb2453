/*
 * Fills a plain text box with the lodgment text while the dialog is being constructed, so a later
 * change to the return does not reach a view already open.
 */
#include "shell/ZltTagView.h"

#include "core/CalcHooks.h"
#include "core/FieldStore.h"

#include <QtGui/QFont>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace ZltTagViewUnit {
constexpr int TotalsKind = 1486;
constexpr int LodgmentTextField = 2348;
} // namespace ZltTagViewUnit

TZltTagViewHooks& ZltTagViewHooks()
{
    static TZltTagViewHooks hooks;
    return hooks;
}

TfrmZltTag::TfrmZltTag(QWidget* parent) : QDialog(parent)
{
    namespace U = ZltTagViewUnit;
    setObjectName(QStringLiteral("frmZltTag"));
    setWindowTitle(QStringLiteral("ZLT Tags"));
    resize(641, 557);
    mZLTTags = new QPlainTextEdit(this);
    mZLTTags->setObjectName(QStringLiteral("mZLTTags"));
    mZLTTags->setFont(QFont(QStringLiteral("Arial"), 12));
    mZLTTags->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mZLTTags->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mZLTTags);

    // Totals first, then the builder, then the read: reading earlier would show the text from
    // before the rebuild. With the default hook, the field's existing text appears, and a null
    // list leaves the box empty.
    CalcHooks().ProcessWorksheet(U::TotalsKind);
    ZltTagViewHooks().PrepZlt();
    if (const QStringList* lines = GetFieldLst(U::LodgmentTextField))
        mZLTTags->setPlainText(lines->join(QLatin1Char('\n')));
}

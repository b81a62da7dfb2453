/*
 * Builds a dialog whose tabs show the program's variables, fields, tags, rule results and pre-fill
 * text. The first show fills all of them; after that Refresh, the filters and the force switch
 * refill the field, rule and pre-fill views, while variables and tags keep what the first show
 * read. The tag pass also builds ZltTagList, from which the field table takes its tags, so it has
 * to run first. In the grids row 0 holds the captions and data runs from row 1 to RowCount. The
 * force switch is kept in a hooks object that outlives the dialog.
 */
#include "shell/XVarForm.h"

#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/MoneyMath.h"
#include "core/VariableManager.h"
#include "core/WorksheetStore.h"
#include "core/ZltSpec.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtGui/QShortcut>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace XVarFormUnit {

constexpr int LastField = MaxFieldNumber;
constexpr int PrefillResponseField = 2338;
const QString CrLf = QStringLiteral("\r\n");

// Makes one column for each header, so the column numbers written by the filling methods have to
// follow the order of the caption list passed here.
QarnGrid* MakeGrid(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* grid = new QarnGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    for (int c = 0; c < headers.size(); ++c) {
        new TTaxStringColumn(grid);
        grid->SetCell(c, 0, headers[c]);
        grid->SetColReadOnly(c, true, false);
    }
    return grid;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QString ListText(const QStringList& lines)
{
    QString text = QStringLiteral("<b>List</b>: %1 items").arg(lines.size()) + CrLf;
    for (const QString& line : lines)
        text += line + CrLf;
    return text;
}

// The text of one worksheet cell. A cell that is itself a worksheet gives only a heading, so there
// is no recursion, and a list cell without a list counts as 0 items.
QString CellText(const TDataRecord& cell)
{
    switch (cell.DataType) {
    case dtNone:
        return {};
    case dtNumeric:
        // At most 15 significant digits and no trailing zeros, so 0.1 shows as 0.1 and not as its
        // longer binary expansion.
        return QString::number(cell.Value(), 'g', 15);
    case dtCurrency:
        return QString::number(MoneyMath::Round(cell.Value()));
    case dtCurrencyCnt:
        // Two decimals are kept here, so 12.5 prints as 12.50, where the case above rounds through
        // MoneyMath first.
        return QString::number(cell.Value(), 'f', 2);
    case dtString:
    case dtSmallStr:
        return GetDataRecStr(cell);
    case dtCheckBox:
        return cell.Checked() ? QStringLiteral("X") : QString();
    case dtList:
        return cell.List ? ListText(*cell.List) : ListText({});
    case dtWorksheet:
        return QStringLiteral("<b>Worksheet</b>");
    }
    return QStringLiteral("<Unknown>");
}

// The worksheet number is the field number less 751, so field 753 shows worksheet 2. A null list
// gives the heading with 0 items.
QString WorksheetText(int field)
{
    const TWorksheetList* list = WorksheetList(field - 751);
    // Collected first because the list is walked forwards here but printed from its last record to
    // its first. The pointers lead into the list itself and hold only while it is unchanged.
    std::vector<const TWorksheetRec*> records;
    if (list)
        for (const TWorksheetRec& rec : *list)
            records.push_back(&rec);
    QString text = QStringLiteral("<b>Worksheet %1</b>: %2 items").arg(field - 751).arg(records.size()) + CrLf;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const TWorksheetRec& rec = **it;
        // Record 2, field 5 with the string "abc" gives "2-5: dtString:=abc". The cell text is
        // appended with + and not passed to arg, so a "%1" inside it stays as it is.
        text += QStringLiteral("%1-%2: %3:=").arg(rec.Number).arg(rec.Field).arg(TXVarForm::DataTypeToStr(rec.Cell.DataType)) +
                CellText(rec.Cell) + CrLf;
    }
    return text;
}

} // namespace XVarFormUnit

TXVarFormHooks& XVarFormHooks()
{
    // One instance for the whole run, made on the first call, so FailAll is still set when a later
    // dialog is built.
    static TXVarFormHooks hooks;
    return hooks;
}

TXVarForm::TXVarForm(QWidget* parent) : QDialog(parent)
{
    namespace U = XVarFormUnit;
    setObjectName(QStringLiteral("XVarForm"));
    setWindowTitle(QStringLiteral("Qarn Internals"));
    resize(565, 647);
    auto* layout = new QVBoxLayout(this);

    auto* tools = new QToolBar(this);
    for (const char* name : {"tbSave", "tbPrint", "tbCut", "tbCopy", "tbPaste", "tbRefresh", "tbTimedRefresh"}) {
        // Skips the "tb" of the object name: "tbCopy" is captioned "Copy".
        QAction* action = tools->addAction(QString::fromLatin1(name + 2));
        action->setObjectName(QString::fromLatin1(name));
        if (qstrcmp(name, "tbCopy") == 0)
            connect(action, &QAction::triggered, this, &TXVarForm::Copy);
        else if (qstrcmp(name, "tbRefresh") == 0)
            connect(action, &QAction::triggered, this, &TXVarForm::Refresh);
    }
    layout->addWidget(tools);
    layout->addWidget(new QLabel(QStringLiteral("Internals Options"), this));
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, &TXVarForm::Copy);
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refresh, &QShortcut::activated, this, &TXVarForm::Refresh);

    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    layout->addWidget(TabControl1);

    auto* variables = new QWidget(TabControl1);
    asgVariables = U::MakeGrid(variables, "asgVariables", {"Name", "Default", "Value"});
    (new QVBoxLayout(variables))->addWidget(asgVariables);
    TabControl1->addTab(variables, QStringLiteral("@Variables"));

    auto* fieldIds = new QWidget(TabControl1);
    auto* fieldLayout = new QVBoxLayout(fieldIds);
    auto* fieldBar = new QHBoxLayout;
    cbNulls = U::Check(fieldIds, "cbNulls", QStringLiteral("Show &Nulls"));
    cbZLTTag = U::Check(fieldIds, "cbZLTTag", QStringLiteral("&ZLT Tag"));
    cmbDataType = new QComboBox(fieldIds);
    cmbDataType->setObjectName(QStringLiteral("cmbDataType"));
    // Has to stay the first entry, since FormActivate selects index 0 to start unfiltered. The
    // entries after it come from DataTypeToStr, the same function PopulateFields compares the
    // chosen text with.
    cmbDataType->addItem(QStringLiteral("dtAll"));
    for (int kind = dtNone; kind <= dtWorksheet; ++kind)
        cmbDataType->addItem(DataTypeToStr(kind));
    auto* typeLabel = new QLabel(QStringLiteral("&Data Type:"), fieldIds);
    typeLabel->setBuddy(cmbDataType);
    edtFind = new QLineEdit(fieldIds);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    auto* findLabel = new QLabel(QStringLiteral("&Find:"), fieldIds);
    findLabel->setBuddy(edtFind);
    btnFieldFindNext = new QPushButton(QStringLiteral("Find &Next"), fieldIds);
    btnFieldFindNext->setObjectName(QStringLiteral("btnFieldFindNext"));
    for (QWidget* w : std::initializer_list<QWidget*>{cbNulls, cbZLTTag, typeLabel, cmbDataType, findLabel, edtFind,
                                                      btnFieldFindNext})
        fieldBar->addWidget(w);
    fieldLayout->addLayout(fieldBar);
    sgFields = U::MakeGrid(fieldIds, "sgFields", {"Field ID", "ZLT Tag", "Datatype", "Description", "Value"});
    fieldLayout->addWidget(sgFields);
    TabControl1->addTab(fieldIds, QStringLiteral("Field IDs"));

    auto* tags = new QWidget(TabControl1);
    auto* tagLayout = new QVBoxLayout(tags);
    auto* tagBar = new QHBoxLayout;
    edtTagFind = new QLineEdit(tags);
    edtTagFind->setObjectName(QStringLiteral("edtTagFind"));
    auto* tagFindLabel = new QLabel(QStringLiteral("&Find:"), tags);
    tagFindLabel->setBuddy(edtTagFind);
    btnTagFindNext = new QPushButton(QStringLiteral("Find &Next"), tags);
    btnTagFindNext->setObjectName(QStringLiteral("btnTagFindNext"));
    tagBar->addWidget(tagFindLabel);
    tagBar->addWidget(edtTagFind);
    tagBar->addWidget(btnTagFindNext);
    tagLayout->addLayout(tagBar);
    sgZltTags = U::MakeGrid(tags, "sgZltTags", {"Field ID", "Tag Str", "Mandatory", "DataType", "MaxLength", "Value"});
    tagLayout->addWidget(sgZltTags);
    TabControl1->addTab(tags, QStringLiteral("ZLT Tags"));

    auto* rules = new QWidget(TabControl1);
    auto* ruleLayout = new QVBoxLayout(rules);
    auto* ruleBar = new QHBoxLayout;
    cbImplemented = U::Check(rules, "cbImplemented", QStringLiteral("Implemented"));
    cbResultTrue = U::Check(rules, "cbResultTrue", QStringLiteral("Result=True"));
    cbForceResult = U::Check(rules, "cbForceResult", QStringLiteral("Force Result = True"));
    ruleBar->addWidget(cbImplemented);
    ruleBar->addWidget(cbResultTrue);
    ruleBar->addWidget(cbForceResult);
    ruleLayout->addLayout(ruleBar);
    sgZLTRules = U::MakeGrid(rules, "sgZLTRules", {"Rule", "Man", "Auto", "Result", "Text", "Message"});
    ruleLayout->addWidget(sgZLTRules);
    TabControl1->addTab(rules, QStringLiteral("ZLT Rules"));

    auto* prefill = new QWidget(TabControl1);
    PrefillDataMemo = new QPlainTextEdit(prefill);
    PrefillDataMemo->setObjectName(QStringLiteral("PrefillDataMemo"));
    PrefillDataMemo->setReadOnly(true);
    (new QVBoxLayout(prefill))->addWidget(PrefillDataMemo);
    TabControl1->addTab(prefill, QStringLiteral("Pre-fill data"));
    TabControl1->setCurrentIndex(0);

    cbForceResult->setChecked(XVarFormHooks().FailAll);

    // clicked and activated fire for the user's actions, not for setChecked or setCurrentIndex, so
    // setting these controls from code does not refill a table.
    connect(cbNulls, &QCheckBox::clicked, this, &TXVarForm::PopulateFields);
    connect(cbZLTTag, &QCheckBox::clicked, this, &TXVarForm::PopulateFields);
    connect(cmbDataType, &QComboBox::activated, this, &TXVarForm::PopulateFields);
    connect(cbImplemented, &QCheckBox::clicked, this, &TXVarForm::PopulateRules);
    connect(cbResultTrue, &QCheckBox::clicked, this, &TXVarForm::PopulateRules);
    connect(cbForceResult, &QCheckBox::clicked, this, [this](bool checked) {
        // Stored before the rules are asked for again, so the hook and the argument passed to
        // Rules agree.
        XVarFormHooks().FailAll = checked;
        PopulateRules();
    });
    edtFind->installEventFilter(this);
    edtTagFind->installEventFilter(this);
    // Each typed letter searches from the row that was selected when the box got the focus, so
    // lengthening the text does not step on from match to match. Find Next starts from the current
    // selection instead.
    connect(edtFind, &QLineEdit::textEdited, this, [this](const QString& text) { FindNext(sgFields, text, FFindFocusRow); });
    connect(edtTagFind, &QLineEdit::textEdited, this,
            [this](const QString& text) { FindNext(sgZltTags, text, FFindFocusRow); });
    connect(btnFieldFindNext, &QPushButton::clicked, this,
            [this] { FindNext(sgFields, edtFind->text(), sgFields->GetSelectedAlias()); });
    connect(btnTagFindNext, &QPushButton::clicked, this,
            [this] { FindNext(sgZltTags, edtTagFind->text(), sgZltTags->GetSelectedAlias()); });
}

// Both find boxes share FFindFocusRow, which works because each sets it from its own grid on
// gaining the focus. The event is only observed and still goes on to the box.
bool TXVarForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == edtFind)
            FFindFocusRow = sgFields->GetSelectedAlias();
        else if (watched == edtTagFind)
            FFindFocusRow = sgZltTags->GetSelectedAlias();
    }
    return QDialog::eventFilter(watched, event);
}

void TXVarForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

QString TXVarForm::DataTypeToStr(int kind)
{
    // Indexed by the type value, so the names have to stay in the order of the dt constants up to
    // dtWorksheet; a new type needs its name at the matching place.
    static const char* const names[] = {"dtNone",   "dtNumeric", "dtCurrency", "dtCurrencyCnt", "dtString",
                                        "dtSmallStr", "dtCheckbox", "dtList",   "dtWorksheet"};
    if (kind < 0 || kind > dtWorksheet)
        return QStringLiteral("<Unknown>");
    return QString::fromLatin1(names[kind]);
}

// Lists and worksheets become a heading with lines, other types the text of GetFieldAll. An
// exception turns into "Error!" for this one value, so a failing read does not end the filling of
// the table.
QString TXVarForm::GetFieldValue(int field)
{
    try {
        switch (FieldType(field)) {
        case dtList: {
            const QStringList* lines = GetFieldLst(field);
            return XVarFormUnit::ListText(lines ? *lines : QStringList());
        }
        case dtWorksheet:
            return XVarFormUnit::WorksheetText(field);
        default:
            return GetFieldAll(field);
        }
    } catch (...) {
        return QStringLiteral("Error!");
    }
}

void TXVarForm::FormActivate()
{
    // Show events come again when the dialog is reopened; the flag lets only the first one fill
    // the tabs.
    if (FActivated)
        return;
    FActivated = true;
    const QStringList& variables = TVariableManager::GetVariableList();
    asgVariables->SetRowCount(int(variables.size()));
    for (int i = 0; i < variables.size(); ++i) {
        const QString& line = variables[i];
        // Only the first "=" divides, so "@A=x=y" gives the name "@A" and the text "x=y"; a line
        // without one is a name with an empty value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString value = equals < 0 ? QString() : line.mid(equals + 1);
        asgVariables->SetCell(0, i + 1, equals < 0 ? line : line.left(equals));
        asgVariables->SetCell(1, i + 1, value);
        asgVariables->SetCell(2, i + 1, value);
    }
    cmbDataType->setCurrentIndex(0);
    // Has to come before PopulateFields, which takes both the tag column and the tag filter from
    // the list built here.
    ReadZLTTags();
    PopulateFields();
    PopulatePrefillData();
    PopulateRules();
}

void TXVarForm::Refresh()
{
    PopulateFields();
    PopulateRules();
    PopulatePrefillData();
}

void TXVarForm::PopulateFields()
{
    const QString filter = cmbDataType->currentText();
    // The matching fields are collected first, because the grid gets its row count before the
    // cells are written. A field is listed only when it passes all three tests below.
    std::vector<int> shown;
    for (int field = 1; field <= XVarFormUnit::LastField; ++field) {
        if (!cbNulls->isChecked() && IsNULL(field))
            continue;
        // The size is tested first, so a field beyond the list counts as untagged instead of being
        // read out of range. A used field with an empty tag text is untagged too.
        const bool tagged = size_t(field) < ZltTagList.size() && ZltTagList[size_t(field)].Used &&
                            !ZltTagList[size_t(field)].TagStr.isEmpty();
        if (cbZLTTag->isChecked() && !tagged)
            continue;
        if (filter != QLatin1String("dtAll") && filter != DataTypeToStr(FieldType(field)))
            continue;
        shown.push_back(field);
    }
    sgFields->SetRowCount(int(shown.size()));
    int row = 1;
    for (int field : shown) {
        const QString tag = size_t(field) < ZltTagList.size() ? ZltTagList[size_t(field)].TagStr : QString();
        sgFields->SetCell(0, row, QString::number(field));
        sgFields->SetCell(1, row, tag);
        sgFields->SetCell(2, row, DataTypeToStr(FieldType(field)));
        sgFields->SetCell(3, row, QString());
        sgFields->SetCell(4, row, GetFieldValue(field));
        ++row;
    }
    XVarFormHooks().FailAll = cbForceResult->isChecked();
}

// Walks the spec in order, because grid columns and worksheet contents are recognised by where
// they stand between marker entries, not by anything in their own record alone.
void TXVarForm::ReadZLTTags()
{
    // One more than LastField, so a field number serves directly as the index. Assigning also
    // drops the tags of an earlier call, which the joining below would otherwise repeat.
    ZltTagList.assign(size_t(XVarFormUnit::LastField) + 1, TZltTagRecord());
    TExpList spec = GetZltSpec(QStringLiteral("ZLTTags"));
    sgZltTags->SetRowCount(int(spec.size()));
    bool inWorksheet = false;
    bool inGrid = false;
    for (size_t k = 0; k < spec.size(); ++k) {
        const TExpRecord& entry = *spec[k];
        const int row = int(k) + 1;
        // Grid members are the run of M entries right behind a G entry; the first entry of another
        // kind closes the grid.
        const bool member = inGrid && entry.Mandatory == QLatin1Char('M');
        if (!member)
            inGrid = false;
        // Keeps the indexing below inside the list. Row numbers come from k, so skipping an entry
        // does not shift the rows after it.
        if (entry.FieldNumber > XVarFormUnit::LastField)
            continue;
        const QString tag = entry.TagStr.trimmed();
        if (!member && entry.FieldNumber >= 0) {
            TZltTagRecord& record = ZltTagList[size_t(entry.FieldNumber)];
            record.Used = true;
            // A field listed more than once collects its tags: "AB" and then "CD" give "AB, CD",
            // while OriginalTagStr keeps just the last one.
            if (record.TagStr.isEmpty())
                record.TagStr = tag;
            else if (!tag.isEmpty())
                record.TagStr += QStringLiteral(", ") + tag;
            record.OriginalTagStr = tag;
        }
        // Cleared before the row is written, while a W entry sets the flag after its row, so
        // neither marker is indented on its own account.
        if (entry.Mandatory == QLatin1Char('E'))
            inWorksheet = false;
        QString id = QString::number(entry.FieldNumber);
        QString value;
        // Four spaces for each level: a grid column gets 8 inside a worksheet and 4 outside. For
        // nested entries no field value is read.
        if (member) {
            id = QString(inWorksheet ? 8 : 4, QLatin1Char(' ')) + id;
            value = QStringLiteral("n/a");
        } else if (inWorksheet) {
            id = QString(4, QLatin1Char(' ')) + id;
            value = QStringLiteral("n/a");
        } else {
            value = GetFieldValue(entry.FieldNumber);
        }
        sgZltTags->SetCell(0, row, id);
        sgZltTags->SetCell(1, row, tag);
        sgZltTags->SetCell(2, row, QString(entry.Mandatory));
        sgZltTags->SetCell(3, row, QString(entry.DataType));
        sgZltTags->SetCell(4, row, QString::number(entry.MaxLength));
        sgZltTags->SetCell(5, row, value);
        if (entry.DataType == QLatin1Char('W') || entry.DataType == QLatin1Char('w'))
            inWorksheet = true;
        if (entry.DataType == QLatin1Char('G'))
            inGrid = true;
    }
    // A grid field lists its own tag text followed by its columns' tags.
    int lastGrid = 9999;
    // A separate pass, because the loop above can still add to a grid field's own tags after its
    // columns. Own tag "T" with columns "A" and "B" ends as "T, A, B".
    for (const auto& entry : spec) {
        if (entry->DataType == QLatin1Char('G')) {
            lastGrid = entry->FieldNumber;
            continue;
        }
        if (entry->Mandatory != QLatin1Char('M') || lastGrid < 1 || lastGrid > XVarFormUnit::LastField - 1)
            continue;
        QString& text = ZltTagList[size_t(lastGrid)].TagStr;
        const QString tag = entry->TagStr.trimmed();
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + tag;
    }
    // Released only here, because both passes read its entries.
    FreeExpList(spec);
}

void TXVarForm::PopulateRules()
{
    // The pointers in listed lead into this vector, so it has to live until the last row is
    // written.
    const std::vector<TXVarRuleRow> all = XVarFormHooks().Rules(cbForceResult->isChecked());
    std::vector<const TXVarRuleRow*> listed;
    for (const TXVarRuleRow& rule : all) {
        if (cbImplemented->isChecked() && !rule.Implemented)
            continue;
        // Result counts only for an implemented rule, so this box alone also hides the rules that
        // are not implemented.
        if (cbResultTrue->isChecked() && !(rule.Implemented && rule.Result))
            continue;
        listed.push_back(&rule);
    }
    sgZLTRules->SetRowCount(int(listed.size()));
    int row = 1;
    for (const TXVarRuleRow* rule : listed) {
        sgZLTRules->SetCell(0, row, rule->Name);
        sgZLTRules->SetCell(1, row, rule->Implemented ? QStringLiteral("Y") : QString());
        sgZLTRules->SetCell(2, row, QString());
        // A rule that is not implemented gets an empty result cell, which keeps it apart from one
        // that answered False.
        sgZLTRules->SetCell(3, row,
                            rule->Implemented ? (rule->Result ? QStringLiteral("True") : QStringLiteral("False"))
                                              : QString());
        sgZLTRules->SetCell(4, row, rule->Text);
        sgZLTRules->SetCell(5, row, rule->Message);
        ++row;
    }
}

void TXVarForm::PopulatePrefillData()
{
    // Cleared first, so old text does not stay when the field no longer holds a list.
    PrefillDataMemo->clear();
    if (FieldType(XVarFormUnit::PrefillResponseField) != dtList)
        return;
    if (const QStringList* lines = GetFieldLst(XVarFormUnit::PrefillResponseField))
        PrefillDataMemo->setPlainText(lines->join(QLatin1Char('\n')));
}

// Selects the next row with the text in any cell, letter case counted. From start 5 in 8 rows the
// order is 6, 7, 8, then 1 to 5, so the start row is tried last and a sole match there is found
// again. An empty text leaves the selection alone.
void TXVarForm::FindNext(QarnGrid* grid, const QString& text, int start)
{
    if (text.isEmpty())
        return;
    const int rows = grid->RowCount();
    const auto matches = [grid, &text](int row) {
        for (int c = 0; c < grid->GetColCount(); ++c)
            if (grid->GetCell(c, row).contains(text, Qt::CaseSensitive))
                return true;
        return false;
    };
    for (int row = start + 1; row <= rows; ++row)
        if (matches(row)) {
            grid->SetSelectedAlias(row);
            return;
        }
    // start can exceed the row count when a refresh has shortened the table since it was noted, so
    // both limits apply.
    for (int row = 1; row <= start && row <= rows; ++row)
        if (matches(row)) {
            grid->SetSelectedAlias(row);
            return;
        }
    // Without a match the selection goes back to start, which matters while typing: an earlier
    // letter may have moved it.
    if (start > 0)
        grid->SetSelectedAlias(start);
}

// Row 0 is included, so the captions lead the text. A tab follows each cell, the last one too: "a"
// and "b" give "a", tab, "b", tab, CR LF.
QString TXVarForm::CopyText(const QarnGrid* grid) const
{
    QString text;
    for (int row = 0; row <= grid->RowCount(); ++row) {
        for (int c = 0; c < grid->GetColCount(); ++c)
            text += grid->GetCell(c, row) + QLatin1Char('\t');
        text += XVarFormUnit::CrLf;
    }
    return text;
}

void TXVarForm::Copy()
{
    // The focus may sit on a child of the grid, so the search climbs the parents to the nearest
    // grid. When there is none, the clipboard keeps its content.
    for (QWidget* w = focusWidget(); w; w = w->parentWidget())
        if (auto* grid = qobject_cast<QarnGrid*>(w)) {
            QGuiApplication::clipboard()->setText(CopyText(grid));
            return;
        }
}

/*
 * Puts tests into a known process-wide state, gives them an interview definition to run on, and
 * drives pages through real focus, keys and clicks. A registered reset undoes what an earlier test
 * left in globals, hooks, history and the Documents folder, then reloads the plain definition and
 * installs the program's wiring. A test may then load the definition again with its own pages and
 * start the host on a page. The helpers act on whatever page the driver shows at that moment,
 * while the free functions write straight to the field store and need no host.
 */
#include "ScreenFixture.h"

#include "Morvik/MorvikModal.h"
#include "app/wiring/ProgramWiring.h"
#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Folders.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/XMLResource.h"
#include "screens/income/OccupationList.h"
#include "screens/common/PrefillSegments.h"
#include "screens/income/PersonalDetailsCommon.h"
#include "shell/FirstRunPrompt.h"
#include "shell/InterviewForm.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/ScreenRegistry.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

namespace ScreenFixtureUnit {

// Works on the XML text before it is parsed: a test page's index is cut out of the definition,
// then one extra section goes in ahead of the closing Sections tag. With an empty list the text is
// loaded unchanged, which is how the reset gets rid of an earlier test's pages.
void LoadDefinition(std::initializer_list<TTestPage> testPages)
{
    QString xml = TQarnXMLResource::LoadFromResource(QStringLiteral("Interview"));
    if (testPages.size() > 0) {
        QString section = QStringLiteral("<Section sectionId=\"screenTests\" sectionGroup=\"tests\"><DefaultBanner>"
                                         "<Text>Test section</Text><Colour>tsIncome</Colour></DefaultBanner>");
        for (const TTestPage& page : testPages) {
            // A test page may stand in for a page of the definition.
            xml.remove(QRegularExpression(QStringLiteral("<Screen pageIndex=\"%1\">.*?</Screen>").arg(page.pageIndex),
                                          QRegularExpression::DotMatchesEverythingOption));
            QString buttons;
            // The separator is a comma with a space, so "Back, Next" yields two Button elements.
            for (const QString& kind : QString::fromLatin1(page.buttons).split(QStringLiteral(", ")))
                buttons += QStringLiteral("<Button kind=\"%1\"/>").arg(kind);
            // The first arg fills %1 with the index; the two-text arg then fills %2 and %3 in one
            // pass.
            section += QStringLiteral("<Screen pageIndex=\"%1\"><Kind>custom</Kind><ClassName>%2</ClassName>"
                                      "<HelpTopicId>0</HelpTopicId><UI><NavigatorPane>0</NavigatorPane><Menu/>"
                                      "<Buttons>%3</Buttons></UI></Screen>")
                           .arg(page.pageIndex)
                           .arg(QLatin1String(page.className), buttons);
        }
        xml.replace(QStringLiteral("</Sections>"), section + QStringLiteral("</Section></Sections>"));
    }
    TScreenItem::LoadDefinition(TQarnXMLResource(xml, false));
}

// Whatever a test changed of the host's process-wide state goes back before the next.
const qarn::test::Registrar reset([] {
    // Runs before a test's own setup, so hooks a test needs must be set after this.
    ChildUserYesNo = nullptr;
    ChildCheckValid = nullptr;
    ScreenValid = true;
    VisionImpairedActive = false;
    TFirstTimePopUp::SetGuideAnswer(false);
    TMessageDialogs::SetLastCloseTime(0);
    SaveOpenHooks() = TSaveOpenHooks();
    CurrentFileName.clear();
    KeyTFN.clear();
    TypedTFN.clear();
    ReturnLoaded = false;
    HistoryList.Clear();
    Global::SaveLastQandSNos(0, 0);
    // A form that a test did not prepare for fails that test and returns 0 at once, instead of
    // waiting for a user.
    InstallModalRunner([](QDialog&) {
        ADD_FAILURE() << "an unexpected modal form";
        return 0;
    });
    QDir documents(GetMyDocumentsDir());
    // Removed and made again, so saved returns do not carry over and the folder exists for the
    // next save.
    documents.removeRecursively();
    QDir().mkpath(GetMyDocumentsDir());
    LoadDefinition();
    // The screens' own seams.
    PersonalDetailsHooks() = TPersonalDetailsHooks();
    // The blank hooks go in before the wiring; in the other order they would wipe whatever it had
    // put there.
    PrefillSegments() = TPrefillSegments();
    OccupationListHooks() = TOccupationListHooks();
    // The screens see what they see in the program: its calculation, validation,
    // redirection queries and the rest, installed as main installs them.
    InstallProgramWiring();
});

// The assertion ends this helper but not the calling test. The text has to match an item, since
// findText gives -1 otherwise and that deselects.
void ScreenTest::Choose(const char* combo, const QString& text) const
{
    auto* box = Named<TQarnComboBox>(combo);
    ASSERT_NE(box, nullptr) << combo;
    // Focus moves first, so the control being left handles its exit before the pick changes.
    box->setFocus(Qt::OtherFocusReason);
    box->setCurrentIndex(box->findText(text));
}

QStringList ScreenTest::Texts()
{
    QStringList texts;
    for (const MessageBoxRequest& box : qarn::test::Dialogs().Shown())
        texts.append(box.text);
    return texts;
}

// A focused control without an object name gives an empty string too, the same as no focus.
QString ScreenTest::FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The entries hold actions that have not run yet. Some capture this, so they must be run while the
// fixture is alive, and the key entry needs a focused widget when it runs.
std::vector<TWayOff> ScreenTest::WaysOffThePage(int otherPage)
{
    return {
        {"Next by mouse", [this] { driver->Press(QStringLiteral("btnNext")); }},
        {"Back by mouse", [this] { driver->Press(QStringLiteral("btnPrev")); }},
        {"Next by key",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier); }},
        // The page-changing menu commands show the page they name.
        {"another page shown", [this, otherPage] { driver->Show(otherPage); }},
        {"the navigator's pick", [otherPage] { TInterviewForm::Instance()->SelectItem(nullptr, otherPage); }},
        // The file commands store the page (or leave it) without moving the focus.
        {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
        {"File > Save As", [] { TMenuCommands::SaveAsFileExecute(nullptr); }},
        {"File > New", [] { TMenuCommands::NewFileExecute(nullptr); }},
        {"File > Open", [] { TMenuCommands::OpenFileExecute(nullptr); }},
        {"a recent file", [] { TMenuCommands::MostRecentFilesExecute(0); }},
        {"File > Exit", [] { TMenuCommands::ExitFileExecute(nullptr); }},
        {"the tax return view", [] { TMenuCommands::TaxReturnViewExecute(nullptr); }},
    };
}

void ScreenTest::Go(int page)
{
    if (host)
        driver->Show(page);
    else
        StartHost(page);
}

void ScreenTest::TypeInto(const char* name, const QString& text) const
{
    auto* edit = Named<TTaxEdit>(name);
    ASSERT_NE(edit, nullptr) << name;
    edit->setFocus(Qt::OtherFocusReason);
    // With the old text selected, the first key replaces it. An empty text has no keys to send,
    // hence the Delete key.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void ScreenTest::EmptyShownPage() const
{
    QWidget* screen = driver->Screen();
    for (auto* edit : screen->findChildren<TTaxEdit*>())
        edit->clear();
    for (auto* combo : screen->findChildren<TQarnComboBox*>())
        combo->setCurrentIndex(-1);
    for (auto* button : screen->findChildren<QAbstractButton*>()) {
        // The search finds push buttons as well, and those have no answer to clear.
        if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button))
            continue;
        QButtonGroup* group = button->group();
        // Qt refuses to uncheck the checked button of an exclusive set. Both kinds of
        // exclusiveness are lifted for the change and put back to their former values, so the page
        // behaves as before afterwards.
        const bool exclusive = button->autoExclusive();
        const bool groupExclusive = group && group->exclusive();
        button->setAutoExclusive(false);
        if (group)
            group->setExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
        if (group)
            group->setExclusive(groupExclusive);
    }
}

QString ScreenTest::InDocuments(const QString& name)
{
    return GetMyDocumentsDir() + QLatin1Char('/') + name;
}

const TSaveWay SaveWays[2] = {
    {"File > Save", [] { TMenuCommands::SaveFileExecute(nullptr); }},
    {"the autosave", [] { SilentSave(); }},
};

int ReopenReturn(const QString& path)
{
    FreeFields(true);
    ReturnLoaded = false;
    // LoadData runs with the number already typed, the same one FillPersonalDetails stores in
    // field 1. It is cleared afterwards so that a later open does not find it.
    TypedTFN = QStringLiteral("123456782");
    const int result = LoadData(path, false);
    TypedTFN.clear();
    return result;
}

void EnterSalary(double gross, double withheld)
{
    QStringList row(Y1Grid::Cells);
    row[Y1Grid::PayerName] = QStringLiteral("Employer");
    row[Y1Grid::GrossSalary] = QString::number(gross, 'f', 2);
    // Zero leaves the cell empty rather than writing "0.00".
    if (withheld != 0)
        row[Y1Grid::TaxWithheld] = QString::number(withheld, 'f', 2);
    auto* list = new QStringList(row);
    // The store keeps the list when it accepts it; on a refusal it still belongs to this function.
    if (!SetFieldLst(Y1Grid::Field, list))
        delete list;
}

void FillPersonalDetails()
{
    SetFieldStr(1, QStringLiteral("123456782"));
    SetFieldChecked(4);
    SetFieldStr(7, QStringLiteral("Smith"));
    SetFieldStr(27, QStringLiteral("01/01/1970"));
    SetFieldChecked(2);
    SetFieldStr(2366, QStringLiteral("N"));
}

} // namespace ScreenFixtureUnit

void ScreenFixtureUnit::ScreenTest::Enter(int tag, const QString& text) const
{
    driver->Type(tag, text);
    // Tab goes to the focused widget, so this relies on Type leaving the focus in the edit. Events
    // are then processed so that work posted by the exit is done before the test looks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void ScreenFixtureUnit::ScreenTest::Tick(int tag) const
{
    QWidget* box = driver->Control(tag);
    ASSERT_NE(box, nullptr) << tag;
    // The default click point is the widget's centre, which on a wide check box can lie past the
    // caption. A box 20 high is clicked at (6, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCoreApplication::processEvents();
}

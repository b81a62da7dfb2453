// The occupation picker (pages 503, 351, 3613, 3703, 3802, 3909 and 4007): the main
// salary or wage occupation chosen from a two-level list and stored with its description
// and code. The page's question decides where Next leads.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/income/OccupationList.h"

#include "Morvik/QarnComboBox.h"
#include "core/InterviewPosition.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>

#include <memory>

namespace Qn03_03aUnit {
// Characters kept of the joined description. SaveOccupation cuts before it compares with the
// stored text, so a longer description does not look changed each time the page is left.
constexpr int DescriptionLength = 100;
// Milliseconds between the message about an alternative occupation and the focus going back to the
// first list.
constexpr int FocusDelay = 100;
// The questions of the deduction items that open the picker.
constexpr int FirstDeductionQuestion = 36;
// Both ends belong to the range. For questions 36 to 40 Next refuses an empty stored occupation;
// question 3 lets it through.
constexpr int LastDeductionQuestion = 40;

// The class looks these controls up by name, so a name changed here must change there too. The
// text of OccupationLbl holds two sections, s1 and s2, and DisplayOccupationText picks one of
// them.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblHeading",
     .text = "<bold>Main salary or wage occupation</bold>\nChoose the occupation from which you earned most of your "
             "salary or wages. You can search the list by typing the first letter.\nIf your exact occupation is not "
             "listed, choose the one that fits best. A broad occupation needs a particular one from the second "
             "list."},
    {.kind = TCtl::Combo, .name = "ecbOccupationLevel1", .text = "Occupation"},
    {.kind = TCtl::Combo, .name = "ecbOccupationLevel2", .text = "Occupation"},
    {.kind = TCtl::Text,
     .name = "lblDelete",
     .text = "If you need to clear a previously selected occupation, press the Delete key."},
    {.kind = TCtl::Text,
     .name = "OccupationLbl",
     .text = "<s1><bold>Want to know more about the work-related expenses commonly claimed by people in your "
             "occupation or industry?</bold>\n<s1>The KVO has a range of guides and useful videos at <J60>Deductions "
             "for specific industries and occupations<.>.\n<s2><bold>Want to know what work-related expenses you may "
             "be entitled to claim?</bold>\n<s2>The KVO provides information and useful videos to help you "
             "understand what you may be able to claim at <J128>Deductions you can claim<.>.",
     .box = tlkAttention},
};

} // namespace Qn03_03aUnit

// The first list drives the second: a change in it refills or empties the second. Both are read
// back through Description, whose text joined with '|' is the key under which fList is asked for
// the code, the alternative occupation and the choice of note. ChildFormCreate sets the lists from
// the stored fields and keeps the choice shown. Next saves without comparing; StoreControls saves
// when the choice differs from the one kept.
class TQ03_03a : public TQuestionScreen {
public:
    explicit TQ03_03a(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn03_03aUnit::Controls);
        fLevel1 = Control<TQarnComboBox>("ecbOccupationLevel1");
        fLevel2 = Control<TQarnComboBox>("ecbOccupationLevel2");
        fLevel1->setToolTip(QStringLiteral("Select an occupation from within the list or search by keying in your "
                                           "occupation description. You may alpha search the list by typing letters."));
        fLevel2->setToolTip(QStringLiteral("Select a particular occupation from within the list."));
        fFocusTimer = new QTimer(this);
        fFocusTimer->setObjectName(QStringLiteral("tmrFocus"));
        fFocusTimer->setInterval(Qn03_03aUnit::FocusDelay);
        connect(fFocusTimer, &QTimer::timeout, this, [this] {
            // A QTimer repeats until it is stopped, so stopping it here gives one focus change for
            // each start.
            fFocusTimer->stop();
            fLevel1->setFocus(Qt::OtherFocusReason);
        });
        // The first handler may rebuild the second list, so it ignores an index it has already
        // dealt with; the second has just the note to bring up to date.
        connect(fLevel1, &QComboBox::currentIndexChanged, this, [this] { Level1Change(); });
        connect(fLevel2, &QComboBox::currentIndexChanged, this, [this] { DisplayOccupationText(); });
        // From here on fList is null, as it is before ChildFormCreate. StoreControls and
        // DisplayOccupationText test for that, since they can be reached at such times.
        OnDestroy = [this](QObject*) { fList.reset(); };
    }

    void ChildFormCreate(QObject*)
    {
        using namespace Qn03_03aUnit;
        Control<TTextLbl>("OccupationLbl")->hide();
        // SaveOccupation stores and compares the code as a number, so a field of another type is
        // made numeric before anything is saved.
        if (FieldType(OccupationCodeField) != dtNumeric)
            ReinitialiseField(OccupationCodeField, dtNumeric);
        fList = std::make_unique<TOccupationList>();
        // Both lists stay silent until this method ends. Otherwise filling them would run the
        // change handlers halfway through; the second list, the note and fRememberedIndex are set
        // by hand instead.
        const QSignalBlocker block1(fLevel1);
        const QSignalBlocker block2(fLevel2);
        fLevel1->clear();
        fLevel1->addItems(fList->Names());
        // A stored name that the list does not hold gives index -1, which leaves the first list
        // without a choice and the stored field as it was.
        fLevel1->SetItemIndex(fLevel1->findText(GetFieldStr(OccupationNameField)));
        if (Level1Chosen()) {
            PopulateLevel2Combobox(fLevel1->currentText());
            DisplayOccupationText();
        } else {
            EmptyLevel2();
        }
        // Must come after the second list is filled, because filling it ends by dropping the
        // selection. For an emptied list findText gives -1.
        fLevel2->SetItemIndex(fLevel2->findText(GetFieldStr(ParticularOccupationField)));
        // Both records are taken once the lists have settled: the index for Level1Change, the
        // joined text for StoreControls.
        fRememberedIndex = fLevel1->currentIndex();
        fShownChoice = Description('|');
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn03_03aUnit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        const QString popup = Popup();
        // With nothing chosen the popup is empty as well, so empty names are stored and the check
        // for questions 36 to 40 finds them. An occupation that has an alternative is not stored.
        if (popup.isEmpty())
            SaveOccupation(true);
        if (!popup.isEmpty()) {
            MessageDlg(QStringLiteral("You must choose %1 as an alternative occupation, which is more descriptive, "
                                      "before you can continue")
                           .arg(popup),
                       mtInformation, mbOK, 0);
            fFocusTimer->start();
            return;
        }
        const int question = CurrentQuestion;
        // Reads the stored name and not the lists, so it depends on the save above having run.
        if (question >= FirstDeductionQuestion && question <= LastDeductionQuestion
            && GetFieldStr(OccupationNameField).isEmpty()) {
            MessageDlg(QStringLiteral("Main salary or wage occupation is required."), mtInformation, mbOK, 0);
            return;
        }
        // The question stays the same and its screen is chosen: 50 for question 3, 3 for question
        // 38, 2 for 36, 37, 39 and 40. Any other question goes on to the next screen.
        if (question == 3)
            Global::SetQuestionAndScreen(question, 50);
        else if (question == 36 || question == 37 || question == 39 || question == 40)
            Global::SetQuestionAndScreen(question, 2);
        else if (question == 38)
            Global::SetQuestionAndScreen(question, 3);
        else
            SetTarget(NextScreen);
    }

    // The page's store step, by every way off: the occupation chosen, unless it is one that
    // names another to choose instead. A stored occupation the list does not hold stays
    // while the page is only looked at.
    void StoreControls(QObject*)
    {
        // A stored name missing from the list selects nothing, so Description is empty on arrival
        // and again on leaving; the two compare equal and nothing is written.
        if (fList && Description('|') != fShownChoice && Popup().isEmpty())
            SaveOccupation(false);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        if (!LeavingForward())
            return;
        // The second list has items just for an occupation with particular ones under it, so items
        // without a selection mean that the choice is half made. Going back is not held up by
        // this.
        if (fLevel2->count() > 0 && fLevel2->currentIndex() < 0)
            RefuseLeave(QStringLiteral("As you have selected a broad occupation category you must also choose a more "
                                       "particular occupation in the second drop-down list."));
    }

private:
    bool Level1Chosen() const
    {
        // The text in the box can differ from the item at the current index, for instance while
        // something is being typed. Such a state does not count as a choice.
        return fLevel1->currentIndex() >= 0 && !fLevel1->Text().isEmpty()
               && fLevel1->Text() == fLevel1->itemText(fLevel1->currentIndex());
    }

    void Level1Change()
    {
        // A signal for the same index must not refill the second list, as that would drop the
        // particular occupation already chosen there.
        if (fLevel1->currentIndex() == fRememberedIndex)
            return;
        // Recorded before the refill, because PopulateLevel2Combobox runs pending events and this
        // handler could be entered again from them.
        fRememberedIndex = fLevel1->currentIndex();
        if (Level1Chosen()) {
            PopulateLevel2Combobox(fLevel1->currentText());
            DisplayOccupationText();
        } else {
            EmptyLevel2();
        }
    }

    void EmptyLevel2()
    {
        // Signals are not blocked here, so when the first list changes, clearing a selected
        // particular occupation also brings the note up to date through the second list's handler.
        if (fLevel2->count() > 0) {
            fLevel2->clear();
            fLevel2->SetText(QString());
        }
        fLevel2->setEnabled(false);
    }

    void PopulateLevel2Combobox(const QString& name)
    {
        QCoreApplication::processEvents();
        // Keeps the clearing and filling from running DisplayOccupationText on a half-built list;
        // the callers run it themselves afterwards.
        const QSignalBlocker block(fLevel2);
        fLevel2->clear();
        fLevel2->SetText(QString());
        const QStringList particulars = fList->Particulars(name);
        fLevel2->addItems(particulars);
        // A combo box selects its first item when items are added to an empty list. Without this
        // step that item would pass as the user's choice and CheckValid would not ask for one.
        fLevel2->SetItemIndex(-1);
        fLevel2->setEnabled(!particulars.isEmpty());
    }

    // The main name, and with a particular one chosen the separator and that name.
    QString Description(QChar separator) const
    {
        if (fLevel1->currentIndex() < 0 || fLevel1->Text().isEmpty())
            return QString();
        QString text = fLevel1->itemText(fLevel1->currentIndex());
        // For example "Teacher" and "Primary" give "Teacher|Primary" as a key and "Teacher
        // Primary" as a description. Without a particular occupation there is no separator.
        if (fLevel2->currentIndex() >= 0 && !fLevel2->Text().isEmpty())
            text += separator + fLevel2->itemText(fLevel2->currentIndex());
        return text;
    }

    void DisplayOccupationText()
    {
        auto* label = Control<TTextLbl>("OccupationLbl");
        // Section 1 is shown when the list reports it for this choice; otherwise, or without a
        // list, section 2.
        label->SetCurrentSection(fList && fList->ShowDynamicText(Description('|')) ? 1 : 2);
        label->show();
    }

    QString Popup() const
    {
        // An empty result means that the occupation can be kept; any other text names the one to
        // choose instead and goes into the message. Without a selection fList is not touched.
        return fLevel1->currentIndex() < 0 ? QString() : fList->PopupMessage(Description('|'));
    }

    // The choice shown, its description and its code: Next stores them all, another way
    // off only when one differs from the stored ones.
    void SaveOccupation(bool every)
    {
        using namespace Qn03_03aUnit;
        // The same test as in Description, applied to one box, so that the two names can be stored
        // apart.
        const auto chosen = [](const TQarnComboBox* box) {
            return box->currentIndex() >= 0 && !box->Text().isEmpty() ? box->itemText(box->currentIndex()) : QString();
        };
        const QString name = chosen(fLevel1);
        const QString particular = chosen(fLevel2);
        const QString description = Description(QLatin1Char(' ')).left(DescriptionLength);
        const int code = fList->Code(Description('|'));
        // A code of 0 or more has to equal a stored code that is not null; a negative one, meaning
        // no code, matches a null field. A stored 0 and an empty field are thus told apart.
        if (!every && GetFieldStr(OccupationNameField) == name && GetFieldStr(ParticularOccupationField) == particular
            && GetFieldStr(OccupationDescriptionField) == description
            && (code >= 0 ? !IsNULL(OccupationCodeField) && GetFieldVal(OccupationCodeField, true) == code
                          : IsNULL(OccupationCodeField)))
            return;
        for (const int field : {OccupationNameField, ParticularOccupationField, OccupationDescriptionField})
            ReinitialiseField(field, dtNone);
        SetFieldStr(OccupationNameField, name);
        SetFieldStr(ParticularOccupationField, particular);
        SetFieldStr(OccupationDescriptionField, description);
        // Without a code the field is cleared, or the code of the earlier occupation would stay
        // beside the new name.
        if (code >= 0)
            SetFieldVal(OccupationCodeField, code);
        else
            ClearField(OccupationCodeField);
    }

    TQarnComboBox* fLevel1 = nullptr;
    TQarnComboBox* fLevel2 = nullptr;
    QTimer* fFocusTimer = nullptr;
    std::unique_ptr<TOccupationList> fList;
    // Index of the first list that was last dealt with; -1 for none.
    int fRememberedIndex = -1;
    // Joined text of the choice when the page opened, compared by StoreControls.
    QString fShownChoice;
};

QARN_REGISTER_SCREEN(Qn03_03a, TQ03_03a, QARN_SCREEN_HANDLER(TQ03_03a, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ03_03a, UserYesNo), QARN_SCREEN_HANDLER(TQ03_03a, CheckValid),
                     QARN_SCREEN_HANDLER(TQ03_03a, StoreControls))

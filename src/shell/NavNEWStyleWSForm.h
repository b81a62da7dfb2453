// The worksheet list pane: the titles of the worksheets of one kind beside a worksheet
// screen, with the open one selected. The user switches worksheets by selecting a title,
// makes a new one with New and deletes the selected one with Delete. Screens hook their
// own checks in through the events; the host hooks the switching (the select event).
// The pane owns no worksheet data: every refill reads the titles from the field store.
#pragma once

#include "core/WorksheetStore.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>

class QListWidget;
class TQarnPanel;
class TTaxButton;
class TTextLbl;
class QLabel;

class TNavNEWStyleWSForm : public QWidget {
    Q_OBJECT

public:
    // (worksheet kind, worksheet number, the worksheet being left still has the new title)
    using TSelectWorkSheetEvent = std::function<void(int worksheetId, int worksheetNo, bool newItem)>;
    using TDeleteMessageEvent = std::function<void(int worksheetId, int worksheetNo, bool& continueDel)>;
    using TBeforeDeleteEvent = std::function<void(int worksheetId, int worksheetNo)>;
    using TAfterDeleteEvent = std::function<void(int worksheetId, int worksheetNo)>;
    using TBeforeNewEvent = std::function<void(int worksheetId, int worksheetNo, bool& returnValue)>;
    using TListClickEvent = std::function<void(bool& continueClick)>;
    using TAfterListClickEvent = std::function<void()>;

    static const QString NewWorksheetText; // "** New worksheet **"

    explicit TNavNEWStyleWSForm(QWidget* owner);

    // Binds a screen (or the host) to the pane. The select event replaces the bound one
    // only when given; every other event is replaced, an empty one clearing it.
    void InitialiseEvents(TGetDisplayNameEvent getDisplayName, TDeleteMessageEvent delMessage,
                          TBeforeDeleteEvent beforeDel, TAfterDeleteEvent afterDel, TBeforeNewEvent beforeNew,
                          TListClickEvent listClick, TAfterListClickEvent afterListClick,
                          TSelectWorkSheetEvent onSelectWs, bool showNewBtn);
    // generateNew runs New at once, without the before-new event when asked.
    void ShowWorkSheetButtons(bool enableDelBtn, bool enableNewBtn, bool generateNew, bool ignoreOnBeforeNew);
    // Refills the list for the kind, selects a title and makes its worksheet the open
    // one; answers the selected position.
    int ShowWorkSheetsListBox(int wsID, bool showSpecific, int selWSNo);
    // The shown screen's hook run before another worksheet is selected (null: none);
    // clearing continueClick keeps the open one.
    void SetOnListClick(TListClickEvent listClick) { fOnListClick = std::move(listClick); }
    // The shown screen's hook run after the user has picked a worksheet in the list (by
    // any way: mouse, double click, arrows, Home/End, typed letters).
    void SetOnAfterListClick(TAfterListClickEvent afterListClick) { fOnAfterListClick = std::move(afterListClick); }
    void ShowAttentionText(const QString& text);
    void HideAttentionText();
    // How many entries before index read exactly like it; 0 outside 1 .. count - 1.
    static int DuplicateIndex(const QStringList& entries, int index);

    int CurrentWS_ID() const { return fCurrentWS_ID; }
    QString NewWorksheeetText() const { return fNewWorksheeetText; }
    bool AllowDelete() const { return fAllowDelete; }
    void SetAllowDelete(bool value);
    bool AllowCreate() const;
    void SetAllowCreate(bool value);
    bool ShowCreate() const;
    void SetShowCreate(bool value);
    bool ShowDelete() const;
    void SetShowDelete(bool value);
    // The worksheet number of the selected title; -1 when nothing is selected.
    int WSNavigatorSelected() const;
    // The number of titles; 0 when nothing is selected.
    int WorksheetCount() const;
    // The position of the open worksheet's title; -1 when it is not listed.
    int CurrentTitleIndex() const;

    // The user's actions.
    // leavesOpenWorksheet: the user's New, which checks and stores the worksheet left.
    void bNewClick(bool leavesOpenWorksheet = false);
    void bDeleteClick();
    void WorkSheetsListBoxChange();
    void WorkSheetsListBoxClick();

    TQarnPanel* Panel1 = nullptr;
    QWidget* Layout1 = nullptr;
    TQarnPanel* pWrkShtMain = nullptr;
    QWidget* pHeader = nullptr;
    QLabel* lHeader = nullptr;
    QWidget* pHeaderNew = nullptr;
    QLabel* lHeaderNew = nullptr;
    QListWidget* WorkSheetsListBox = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* pNew = nullptr;
    TTaxButton* bNew = nullptr;
    QWidget* pDelete = nullptr;
    TTaxButton* bDelete = nullptr;
    QWidget* Layout2 = nullptr;
    TTextLbl* TextLblAttnText = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pWrkShtMainResize();
    // False when the pick was refused or put back.
    bool ChangeSteps();
    void SelectRowQuietly(int row);
    int TitleWorksheetNo(const QStringList& titles, int row) const;
    QStringList Entries() const;

    int fCurrentWS_ID = 0;
    QString fNewWorksheeetText;
    bool fAllowDelete = true;
    TSelectWorkSheetEvent fOnSelectWs;
    TGetDisplayNameEvent fOnDisplayName;
    TDeleteMessageEvent fOnDelMessage;
    TBeforeDeleteEvent fBeforeDelete;
    TAfterDeleteEvent fAfterDelete;
    TBeforeNewEvent fOnBeforeNew;
    TListClickEvent fOnListClick;
    TAfterListClickEvent fOnAfterListClick;
    bool fPreventReentry = false;
    bool FCreatingNewWorksheet = false;
    bool FIsInOnChangeEvent = false;
    // The last mouse press fell on the entry already selected.
    bool fPressOnCurrent = false;
};

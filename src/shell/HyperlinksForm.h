// The hyperlinks dialog: every link of the shown screen's marked-up labels in one list,
// so that a keyboard user can follow one without the mouse.
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QListWidget;
class QPushButton;
class QTimer;

enum class LinkType : int { Hyperlink = 0, HelpLink = 1, Screenjump = 2 };

// The link behind one line of the list.
struct TJumpData {
    LinkType isHyperLink = LinkType::HelpLink;
    // Link id, jump id or page index, by kind.
    int Id = 0;
    // The address of a Hyperlink; empty for the other kinds.
    QString URL;
};
Q_DECLARE_METATYPE(TJumpData)

class THyperlinksForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int ForceReadDelay = 200;

    explicit THyperlinksForm(QWidget* parent = nullptr);

    // Lists the links under layout and runs the dialog. True when the user chose one:
    // a help link gives (its id, -1, ""), a screen link (-1, its page, ""), a hyperlink
    // (-1, -1, its address).
    static bool Execute(QWidget* layout, int& jumpId, int& screenId, QString& url);

    // Adds the links of every marked-up label under control, in child order; the pages
    // of a tab control other than the active one are passed over.
    void GatherLinks(QWidget* control);
    // Drops the entries whose text is empty or blanks only.
    void RemoveBlankEntries();

    void reject() override;

    QListWidget* hyperlinksListBox = nullptr;
    QPushButton* okayButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QTimer* tmrForceHyperlinksRead = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddEntry(const QString& text, const TJumpData& data);
    void tmrForceHyperlinksReadTimer();
};

// What the small business instant asset write-off and general pool pages share: the
// worksheet they open, the budget question asked from their cell exits, the rounding
// of their amounts and the focus timer that hands back a click a dialog took.
#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <functional>

class QarnGrid;
class QWidget;
class TTaxEdit;

namespace SmallBusinessPools {

constexpr int WorksheetKind = 17;
constexpr int SummaryScreen = 45; // page 1745
const QString DialogCaption = QStringLiteral("Qarn 2015");
const QString ApportionMessage = QStringLiteral("Total apportioned (PP % + NPP %) must equal 100%.");

// Opens worksheet 1 of the kind on the shown screen, storing the one open before.
void OpenWorksheet();
// Gives the grid at least its first rows.
void EnsureRows(QarnGrid* grid, int rows);

// The budget paragraph and the pointer to the agency's page, before the page's question.
QString BudgetQuestion(const QString& question);
// A Yes/No box captioned "Qarn 2015"; true for Yes.
bool AskBudgetQuestion(const QString& question);
// The box's percentage; a box holding the entered-zero value is set to 0 first.
double Percentage(TTaxEdit* box);
// The main window runs a menu command of the vision-impaired menu.
bool InVisionImpairedMenuCommand();

// The focus timer (500 ms, once) started after a question asked from a cell exit.
// When it fires: unless a cell editor has the focus, the grid's editing ends; a button
// that has the focus and was not clicked since the start (the dialog took the click) is
// clicked now, once; an edit or label that has the focus takes it again. Then done runs.
class TSwallowedClickTimer : public QObject {
public:
    TSwallowedClickTimer(QWidget* screen, QarnGrid* grid, std::function<void()> done);
    void Start();
    bool IsActive() const { return fTimer.isActive(); }

private:
    void Fire();
    void Disarm();

    QPointer<QarnGrid> fGrid;
    std::function<void()> fDone;
    QTimer fTimer;
    bool fClickSeen = false;
    QList<QMetaObject::Connection> fWatches;
};

} // namespace SmallBusinessPools

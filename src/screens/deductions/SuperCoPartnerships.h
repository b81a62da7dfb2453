// The partnership worksheets of the co-contribution item (kind 2064): how they follow
// the partnerships of item 13 and how a partnership's loss is worked out. Plain functions
// over the field store, so the pages stay thin and the rules can be tested as tables.
#pragma once

#include "core/FieldCatalogue.h"

#include <QtCore/QString>

#include <vector>

namespace SuperCoPartnerships {

constexpr int Kind = 2064;
constexpr int DeductionsKind = 2065;
constexpr int NameField = WorksheetTitleField;
constexpr int PPField = 711;
constexpr int NPPField = 712;
constexpr int ForeignField = 713;
constexpr int TotalField = 714;
constexpr int BusinessField = 715;
constexpr int InvestmentField = 716;
constexpr int MixtureField = 717;
constexpr int PortionField = 718;
constexpr int AutoFilledField = 719;
constexpr int ReviewedField = 720;
constexpr int LinkedField = 721;
// 722..726: the results of the business deductions page.
constexpr int FirstResultField = 722;
constexpr int LastResultField = 726;
constexpr int SelectedField = 2840;

struct TItem13Row {
    QString name;
    double pp = 0;
    double npp = 0;
};

// The rows of the item 13 partnerships grid that carry a name, amounts in whole dollars.
std::vector<TItem13Row> ReadItem13();

// Brings the stored partnership worksheets in line with item 13: auto-filled worksheets
// whose partnership has gone are deleted, new partnerships get an unreviewed auto-filled
// worksheet, and a changed amount is stored and takes the reviewed mark away. Names
// match without regard to letter case; the n-th row of a name goes with the n-th
// worksheet of that name, so two partnerships of one name keep their own amounts.
// Manual worksheets whose name no row has stay as they are.
void Reconcile(const std::vector<TItem13Row>& rows);

// The worksheet list's title on both partnership pages: the name and how the worksheet
// came about (" (AUTO-FILL)" or " (MANUAL)"); the new entry keeps its text.
void DisplayName(const QString& current, QString& title, int kind, int number);

enum class TSource { None, Business, Investment, Mixture };

// The partnership loss from the total distribution and the business portion: an
// entered zero (EnteredZero) for a mixture whose portion is a profit out of a loss.
double PartnershipLoss(TSource source, double total, double portion);

} // namespace SuperCoPartnerships

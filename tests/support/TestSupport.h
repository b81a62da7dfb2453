// What every test binary shares.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

namespace qarn::test {

// The fresh home folder of this test process (HOME points at it).
QString HomeDir();

// Empties the field store and puts the core's seams back; run before every test.
void ResetCoreState();

// A write of another kind than the field holds fails the running test (ResetCoreState
// installs the reporter). While one of these lives, such writes are recorded instead,
// each as "field: held <- written", for tests of the rule itself.
class TRecordedWrongKindWrites {
public:
    TRecordedWrongKindWrites();
    ~TRecordedWrongKindWrites();
    TRecordedWrongKindWrites(const TRecordedWrongKindWrites&) = delete;
    TRecordedWrongKindWrites& operator=(const TRecordedWrongKindWrites&) = delete;
    QStringList Writes;
};

// Puts a value of the field's kind into it (the cell's kind, else the declared one, else a
// text): a tick, the amount, the text, a list of one line holding the text, or a worksheet
// titled with the text.
void FillField(int field, double amount = 10, const QString& text = QStringLiteral("X"));

// Switches help-desk mode, which the program itself only reads; ResetCoreState turns it off.
void SetHelpDeskMode(bool on);

// Routines run before every test to put global state back (the field store, ...).
// Each library's test support registers its own with a static Registrar.
void AddPerTestReset(std::function<void()> reset);
struct Registrar {
    explicit Registrar(std::function<void()> reset) { AddPerTestReset(std::move(reset)); }
};

} // namespace qarn::test

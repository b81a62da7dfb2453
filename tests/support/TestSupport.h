// What every test binary shares.
#pragma once

#include <QtCore/QString>
#include <functional>

namespace qarn::test {

// The fresh home folder of this test process (HOME points at it).
QString HomeDir();

// Empties the field store and puts the core's seams back; run before every test.
void ResetCoreState();

// Switches help-desk mode, which the program itself only reads; ResetCoreState turns it off.
void SetHelpDeskMode(bool on);

// Routines run before every test to put global state back (the field store, ...).
// Each library's test support registers its own with a static Registrar.
void AddPerTestReset(std::function<void()> reset);
struct Registrar {
    explicit Registrar(std::function<void()> reset) { AddPerTestReset(std::move(reset)); }
};

} // namespace qarn::test

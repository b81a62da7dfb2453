// A field's kind is the one its cell holds, and for an empty cell the catalogue's, or the
// one the shown page declares for the control that edits it (the open worksheet's page
// for the scratch fields, whose meaning changes with the worksheet). A write through an accessor of
// another kind (a value into a check box, a tick into an amount) leaves the cell as it
// is and is a fault: the store logs it and tells the installed reporter. InitField,
// ReinitialiseField and the return file's reader set kinds themselves.
#pragma once

#include "core/FieldStore.h"

#include <QtCore/QString>

#include <functional>
#include <utility>
#include <vector>

using TWrongKindReporter = std::function<void(int field, TDataType held, TDataType written)>;
// nullptr puts back the default, which only logs. Tests install one that fails the test.
void InstallWrongKindReporter(TWrongKindReporter reporter);
// "check box", "currency", ...: the kind as a report names it.
QString FieldKindName(TDataType kind);

// The kinds the shown page's controls declare for their fields, in force until the page
// is left; an empty list (or dtNone) declares nothing.
void DeclareShownFieldKinds(const std::vector<std::pair<int, TDataType>>& kinds);
void ForgetShownFieldKinds();
// The worksheet kind the shown page edits in the scratch fields: its declarations for them
// hold only while that kind is the open one (a calculation may open others meanwhile).
void BindShownScratchKinds(int worksheetKind);
// The declared kind of a field: the catalogue's, else (and for the scratch fields only)
// the shown page's; dtNone when nothing declares one.
TDataType DeclaredFieldKind(int field);
// The catalogue's kind of a field whatever page is shown; dtNone for the scratch fields
// and for fields it does not fix.
TDataType CatalogueFieldKind(int field);

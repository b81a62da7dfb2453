// A field's kind is the one the catalogue fixes for it, or the one the shown page's
// control declares for it (for the scratch fields only while that page's worksheet is the
// open one: their meaning changes with the worksheet); a field nothing declares keeps the
// kind of its cell, which its first write sets. A write through an accessor of another
// kind (a value into a check box, a tick into an amount) leaves the cell as it is and is
// a fault: the store logs it and tells the installed reporter. A cell that a file or an
// earlier version left in another kind than the declared one takes the declared kind with
// the first write of that kind. InitField, ReinitialiseField and the return file's reader
// set kinds themselves.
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

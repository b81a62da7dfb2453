// The help as an installed program has it: a page file for every topic of the help
// mapping, in a folder of the test's home that the help setting points at.
#pragma once

#include <QtCore/QString>

namespace qarn::test {

// Writes an empty page for every topic and each module's start page under
// <home>/installed/help/ and points the setting HELP/PATH at <home>/installed; answers
// that folder.
QString InstallHelpPages();

} // namespace qarn::test

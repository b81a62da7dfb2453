// Starting other programs and the desktop's opener. Nothing here goes through a
// command shell: a program gets its arguments as a vector, so no character of them
// (";", "|", "$(...)", quotes) is ever interpreted.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace qarn::platform {

// Splits a command line into words with the shell's quoting only: blanks separate,
// '...' is literal, "..." keeps blanks (\" and \\ inside), \ outside quotes takes the
// next character as it is. Every other character, ";", "&", "|", "$", "`", "<", ">"
// included, is an ordinary part of a word.
QStringList SplitCommandLine(const QString& text);

// Starts program with args. With wait, answers whether it ran and ended with exit code
// 0; without, whether it was started (it runs on its own).
bool RunProgram(const QString& program, const QStringList& args, bool wait);

// Opens an http:// or https:// address with the desktop's opener, the address as one
// argument. Any other scheme, a control character or an address without a host is
// refused (false, nothing started).
bool OpenUrl(const QString& url);

// Opens a folder or file with the desktop's opener, its absolute path as one argument.
bool OpenLocalPath(const QString& path);

// The desktop's opener, "xdg-open" by default. Tests point it at a recorder and wait
// for it; the program never waits, as an opener may run as long as what it opened.
// An empty program puts the default back.
void SetDesktopOpener(const QString& program, bool wait = false);
QString DesktopOpener();

} // namespace qarn::platform

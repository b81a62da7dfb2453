// The program's embedded resources (resources/qarn.qrc, prefix "/qarn"), found by name
// without regard to letter case: the program asks for "PREFILLCONFIG" and "PrefillConfig"
// alike. Every reader of an embedded resource goes through these routines.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <stdexcept>

// Raised when no embedded resource has the name asked for.
class EResNotFound : public std::runtime_error {
public:
    explicit EResNotFound(const QString& name)
        : std::runtime_error(QStringLiteral("Resource %1 not found").arg(name).toStdString())
    {
    }
};

// The resource path (":/qarn/<name as embedded>") of the resource whose name equals
// name ignoring case; empty when there is none.
QString FindResourcePath(const QString& name);
bool ResourceExists(const QString& name);
// The bytes of the named resource; raises EResNotFound.
QByteArray ReadResourceBytes(const QString& name);
// The named resource as text: a byte-order mark at its start decides the encoding,
// else UTF-8. The resource named exactly "Screens" is always UTF-8. Raises EResNotFound.
QString ReadResourceText(const QString& name);
// The text of ReadResourceText cut into lines (CR LF, LF or CR); a line end at the very
// end adds no empty line.
QStringList ReadResourceLines(const QString& name);
// A text cut into lines the same way (for resources read as bytes and decoded apart).
QStringList SplitTextLines(const QString& text);

#pragma once
// Texts of the field store and of the return file are one byte per character, in the
// Windows-1252 character set: Latin-1's printable characters plus, in 0x80-0x9F, the
// dashes, curly quotes, euro sign and the like that pasted texts carry. A character
// outside the set is stored as "?"; plain ASCII is stored as it is.
#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>

QByteArray ToStoreBytes(QStringView text);
// Appends the bytes of a text to out, for writers that build one image.
void AppendStoreBytes(QByteArray& out, QStringView text);
QString FromStoreBytes(QByteArrayView bytes);
// Every character of the text has a byte of its own in the set.
bool StoreHolds(QStringView text);

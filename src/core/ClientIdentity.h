// The client identity (ASID) the agency assigns to an installation, kept in an
// encrypted file written once, and the session values of the run that every request
// to the agency carries.
#pragma once

#include <QtCore/QString>

class TAsid {
public:
    // The stored identity, empty when there is no identity file. Raises when the file
    // cannot be read or does not decrypt.
    static QString GetAsid();
    // Stores asid once: only when it is neither empty nor "-1" and no identity is stored
    // yet. Raises EFileAccessError when the file cannot be written.
    static void SetAsid(const QString& asid);
    static QString ReadAsidFromFile(const QString& fileName);

    // Read-outs for diagnosis; they never raise.
    static QString GetAsidLocation();
    static QString GetDecryptedAsidData();
    // The file's bytes as "AB,CD,EF"; "<No value found>" for a missing or empty file.
    static QString GetRawAsidData();
    // "<No such location>" for a missing file.
    static QString ReadAsidFromFileEncrypted(const QString& fileName);
};

// Session values: empty at start; an empty text leaves a value as it was. Safe to set
// from the machine-information thread while the main thread reads: a reader sees the
// value before or after, never a part of it.
void SetSessionESID(const QString& text);
void SetSessionComputerInfo(const QString& text);
void SetSessionMacAddress(const QString& text);

QString GetSessionESID();
// Empties the three session values, as at the start of a run.
void ClearSessionValues();
// Plain, or triple DES under the checksum key with ivText (upper-case hex).
QString GetSessionComputerInfo(const QString& ivText, bool encrypt);
QString GetSessionMacAddress(const QString& ivText, bool encrypt);
// Both encrypted with ivText.
void GetComputerInfo(const QString& ivText, QString& macAddress, QString& computerInfo);

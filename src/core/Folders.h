// The folders the program keeps its files in.
#pragma once

#include <QtCore/QString>

// The user's home folder followed by "/Documents".
QString GetMyDocumentsDir();
// The system's temporary folder followed by "/QARN/" (not created here).
QString GetWindowsTempPath();
// True when the Documents folder holds no return file (*.TAX). Leaves the current folder
// as it is.
bool NoDataFilesExist();
// Creates the folder with every missing parent, private to the user (0700) when new.
bool ForcePrivateDirectories(const QString& path);

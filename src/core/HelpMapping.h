// Help topics: the help mapping ("HelpMapping") turns a topic number into a page of the
// help set, which is opened in the help viewer. Also the opening of web addresses.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// Which help set a topic is looked up in.
using THelpModule = uint8_t;
constexpr THelpModule HelpModuleAll = 0; // every module in document order; no default page
constexpr THelpModule HelpModuleQarn = 1;
constexpr THelpModule HelpModuleCGT = 3;

// "help/frames.html?p=<page>&s=client" for the topic; a topic the module lacks gives the
// module's start page (modules 1 and 3) or nothing (module 0).
QString GetHelpUrl(const QString& id, THelpModule module);

// The address the viewer is given: "file://" + folder + "/help/" + page, blanks as "%20".
QString HelpFileUrl(const QString& helpDirectory, const QString& helpUrl);

// Opens the topic in the help viewer without waiting for it and logs the request. True
// when the viewer was started; a page that is not installed, or no viewer, is told to
// the user in one message and the log says why.
bool ShowHelpFile(int id, THelpModule module);
bool ShowHelpFile(const QString& id, THelpModule module = HelpModuleAll);

// Part n (from 1) of help ids separated by "|"; empty (the start page) for a part that
// is not there.
QString ParseMapId(const QString& mapId, int n);

// Opens an http or https address in the desktop's browser; any other address is refused
// (false). flag is not used.
bool OpenUrl(const QString& url, bool flag);

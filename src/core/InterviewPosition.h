// The position of the interview. A page is addressed by its page index,
// question * 100 + screen; the index is never stored, always computed from the two
// integers, which the return file saves and restores.
#pragma once

#include "core/HistList.h"

#include <QtCore/QString>

#include <cstdint>

// The current page. Screens set these directly before asking the host to show a page;
// a screen number of 100 or more simply carries into the page index.
extern int32_t CurrentQuestion;
extern int32_t CurrentScreen;
// The page that was last shown completely (0 and 0 until the first page is shown).
extern int32_t LastQuestion;
extern int32_t LastScreen;

class TQarnXMLResource;

class Global {
public:
    Global() = delete;

    static int PageIndex();
    static int LastPageIndex();
    static int CalcPageIndex(int question, int screen);
    // Splits by integer division: question = value div 100, screen = value mod 100.
    static void SetPageIndex(int value);
    static void SetQuestionAndScreen(int question, int screen);
    // Records the last shown page; -1 for either takes the current one.
    static void SaveLastQandSNos(int forcedLastQNo, int forcedLastSNo);
    // Makes the last shown page current again, unless either of its numbers is negative.
    static void GobacktoLastQandSNos();
    static bool LastQuestionAndScreenDifferent();

    // The session identifier of the run, made anew when a return is opened.
    static QString GetSessionId();
    static void SetSessionId(const QString& id);

    // Fills GridDefinitions from the embedded resource "GRIDCONFIG" (raises EResNotFound
    // or EXMLError when it is missing or malformed). GridDefinitions loads it on first use.
    static void LoadGridXML();
    // The same from a document already parsed (the dictionary keeps it alive).
    static void LoadGridXML(const TQarnXMLResource& gridConfig);
};

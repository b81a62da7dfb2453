// The two-level occupation list of the occupation picker, read from the embedded
// resource "OccupationCodes" each time a picker is created, and the look-ups over it:
// an occupation's code, whether it has the text on work-related expenses, and the
// entry a too-broad description sends the user to.
#pragma once

#include "core/XMLResource.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

// Where the list's XML text comes from; tests install a small list of their own.
struct TOccupationListHooks {
    std::function<QString()> ListText = [] {
        return TQarnXMLResource::LoadFromResource(QStringLiteral("OccupationCodes"));
    };
};

// The installed hooks; assign TOccupationListHooks() to reset them.
TOccupationListHooks& OccupationListHooks();

class TOccupationList {
public:
    // Parses the list. Raises EResNotFound or EXMLError.
    TOccupationList();

    // The first-level names, in the list's order.
    const QStringList& Names() const { return fNames; }
    // The particular occupations of a broad one; empty for any other name.
    QStringList Particulars(const QString& name) const { return fCategories.value(name); }
    // joined: the main name, "|" and the particular name (or the main name alone).
    // The six-digit code as a number; -1 when the choice has none.
    int Code(const QString& joined) const;
    bool ShowDynamicText(const QString& joined) const;
    // The entry to choose instead of the main name of text; empty when there is none.
    QString PopupMessage(const QString& text) const;

private:
    TQarnXMLNode Find(const QString& name) const;
    static TQarnXMLNode FindParticular(const TQarnXMLNode& occupation, const QString& name);

    std::unique_ptr<TQarnXMLResource> fDocument;
    QHash<QString, TQarnXMLNode> fByName;
    QStringList fNames;
    QHash<QString, QStringList> fCategories;
};

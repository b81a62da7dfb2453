/*
 * Reads the occupation XML once, in the constructor, into a name list, a hash of first-level
 * entries and a hash of particular names. The look-ups take a joined text, cut it at the first
 * bar, find the main entry in the hash and search its child nodes for the particular one. A name
 * that is not in the list gives -1, false or an empty text.
 */
#include "screens/income/OccupationList.h"

namespace OccupationListUnit {

bool HasChild(const TQarnXMLNode& occupation)
{
    return occupation.Attribute(QStringLiteral("hasChild")) == QLatin1String("True");
}

// The code of an entry as a number; -1 for an empty or unreadable code.
int CodeOf(const TQarnXMLNode& entry)
{
    bool ok = false;
    // Read as a decimal number, so leading zeros are lost: "012345" becomes 12345.
    const int code = entry.Attribute(QStringLiteral("code")).toInt(&ok);
    return ok ? code : -1;
}

bool Dynamic(const TQarnXMLNode& entry)
{
    return entry.Attribute(QStringLiteral("showDynamicText")) == QLatin1String("Yes");
}

} // namespace OccupationListUnit

TOccupationListHooks& OccupationListHooks()
{
    // Created on first use and shared from then on; a changed hook affects only lists constructed
    // afterwards.
    static TOccupationListHooks hooks;
    return hooks;
}

TOccupationList::TOccupationList()
    : fDocument(std::make_unique<TQarnXMLResource>(OccupationListHooks().ListText(), false))
{
    const TQarnXMLNode occupations = fDocument->FindNode(QStringLiteral("occupations"));
    if (!occupations)
        return;
    for (const TQarnXMLNode& occupation : occupations.Children(QStringLiteral("occupation"))) {
        const QString name = occupation.Attribute(QStringLiteral("name"));
        fNames.append(name);
        // With a repeated name the look-ups use the first entry, though Names lists both.
        if (!fByName.contains(name))
            fByName.insert(name, occupation);
        if (!OccupationListUnit::HasChild(occupation))
            continue;
        // Creates the entry even when no particulars follow.
        QStringList& particulars = fCategories[name];
        for (const TQarnXMLNode& codes : occupation.ChildNodes()) {
            if (!codes.IsElement())
                continue;
            for (const TQarnXMLNode& code : codes.Children(QStringLiteral("code")))
                particulars.append(code.Attribute(QStringLiteral("name")));
            // Only the first child element is read, whatever its name; text and other nodes before
            // it are skipped.
            break;
        }
    }
}

TQarnXMLNode TOccupationList::Find(const QString& name) const
{
    return fByName.value(name);
}

TQarnXMLNode TOccupationList::FindParticular(const TQarnXMLNode& occupation, const QString& name)
{
    for (const TQarnXMLNode& codes : occupation.Children(QStringLiteral("codes")))
        for (const TQarnXMLNode& code : codes.Children(QStringLiteral("code")))
            if (code.Attribute(QStringLiteral("name")) == name)
                return code;
    return TQarnXMLNode();
}

int TOccupationList::Code(const QString& joined) const
{
    using namespace OccupationListUnit;
    const qsizetype bar = joined.indexOf(QLatin1Char('|'));
    const TQarnXMLNode occupation = Find(bar < 0 ? joined : joined.left(bar));
    if (!occupation)
        return -1;
    if (!HasChild(occupation))
        return CodeOf(occupation);
    // A broad occupation without a particular name is searched for an empty name, so its own code
    // is never returned.
    const TQarnXMLNode particular = FindParticular(occupation, bar < 0 ? QString() : joined.mid(bar + 1));
    return particular ? CodeOf(particular) : -1;
}

bool TOccupationList::ShowDynamicText(const QString& joined) const
{
    using namespace OccupationListUnit;
    if (joined.isEmpty())
        return false;
    const qsizetype bar = joined.indexOf(QLatin1Char('|'));
    const TQarnXMLNode occupation = Find(bar < 0 ? joined : joined.left(bar));
    if (!occupation)
        return false;
    if (!HasChild(occupation))
        return Dynamic(occupation);
    const TQarnXMLNode particular = FindParticular(occupation, bar < 0 ? QString() : joined.mid(bar + 1));
    // Unlike Code, an unknown particular falls back to the broad occupation's own setting.
    return Dynamic(particular ? particular : occupation);
}

QString TOccupationList::PopupMessage(const QString& text) const
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    const TQarnXMLNode occupation = Find(bar < 0 ? text : text.left(bar));
    return occupation ? occupation.Attribute(QStringLiteral("popupMessage")) : QString();
}

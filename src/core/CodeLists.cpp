/*
 * Serves the fixed title, country and occupation lists, plus two first-match searches among the
 * direct children of an XML element. Titles come from a compiled-in table and are handled by
 * index; a common title has two rows and so two valid indexes. Country names are asked of the
 * resource reader at each call, whereas the occupation resource is read once, on first need, into
 * hash tables that the code check and the help look-up share. Those tables stay as they are for
 * the rest of the run. The overloads without a code or key argument take it from the field store.
 */
#include "core/CodeLists.h"

#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace CodeListsUnit {

// One row of Titles. The array is sized by TitleCount, so a row too many does not compile and a
// row too few leaves null pointers at the end: change the constant together with the table.
struct TTitle {
    const char* LongName;
    const char* Code;
};

// Entries 0 to 4 repeat the common titles at the top; each also stands in its
// alphabetical place.
const TTitle Titles[TitleCount] = {
    {"Miss", "MISS"},
    {"Mr", "MR"},
    {"Mrs", "MRS"},
    {"Ms", "MS"},
    {"Doctor", "DR"},
    {"Abbot", "ABBOT"},
    {"Able Seaman", "AB"},
    {"Admiral", "ADMIRAL"},
    {"Air Chief Marshal", "ACM"},
    {"Air Commodore", "AIR CDRE"},
    {"Air Marshal", "AM"},
    {"Air Vice Marshal", "AVM"},
    {"Airman/Aircraftman", "AC"},
    {"Alderman", "ALDERMAN"},
    {"Archbishop", "ARCHBISHOP"},
    {"Archdeacon", "ARCHDEACON"},
    {"Associate Professor", "ASSOC PROF"},
    {"Baron", "BARON"},
    {"Baroness", "BARONESS"},
    {"Bishop", "BISHOP"},
    {"Brigadier", "BRIG"},
    {"Brother", "BR"},
    {"Cadet", "CDT"},
    {"Canon", "CANON"},
    {"Captain", "CAPT"},
    {"Cardinal", "CARDINAL"},
    {"Chaplain", "CHAP"},
    {"Chief Petty Officer", "CPO"},
    {"Colonel", "COL"},
    {"Commander", "CMDR"},
    {"Commissioner", "CMM"},
    {"Commodore", "CDRE"},
    {"Constable", "CONST"},
    {"Corporal", "CPL"},
    {"Count", "COUNT"},
    {"Countess", "COUNTESS"},
    {"Dame", "DAME"},
    {"Deacon", "DEACON"},
    {"Deaconess", "DEACONESS"},
    {"Dean", "DEAN"},
    {"Deputy Superintendent", "DEPUTY SUPT"},
    {"Doctor", "DR"},
    {"Duchess", "DUCHESS"},
    {"Duke", "DUKE"},
    {"Earl", "EARL"},
    {"Executor for", "EF"},
    {"Father", "FR"},
    {"Flight Lieutenant", "FLT LT"},
    {"Flight Sergeant", "FSGT"},
    {"Flying Officer", "FLGOFF"},
    {"General", "GEN"},
    {"Group Captain", "GP CAPT"},
    {"Gunner", "GNR"},
    {"His/Her Royal Highness", "HRH"},
    {"Honourable", "HON"},
    {"Honourable Judge", "HON JUDGE"},
    {"Honourable Justice", "HON JUST"},
    {"Inspector", "INSP"},
    {"Judge", "JUDGE"},
    {"Justice", "JUST"},
    {"Lady", "LADY"},
    {"Lance Bombardier", "LBDR"},
    {"Lance Corporal", "LCPL"},
    {"Leading Aircraftman", "LAC"},
    {"Leading Aircraftwoman", "LACW"},
    {"Leading Seaman", "LS"},
    {"Lieutenant", "LT"},
    {"Lieutenant Colonel", "LT COL"},
    {"Lieutenant Commander", "LT CMDR"},
    {"Lieutenant General", "LT GEN"},
    {"Lord", "LORD"},
    {"Madam", "MADAM"},
    {"Major", "MAJ"},
    {"Major General", "MAJ GEN"},
    {"Master", "MASTER"},
    {"Matron", "MATRON"},
    {"Mayor", "MAYOR"},
    {"Mayoress", "MAYORESS"},
    {"Midshipman", "MIDN"},
    {"Miss", "MISS"},
    {"Monsignor", "MON"},
    {"Most Reverend", "MOST REV"},
    {"Mr", "MR"},
    {"Mrs", "MRS"},
    {"Ms", "MS"},
    {"Pastor", "PASTOR"},
    {"Patriarch", "PATRIARCH"},
    {"Petty Officer", "PO"},
    {"Pilot Officer", "PLT OFF"},
    {"Prior", "PRIOR"},
    {"Private", "PTE"},
    {"Professor", "PROF"},
    {"Rabbi", "RABBI"},
    {"Rear Admiral", "RADM"},
    {"Rector", "RECTOR"},
    {"Representative for", "RF"},
    {"Reverend", "REV"},
    {"Right Honourable", "RT HON"},
    {"Right Reverend", "RT REV"},
    {"Right Reverend Bishop", "RT REV BISHOP"},
    {"Right Reverend Monsignor", "RT REV MON"},
    {"Seaman", "SMN"},
    {"Second Lieutenant", "2LT"},
    {"Senator", "SEN"},
    {"Senior Constable", "SNR CONST"},
    {"Sergeant", "SGT"},
    {"Sir", "SIR"},
    {"Sister", "SR"},
    {"Squadron Leader", "SQN LDR"},
    {"Staff Sergeant", "SSGT"},
    {"Sub Lieutenant", "SBLT"},
    {"Superintendent", "SUPR"},
    {"Swami", "SWAMI"},
    {"Trustee for", "TF"},
    {"Very Reverend", "VERY REV"},
    {"Vicar", "VICAR"},
    {"Vice Admiral", "VADM"},
    {"Viscount", "VISCOUNT"},
    {"Warrant Officer", "WO"},
    {"Warrant Officer Class 1", "WO1"},
    {"Warrant Officer Class 2", "WO2"},
    {"Wing Commander", "WG CDR"},
};

// Must equal the number of repeated rows at the top of Titles, because the search for a title's
// alphabetical place starts at this index.
constexpr int CommonTitleCount = 5;

const QString OccupationResource = QStringLiteral("OccupationCodes");

// The comparison is exact: "true" in lower case would count as having no specialisations.
bool HasChild(const TQarnXMLNode& occupation)
{
    return occupation.Attribute(QStringLiteral("hasChild")) == QLatin1String("True");
}

TQarnXMLNode Occupations(const TQarnXMLResource& document)
{
    return document.FindNode(QStringLiteral("occupations"));
}

// Appends the names under the first helpLinks child. A node without that child adds nothing, so
// its entry in the table keeps an empty list.
void AddHelpLinks(const TQarnXMLNode& node, QStringList& list)
{
    const TQarnXMLNode links = GetNodeByName(node, QStringLiteral("helpLinks"));
    if (!links)
        return;
    for (const TQarnXMLNode& link : links.ChildNodes())
        list.append(link.Attribute(QStringLiteral("name")));
}

// The occupation list as the look-ups need it, read once: an occupation's help topics by
// its name (and by specialisation when it has any), and every valid code.
struct TOccupation {
    // Decides which of the next two members is filled: HelpLinks when false, Specialisations when
    // true.
    bool HasChild = false;
    QStringList HelpLinks;
    // The first entry of each name wins, as the first match of a walk over the list did.
    QHash<QString, QStringList> Specialisations;
};

// The two members follow different rules: Occupations keeps the first entry of each name, while
// ValidCodes also takes the codes of later entries with the same name.
struct TOccupationTable {
    QHash<QString, TOccupation> Occupations;
    QSet<QString> ValidCodes;
};

// Walks the list twice, since names and codes are gathered under different conditions. The first
// pass takes any child element with a name, the second only "occupation" elements, whether or not
// they have a name. The result holds texts and flags, no XML nodes.
TOccupationTable ReadOccupationTable()
{
    TOccupationTable table;
    const TQarnXMLResource document(OccupationResource, true);
    const TQarnXMLNode occupations = Occupations(document);
    const QString name = QStringLiteral("name");
    const QString code = QStringLiteral("code");
    for (TQarnXMLNode node = occupations.FirstChild(); node; node = node.NextSibling()) {
        // Only a child carrying a name can be found by name.
        if (!node.HasAttribute(name) || table.Occupations.contains(node.Attribute(name)))
            continue;
        // Creates the entry. The reference stays usable through this pass because nothing else is
        // inserted into table.Occupations before the next one; a QHash may move its entries when
        // it grows.
        TOccupation& occupation = table.Occupations[node.Attribute(name)];
        occupation.HasChild = HasChild(node);
        if (!occupation.HasChild) {
            AddHelpLinks(node, occupation.HelpLinks);
            continue;
        }
        // Indexing Specialisations creates the entry even when the particular occupation has no
        // help links, so a later one of the same name is still skipped by the contains test.
        if (const TQarnXMLNode codes = GetNodeByName(node, QStringLiteral("codes")))
            for (TQarnXMLNode particular = codes.FirstChild(); particular; particular = particular.NextSibling())
                if (particular.HasAttribute(name) && !occupation.Specialisations.contains(particular.Attribute(name)))
                    AddHelpLinks(particular, occupation.Specialisations[particular.Attribute(name)]);
    }
    for (const TQarnXMLNode& occupation : occupations.Children(QStringLiteral("occupation"))) {
        if (!HasChild(occupation)) {
            // An empty code can enter the set here; OccupactionCodeIsValid turns an empty code
            // away before it looks.
            table.ValidCodes.insert(occupation.Attribute(code));
        } else if (const TQarnXMLNode codes = GetNodeByName(occupation, QStringLiteral("codes"))) {
            for (TQarnXMLNode particular = codes.FirstChild(); particular; particular = particular.NextSibling())
                if (particular.HasAttribute(code))
                    table.ValidCodes.insert(particular.Attribute(code));
        }
    }
    return table;
}

const TOccupationTable& OccupationTable()
{
    // A local static is initialised once even when several threads arrive together. If the reading
    // throws, nothing is kept and the next call tries again.
    static const TOccupationTable table = ReadOccupationTable();
    return table;
}

} // namespace CodeListsUnit

// Titles --------------------------------------------------------------------------------

void GetTitleStrings(QStringList& list, bool longNames)
{
    list.clear();
    for (const auto& title : CodeListsUnit::Titles)
        list.append(QString::fromLatin1(longNames ? title.LongName : title.Code));
}

void GetTitle(int index, QString& longName, QString& code)
{
    // Lets the -1 of GetTitleIndex be passed straight in: both texts come back empty instead of a
    // read before the table.
    if (index < 0 || index >= TitleCount) {
        longName.clear();
        code.clear();
        return;
    }
    longName = QString::fromLatin1(CodeListsUnit::Titles[index].LongName);
    code = QString::fromLatin1(CodeListsUnit::Titles[index].Code);
}

int GetTitleIndex(const QString& code)
{
    // Walks upwards, so a common title gives its place at the top: "DR" stands at 4 and 41, and
    // the answer is 4.
    for (int i = 0; i < TitleCount; ++i) {
        if (code == QLatin1String(CodeListsUnit::Titles[i].Code))
            return i;
    }
    return -1;
}

int ReturnIndexIfCommonTitles(int index)
{
    if (index < 0 || index >= TitleCount)
        return index;
    const QLatin1String code(CodeListsUnit::Titles[index].Code);
    // Starts behind the common rows, so index 1 ("MR") skips itself and finds row 82.
    for (int i = CodeListsUnit::CommonTitleCount; i < TitleCount; ++i) {
        if (code == QLatin1String(CodeListsUnit::Titles[i].Code))
            return i;
    }
    return index;
}

int GetTitleIndex(QStringList& comboItems)
{
    GetTitleStrings(comboItems, true);
    // The field holds a code while the combo box shows long names in the same row order, so the
    // index found by code is also the position in comboItems.
    const int index = GetTitleIndex(GetFieldStr(TitleField));
    if (index >= 0 && index < CodeListsUnit::CommonTitleCount)
        return ReturnIndexIfCommonTitles(index);
    // Here index is either -1 or already in the alphabetical part, so it needs no translation.
    return index;
}

// Countries -----------------------------------------------------------------------------

void LoadCountryList(QStringList& list)
{
    const QStringList lines = ReadResourceLines(QStringLiteral("COUNTRY_NAMES"));
    // The lines come in pairs and the second of each is the display name: from six lines, those at
    // 1, 3 and 5 are added. A last line without a partner at an even index is ignored.
    for (qsizetype i = 1; i < lines.size(); i += 2)
        list.append(lines.at(i));
}

// Occupations ---------------------------------------------------------------------------

bool OccupactionCodeIsValid(const QString& code)
{
    // The redirecting entries have an empty code: no code at all is never a listed one.
    if (code.isEmpty())
        return false;
    return CodeListsUnit::OccupationTable().ValidCodes.contains(code);
}

std::optional<QStringList> GetHelpCode(int code, const QString& key)
{
    Q_UNUSED(code);
    if (key.isEmpty())
        return std::nullopt;
    // Only the first bar separates: "A|B|C" gives the occupation "A" and the specialisation "B|C".
    const qsizetype bar = key.indexOf(QLatin1Char('|'));
    const QString occupationName = bar < 0 ? key : key.left(bar);
    const QString specialisation = bar < 0 ? QString() : key.mid(bar + 1);

    const CodeListsUnit::TOccupationTable& table = CodeListsUnit::OccupationTable();
    const auto occupation = table.Occupations.constFind(occupationName);
    // An unknown occupation gives an empty list; nullopt is kept for an empty key.
    if (occupation == table.Occupations.cend())
        return QStringList();
    // Without specialisations the part behind the bar is ignored, whatever it holds.
    if (!occupation->HasChild)
        return occupation->HelpLinks;
    // An unknown or empty specialisation gives an empty list, as value() falls back to a default
    // one; the occupation itself has no topics of its own in this case.
    return occupation->Specialisations.value(specialisation);
}

// The key contains the bar even when both fields are empty, so it is never an empty key and this
// form never gives nullopt.
std::optional<QStringList> GetHelpCode()
{
    const QString key = GetFieldStr(OccupationNameField) + QLatin1Char('|') + GetFieldStr(ParticularOccupationField);
    return GetHelpCode(IsNULL(OccupationCodeField) ? 0 : static_cast<int>(GetFieldNum(OccupationCodeField)), key);
}

// XML look-ups --------------------------------------------------------------------------

TQarnXMLNode GetNodeByName(const TQarnXMLNode& node, const QString& name)
{
    for (TQarnXMLNode child = node.FirstChild(); child; child = child.NextSibling()) {
        if (child.NodeName() == name)
            return child;
    }
    return TQarnXMLNode();
}

TQarnXMLNode GetNodeByAttribute(const TQarnXMLNode& node, const QString& attributeName, const QString& value)
{
    for (TQarnXMLNode child = node.FirstChild(); child; child = child.NextSibling()) {
        // The HasAttribute test matters when value is empty: without it a child lacking the
        // attribute could pass for one whose attribute is empty.
        if (child.HasAttribute(attributeName) && child.Attribute(attributeName) == value)
            return child;
    }
    return TQarnXMLNode();
}

// The occupation list, the grid definitions and the worksheet configuration are read
// once into tables. Over every real entry of the embedded resources, the tables must
// answer exactly as a walk over the parsed document answers.
#include "QarnFramework/Common/RunTime.h"
#include "core/CodeLists.h"
#include "core/GridDefinitions.h"
#include "core/WorksheetCollections.h"
#include "core/XMLInterfaceToGridConfig.h"
#include "core/XMLResource.h"

#include <gtest/gtest.h>

namespace ResourceCachesTestUnit {

// The document walks the look-ups made on every call ------------------------------------

bool HasChild(const TQarnXMLNode& occupation)
{
    // The attribute must read exactly "True"; a missing attribute or another spelling means an
    // entry without a list below it.
    return occupation.Attribute("hasChild") == QLatin1String("True");
}

// Finds a code the slow way. A plain occupation answers with its own code, one with children with
// the entries of its "codes" list.
bool WalkCodeIsValid(const TQarnXMLNode& occupations, const QString& code)
{
    for (const TQarnXMLNode& occupation : occupations.Children("occupation")) {
        // An occupation with children is not asked for its own code: even if it had one, that
        // alone would not make it valid.
        if (!HasChild(occupation)) {
            if (occupation.Attribute("code") == code)
                return true;
        } else {
            const TQarnXMLNode codes = GetNodeByName(occupation, "codes");
            if (codes && GetNodeByAttribute(codes, "code", code))
                return true;
        }
    }
    return false;
}

void AddLinks(const TQarnXMLNode& node, QStringList& list)
{
    // An entry without a helpLinks node adds nothing, so the result stays empty instead of
    // failing. The names keep the order of the document, which the comparison with the table
    // checks too.
    if (const TQarnXMLNode links = GetNodeByName(node, "helpLinks"))
        for (const TQarnXMLNode& link : links.ChildNodes())
            list.append(link.Attribute("name"));
}

QStringList WalkHelpCode(const TQarnXMLNode& occupations, const QString& name, const QString& specialisation)
{
    QStringList result;
    // Takes the occupation by its name. The specialisation matters for an occupation with children
    // and is ignored for a plain one.
    const TQarnXMLNode occupation = GetNodeByAttribute(occupations, "name", name);
    if (!occupation)
        return result;
    if (!HasChild(occupation)) {
        AddLinks(occupation, result);
    } else if (const TQarnXMLNode codes = GetNodeByName(occupation, "codes")) {
        // An unknown or empty specialisation finds no entry and gives an empty list; there is no
        // falling back to links of the occupation itself.
        if (const TQarnXMLNode particular = GetNodeByAttribute(codes, "name", specialisation))
            AddLinks(particular, result);
    }
    return result;
}

TEST(ResourceCaches, OccupationTablesAnswerAsTheDocumentDoes)
{
    const TQarnXMLResource document("OccupationCodes", true);
    const TQarnXMLNode occupations = document.FindNode("occupations");
    // Starts with texts that no entry is expected to have, so that the table's "no" is tested as
    // well as its "yes".
    QStringList codes{"", "0", "999999", "abc"};
    QList<std::pair<QString, QString>> keys{{"", "x"}, {"No such occupation", ""}};
    for (const TQarnXMLNode& occupation : occupations.Children("occupation")) {
        // A zero is added to each code to make a near miss. Should the longer code exist after
        // all, the walk finds it too and the two answers still agree.
        codes << occupation.Attribute("code") << occupation.Attribute("code") + "0";
        keys.append({occupation.Attribute("name"), ""});
        // Each name is also asked for with no specialisation and with an unknown one, which covers
        // the paths that find nothing below the occupation.
        keys.append({occupation.Attribute("name"), "No such specialisation"});
        if (const TQarnXMLNode list = GetNodeByName(occupation, "codes"))
            for (const TQarnXMLNode& particular : list.ChildNodes()) {
                codes << particular.Attribute("code");
                keys.append({occupation.Attribute("name"), particular.Attribute("name")});
            }
    }
    // Without this floor, a document that was read as empty would leave almost nothing to compare
    // and the test would pass.
    ASSERT_GT(codes.size(), 1000);
    for (const QString& code : codes) {
        // The redirecting entries carry no code; no code is never a valid one.
        const bool listed = !code.isEmpty() && WalkCodeIsValid(occupations, code);
        EXPECT_EQ(OccupactionCodeIsValid(code), listed) << code.toStdString();
    }
    for (const auto& [name, specialisation] : keys) {
        SCOPED_TRACE((name + "|" + specialisation).toStdString());
        const QStringList expected = WalkHelpCode(occupations, name, specialisation);
        // The key joins name and specialisation with "|". A name without the bar, tried below,
        // must act like an empty specialisation.
        EXPECT_EQ(GetHelpCode(0, name + "|" + specialisation), expected);
        if (!name.isEmpty()) {
            EXPECT_EQ(GetHelpCode(0, name), WalkHelpCode(occupations, name, QString()));
        }
    }
}

TEST(ResourceCaches, GridTablesAnswerAsTheDocumentDoes)
{
    for (int index = 0; index < GridIdCount; ++index) {
        const TGridId grid = TGridId(index);
        SCOPED_TRACE(GridIdName(grid).toStdString());
        const TQarnXMLNode definition = GridDefinitions().Item(GridIdName(grid));
        // Every grid number needs a definition under its name; the test stops here if one is
        // missing, as the walks below read from it.
        ASSERT_TRUE(definition);
        const TQarnGrid model(grid);
        EXPECT_EQ(model.numColumns, StrToIntDef(definition.Attribute("colcount"), 0));
        EXPECT_EQ(model.tag, StrToIntDef(definition.Attribute("tag"), 0));
        QStringList descriptors{"", "no such column"};
        // The lower-case form is added because descriptors compare exactly: it must find a column
        // only where one is spelled that way.
        for (const TQarnXMLNode& column : definition.ChildNodes())
            descriptors << column.Attribute("descriptor") << column.Attribute("descriptor").toLower();
        for (const QString& descriptor : descriptors) {
            // The first column with the descriptor answers. No match gives -1, and so does a
            // column whose id is no number.
            int expected = -1;
            for (const TQarnXMLNode& column : definition.ChildNodes())
                if (column.IsElement() && column.HasAttribute("descriptor") && column.Attribute("descriptor") == descriptor) {
                    expected = StrToIntDef(column.Attribute("id"), -1);
                    break;
                }
            EXPECT_EQ(TQarnGridColumnDef::GetColumnNum(descriptor, grid), expected) << descriptor.toStdString();
        }
        // Goes one past the count and below zero. With 5 columns the numbers are -1 to 6, and
        // those without a column must give an empty name.
        for (int number = -1; number <= model.numColumns + 1; ++number) {
            QString expected;
            for (const TQarnXMLNode& column : definition.ChildNodes())
                if (column.IsElement() && column.HasAttribute("id") && column.Attribute("id") == IntToStr(number)) {
                    expected = column.Attribute("descriptor");
                    break;
                }
            EXPECT_EQ(TQarnGridColumnDef::GetColumnName(number, grid), expected) << number;
        }
    }
}

TEST(ResourceCaches, WorksheetConfigurationAnswersAsTheDocumentDoes)
{
    const TQarnXMLResource config("WORKSHEETCONFIG", true);
    const std::vector<TQarnXMLNode> items = config.DocumentElement().Children("DataItem");
    ASSERT_FALSE(items.empty());
    // Kinds to try besides the listed ones: each listed id is also followed by its successor,
    // which hits the gaps between ids as well as neighbours.
    QList<int> kinds{-1, 0, 1, 99999};
    for (const TQarnXMLNode& item : items)
        kinds << StrToIntDef(item.Attribute("id"), -1) << StrToIntDef(item.Attribute("id"), -1) + 1;
    for (int kind : kinds) {
        QString worksheetClass, itemClass;
        bool expected = false;
        for (const TQarnXMLNode& item : items) {
            // An entry that lacks one of the three attributes is passed over, so a later complete
            // entry with the same id can still answer.
            if (!item.HasAttribute("id") || !item.HasAttribute("worksheetClass") || !item.HasAttribute("itemClass") ||
                item.Attribute("id") != IntToStr(kind))
                continue;
            expected = true;
            worksheetClass = item.Attribute("worksheetClass");
            itemClass = item.Attribute("itemClass");
            break;
        }
        // Both texts start empty for each kind, so the comparison also shows that a failed look-up
        // leaves no class name behind.
        QString foundWorksheetClass, foundItemClass;
        EXPECT_EQ(FindWorksheetConfigEntry(kind, foundWorksheetClass, foundItemClass), expected) << kind;
        EXPECT_EQ(foundWorksheetClass, worksheetClass) << kind;
        EXPECT_EQ(foundItemClass, itemClass) << kind;
    }
}

} // namespace ResourceCachesTestUnit

/*
 * Compares the XML that the serializer writes for the snapshot's sections with a golden outline
 * read from resources, and checks that values read from one field show that field. Outline walks
 * the written elements beside the class table that describes them and makes one line per element,
 * with its path, type and source field. The golden tests run it over the sections of a TQarnData
 * object that has not been loaded. Probe works the other way: it fills the fields a table names,
 * loads the section and reads the elements back. The small tables near the end are specimens whose
 * outline is written out in full.
 */
#include "core/FieldStore.h"
#include "core/Resources.h"
#include "core/WorksheetStore.h"
#include "model/QarnData.h"
#include "model/XMLSerializer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace OutlineTestUnit {

// The source field an outline shows for a table line; 0 for none.
int SourceField(const TValueDesc& line)
{
    // A Cell line takes its value from a list and not from a field of its own, so its outline line
    // ends after the type. The specimen's Amount, made with the number 2, shows this.
    return line.Source == TSourceWord::Cell ? 0 : line.Field;
}

const TValueDesc* FindLine(const TClassDesc& desc, const char* name)
{
    // Names must match exactly, and the first match wins. Null means the table has no such line,
    // which Outline uses to pass over an element.
    for (size_t i = 0; i < desc.ValueCount; ++i)
        if (std::strcmp(desc.Values[i].Name, name) == 0)
            return &desc.Values[i];
    return nullptr;
}

// One line per element below the written element, as the golden outline has them.
void Outline(pugi::xml_node element, const TClassDesc& desc, const QString& path, QStringList& lines)
{
    for (pugi::xml_node child : element.children()) {
        const QString name = QString::fromLatin1(child.name());
        const QString childPath = path + QLatin1Char('/') + name;
        // MetaData describes the collection's item class and is not looked up in the collection's
        // own table. This branch therefore has to come before FindLine, or the element would be
        // skipped, and it goes on with the table of the class named by ItemClassName.
        if (name == QLatin1String("MetaData")) {
            lines << childPath;
            Outline(child, FindModelClass(QString::fromLatin1(desc.ItemClassName)), childPath, lines);
            continue;
        }
        const TValueDesc* line = FindLine(desc, child.name());
        if (!line)
            continue;
        // A type attribute marks a single value. An element without one is a nested object or
        // collection, so its table line must have a Nested table to go down into.
        if (const pugi::xml_attribute type = child.attribute("type")) {
            QString text = childPath + QLatin1Char('\t') + QString::fromLatin1(type.value());
            const TValueDesc* source = line;
            // A SameAs line holds in Text the name of the line it repeats, and the outline shows
            // that line's field. One step is followed, so Text should name a line that has its own
            // source.
            if (line->Source == TSourceWord::SameAs)
                source = FindLine(desc, line->Text);
            if (SourceField(*source) != 0)
                text += QLatin1Char('\t') + QString::number(SourceField(*source));
            lines << text;
        } else {
            lines << childPath + (child.attribute("Collection") ? QStringLiteral("\tCollection") : QString());
            Outline(child, *line->Nested, childPath, lines);
        }
    }
}

// The golden outline's lines of one section (the section's own line first).
QStringList GoldenLines(const QStringList& golden, const QString& property)
{
    QStringList lines;
    for (const QString& line : golden)
        if (line.section(QLatin1Char('\t'), 0, 0) == property || line.startsWith(property + QLatin1Char('/')))
            lines << line;
    return lines;
}

QStringList Golden()
{
    QStringList lines;
    for (const QString& line : ReadResourceLines(QStringLiteral("SnapshotOutline")))
        if (!line.startsWith(QLatin1Char('#')) && !line.isEmpty())
            lines << line;
    return lines;
}

TEST(SnapshotOutline, TheGoldenOutlineNamesSectionsInTheSnapshotsOrder)
{
    QStringList sections;
    // A line without a slash is a section's own line, and its name ends at the first tab.
    for (const QString& line : Golden())
        if (!line.contains(QLatin1Char('/')))
            sections << line.section(QLatin1Char('\t'), 0, 0);
    QStringList expected;
    for (const TSnapshotProperty& property : SnapshotProperties())
        if (sections.contains(QLatin1String(property.Name)))
            expected << QString::fromLatin1(property.Name);
    // The expected list is built from the snapshot in its own order, so a golden name the snapshot
    // lacks, a repeated name or a changed order all make the lists differ.
    EXPECT_EQ(sections, expected);
    // Two empty lists would be equal, so this makes the test fail when the outline was not read or
    // is cut short.
    EXPECT_GT(sections.size(), 90);
}

TEST(SnapshotOutline, EverySectionWithATableWritesTheGoldenOutline)
{
    const QStringList golden = Golden();
    TQarnData data;
    TXMLSerializer serializer;
    const pugi::xml_node root = serializer.SaveObject(&data);
    for (const TSnapshotProperty& property : SnapshotProperties()) {
        const QString name = QString::fromLatin1(property.Name);
        const QStringList expected = GoldenLines(golden, name);
        // A section the golden outline does not mention is not compared.
        if (expected.isEmpty())
            continue;
        SCOPED_TRACE(property.Name);
        const TQarnSection& section = data.Section(property.Name);
        const pugi::xml_node element = root.child(property.Name);
        QStringList written{name + (section.Desc().Shape == TShape::Collection ? QStringLiteral("\tCollection")
                                                                              : QString())};
        Outline(element, section.Desc(), name, written);
        // The loop runs to the longer list, and value(i) gives an empty string past the end. An
        // element too many or too few then shows as a differing line and not as a read out of
        // range.
        for (qsizetype i = 0; i < std::max(expected.size(), written.size()); ++i)
            EXPECT_EQ(written.value(i), expected.value(i)) << "line " << i;
    }
}

// Fills every plain single-field source of a section with a value naming its field, loads
// the section and checks that each such element shows its field's value.
void Probe(TQarnSection& section)
{
    const TClassDesc& desc = section.Desc();
    QList<int> seen;
    QList<int> twice;
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const int field = desc.Values[i].Field;
        // A field used by two lines can hold just one probe value, and the lines may differ in
        // kind. Such fields go into twice and are left out of both the filling and the checking.
        if (desc.Values[i].Source == TSourceWord::Field && field)
            (seen.contains(field) ? twice : seen) << field;
    }
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const TValueDesc& line = desc.Values[i];
        // This condition must stay the same as the one in the checking loop below. Otherwise lines
        // would be checked that were not filled.
        if (line.Source != TSourceWord::Field || twice.contains(line.Field) || line.Field == 6)
            continue;
        if (line.Kind == TValueKind::String)
            SetFieldStr(line.Field, QStringLiteral("F%1").arg(line.Field));
        else if (line.Kind == TValueKind::Double)
            SetFieldVal(line.Field, line.Field + 0.25);
    }
    TZltTagMap map;
    section.RunLoad(TLoadOp::Load, &map, false);
    TXMLSerializer serializer;
    const pugi::xml_node element = serializer.SaveObject(&section);
    for (size_t i = 0; i < desc.ValueCount; ++i) {
        const TValueDesc& line = desc.Values[i];
        if (line.Source != TSourceWord::Field || twice.contains(line.Field) || line.Field == 6)
            continue;
        const QString text = QString::fromUtf8(element.child(line.Name).text().get());
        if (line.Kind == TValueKind::String) {
            EXPECT_EQ(text, QStringLiteral("F%1").arg(line.Field)) << line.Name;
        } else if (line.Kind == TValueKind::Double) {
            EXPECT_EQ(text, QString::number(line.Field + 0.25)) << line.Name;
        }
    }
}

// Sections that read a worksheet record load only when their worksheet has one (and the
// full capital gains schedule only when the return needs it).
void GiveGatedSectionsTheirRecords()
{
    for (const int kind : {2224, 469}) {
        CreateWorksheet(kind, 1);
        SetFieldStr(WorksheetTitleField, QStringLiteral("Probe"));
        FreeWorksheet(kind, 1);
    }
    SetFieldChecked(2427);
}

// Amount and Again share field 401, so the probe also goes through the case of a field named
// twice.
const TValueDesc ProbeValues[] = {vString("Name", 400), vDouble("Amount", 401), vDouble("Again", 401),
                                  vCheckMinus1("Box", 402)};
const TClassDesc ProbeSection = {"TProbeSection", TShape::Section, ProbeValues, CountOf(ProbeValues), nullptr,
                                 {}, {StandardLoad}, nullptr};

TEST(SnapshotOutline, EverySingleFieldSourceOfASectionWithATableShowsItsField)
{
    TQarnSection probe(ProbeSection);
    Probe(probe);
    TQarnData data;
    for (const TSnapshotProperty& property : SnapshotProperties()) {
        // The tag map property and the sections that are collections or have no plain load are
        // passed over, as Probe can fill and load ordinary sections only.
        if (std::strcmp(property.Name, ZltTagMapProperty) == 0)
            continue;
        TQarnSection& section = data.Section(property.Name);
        if (section.Desc().Shape != TShape::Section || !section.HasLoad(TLoadOp::Load))
            continue;
        SCOPED_TRACE(property.Name);
        // Each section starts from fresh fields, so a value left by the one before cannot make it
        // pass. The records and box 2427 have to be set after this reset.
        FreeFields(true);
        InitFields();
        GiveGatedSectionsTheirRecords();
        Probe(section);
    }
}

const TValueDesc AddressValues[] = {vString("Street1", 11), vNotLoaded(TValueKind::String, "Country")};
const TClassDesc Address = {"TOutlineAddress", TShape::Section, AddressValues, CountOf(AddressValues), nullptr,
                            {}, {StandardLoad}, nullptr};
const TValueDesc OutlineItemValues[] = {vCell(TValueKind::Double, "Amount", 2, soAsNumber), vDouble("Total", 711)};
const TClassDesc OutlineItem = {"TOutlineItem", TShape::Item, OutlineItemValues, CountOf(OutlineItemValues), nullptr,
                                {}, {}, nullptr};
// Outline finds the item table by its class name, so the item class has to be registered.
QARN_REGISTER_MODEL_CLASS(OutlineItem);
const TValueDesc OutlineValues[] = {vCheckMinus1("Yes", 2), vSameAs("YesAgain", "Yes"), vNested("Address", Address)};
const TClassDesc OutlineCollection = {"TOutlineCollection", TShape::Collection, OutlineValues, CountOf(OutlineValues),
                                      "TOutlineItem", {}, {StandardLoad}, nullptr};

TEST(SnapshotOutline, TheOutlineShowsNestedObjectsSharedValuesAndTheSpecimen)
{
    TQarnCollection collection(OutlineCollection);
    TXMLSerializer serializer;
    QStringList lines;
    Outline(serializer.SaveObject(&collection), OutlineCollection, QStringLiteral("X"), lines);
    // YesAgain shows field 2 through the line it repeats. Country is not loaded and Amount is a
    // cell, so both end after their type, while Address and MetaData have no type and show a path
    // alone.
    EXPECT_EQ(lines, (QStringList{"X/Yes\tTQarnStringField\t2", "X/YesAgain\tTQarnStringField\t2", "X/Address",
                                  "X/Address/Street1\tTQarnStringField\t11", "X/Address/Country\tTQarnStringField",
                                  "X/MetaData", "X/MetaData/Amount\tTQarnDoubleField",
                                  "X/MetaData/Total\tTQarnDoubleField\t711"}));
}

} // namespace OutlineTestUnit

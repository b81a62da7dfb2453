/*
 * Tests saving a return to its encrypted file and loading it back, down to single bytes. Save
 * turns the field store, the interview position and the history into a plain image, encrypts it
 * and puts it in place while the file before becomes the .BAK; load decrypts with the typed
 * number, checks the header and reads record after record. The helpers build images by hand,
 * encrypt them as the program does, and turn the store into text lines, so both directions can be
 * checked apart. Later tests stop saves half way, fill the disk or offer files that are no return,
 * and check that the open return and the files on disk stay as they were.
 */
#include "core/ApplicationName.h"
#include "core/BrevoHelper.h"
#include "core/CryptoHelper.h"
#include "core/Decrypt.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/FileAccess.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/VariableManager.h"
#include "core/WorksheetStore.h"

#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ReturnFileTestUnit {

using qarn::test::Dialogs;

// The number as a user types it, with blanks. Key is the same number with its digits alone, which
// is the form the encryption key is made from.
const QString Tfn = QStringLiteral("123 456 782");
const QString Key = QStringLiteral("123456782");

QString PathOf(const QString& name)
{
    return qarn::test::HomeDir() + QLatin1Char('/') + name;
}

QByteArray Hex(const char* hex)
{
    // Blanks and line breaks are taken out first, so the expected bytes can be grouped by their
    // parts in the tests.
    QByteArray compact(hex);
    compact.replace(' ', "").replace('\n', "");
    return QByteArray::fromHex(compact);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // The marker text keeps a missing file apart from an empty one; without it, comparing two
    // missing files with an empty array could go unnoticed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The plain image of a saved file.
QByteArray PlainImage(const QString& path, const QString& key = Key)
{
    // Decrypts with the program's own routine into memory. Tests can then compare the readable
    // layout instead of the encrypted bytes.
    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    DecryptTaxFile(plain, path, key, false);
    return plain.data();
}

// A file holding the plain image as the program encrypts it (variant for last year's).
void WriteReturnFile(const QString& path, const QByteArray& image, const QString& key = Key, bool variant = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The image is encrypted as given, without any check. This is how the tests get damaged or
    // foreign content into a file that still decrypts.
    file.write(SymmetricCipher(GenerateAes256SymmetricKey(QString(), key, variant), image, true));
}

// Builds plain images record by record.
struct Image {
    QByteArray bytes;

    // Each method appends its bytes and returns the image, so a file reads from left to right as a
    // chain of calls in the order of its bytes.
    Image& Header(int year = 2015)
    {
        bytes += FileHeaderForYear(year).toLatin1();
        return *this;
    }
    Image& I32(int32_t value)
    {
        // Whole numbers stand in the file with the low byte first: 756 is f4 02 00 00.
        const int32_t le = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
        return *this;
    }
    Image& Byte(uint8_t value)
    {
        bytes.append(char(value));
        return *this;
    }
    Image& Raw(const QByteArray& raw)
    {
        bytes += raw;
        return *this;
    }
    Image& Dbl(double value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), 8);
        return *this;
    }
    // Position 1/1 and an empty history.
    Image& Preamble() { return Header().I32(1).I32(1).I32(0); }
    Image& SmallStr(int field, const QByteArray& text)
    {
        // The length takes a single byte, so a text passed here may have at most 255 bytes; a
        // longer one would wrap round.
        return I32(field).Byte(dtSmallStr).Byte(uint8_t(text.size())).Raw(text);
    }
    Image& List(int field, const QByteArray& text)
    {
        // The length counts the three zero bytes that close the block. "old\n" has 4 bytes, so 7
        // is written.
        return I32(field).Byte(dtList).I32(int32_t(text.size() + 3)).Raw(text).Raw(QByteArray(3, '\0'));
    }
    // The application name that makes a file this program's.
    Image& Ours() { return SmallStr(2281, "qarn"); }
};

// One line per cell that holds anything: its image and its text, list or worksheet.
QStringList StoreSnapshot()
{
    QStringList lines;
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        const TDataRecord& cell = *FieldRecord(field);
        // A cell is left out when it has neither a kind nor any content. One with a kind but the
        // value 0 gets a line, which is how a lost zero would be noticed.
        if (cell.DataType == dtNone && !cell.Text && !cell.List && !cell.Worksheet)
            continue;
        QString line = QStringLiteral("%1 %2").arg(field).arg(QString::fromLatin1(cell.Image().toHex()));
        if (cell.Text)
            line += " text=" + QString::fromLatin1(*cell.Text);
        if (cell.List)
            line += " list=[" + cell.List->join('|') + "]";
        if (cell.Worksheet)
            for (const TWorksheetRec& rec : *cell.Worksheet) {
                // Worksheet records are listed in their stored order, so two stores differ here if
                // the records are the same but were shuffled.
                line += " {" + QString::fromLatin1(rec.Image().toHex());
                if (rec.Cell.Text)
                    line += " text=" + QString::fromLatin1(*rec.Cell.Text);
                if (rec.Cell.List)
                    line += " list=[" + rec.Cell.List->join('|') + "]";
                line += "}";
            }
        lines << line;
    }
    return lines;
}

TWorksheetRec Rec(uint16_t number, int field, TDataType kind)
{
    TWorksheetRec rec;
    // Number tells which worksheet of the kind the record belongs to, Field which of its fields it
    // holds. The kind goes into the image twice, so both places are set.
    rec.Number = number;
    rec.Field = field;
    rec.Cell.DataType = kind;
    rec.Cell.Redundant = kind;
    return rec;
}

// A small return with every kind of record, a worksheet kind with text, list and
// check-box records, a history and a position.
void FillFixtureReturn()
{
    // Every kind in a row of fields, whatever the fields mean in a return.
    SetFieldStr(1, Tfn);                    // dtString
    // A dtNumeric zero is written while the dtCurrency zero below is not, so the two kinds need a
    // field each.
    InitField(5, dtNumeric);                // dtNumeric 0: written
    InitField(6, dtCurrency);
    SetFieldVal(6, 0);                      // dtCurrency 0: not written
    InitField(7, dtCurrencyCnt);
    SetFieldVal(7, 2.5);
    InitField(12, dtCheckBox);
    SetFieldChecked(12);
    InitField(13, dtCheckBox);
    SetFieldUnchecked(13);                  // not written
    SetFieldStr(14, "Smith");               // dtSmallStr
    InitField(15, dtString);                // an empty text block is written
    InitField(16, dtList);
    SetFieldLst(16, new QStringList{"a", "b"});

    // Builds the records by hand and not through scratch fields, so that kinds, numbers and order
    // are exactly those the expected bytes list.
    auto records = std::make_shared<TWorksheetList>();
    TWorksheetRec title = Rec(1, 710, dtString);
    title.Cell.Text = std::make_shared<const QByteArray>("Rental property one");
    TWorksheetRec amount = Rec(1, 711, dtCurrency);
    amount.Cell.SetValue(100.25);
    TWorksheetRec checked = Rec(1, 712, dtCheckBox);
    checked.Cell.SetChecked(true);
    // Stays unticked but is still a record: in a worksheet it is written, whereas the unticked box
    // in field 13 is not.
    TWorksheetRec unchecked = Rec(1, 713, dtCheckBox);
    TWorksheetRec list = Rec(1, 714, dtList);
    list.Cell.List = std::make_shared<QStringList>(QStringList{"x"});
    // A record of kind list without a list behind it; the file shows a length of 0 for it.
    TWorksheetRec noList = Rec(2, 715, dtList);
    TWorksheetRec shortText = Rec(2, 716, dtSmallStr);
    shortText.Cell.SetSTxt("abc");
    // The second kind is set again after the text, so that the image carries 05 twice whatever
    // SetSTxt does to the record.
    shortText.Cell.Redundant = dtSmallStr;
    *records = {title, amount, checked, unchecked, list, noList, shortText};
    InitField(756, dtWorksheet);
    // The cell shares the list of records by its pointer, which lets a test add a record to it
    // later.
    FieldRecord(756)->Worksheet = records;

    HistoryList.AddScreen(101);
    HistoryList.AddScreen(201);
    HistoryList.AddScreen(203);
    CurrentQuestion = 2;
    // Question 2 and screen 3 belong to page 203, the newest page of the history: question times
    // 100 plus screen.
    CurrentScreen = 3;
}

// The model, validation and reports as far as a test needs them.
class FakeBrevo final : public IBrevoServices {
public:
    // The two switches choose the validation result and whether taking the snapshot fails; the
    // other services do nothing.
    bool valid = true;
    bool failOnLoad = false;
    void LoadSnapshot() override
    {
        if (failOnLoad)
            throw std::runtime_error("snapshot failed");
    }
    void SerializeObject(const TBrevoObject&, pugi::xml_node) override {}
    std::optional<bool> PassValidation() override { return valid; }
    void AddGridXMLNode(const QString&, pugi::xml_node) override {}
    void ReleaseSnapshot() override {}
};

void SaveAs(const QString& path, bool withXML = false)
{
    TQarnFile(path).Save(withXML);
}

int LoadFrom(const QString& path, const QString& typed = Tfn)
{
    // Load takes no key as an argument: it uses the typed number, which therefore has to be set
    // before the call.
    TypedTFN = typed;
    return TQarnFile(path).Load();
}

} // namespace ReturnFileTestUnit

TEST(ReturnFile, GoldenImageOfASmallReturn)
{
    using namespace ReturnFileTestUnit;
    FakeBrevo brevo;
    // A failed validation is not an obstacle to saving; it shows in the XML block as
    // HasValidationErrors.
    brevo.valid = false;
    InstallBrevoServices(&brevo);
    FillFixtureReturn();
    const QString path = PathOf("GOLDEN.TAX");
    SaveAs(path, true);

    const QByteArray xml = "<?xml version=\"1.0\"?>\n"
                           "<BrevoData>\n"
                           "  <TaxFileStatus>\n"
                           "    <IsLodged>false</IsLodged>\n"
                           "    <HasValidationErrors>true</HasValidationErrors>\n"
                           "  </TaxFileStatus>\n"
                           "  <Worksheets />\n"
                           "</BrevoData>\n";
    // Fields 6 and 13 are missing from the expected bytes, because a currency 0 and an unticked
    // box outside a worksheet are not written.
    QByteArray expected;
    expected += "Electronic Lodge - 2015 Qarn individual tax return data";
    expected += Hex("02000000 03000000"                     // position 2/3
                    "03000000 65000000 c9000000 cb000000"); // history 101, 201, 203
    Image length;
    // The XML block has the same form as a list: the length includes the three closing zeros. Its
    // tag 9999 (0f 27) stands before the first field.
    length.I32(int32_t(xml.size() + 3));
    expected += Hex("0f270000") + length.bytes + xml + Hex("000000"); // XML block
    // A record is the field number in four bytes, the kind in one, and then the content. For a
    // text that is a length byte, here 0b for the 11 characters of the number with its blanks.
    expected += Hex("01000000 04 0b") + "123 456 782";
    expected += Hex("05000000 01 0000000000000000");       // dtNumeric 0
    expected += Hex("07000000 03 0000000000000440");       // dtCurrencyCnt 2.5
    expected += Hex("0c000000 06 01");                     // checked box
    expected += Hex("0e000000 05 05") + "Smith";
    expected += Hex("0f000000 04 00");                     // empty text block
    expected += Hex("10000000 07 07000000") + "a\nb\n" + Hex("000000");
    // The head gives the field, kind 8 and the count of records; the records of both worksheets
    // follow without a break.
    expected += Hex("f4020000 08 07000000");               // worksheets of kind 5: 7 records
    // Each record starts with a fixed part of 18 bytes: number in 2, field in 4, the kind twice,
    // and 10 for the value. A text does not fit the value, so it follows with its length, 0x13 for
    // 19.
    expected += Hex("0100 c6020000 0404 00000000000000000000 13") + "Rental property one";
    expected += Hex("0100 c7020000 0202 0000000000105940 0000");
    expected += Hex("0100 c8020000 0606 01000000000000000000 01"); // checked: its byte again
    expected += Hex("0100 c9020000 0606 00000000000000000000");    // unchecked: 18 bytes
    expected += Hex("0100 ca020000 0707 00000000000000000000 05000000") + "x\n" + Hex("000000");
    expected += Hex("0200 cb020000 0707 00000000000000000000 00000000"); // no list
    // A short text sits inside the 10 value bytes: length 3, "abc" and six bytes of padding.
    // Nothing follows the fixed part.
    expected += Hex("0200 cc020000 0505 03") + "abc" + Hex("000000000000");
    // The last three records are not in the fixture. The save itself sets fields 960, 1300 and
    // 2281 before it writes.
    expected += Hex("c0030000 02 00000000804ded40");       // 960 := 60012
    expected += Hex("14050000 05 02") + "EI";              // 1300
    expected += Hex("e9080000 05 04") + "qarn";            // 2281

    const QByteArray image = PlainImage(path);
    // Both sides are compared as spaced hex text, so a failure shows where the bytes part.
    EXPECT_EQ(image.toHex(' ').toStdString(), expected.toHex(' ').toStdString());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The file may be read and written by its owner and by nobody else.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST(ReturnFile, RoundTripKeepsEverything)
{
    using namespace ReturnFileTestUnit;
    FakeBrevo brevo;
    InstallBrevoServices(&brevo);
    FillFixtureReturn();
    // A worksheet met again after another keeps its place in the stored order.
    TWorksheetRec later = Rec(1, 717, dtCurrency);
    later.Cell.SetValue(7);
    // Worksheet 1 thus has records before and after those of worksheet 2. A reader that expects
    // each worksheet in one piece would lose this one.
    FieldRecord(756)->Worksheet->push_back(later);
    const QString path = PathOf("ROUND.TAX");
    SaveAs(path, true);
    // Taken after the save, because the save sets fields of its own that must come back too.
    QStringList expected = StoreSnapshot();
    // Empty by the writer's rules: a currency 0 and an unchecked box.
    expected.removeIf([](const QString& line) {
        // The blank after the number matters: "6 " matches field 6 but not field 60.
        return line.startsWith("6 ") || line.startsWith("13 ") || line.startsWith("1482 ");
    });
    // The XML text starts after the header of 55 bytes, then 24 for position, count and three
    // history pages, then 8 for tag and length. It ends at the first zero byte.
    const QString savedXML = QString::fromLatin1(PlainImage(path).mid(55 + 24 + 8).split('\0').first());

    // Empties the store, history and position, so that whatever is found after loading must have
    // come from the file.
    FreeFields(true);
    HistoryList.Clear();
    CurrentQuestion = CurrentScreen = 0;
    ASSERT_EQ(LoadFrom(path), LoadResultOK);

    EXPECT_EQ(StoreSnapshot(), expected);
    // Each worksheet reaches all its records, the one met again too.
    const TWorksheetList& sheets = *FieldRecord(756)->Worksheet;
    ASSERT_TRUE(sheets.Find(1, 717));
    // Find must reach the record that stands apart from the rest of its worksheet.
    EXPECT_EQ(sheets.Find(1, 717)->Cell.Value(), 7);
    EXPECT_TRUE(sheets.Find(2, 716));
    EXPECT_EQ(sheets.HighestNumber(), 2);
    EXPECT_EQ(FieldType(5), dtNumeric);
    // The unwritten currency 0 comes back as a field without a kind, while the numeric 0 above
    // keeps its kind.
    EXPECT_EQ(FieldType(6), dtNone);
    EXPECT_EQ(HistoryList.Count(), 3);
    EXPECT_EQ(HistoryList.GetPageIdxAt(0), 101);
    EXPECT_EQ(HistoryList.GetCurrentPageIdx(), 203);
    EXPECT_EQ(Global::PageIndex(), 203);
    EXPECT_TRUE(XMLRolloverData.startsWith("<?xml version=\"1.0\"?>"));
    EXPECT_EQ(XMLRolloverData, savedXML);
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(KeyTFN, Key);
    EXPECT_TRUE(ReturnLoaded);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(Global::GetSessionId()).hasMatch());

    // The second save keeps the first file as the backup.
    const QByteArray first = FileBytes(path);
    SetFieldStr(14, "Jones");
    SaveAs(path);
    // The .BAK is the first file byte for byte, not the same return written anew.
    EXPECT_EQ(FileBytes(PathOf("ROUND.BAK")), first);
    EXPECT_NE(FileBytes(path), first);
    // The full list also shows that no temporary file stays behind after a save that went well.
    EXPECT_EQ(QDir(qarn::test::HomeDir()).entryList({"ROUND*"}, QDir::Files), QStringList({"ROUND.BAK", "ROUND.TAX"}));
}

TEST(ReturnFile, SavedPositionIsRemapped)
{
    using namespace ReturnFileTestUnit;
    struct Case {
        int question, screen, newestHistory, storedQuestion, storedScreen;
    };
    // In question 3 most screens fall back to 10 or 91, while such as 20, 31, 42 and 96 are kept.
    // In question 82 the newest history page decides: 8202 leads to screen 2, another page or none
    // to screen 1, and 3, 18 and 26 are kept. Question 5 shows that other questions are stored
    // unchanged.
    const Case cases[] = {
        {3, 15, 0, 3, 10},  {3, 11, 0, 3, 10},  {3, 19, 0, 3, 10},  {3, 20, 0, 3, 20},  {3, 22, 0, 3, 10},
        {3, 30, 0, 3, 10},  {3, 31, 0, 3, 31},  {3, 39, 0, 3, 10},  {3, 41, 0, 3, 10},  {3, 42, 0, 3, 42},
        {3, 43, 0, 3, 91},  {3, 44, 0, 3, 91},  {3, 92, 0, 3, 91},  {3, 95, 0, 3, 91},  {3, 96, 0, 3, 96},
        {82, 5, 8202, 82, 2}, {82, 5, 8201, 82, 1}, {82, 5, 8203, 82, 1}, {82, 4, 0, 82, 1}, {82, 17, 0, 82, 1},
        {82, 18, 0, 82, 18}, {82, 19, 8202, 82, 2}, {82, 25, 0, 82, 1}, {82, 26, 0, 82, 26}, {82, 29, 0, 82, 1},
        {82, 30, 0, 82, 1}, {82, 40, 0, 82, 1}, {82, 41, 0, 82, 1}, {82, 3, 8202, 82, 3}, {5, 15, 0, 5, 15},
    };
    SetFieldStr(1, Tfn);
    const QString path = PathOf("POS.TAX");
    for (const Case& c : cases) {
        HistoryList.Clear();
        if (c.newestHistory)
            HistoryList.AddScreen(c.newestHistory);
        CurrentQuestion = c.question;
        CurrentScreen = c.screen;
        SaveAs(path);
        const QByteArray image = PlainImage(path);
        int32_t stored[2];
        // The position is copied out because the bytes at offset 55 need not be aligned for a
        // 32-bit number.
        std::memcpy(stored, image.constData() + 55, 8);
        EXPECT_EQ(qFromLittleEndian(stored[0]), c.storedQuestion) << c.question << "/" << c.screen;
        EXPECT_EQ(qFromLittleEndian(stored[1]), c.storedScreen) << c.question << "/" << c.screen;
        // Only the file is remapped, not the running interview.
        EXPECT_EQ(CurrentScreen, c.screen);
    }
}

TEST(ReturnFile, HistoryReadsBackWithoutRepeatsAndRestoresTheStartPage)
{
    using namespace ReturnFileTestUnit;
    const QString path = PathOf("HIST.TAX");
    // The pages are 501, 501, 502, 501. Only a page equal to the one just before it is dropped, so
    // 501 may come again after 502 and three remain.
    WriteReturnFile(path, Image().Header().I32(0).I32(52).I32(4).I32(501).I32(501).I32(502).I32(501).Ours().bytes);
    ASSERT_EQ(LoadFrom(path), LoadResultOK);
    ASSERT_EQ(HistoryList.Count(), 3);
    EXPECT_EQ(HistoryList.GetPageIdxAt(0), 501);
    EXPECT_EQ(HistoryList.GetPageIdxAt(1), 502);
    EXPECT_EQ(HistoryList.GetPageIdxAt(2), 501);
    // Page 0/52 with a history goes back to the newest page.
    EXPECT_EQ(CurrentQuestion, 5);
    // The newest page is 501, which splits into question 5 and screen 1.
    EXPECT_EQ(CurrentScreen, 1);
}

TEST(ReturnFile, ListsAcceptEveryLineBreak)
{
    using namespace ReturnFileTestUnit;
    const struct {
        QByteArray text;
        QStringList lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\rc\n\nd", {"a", "b", "c", "", "d"}},
        {"one\n\0junk after the zero\n", {"one"}},
    };
    const QString path = PathOf("LIST.TAX");
    for (const auto& c : cases) {
        // The mixed case shows the rules: "\r\n" is one break, a lone "\r" or "\n" is one too, two
        // breaks in a row enclose an empty line, and a last line without a break is kept.
        WriteReturnFile(path, Image().Preamble().List(16, c.text).Ours().bytes);
        ASSERT_EQ(LoadFrom(path), LoadResultOK);
        ASSERT_NE(GetFieldLst(16), nullptr);
        EXPECT_EQ(*GetFieldLst(16), c.lines) << c.text.toStdString();
    }
}

// A grid's cells are the lines of its list: a cell text holding a line break (pasted, or
// downloaded) must not become two cells and shift the rest of the grid after reopening.
TEST(ReturnFile, ALineBreakInsideAListLineIsSavedAsABlank)
{
    using namespace ReturnFileTestUnit;
    SetFieldStr(1, Tfn);
    SetFieldStr(2281, ThisApplicationName());
    // Four cells, two of them with breaks inside. Written as they are, they would come back as
    // more than four lines and move the amounts to other cells.
    SetFieldLst(409, new QStringList{"ANZ Savings\n", "1200", "Bank\r\nof\rthe\nWest", "80"});
    auto records = std::make_shared<TWorksheetList>();
    TWorksheetRec memo = Rec(1, 1101, dtList);
    // Lists within worksheet records are written by the same rule, so they need the same
    // treatment.
    memo.Cell.List = std::make_shared<QStringList>(QStringList{"first\nsecond", "third"});
    *records = {memo};
    InitField(756, dtWorksheet);
    FieldRecord(756)->Worksheet = records;
    const QString path = PathOf("BREAKS.TAX");
    SaveAs(path);

    FreeFields(true);
    ASSERT_EQ(LoadFrom(path), LoadResultOK);
    ASSERT_NE(GetFieldLst(409), nullptr);
    // Each break becomes one blank, and "\r\n" counts as one: "Bank\r\nof" gives "Bank of" with a
    // single blank. A break at the end leaves a blank at the end.
    EXPECT_EQ(*GetFieldLst(409), QStringList({"ANZ Savings ", "1200", "Bank of the West", "80"}));
    const TWorksheetRec* readBack = FieldRecord(756)->Worksheet->Find(1, 1101);
    ASSERT_TRUE(readBack && readBack->Cell.List);
    EXPECT_EQ(*readBack->Cell.List, QStringList({"first second", "third"}));
}

// Texts keep the dashes, quotes and signs a paste brings through the store and the file,
// one byte each, and a file of the older writer reads as it did; a character the file
// cannot hold becomes "?".
TEST(ReturnFile, TextsKeepEveryCharacterOfTheFilesSetAndMarkTheRest)
{
    using namespace ReturnFileTestUnit;
    // Bytes are written as hex escapes. Some literals are split, as in "\x97" "15", because a hex
    // escape takes in every hex digit that follows it.
    const struct {
        QString typed, kept;
        QByteArray bytes;
    } cases[] = {
        {QString::fromUtf8("Smith–Jones"), QString::fromUtf8("Smith–Jones"), "Smith\x96Jones"},
        {QString::fromUtf8("2014—15"), QString::fromUtf8("2014—15"), "2014\x97" "15"},
        {QString::fromUtf8("O’Brien ‘a’ “b” ‚„…"), QString::fromUtf8("O’Brien ‘a’ “b” ‚„…"),
         "O\x92" "Brien \x91" "a\x92 \x93" "b\x94 \x82\x84\x85"},
        {QString::fromUtf8("€12 ™•"), QString::fromUtf8("€12 ™•"), "\x80" "12 \x99\x95"},
        {QString::fromUtf8("Renée Ÿ"), QString::fromUtf8("Renée Ÿ"), "Ren\xE9" "e \x9F"},
        {"Plain ASCII ~!@#$%^&*()", "Plain ASCII ~!@#$%^&*()", "Plain ASCII ~!@#$%^&*()"},
        {QString::fromUtf8("Māori"), "M?ori", "M?ori"},
        {QString::fromUtf8("a😀b"), "a?b", "a?b"},
    };
    const QString path = PathOf("CHARS.TAX");
    const QString old = PathOf("OLDCHARS.TAX");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        SetFieldStr(1, Tfn);
        SetFieldStr(2281, ThisApplicationName());
        SetFieldStr(14, c.typed);
        const TDataRecord& cell = *FieldRecord(14);
        // The store already holds the file's bytes: a short text inside the record, a longer one
        // in a block of its own. The "?" is thus put in when the text is set, not when it is
        // saved.
        EXPECT_EQ(cell.DataType == dtSmallStr ? cell.STxt() : *cell.Text, c.bytes);
        EXPECT_EQ(GetFieldStr(14), c.kept);
        // The same text goes through a list and a worksheet title as well, since each kind is
        // written on its own path.
        SetFieldLst(16, new QStringList{c.typed, "x"});
        CreateWorksheet(5, 1);
        SetFieldStr(WorksheetTitleField, c.typed);
        FreeWorksheet(5, 1);
        SaveAs(path);

        FreeFields(true);
        ASSERT_EQ(LoadFrom(path), LoadResultOK);
        EXPECT_EQ(GetFieldStr(14), c.kept);
        ASSERT_NE(GetFieldLst(16), nullptr);
        EXPECT_EQ(*GetFieldLst(16), QStringList({c.kept, "x"}));
        QVariant title;
        GetWorkSheetSingletonAttribute(5, 0, WorksheetTitleField, title);
        EXPECT_EQ(title.toString(), c.kept);

        // The same bytes written by hand: a long text and a list line.
        const QByteArray text = c.bytes + " and more";
        WriteReturnFile(old, Image()
                                 .Preamble()
                                 .I32(15).Byte(dtString).Byte(uint8_t(text.size())).Raw(text)
                                 .List(16, c.bytes + "\n")
                                 .Ours()
                                 .bytes);
        ASSERT_EQ(LoadFrom(old), LoadResultOK);
        EXPECT_EQ(GetFieldStr(15), c.kept + " and more");
        ASSERT_NE(GetFieldLst(16), nullptr);
        EXPECT_EQ(GetFieldLst(16)->value(0), c.kept);
    }
}

TEST(ReturnFile, ASecondRecordForAFieldReplacesTheFirst)
{
    using namespace ReturnFileTestUnit;
    const QString path = PathOf("DUP.TAX");
    // Field 20 comes first as a list and then as a currency. The second record must remove the
    // list, or the field would have an amount and a leftover list at once. Field 21 repeats with
    // the same kind.
    WriteReturnFile(path, Image().Preamble().List(20, "old\n").SmallStr(21, "first").I32(20).Byte(dtCurrency).Dbl(7.5)
                              .SmallStr(21, "second").Ours().bytes);
    ASSERT_EQ(LoadFrom(path), LoadResultOK);
    EXPECT_EQ(FieldType(20), dtCurrency);
    EXPECT_EQ(GetFieldLst(20), nullptr);
    EXPECT_EQ(GetFieldVal(20), 7.5);
    EXPECT_EQ(GetFieldStr(21), "second");
}

TEST(ReturnFile, TruncationAtARecordBoundaryReadsAsSuccess)
{
    using namespace ReturnFileTestUnit;
    const QString path = PathOf("CUT.TAX");
    const QByteArray whole = Image().Preamble().Ours().SmallStr(2300, "kept").I32(2301).Byte(dtNumeric).Dbl(3).bytes;

    // The last record has 13 bytes: 4 for the field, 1 for the kind, 8 for the number. Without it
    // the file ends where a record could start, which is a normal end.
    WriteReturnFile(path, whole.left(whole.size() - 13)); // the last record gone whole
    ASSERT_EQ(LoadFrom(path), LoadResultOK);
    EXPECT_EQ(GetFieldStr(2300), "kept");
    EXPECT_EQ(FieldType(2301), dtNone);

    // Cut inside a payload: a damaged file, and the return read before stays as it was.
    const QStringList before = StoreSnapshot();
    Dialogs().Answer(mrOk);
    // Now 10 of the 13 bytes are left, so the number breaks off. The message names the field being
    // read, 2301, and the last complete one, 2300.
    WriteReturnFile(path, whole.left(whole.size() - 3));
    EXPECT_EQ(LoadFrom(path), LoadResultInvalidField);
    EXPECT_EQ(Dialogs().Shown().last().text, "Error reading file, field tag = 2301 last tag = 2300");
    // Field 2300 was read again before the failure, yet the store is that of the previous load: a
    // failed load does not leave a mixture.
    EXPECT_EQ(StoreSnapshot(), before);
}

TEST(ReturnFile, WrongTFNLeavesThePreviousReturnOpenAndCurrent)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    const QString first = PathOf("FIRST.TAX");
    SaveAs(first);
    ASSERT_EQ(LoadFrom(first), LoadResultOK);
    const QStringList before = StoreSnapshot();
    const int page = Global::PageIndex();

    const QString other = PathOf("OTHER.TAX");
    // Encrypted under another number than the one typed below. The result is unreadable text
    // rather than a special error, so it counts as no return file.
    WriteReturnFile(other, Image().Preamble().Ours().bytes, "999999999");
    Dialogs().Answer(mrOk);
    EXPECT_EQ(LoadFrom(other, "123456782"), LoadResultNotReturnFile);
    EXPECT_EQ(Dialogs().Shown().last().text, "Unable to open file - " + other);
    EXPECT_EQ(Dialogs().Shown().last().caption, "Qarn 2015");
    EXPECT_EQ(StoreSnapshot(), before);
    EXPECT_EQ(CurrentFileName, first);
    // Position and history are compared too, since they would otherwise point into a return that
    // was not opened.
    EXPECT_EQ(Global::PageIndex(), page);
    EXPECT_EQ(HistoryList.Count(), 3);

    // With no return open nothing stays current.
    CurrentFileName.clear();
    Dialogs().Answer(mrOk);
    EXPECT_EQ(LoadFrom(other, "123456782"), LoadResultNotReturnFile);
    EXPECT_EQ(CurrentFileName, "");
    EXPECT_EQ(KeyTFN, "");
    // Without an open file the key, the name and the page are empty after the refusal, so nothing
    // of the failed attempt remains.
    EXPECT_EQ(Global::PageIndex(), 0);
}

TEST(ReturnFile, LastYearsFileNeedsRolloverMode)
{
    using namespace ReturnFileTestUnit;
    const QString path = PathOf("LAST.TAX");
    WriteReturnFile(path, Image().Header(2014).I32(1).I32(1).I32(0).SmallStr(14, "Rolled").bytes, Key, true);

    Dialogs().Answer(mrOk);
    EXPECT_EQ(LoadFrom(path), LoadResultNotReturnFile); // other scrambler variant: no sense made of it

    // The same content under the ordinary key: now it decrypts, and the year in the header is what
    // gets it refused.
    WriteReturnFile(path, Image().Header(2014).I32(1).I32(1).I32(0).SmallStr(14, "Rolled").bytes);
    Dialogs().Answer(mrOk);
    EXPECT_EQ(LoadFrom(path), LoadResultOtherYear);
    EXPECT_EQ(Dialogs().Shown().last().text, "Unable to open file - " + path);
    EXPECT_EQ(FieldType(14), dtNone);

    // Accepted in rollover mode (last year's key variant), without a message; another
    // application's name does not matter there.
    WriteReturnFile(path, Image().Header(2014).I32(1).I32(1).I32(0).SmallStr(14, "Rolled").bytes, Key, true);
    RolloverMode = true;
    // The image carries no application name at all, and rollover mode accepts it.
    EXPECT_EQ(LoadFrom(path), LoadResultOK);
    EXPECT_EQ(GetFieldStr(14), "Rolled");
    // Still the two messages of the refusals above.
    EXPECT_EQ(Dialogs().Shown().size(), 2);

    // This year's header in rollover mode is the other year.
    WriteReturnFile(path, Image().Preamble().bytes, Key, true);
    EXPECT_EQ(LoadFrom(path), LoadResultOtherYear);
}

TEST(ReturnFile, AnotherApplicationsFileGives6007)
{
    using namespace ReturnFileTestUnit;
    const QString path = PathOf("FOREIGN.TAX");
    // The record of field 2281 names another program. The load finds this out after it has read
    // the fields, unlike a wrong key or year.
    WriteReturnFile(
        path, Image().Header().I32(4).I32(2).I32(0).SmallStr(14, "Theirs").SmallStr(2281, "othertax").bytes);
    CurrentQuestion = 9;
    Dialogs().Answer(mrOk);
    EXPECT_EQ(LoadFrom(path), LoadResultOtherApplication);
    EXPECT_EQ(Dialogs().Shown().last().text,
              "Unable to open file - " + path
                  + "\r\n\r\nThe file was created using Unknown application and cannot be opened in Qarn 2015."
                    "\r\nTry opening the file in Unknown application.");
    EXPECT_EQ(Dialogs().Shown().last().type, mtError);
    EXPECT_EQ(CurrentFileName, "");
    EXPECT_EQ(KeyTFN, "");
    EXPECT_FALSE(ReturnLoaded);
    // File name, key, loaded mark and page are all reset, so a save cannot go to the foreign file
    // although its fields are in the store.
    EXPECT_EQ(Global::PageIndex(), 0);
    EXPECT_EQ(GetFieldStr(14), "Theirs"); // the Open command starts a new return next
}

TEST(ReturnFile, InvalidFieldNumberKeepsNothingAsTheSaveTarget)
{
    using namespace ReturnFileTestUnit;
    const QString bad = PathOf("BAD.TAX");
    // Field 14 is read without trouble before number 3046 is met, which is no field. This shows
    // whether the part already read is dropped.
    WriteReturnFile(bad, Image().Preamble().Ours().SmallStr(14, "Partly").I32(3046).Byte(dtNumeric).Dbl(1).bytes);

    // No return open: nothing becomes current.
    Dialogs().Answer(mrOk);
    EXPECT_EQ(LoadFrom(bad), LoadResultInvalidField);
    EXPECT_EQ(Dialogs().Shown().last().text, "Error reading file, field tag = 3046 last tag = 14");
    EXPECT_EQ(Dialogs().Shown().last().caption, "Qarn 2015");
    EXPECT_EQ(Dialogs().Shown().size(), 1);
    EXPECT_EQ(CurrentFileName, "");
    EXPECT_EQ(FieldType(14), dtNone);

    // A return open: it stays open and current, so a save writes it, not the part read.
    FillFixtureReturn();
    const QString good = PathOf("GOOD.TAX");
    SaveAs(good);
    ASSERT_EQ(LoadFrom(good), LoadResultOK);
    const QStringList before = StoreSnapshot();
    Dialogs().Answer(mrOk);
    EXPECT_EQ(LoadFrom(bad), LoadResultInvalidField);
    EXPECT_EQ(CurrentFileName, good);
    EXPECT_EQ(StoreSnapshot(), before);
    // The text is that of the open return and not "Partly" from the bad file.
    EXPECT_EQ(GetFieldStr(14), "Smith");
}

TEST(ReturnFile, DamagedCountsAndLengthsAreRejected)
{
    using namespace ReturnFileTestUnit;
    const QByteArray ours = Image().Ours().bytes;
    // The place of the damage decides the result. In the header, history or XML block the file is
    // no return; inside a field record it is an invalid field. Lengths and counts that are
    // negative or go past the end must be refused before memory is taken for them.
    const struct {
        const char* what;
        QByteArray image;
        int result;
    } cases[] = {
        {"header only", Image().Header().bytes, LoadResultNotReturnFile},
        {"short header", FileHeaderForYear(2015).toLatin1().left(30), LoadResultNotReturnFile},
        {"negative history", Image().Header().I32(1).I32(1).I32(-1).Raw(ours).bytes, LoadResultNotReturnFile},
        {"history beyond the end", Image().Header().I32(1).I32(1).I32(0x7fffffff).Raw(ours).bytes,
            LoadResultNotReturnFile},
        {"negative XML length", Image().Preamble().I32(9999).I32(-5).Raw(ours).bytes, LoadResultNotReturnFile},
        {"XML beyond the end", Image().Preamble().I32(9999).I32(0x7ffffff0).Raw(ours).bytes, LoadResultNotReturnFile},
        {"XML length missing", Image().Preamble().I32(9999).bytes, LoadResultNotReturnFile},
        {"negative list length", Image().Preamble().Raw(ours).I32(16).Byte(dtList).I32(-1).bytes,
            LoadResultInvalidField},
        {"list beyond the end", Image().Preamble().Raw(ours).I32(16).Byte(dtList).I32(1000).Raw("ab").bytes,
            LoadResultInvalidField},
        {"negative worksheet count", Image().Preamble().Raw(ours).I32(756).Byte(dtWorksheet).I32(-3).bytes,
            LoadResultInvalidField},
        {"worksheet count beyond the end", Image().Preamble().Raw(ours).I32(756).Byte(dtWorksheet).I32(100000000).bytes,
            LoadResultInvalidField},
        {"worksheet list beyond the end",
            Image()
                .Preamble()
                .Raw(ours)
                .I32(756)
                .Byte(dtWorksheet)
                .I32(1)
                .Raw(Rec(1, 714, dtList).Image())
                .I32(500)
                .bytes,
            LoadResultInvalidField},
        {"text beyond the end", Image().Preamble().Raw(ours).I32(14).Byte(dtString).Byte(200).Raw("abc").bytes,
            LoadResultInvalidField},
        {"kind byte missing", Image().Preamble().Raw(ours).I32(14).bytes, LoadResultInvalidField},
    };
    // A return that was never saved: it has no file name, and it must survive each refused file
    // too.
    SetFieldStr(14, "Unsaved");
    const QStringList before = StoreSnapshot();
    const QString path = PathOf("DAMAGED.TAX");
    for (const auto& c : cases) {
        Dialogs().Answer(mrOk);
        WriteReturnFile(path, c.image);
        EXPECT_EQ(LoadFrom(path), c.result) << c.what;
        EXPECT_EQ(StoreSnapshot(), before) << c.what;
        EXPECT_EQ(CurrentFileName, "") << c.what;
    }
    // A kind the program does not know carries nothing and leaves the field empty.
    WriteReturnFile(path, Image().Preamble().Raw(ours).I32(30).Byte(77).SmallStr(31, "next").bytes);
    EXPECT_EQ(LoadFrom(path), LoadResultOK);
    EXPECT_EQ(FieldType(30), dtNone);
    EXPECT_EQ(GetFieldStr(31), "next");
}

TEST(ReturnFile, AFailedSaveLeavesThePreviousFilesIntact)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    const QString path = PathOf("KEEP.TAX");
    SaveAs(path);
    SetFieldStr(14, "Second");
    // The second save is there to make a backup, so that both files exist before the failure.
    SaveAs(path);
    const QByteArray file = FileBytes(path);
    const QByteArray backup = FileBytes(PathOf("KEEP.BAK"));
    SetFieldStr(14, "Third");

    // The disk fills up half way through the new file.
    ReturnFileHooks().WriteImage = [](QFileDevice& out, const QByteArray& data) {
        // Half of the data is written before the error, as on a disk that fills up. The .TAX stays
        // whole because the image goes to another name first.
        out.write(data.left(data.size() / 2));
        throw EFileAccessError("No space left on device");
    };
    EXPECT_THROW(SaveAs(path), EFileAccessError);
    EXPECT_EQ(FileBytes(path), file);
    EXPECT_EQ(FileBytes(PathOf("KEEP.BAK")), backup);
    EXPECT_EQ(QDir(qarn::test::HomeDir()).entryList({"KEEP*"}, QDir::Files), QStringList({"KEEP.BAK", "KEEP.TAX"}));
    // Puts the real writer back, which the cases below need.
    ReturnFileHooks().WriteImage = TReturnFileHooks::WriteImageToDisk;

    // The backup cannot be made (a folder stands in its place): the file stays.
    QDir(qarn::test::HomeDir()).mkpath("BLOCKED.BAK/inside");
    const QString blocked = PathOf("BLOCKED.TAX");
    // This first save succeeds in spite of the folder, as there is no earlier file to back up. The
    // next one needs the backup and fails.
    SaveAs(blocked);
    const QByteArray blockedFile = FileBytes(blocked);
    SetFieldStr(14, "Fourth");
    EXPECT_THROW(SaveAs(blocked), EFileAccessError);
    EXPECT_EQ(FileBytes(blocked), blockedFile);
    // The listing asks for files alone, so the folder BLOCKED.BAK is not in it.
    EXPECT_EQ(QDir(qarn::test::HomeDir()).entryList({"BLOCKED*"}, QDir::Files), QStringList({"BLOCKED.TAX"}));

    // A folder that cannot be written into.
    EXPECT_THROW(SaveAs(PathOf("missing/R.TAX")), EFileAccessError);
    // A save does not create missing folders.
    EXPECT_FALSE(QDir(PathOf("missing")).exists());
}

TEST(ReturnFile, ASaveWithoutKeyOrNameWritesNothing)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    SetFieldStr(1, "no digits");
    const QString path = PathOf("NOKEY.TAX");
    // A number without digits gives an empty key, so the save stops before it makes a file and
    // says why in the log.
    EXPECT_THROW(SaveAs(path), EReturnFileError);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(ReadLog().contains("Return not saved to " + path + ": the tax file number holds no digits."));
    // Full-width digits are no key: a key is ASCII digits only.
    SetFieldStr(1, QString::fromUtf16(u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19"));
    EXPECT_THROW(SaveAs(path), EReturnFileError);
    EXPECT_FALSE(QFile::exists(path));

    // Without a file name only the application name and the review fields are set.
    SetFieldStr(1, Tfn);
    const QStringList files = QDir(qarn::test::HomeDir()).entryList(QDir::Files);
    SaveAs(QString());
    EXPECT_EQ(GetFieldStr(2281), "qarn");
    // Field 960 is set by a save that writes a file, as the expected bytes of the small return
    // show. Without a name it stays empty.
    EXPECT_EQ(FieldType(960), dtNone);
    EXPECT_EQ(QDir(qarn::test::HomeDir()).entryList(QDir::Files), files);
}

TEST(ReturnFile, XMLBlockFailureIsLoggedAndTheFileSavedWithoutIt)
{
    using namespace ReturnFileTestUnit;
    FakeBrevo brevo;
    // The snapshot throws, so the XML block cannot be built. The return itself matters more and is
    // saved all the same.
    brevo.failOnLoad = true;
    InstallBrevoServices(&brevo);
    SetFieldStr(1, Tfn);
    const QString path = PathOf("NOXML.TAX");
    SaveAs(path, true);
    EXPECT_TRUE(ReadLog().contains("Unable to save xml rollover data."));
    const QByteArray image = PlainImage(path);
    // With an empty history, 12 bytes of position and count follow the header. The record of field
    // 1 starts right there, with no 9999 tag before it.
    EXPECT_EQ(image.mid(55 + 12, 4), Hex("01000000")); // field 1 follows the empty history

    // A block of text length 1000 has L = 1003.
    WriteReturnFile(
        path, Image().Preamble().I32(9999).I32(1003).Raw(QByteArray(1000, 'x')).Raw(QByteArray(3, '\0')).Ours().bytes);
    ASSERT_EQ(LoadFrom(path), LoadResultOK);
    EXPECT_EQ(XMLRolloverData, QString(1000, 'x'));
}

TEST(ReturnFile, ReviewFieldsAndHooks)
{
    using namespace ReturnFileTestUnit;
    QStringList calls;
    // The lists come from hooks when saving and go back through hooks when loading; here they are
    // fixed values, and the loading hooks note their calls.
    ReturnFileHooks().GetReviewLabelListCopy = [] { return QStringList{"TQ05_01", "TQ07_02"}; };
    ReturnFileHooks().GetReviewLookupListCopy = [] { return QStringList{"LookupRequiresSave|Salary=TQ05_01"}; };
    ReturnFileHooks().LoadReviewLookups = [&](const QStringList& l) { calls << "lookups " + l.join(','); };
    ReturnFileHooks().LoadReviewLabels = [&](const QStringList& l) { calls << "labels " + l.join(','); };
    ReturnFileHooks().RemoveReviewLabelVisible = [&](const QString& key) { calls << "hide " + key; };
    ReturnFileHooks().UpdateCaption = [&] { calls << "caption " + CurrentFileName; };

    SetFieldStr(1, Tfn);
    // The old list must be replaced by the hook's list and not added to.
    SetFieldLst(2031, new QStringList{"stale"});
    SetFieldStr(1479, "RECEIPT-1");
    SetFieldStr(1478, "01/07/2015");
    SetFieldStr(1490, "10:15");
    const QString path = PathOf("REVIEW.TAX");
    SaveAs(path);
    EXPECT_EQ(*GetFieldLst(2031), QStringList({"TQ05_01", "TQ07_02"}));
    EXPECT_EQ(*GetFieldLst(2049), QStringList({"LookupRequiresSave|Salary=TQ05_01"}));
    // The save itself sets this mark when the receipt fields above are filled.
    EXPECT_EQ(GetFieldStr(1453), "999999999"); // a lodged return is marked

    FreeFields(true);
    ASSERT_EQ(LoadFrom(path), LoadResultOK);
    // The order counts as well: caption with the new file name, then look-ups, then labels, and
    // last the label that is hidden.
    EXPECT_EQ(calls, QStringList({"caption " + path, "lookups LookupRequiresSave|Salary=TQ05_01",
                                  "labels TQ05_01,TQ07_02", "hide TQSTS_01a"}));
}

TEST(ReturnFile, LoadingErrorMessages)
{
    using namespace ReturnFileTestUnit;
    TVariableManager::SetVariable("@ITHelpDeskPhone", "1300 000 000");
    // The function answers whether there was an error. For success it returns false and shows
    // nothing.
    EXPECT_FALSE(TQarnFile::LoadingErrorMessages(LoadResultOK));
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    Dialogs().Answer(mrOk);
    Dialogs().Answer(mrOk);
    // Code 6004 has a sentence of its own, while 6006 gets the general one with the help desk's
    // number from the variable.
    EXPECT_TRUE(TQarnFile::LoadingErrorMessages(6004));
    EXPECT_TRUE(TQarnFile::LoadingErrorMessages(6006));
    ASSERT_EQ(Dialogs().Shown().size(), 2);
    EXPECT_EQ(Dialogs().Shown()[0].text, "The data file you are opening is not for this return type. Error code 6004.");
    EXPECT_EQ(Dialogs().Shown()[1].text,
        "An error has occurred while opening this file.\r\nContact the Qarn help desk on "
        "1300 000 000 and quote error code 6006.");
    EXPECT_EQ(Dialogs().Shown()[1].caption, "Qarn 2015");

    // Without a number the code still shows, in a whole sentence.
    TVariableManager::SetVariable("@ITHelpDeskPhone", QString());
    Dialogs().Answer(mrOk);
    EXPECT_TRUE(TQarnFile::LoadingErrorMessages(6006));
    ASSERT_EQ(Dialogs().Shown().size(), 3);
    EXPECT_EQ(Dialogs().Shown()[2].text, "An error has occurred while opening this file.\r\nError code 6006.");
}

TEST(ReturnFile, GUIDsAndApplicationNames)
{
    using namespace ReturnFileTestUnit;
    // With all three flags set the result is bare: 32 small hex digits without braces or hyphens.
    // With none it has the usual form in capitals. The second flag alone takes away the braces.
    const QString plain = GenerateGUID(true, true, true);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(plain).hasMatch()) << plain.toStdString();
    EXPECT_NE(plain, GenerateGUID(true, true, true));
    const QString usual = GenerateGUID(false, false, false);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(usual).hasMatch())
        << usual.toStdString();
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")
                    .match(GenerateGUID(false, true, false))
                    .hasMatch());

    // The name is the leading run of letters in small form, after blanks are cut off. It ends at a
    // digit or "_", and a text that starts with a digit has no name.
    const struct {
        const char* text;
        const char* name;
    } names[]
        = {{"qarn2015", "qarn"}, {"  Qarn 2015 ", "qarn"}, {"", ""}, {"2015qarn", ""}, {"QARN_core_tests", "qarn"}};
    for (const auto& n : names)
        EXPECT_EQ(GetApplicationName(n.text), n.name) << n.text;
    EXPECT_EQ(GetFullApplicationName("QARN"), "Qarn 2015");
    EXPECT_EQ(GetFullApplicationName(" qarn "), "Qarn 2015");
    EXPECT_EQ(GetFullApplicationName("qarnx"), "Unknown application");
    EXPECT_EQ(GetFullApplicationName(""), "Unknown application");
    EXPECT_EQ(ThisApplicationName(), "qarn");
    // The other tests count their offsets from these 55 characters.
    EXPECT_EQ(FileHeaderForYear(2014).size(), 55);
    // The dot in the folder "a.b" is not taken for an extension; a name without one gets .BAK
    // added.
    EXPECT_EQ(TQarnFile::BackupFileName("/a.b/MY RETURN.TAX"), "/a.b/MY RETURN.BAK");
    EXPECT_EQ(TQarnFile::BackupFileName("/a.b/NOEXT"), "/a.b/NOEXT.BAK");
}

// Hostile and unlucky files -----------------------------------------------------------------

namespace ReturnFileTestUnit {

// Every cell of the store after opening the file.
QStringList OpenedSnapshot(const QString& path)
{
    // Clears the store before loading, so the lines come from the file alone. The caller's store
    // is replaced by this, and what it had set there is gone.
    FreeFields(true);
    CurrentFileName.clear();
    ReturnLoaded = false;
    EXPECT_EQ(LoadFrom(path), LoadResultOK) << path.toStdString();
    return StoreSnapshot();
}

void SetOld(const QString& path)
{
    // Leftover files are removed once they are old enough. Two days back is beyond that age, while
    // a file just written is not.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
}

QStringList FilesLike(const QString& pattern)
{
    // The System filter lists pipes and other special entries as well, and sorting by name makes
    // the result comparable with a fixed list.
    return QDir(qarn::test::HomeDir()).entryList({pattern}, QDir::Files | QDir::System, QDir::Name);
}

} // namespace ReturnFileTestUnit

TEST(ReturnFile, ASaveStoppedAtAnyStepLeavesAReturnThatOpensWhole)
{
    using namespace ReturnFileTestUnit;
    // The steps stand in the order a save takes them. The new return counts as saved with the last
    // rename and not before; the backup changes one step earlier.
    const struct {
        TSaveStep step;
        bool opensAsNew;
        bool backupIsPrevious; // the .BAK already holds the file as it was before this save
    } cases[] = {
        {TSaveStep::TemporaryWritten, false, false},
        {TSaveStep::BackupLinked, false, false},
        {TSaveStep::BackupRenamed, false, true},
        {TSaveStep::Renamed, true, true},
    };
    FillFixtureReturn();
    for (const auto& c : cases) {
        const QString name = QStringLiteral("KILL%1").arg(int(c.step));
        const QString path = PathOf(name + ".TAX");
        const QString backup = PathOf(name + ".BAK");
        // Two saves make two generations: "Oldest" ends in the .BAK and "Old" in the .TAX, so the
        // test can tell which one each file holds later.
        SetFieldStr(14, "Oldest");
        SaveAs(path);
        SetFieldStr(14, "Old");
        SaveAs(path);
        const QByteArray oldFile = FileBytes(path);
        const QByteArray oldestFile = FileBytes(backup);
        const QStringList oldReturn = OpenedSnapshot(path);

        SetFieldStr(14, "New");
        // Saves the new state under another name to learn what it looks like when opened. It is
        // built on the return just loaded, so it differs from the old one in field 14.
        SaveAs(PathOf("NEW.TAX"));
        const QStringList newReturn = OpenedSnapshot(PathOf("NEW.TAX"));

        // The hook answers false at the step under test, and the save ends there without tidying
        // up, like a process that was killed. It is taken away again directly after the save.
        ReturnFileHooks().ContinueSave = [&](TSaveStep step) { return step != c.step; };
        SaveAs(path);
        ReturnFileHooks().ContinueSave = nullptr;

        SCOPED_TRACE(name.toStdString());
        // After BackupRenamed both .TAX and .BAK hold the old file; before it the .BAK is still
        // the oldest.
        EXPECT_EQ(FileBytes(backup), c.backupIsPrevious ? oldFile : oldestFile);
        EXPECT_EQ(OpenedSnapshot(path), c.opensAsNew ? newReturn : oldReturn);
        if (!c.opensAsNew) {
            EXPECT_EQ(FileBytes(path), oldFile);
        }
        // What the stopped save left under temporary names is not the return, and a
        // later run removes it.
        const QStringList left = FilesLike(name + ".*");
        EXPECT_EQ(left.filter(QRegularExpression("\\.(TAX|BAK)$")).size(), 2);
        // Temporary names are left at each stop except the last, when everything has its final
        // name.
        EXPECT_EQ(left.size() > 2, c.step != TSaveStep::Renamed);
        // All files are made old, the .TAX and .BAK too, so that these are kept because of their
        // names and not their age.
        for (const QString& file : left)
            SetOld(PathOf(file));
        RemoveLeftoverSaveFiles(path);
        EXPECT_EQ(FilesLike(name + ".*"), QStringList({name + ".BAK", name + ".TAX"}));

        // The next save goes through whole.
        SetFieldStr(14, "Again");
        SaveAs(path);
        // Called for its loading; field 14 is then read from the store.
        OpenedSnapshot(path);
        EXPECT_EQ(GetFieldStr(14), "Again");
    }
}

TEST(ReturnFile, LeftoversOfCrashedSavesAreRemovedOnOpen)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    const QString path = PathOf("LEFT.TAX");
    SaveAs(path);
    // A leftover has the name of the file or its backup plus a dot and six characters. "short" has
    // five, "fresh1" is too new, one belongs to another return, and one goes on after the six.
    const QStringList names = {"LEFT.TAX.a1B2c3", "LEFT.BAK.Zz9yX8", "LEFT.TAX.short", "LEFT.TAX.fresh1",
                               "OTHER.TAX.a1B2c3", "LEFT.TAX.a1B2c3.x"};
    for (const QString& name : names) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        if (name != "LEFT.TAX.fresh1")
            SetOld(PathOf(name));
    }
    QDir(qarn::test::HomeDir()).mkdir("LEFT.TAX.folder");
    // Loading the return is what triggers the removal; nothing else is called.
    ASSERT_EQ(LoadFrom(path), LoadResultOK);
    EXPECT_EQ(FilesLike("LEFT*"), QStringList({"LEFT.TAX", "LEFT.TAX.a1B2c3.x", "LEFT.TAX.fresh1", "LEFT.TAX.short"}));
    EXPECT_TRUE(QFileInfo::exists(PathOf("OTHER.TAX.a1B2c3")));
    EXPECT_TRUE(QFileInfo(PathOf("LEFT.TAX.folder")).isDir());
}

namespace ReturnFileTestUnit {

// Runs work in a child process and answers what it returned: limits and rights taken
// away there end with it. The child reports through a pipe, never through gtest.
QByteArray InChild(const std::function<QByteArray()>& work)
{
    int fds[2];
    // A pipe must exist before the fork, so that both processes share it.
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        QByteArray out;
        try {
            // An exception is turned into text, because letting it leave this function would run
            // the rest of the test a second time in the child.
            out = work();
        } catch (const std::exception& error) {
            out = QByteArray("exception: ") + error.what();
        }
        // A write may take fewer bytes than offered, so it goes on from where the last one ended.
        for (qsizetype done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray result;
    char buffer[4096];
    // Reads to the end before waiting for the child: a child with more output than the pipe holds
    // would block, and waiting first would then never end. The parent's own writing end is closed
    // above, or the end of the data would not be seen.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return result;
}

// Without them even the super-user meets a file's permission bits.
void DropAllCapabilities()
{
    // Version 3 of this call takes two data blocks. Both are zero, which leaves the calling
    // process without any special right; a process cannot get them back, so this belongs in a
    // child.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    ::syscall(SYS_capset, &header, data);
}

} // namespace ReturnFileTestUnit

TEST(ReturnFile, FilesThatAreNoReturnAreRefusedWithTheirReasonAndTheOpenReturnStays)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    const QString open = PathOf("OPEN.TAX");
    SaveAs(open);
    ASSERT_EQ(LoadFrom(open), LoadResultOK);
    const QStringList before = StoreSnapshot();

    const QString fifo = PathOf("FIFO.TAX");
    // Opening a pipe that nobody writes to would wait for ever, so the kind of file has to be
    // checked before it is opened for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = PathOf("ZERO.TAX");
    // The device yields zeros without end, and it is reached through a link, so the target has to
    // be examined and not the link.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString junk = PathOf("JUNK.TAX");
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3 * 1024 * 1024, '\x5A'));
    }
    // 2.2 GB, sparse: refused on its size, never read.
    const QString huge = PathOf("HUGE.TAX");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Setting the size writes no data, so the file takes up hardly any disk space but reports
        // 2.2 GB.
        ASSERT_TRUE(file.resize(qint64(2200) * 1000 * 1000));
    }
    const QString folder = PathOf("FOLDER.TAX");
    QDir().mkpath(folder);
    const QString newline = PathOf("TWO\nLINES.TAX");

    const struct {
        QString path;
        QString reason; // empty: read, but no return of ours
    } cases[] = {
        {fifo, "is a pipe, not a file"},
        {zero, "is a device, not a file"},
        {folder, "is a folder"},
        {huge, "too large: 2200000000 bytes, more than 67108864"},
        {newline, "no such file"},
        {junk, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Notes how many log lines there are, so that those added by this load can be cut out
        // afterwards.
        const qsizetype logged = ReadLog().split("\r\n", Qt::SkipEmptyParts).size();
        Dialogs().Answer(mrOk);
        EXPECT_EQ(LoadFrom(c.path), LoadResultNotReturnFile);
        // A reason follows in brackets when the file could not be read. The junk file is read and
        // merely makes no sense, so it has none and adds no log line.
        const QString why = c.reason.isEmpty() ? QString() : " (" + c.reason + ")";
        EXPECT_EQ(Dialogs().Shown().last().text, "Unable to open file - " + c.path + why);
        EXPECT_EQ(StoreSnapshot(), before);
        EXPECT_EQ(CurrentFileName, open);
        // One log line with the reason, the name's line break escaped.
        const QStringList added = ReadLog().split("\r\n", Qt::SkipEmptyParts).mid(logged);
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(added.isEmpty()) << added.join('|').toStdString();
            continue;
        }
        ASSERT_EQ(added.size(), 1);
        // The name with a line break is written with "\n" as two characters; otherwise this entry
        // would spread over two log lines.
        EXPECT_TRUE(added[0].endsWith("|ERROR|GENERAL|Cannot read file \"" + QString(c.path).replace("\n", "\\n") + "\": "
                                      + c.reason + "."))
            << added[0].toStdString();
    }

    // Unreadable: the permission bits hold (for the super-user too, without its rights).
    const QString locked = PathOf("LOCKED.TAX");
    SaveAs(locked);
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    const QByteArray told = InChild([&] {
        DropAllCapabilities();
        Dialogs().Answer(mrOk);
        const int result = LoadData(locked, false);
        // The child sends code, message and log line as three lines of text, and the checks are
        // made in the parent.
        return QByteArray::number(result) + "\n" + Dialogs().Shown().last().text.toUtf8() + "\n"
            + ReadLog().split("\r\n", Qt::SkipEmptyParts).filter("Failed to open file").last().toUtf8();
    });
    const QStringList lines = QString::fromUtf8(told).split('\n');
    ASSERT_EQ(lines.size(), 3) << told.toStdString();
    EXPECT_EQ(lines[0], "6004");
    EXPECT_EQ(lines[1], "Unable to open file - " + locked + " (permission denied)");
    EXPECT_TRUE(lines[2].endsWith("Failed to open file " + locked + ": the file cannot be read: permission denied (code 6004)"))
        << lines[2].toStdString();

    // Nor is one saved over, or a backup made of it.
    EXPECT_THROW(SaveAs(fifo), EFileAccessError);
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_FALSE(QFileInfo::exists(PathOf("FIFO.BAK")));
}

// Whatever save writes, open reads; what open would refuse, save refuses before it
// writes anything.
TEST(ReturnFile, OpenTakesEveryReturnSaveWritesAndSaveRefusesTheRest)
{
    using namespace ReturnFileTestUnit;
    // The limit for a return file is 64 MiB. 40,000 lines of 60 characters stay far below it, and
    // one line of 65 MiB is above it before anything else is added.
    const struct {
        const char* what;
        int lines;
        int lineLength;
        bool saved;
    } cases[] = {
        {"a list of 40,000 lines (2.4 MB)", 40000, 60, true},
        {"a line of 65 MiB, beyond what a return file holds", 1, 65 * 1024 * 1024, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreeFields(true);
        SetFieldStr(1, Tfn);
        SetFieldStr(14, "Small");
        const QString path = PathOf("LIMIT.TAX");
        const QString backup = PathOf("LIMIT.BAK");
        QFile::remove(path);
        QFile::remove(backup);
        // Saved twice, so that there is a .TAX and a .BAK to compare when the third save is
        // refused.
        ASSERT_TRUE(SaveData(path, false, false));
        ASSERT_TRUE(SaveData(path, false, false));
        const QByteArray oldFile = FileBytes(path);
        const QByteArray oldBackup = FileBytes(backup);

        QStringList list;
        for (int i = 0; i < c.lines; ++i)
            list << QString(c.lineLength, QLatin1Char('a' + i % 26));
        InitField(16, dtList);
        SetFieldLst(16, new QStringList(list));
        if (!c.saved) {
            Dialogs().Answer(mrOk);
            // SaveData shows the message itself and then throws EAbort, unlike Save, whose own
            // error reaches the caller.
            EXPECT_THROW(SaveData(path, false, false), EAbort);
            EXPECT_TRUE(Dialogs().Shown().last().text.startsWith(
                "Error saving data: The return is too large to be saved as \"" + path + "\""))
                << Dialogs().Shown().last().text.toStdString();
            EXPECT_EQ(FileBytes(path), oldFile);
            EXPECT_EQ(FileBytes(backup), oldBackup);
            EXPECT_EQ(FilesLike("LIMIT*"), QStringList({"LIMIT.BAK", "LIMIT.TAX"}));
            continue;
        }
        ASSERT_TRUE(SaveData(path, false, false));
        // Saved twice, so that the backup holds the long list too.
        ASSERT_TRUE(SaveData(path, false, false));
        // Loads each of the two files into an empty store, so the list found cannot be left from
        // the other.
        for (const QString& file : {path, backup}) {
            FreeFields(true);
            ASSERT_EQ(LoadFrom(file), LoadResultOK) << file.toStdString();
            ASSERT_NE(GetFieldLst(16), nullptr);
            EXPECT_EQ(*GetFieldLst(16), list);
        }
    }
}

TEST(ReturnFile, AFullDiskIsToldInTheNameOfTheUsersFileAndTheFileStays)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    const QString path = PathOf("FULL.TAX");
    const QString backup = PathOf("FULL.BAK");
    SaveAs(path);
    SaveAs(path);
    const QByteArray oldFile = FileBytes(path);
    const QByteArray oldBackup = FileBytes(backup);
    // Checks the content of both files and that no temporary file remains; used after each failure
    // below.
    const auto unchanged = [&] {
        EXPECT_EQ(FileBytes(path), oldFile);
        EXPECT_EQ(FileBytes(backup), oldBackup);
        EXPECT_EQ(FilesLike("FULL*"), QStringList({"FULL.BAK", "FULL.TAX"}));
    };
    // The system's reasons at the write, as the file layer raises them.
    const struct {
        int code;
        const char* told;
    } cases[] = {
        {ENOSPC, "there is no space left on the disk"},
        {EDQUOT, "there is no space left on the disk: the disk quota is used up"},
        {EFBIG, "there is no space left for it: the file would be larger than the system allows"},
    };
    SetFieldStr(14, "Longer than before");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        ReturnFileHooks().WriteImage = [&](QFileDevice& out, const QByteArray& data) {
            // Writes and flushes half of the image, so there really is a partial file to clean
            // away when the error comes.
            out.write(data.left(data.size() / 2));
            out.flush();
            // The error names the temporary file and says "Unknown error". The message expected
            // below has the user's file name and a reason made from the code.
            throw EFileAccessError("Cannot write file \"" + out.fileName() + "\". Unknown error", QString(), c.code);
        };
        Dialogs().Answer(mrOk);
        EXPECT_THROW(SaveData(path, false, false), EAbort);
        EXPECT_EQ(Dialogs().Shown().last().text, "Error saving data: Cannot write file \"" + path + "\": " + c.told
                                                     + ". The file was left as it was before this save.");
        unchanged();
    }
    ReturnFileHooks().WriteImage = TReturnFileHooks::WriteImageToDisk;

    // The real write under a file size limit smaller than the return.
    InitField(16, dtList);
    // 2000 lines of 1000 characters are about 2 MB, above the limit of 1 MiB set in the child.
    SetFieldLst(16, new QStringList(QStringList(2000, QString(1000, 'x'))));
    const QByteArray told = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit would hold for all later tests, hence the child. The signal is ignored there
        // because it would end the process; with that, the write fails with an error code instead.
        const rlimit limit{1024 * 1024, 1024 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Dialogs().Answer(mrOk);
        try {
            SaveData(path, false, false);
        } catch (const EAbort&) {
        }
        // If no message was shown the save must have gone through, and the word "saved" makes the
        // comparison fail readably.
        return Dialogs().Shown().isEmpty() ? QByteArray("saved") : Dialogs().Shown().last().text.toUtf8();
    });
    EXPECT_EQ(QString::fromUtf8(told), "Error saving data: Cannot write file \"" + path
                                           + "\": there is no space left for it: the file would be larger than the "
                                             "system allows. The file was left as it was before this save.");
    unchanged();
}

TEST(ReturnFile, ASaveThroughALinkWritesItsTargetAndKeepsTheLink)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    QDir(qarn::test::HomeDir()).mkpath("real");
    const QString target = PathOf("real/R.TAX");
    const QString link = PathOf("LINK.TAX");
    SaveAs(target);
    const QByteArray first = FileBytes(target);
    ASSERT_TRUE(QFile::link(target, link));

    SetFieldStr(14, "Through");
    // A rename onto the link would replace the link itself and leave the target old. The save
    // therefore has to find the target first and work beside it.
    SaveAs(link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    // The backup lies next to the real file, and none is made beside the link.
    EXPECT_EQ(FileBytes(PathOf("real/R.BAK")), first);
    EXPECT_FALSE(QFileInfo::exists(PathOf("LINK.BAK")));
    EXPECT_EQ(OpenedSnapshot(link), OpenedSnapshot(target));
    EXPECT_EQ(GetFieldStr(14), "Through");

    // A link to a file not there yet makes it where the link points.
    const QString dangling = PathOf("DANGLING.TAX");
    ASSERT_TRUE(QFile::link(PathOf("real/LATER.TAX"), dangling));
    // The target does not exist yet, but its folder does, so the save can create it there.
    SaveAs(dangling);
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_TRUE(QFileInfo(PathOf("real/LATER.TAX")).isFile());
    EXPECT_EQ(LoadFrom(PathOf("real/LATER.TAX")), LoadResultOK);
}

TEST(ReturnFile, AReadOnlyReturnIsNotSavedOver)
{
    using namespace ReturnFileTestUnit;
    FillFixtureReturn();
    const QString path = PathOf("READONLY.TAX");
    SaveAs(path);
    const QByteArray before = FileBytes(path);
    // Mode 0444. Replacing a file by renaming asks for rights on the folder and not on the file,
    // so the save has to look at the file's own bits.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    SetFieldStr(14, "Changed");
    try {
        SaveAs(path);
        // Reached when nothing was thrown. The try block is used in place of EXPECT_THROW so that
        // the text of the error can be compared.
        ADD_FAILURE() << "a read-only file was saved over";
    } catch (const EReturnFileError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "The file \"" + path + "\" is read-only, so it was not saved over.");
    }
    EXPECT_EQ(FileBytes(path), before);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The refused save changes neither the content nor the permission bits, and it leaves no
    // backup.
    EXPECT_EQ(status.st_mode & 07777, 0444u);
    EXPECT_FALSE(QFileInfo::exists(PathOf("READONLY.BAK")));
}

// Reading the label's markup: wrapping to the drawing width, measuring the height,
// painting the segments and recording where the links were drawn.
#include "Morvik/Textlbl.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/VariableManager.h"

#include <QtCore/QHash>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPen>

#include <algorithm>
#include <cmath>

namespace TextlblDrawUnit {

// The colours of "<Cnn>", numbers 1 to 18.
constexpr QRgb ColourTable[18] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFF808080, 0xFFC0C0C0,
    0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0xFFFFFF00, 0xFF000000, 0xFF000000,
};

// Both messages are put at the front of the markup still to be read, so a wrong tag shows up in
// the label itself. They hold no angle bracket, or they would be read as tags in turn.
const QString BulletMisuse = QStringLiteral("\u00ABBullets must be declared without other modifiers\u00BB");
const QString VariableMisuse = QStringLiteral("\u00ABVariables must be declared without other modifiers\u00BB");
const QString RawBlockEnd = QStringLiteral("</U>");

// The first line starts this far below the top.
constexpr double TopMargin = 6;
// A line's text is drawn this far above its position.
constexpr double TextRaise = 3;
// Left-aligned text of an attention label starts at least here (icon, spacing, indent).
constexpr double AttentionTextStart = 32;
// Extra width a label with an icon claims when a line is measured.
constexpr double IconExtraWidth = 15;
// Lines read in this section are drawn whatever section the label shows; the tag "<s999>" switches
// to it.
constexpr int AlwaysShownSection = 999;

// Every layout pass and every paint of a label measures the same words again, and
// shaping them is the dearest part of a page's labels: each font's words are measured
// once, and its line height looked up once.
struct TFontMeasures {
    QHash<QString, double> widths;
    // Below zero means not looked up yet; LineHeight fills it at the first request.
    double height = -1;
};

// The pointer to the last entry points into byFont, whose entries can move when it grows. It holds
// because MeasuresOf is the one place that adds a font and sets the pointer again right after;
// whoever empties byFont must also set the pointer to null.
struct TMeasureCache {
    QHash<QString, TFontMeasures> byFont; // by the font's key
    // A label reads run after run in one font: comparing a font with the last one costs
    // less than naming it.
    QFont lastFont;
    TFontMeasures* last = nullptr;
    qsizetype widthCount = 0;
};

TMeasureCache& MeasureCache()
{
    // Never destroyed: it holds a font, which must not outlive the font database at exit.
    static TMeasureCache* const cache = new TMeasureCache;
    return *cache;
}

TFontMeasures& MeasuresOf(const QFont& font)
{
    TMeasureCache& cache = MeasureCache();
    if (cache.last && font == cache.lastFont)
        return *cache.last;
    // Creates the entry for a font not met before. This may move the other entries, so a reference
    // from an earlier call must not be kept across a call with another font.
    TFontMeasures& measures = cache.byFont[font.key()];
    cache.lastFont = font;
    cache.last = &measures;
    return measures;
}

double TextWidth(const QFont& font, const QString& text)
{
    constexpr qsizetype MaxWidths = 20000;
    TMeasureCache& cache = MeasureCache();
    QHash<QString, double>* widths = &MeasuresOf(font).widths;
    if (const auto found = widths->constFind(text); found != widths->cend())
        return found.value();
    // The limit counts the widths of all fonts together. When it is reached everything is dropped,
    // line heights included, and filled again on demand. The widths pointer then points into a
    // removed entry, so it is fetched anew before the insertion below.
    if (cache.widthCount >= MaxWidths) {
        cache.byFont.clear();
        cache.last = nullptr;
        cache.widthCount = 0;
        widths = &MeasuresOf(font).widths;
    }
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    widths->insert(text, width);
    ++cache.widthCount;
    return width;
}

double LineHeight(const QFont& font)
{
    TFontMeasures& measures = MeasuresOf(font);
    if (measures.height < 0)
        measures.height = QFontMetricsF(font).height();
    return measures.height;
}

// Reads at most chars characters of the argument as a number.
bool ReadNumber(const QString& argument, int chars, int& value)
{
    return TryStrToInt(argument.left(chars), value);
}

// Characters beyond the limit are ignored: with 5 characters "1234567" reads as 12345. An argument
// that does not convert gives the fallback without a sound, unlike the tags that call badNumber.
int NumberOr(const QString& argument, int chars, int fallback)
{
    int value = 0;
    return ReadNumber(argument, chars, value) ? value : fallback;
}

// A signed argument: the sign does not count among the digits.
int SignedChars(const QString& argument, int digits)
{
    return argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('+')) ? digits + 1 : digits;
}

// Words as the wrap sees them: runs of blanks and control characters separate words;
// a word that starts with a double quote runs to the closing quote (blanks included,
// a doubled quote standing for one) and loses its quotes.
QStringList SplitWords(const QString& line)
{
    QStringList words;
    const qsizetype n = line.size();
    qsizetype i = 0;
    auto isBlank = [&line](qsizetype at) { return line.at(at).unicode() <= 0x20; };
    while (i < n && isBlank(i))
        ++i;
    while (i < n) {
        QString word;
        // A quote counts only where a word starts: say "a ""b"" c" gives the words say and a "b"
        // c, while x="a b" is split at its blank. Without a closing quote the word runs to the end
        // of the line, and "" gives an empty word.
        if (line.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        word += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += line.at(i++);
            }
        } else {
            const qsizetype start = i;
            while (i < n && !isBlank(i))
                ++i;
            word = line.mid(start, i - start);
        }
        words.append(word);
        while (i < n && isBlank(i))
            ++i;
    }
    return words;
}

// Any other name gives tlkNone, for which the icon tag draws nothing. The small attention icon has
// no name here.
TTextLblKind IconKindByName(const QString& name)
{
    if (name.compare(QLatin1String("Direction"), Qt::CaseInsensitive) == 0)
        return tlkDirection;
    if (name.compare(QLatin1String("Attention"), Qt::CaseInsensitive) == 0)
        return tlkAttention;
    if (name.compare(QLatin1String("Danger"), Qt::CaseInsensitive) == 0)
        return tlkDanger;
    return tlkNone;
}

// A segment that continues a link on its line joins the link's words after a blank.
void AppendLinkText(QString& linkText, const QString& segment)
{
    if (!linkText.endsWith(QLatin1Char(' ')) && !segment.startsWith(QLatin1Char(' ')))
        linkText += QLatin1Char(' ');
    linkText += segment;
}

bool OnlyAsterisks(const QString& attribute)
{
    // An empty attribute would pass this test too; ApplyTag skips empty attributes before it asks.
    return std::all_of(attribute.begin(), attribute.end(), [](QChar c) { return c == QLatin1Char('*'); });
}

} // namespace TextlblDrawUnit

// What the reading of the text has reached: position, font, colour and the link the
// segments belong to. It lasts for one drawing (or one measured line).
struct TTextLbl::TReadState {
    QRectF bounds;
    double left = 0; // the text area's left edge plus the inset
    // The last "X" position. It outlives the line, so the lines a wrapped paragraph continues on
    // start at the same place as its first text.
    double indent = 0;
    double x = 0;
    double y = 0;
    QFont font;
    QRgb colour = 0xFF000000;
    TAlignment alignment = taLeftJustify;
    int lineSpacing = DefaultLineSpacing;
    int section = 1;
    int jumpId = 0;
    QString hLink;
    int screenId = 0;
    // Set by the link tags and cleared by "<.>"; while it is on, ApplyTag takes the underline off
    // the font after each tag it reads through.
    bool inLink = false;
    bool processLine = true;
};

// What one reading is for. The painter is set in the paint pass alone; width and shift matter to
// the width pass alone. Measure and Paint share the same path, so that they arrive at the same
// positions and the same height.
struct TTextLbl::TPassContext {
    TPass pass = TPass::Measure;
    QPainter* painter = nullptr;
    double width = 0; // the width pass: accumulated width of the segments
    double shift = 0; // the width pass: the last "X" position
};

// A size set in points has no pixel size and is rounded instead. Sizes 56 to 79 stand for 6 to 29,
// so 64 gives 14; 8 and 11 stay as they are, and everything else, 10 or 20 for example, becomes
// 12.
int TTextLbl::ForcedFontSize() const
{
    const QFont& own = font();
    const int size = own.pixelSize() > 0 ? own.pixelSize() : int(std::lround(own.pointSizeF()));
    if (size >= 56 && size <= 79)
        return size - 50;
    if (size == 8 || size == 11)
        return size;
    return 12;
}

// The family is fixed here; the label's own font gives just the style flags and, through
// ForcedFontSize, the size. Its family comes in with the tags "<.>" and "<f>".
QFont TTextLbl::BaseFont() const
{
    QFont base(QStringLiteral("Arial"));
    base.setPixelSize(ForcedFontSize());
    base.setBold(font().bold());
    base.setItalic(font().italic());
    base.setUnderline(font().underline());
    base.setStrikeOut(font().strikeOut());
    return base;
}

TTextLbl::TReadState TTextLbl::StartState(const QRectF& area, double inset) const
{
    TReadState state;
    // The vertical "Y" positions refer to the whole widget, while left and the first line come
    // from the text area passed in, which leaves out the icon.
    state.bounds = QRectF(rect());
    state.left = area.left() + inset;
    state.x = state.left;
    state.y = area.top() + TextlblDrawUnit::TopMargin;
    state.font = BaseFont();
    state.colour = FDefaultFontColor;
    state.lineSpacing = FLineSpacing;
    state.section = FSection;
    return state;
}

// The work of "<.>", and what ends a link, which otherwise goes on over the following lines. It
// does not go back to the font of StartState but to the label's family at 12 pixels without bold
// or italic. Section, alignment, line spacing, indent and position stay as they are.
void TTextLbl::ResetState(TReadState& state) const
{
    QFont reset(font().family());
    reset.setPixelSize(int(OriginalFontSize * FontScale));
    state.font = reset;
    state.colour = FDefaultFontColor;
    state.jumpId = 0;
    state.hLink.clear();
    state.screenId = 0;
    state.inLink = false;
}

const QStringList& TTextLbl::BodyToDraw() const
{
    return fHasShownText ? fShownText : FslBodyText;
}

void TTextLbl::SetShownText(const QStringList* lines)
{
    // Giving lines forces a new wrap even if they are the same as before, so a label that does so
    // in OverrideText is wrapped at each drawing. Passing nullptr again and again costs nothing,
    // since the wrap is forgotten only when lines were in place.
    if (lines) {
        fHasShownText = true;
        fShownText = *lines;
        fPreviousWidth = -1;
    } else if (fHasShownText) {
        fHasShownText = false;
        fShownText.clear();
        fPreviousWidth = -1;
    }
}

// Reading -----------------------------------------------------------------------------

void TTextLbl::ReadLine(const QString& line, TReadState& state, TPassContext& pass)
{
    // The whole line becomes one segment in the starting font; angle brackets are drawn like other
    // text, and section and check tags have no effect.
    if (fUseRawString) {
        Segment(line, state, pass);
        return;
    }
    QString rest = line;
    while (!rest.isEmpty() && state.processLine) {
        const qsizetype open = rest.indexOf(QLatin1Char('<'));
        if (open < 0) {
            Segment(rest, state, pass);
            break;
        }
        if (open > 0)
            Segment(rest.left(open), state, pass);
        const qsizetype close = rest.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) {
            // A "<" that opens no tag is text to the end of the line.
            Segment(rest.mid(open), state, pass);
            break;
        }
        const QString content = rest.mid(open + 1, close - open - 1);
        // The tag must be cut off before it is applied: ApplyTag may put replacement markup at the
        // front of rest, and this loop reads that next.
        rest = rest.mid(close + 1);
        if (content == QLatin1String("U")) {
            // A raw block: shown as it stands, "<" included, up to "</U>".
            const qsizetype end = rest.indexOf(TextlblDrawUnit::RawBlockEnd);
            Segment(end < 0 ? rest : rest.left(end), state, pass);
            rest = end < 0 ? QString() : rest.mid(end + TextlblDrawUnit::RawBlockEnd.size());
            continue;
        }
        ApplyTag(content, rest, state, pass);
    }
}

void TTextLbl::ApplyTag(const QString& content, QString& rest, TReadState& state, TPassContext& pass)
{
    using namespace TextlblDrawUnit;
    const bool layout = pass.pass != TPass::Width;
    // Measuring a line for the wrap applies every tag; drawing only those of a shown section.
    auto shown = [&] {
        return !layout || state.section == FCurrentSection || state.section == AlwaysShownSection;
    };
    // A bad number is sounded once per painting, not at every measurement.
    auto badNumber = [&] {
        if (pass.pass == TPass::Paint)
            SoundBeep();
    };

    // The whole-word tags ignore case and must stand alone in their brackets. They are tested
    // before the letters because "italic" would otherwise be taken for the icon tag "i" with the
    // name "talic".
    const QString keyword = content.toLower();
    if (keyword == QLatin1String("italic") || keyword == QLatin1String("italics")) {
        if (shown())
            state.font.setItalic(true);
    } else if (keyword == QLatin1String("/italic") || keyword == QLatin1String("/italics")) {
        if (shown())
            state.font.setItalic(false);
    } else if (keyword == QLatin1String("bold")) {
        if (shown())
            state.font.setBold(true);
    } else if (keyword == QLatin1String("/bold")) {
        if (shown())
            state.font.setBold(false);
    } else {
        // Attributes work from left to right and later ones win: "<C10;J25>" gives a link in the
        // link colour, "<J25;C10>" the same link in red. An argument cannot contain a semicolon,
        // as the text after it would be read as the next attribute.
        const QStringList attributes = content.split(QLatin1Char(';'));
        for (qsizetype i = 0; i < attributes.size(); ++i) {
            const QString& attribute = attributes.at(i);
            if (attribute.isEmpty())
                continue;
            const char16_t letter = attribute.at(0).unicode();
            const QString argument = attribute.mid(1);
            // Handled before the test for a shown section, because a hidden section could not be
            // left otherwise. A missing or unreadable number goes to section 1.
            if (letter == u's') {
                state.section = NumberOr(argument, 5, 1);
                continue;
            }
            // Tested for each attribute, since an "s" earlier in the same tag may have changed the
            // section.
            if (!shown())
                continue;
            int n = 0;
            switch (letter) {
            case u'*':
                // One asterisk becomes "<X10>", the bullet and "<X20>"; two become "<X20>", the
                // bullet and "<X30>". The second position stays as the indent, so the wrapped
                // lines of the item line up with its text and not with the bullet.
                if (OnlyAsterisks(attribute)) {
                    const int depth = int(attribute.size());
                    rest.prepend(QStringLiteral("<X%1>\u2022<X%2>").arg(10 * depth).arg(10 * depth + 10));
                } else {
                    rest.prepend(BulletMisuse);
                }
                break;
            case u'.':
                ResetState(state);
                break;
            case u'@': {
                // Only attributes after the variable count: "<T1;@Name>" inserts the value in
                // bold, "<@Name;T1>" shows the message in its place. The inserted value is itself
                // read as markup.
                bool followed = false;
                for (qsizetype j = i + 1; j < attributes.size() && !followed; ++j)
                    followed = !attributes.at(j).isEmpty();
                rest.prepend(followed ? VariableMisuse : GetVariableEx(attribute));
                break;
            }
            case u'A': {
                const QString side = argument.left(1);
                state.alignment = side == QLatin1String("R")   ? taRightJustify
                                  : side == QLatin1String("C") ? taCenter
                                                               : taLeftJustify;
                break;
            }
            case u'C':
                // At most two digits, and entry n - 1 of the table: "C10" takes the tenth colour,
                // red.
                if (!ReadNumber(argument, 2, n)) {
                    badNumber();
                    break;
                }
                // The texts use only the table's numbers; any other leaves the colour.
                if (n >= 1 && n <= 18)
                    state.colour = ColourTable[n - 1];
                break;
            case u'F':
                if (!argument.isEmpty())
                    state.font.setFamily(argument.left(30));
                break;
            case u'G':
                state.screenId = NumberOr(argument, 5, 0);
                state.inLink = true;
                break;
            case u'H':
                // The wrap reads the same tag many times while it tries out words, so it must not
                // count. Measuring and painting both start from 0 and count alike, which keeps a
                // link's number the same from one painting to the next.
                if (layout)
                    ++HyperlinksCount;
                state.hLink = argument;
                state.colour = LinkColour;
                state.inLink = true;
                break;
            case u'I':
                if (layout) {
                    const TTextLblKind kind = IconKindByName(argument.trimmed());
                    if (kind != tlkNone)
                        DrawIcon(kind, state, pass);
                }
                break;
            case u'i':
                if (layout && OnIconTag) {
                    TTextLblKind kind = tlkNone;
                    OnIconTag(this, argument.trimmed(), kind);
                    if (kind != tlkNone)
                        DrawIcon(kind, state, pass);
                }
                break;
            case u'J':
            case u'j':
                state.jumpId = NumberOr(argument, 5, 0);
                state.colour = LinkColour;
                state.inLink = true;
                if (letter == u'j')
                    FForceCGT = true;
                break;
            case u'L':
                // In tenths of the font's height: "L15" is one and a half lines. It is used when
                // the line ends, so it already holds for the line the tag stands in.
                state.lineSpacing = NumberOr(argument, 2, DefaultLineSpacing);
                break;
            case u'S':
                // The size given is replaced by the sizes the screens are designed for.
                state.font.setPixelSize(ForcedFontSize());
                break;
            case u'T':
                if (!ReadNumber(argument, 3, n)) {
                    badNumber();
                    break;
                }
                // The number is a sum of flags: 1 bold, 2 italic, 4 underline. "T5" is bold and
                // underlined and "T0" clears all three; the style is replaced, not added to.
                state.font.setBold((n & 1) != 0);
                state.font.setItalic((n & 2) != 0);
                state.font.setUnderline((n & 4) != 0);
                state.font.setStrikeOut(false);
                break;
            case u'V':
                n = NumberOr(argument, 5, 0);
                FScreenTag = n;
                if (n == 0)
                    break;
                // A handler takes precedence, so the two year numbers have their built-in meaning
                // only on a label without one. It is called while wrapping as well as while
                // measuring and painting, and must answer alike each time or the line breaks will
                // not fit the text drawn.
                if (OnScreenTag)
                    rest.prepend(OnScreenTag(this, n));
                else if (n == 99998)
                    rest.prepend(GetVariableEx(QStringLiteral("@LastYear")));
                else if (n == 99999)
                    rest.prepend(GetVariableEx(QStringLiteral("@TaxYear")));
                break;
            case u'c':
                n = NumberOr(argument, 5, 0);
                if (n != 0) {
                    if (OnColorTag)
                        OnColorTag(this, n, state.colour);
                } else {
                    // Back to the label's own colour (never to an invisible one).
                    state.colour = FDefaultFontColor;
                }
                break;
            case u'f': {
                const QString name = argument.trimmed();
                if (name.isEmpty()) {
                    QFont own = font();
                    own.setPixelSize(ForcedFontSize());
                    state.font = own;
                    break;
                }
                // Both handlers get the same name, so one tag can set the font, the colour or
                // both. What a handler leaves alone stays as it was.
                if (OnFontTag) {
                    QFont copy = state.font;
                    OnFontTag(this, name, copy);
                    state.font = copy;
                }
                if (OnStringColorTag)
                    OnStringColorTag(this, name, state.colour);
                break;
            }
            case u'v':
                n = NumberOr(argument, 5, 0);
                if (n != 0 && OnCheckTag) {
                    // A handler that does not touch the flag lets the line through.
                    bool passes = true;
                    OnCheckTag(this, n, passes);
                    // The rest of the line is dropped and the line takes no height. The width pass
                    // must do the same: the text after the tag then adds no width, so it stays on
                    // the printed line of its tag. Were it wrapped, the continuing lines would
                    // have no check tag and would be drawn.
                    if (!passes) {
                        state.processLine = false;
                        rest.clear();
                        return;
                    }
                }
                break;
            case u'X':
                if (!ReadNumber(argument, 4, n)) {
                    badNumber();
                    break;
                }
                state.indent = double(Round(n * FScale));
                state.x = state.left + state.indent;
                // Text before the tag no longer counts, as what follows starts at the new
                // position: after "<X30>" a text 50 wide makes a line of 80. The shift is kept for
                // the following lines, just as the indent is when they are drawn.
                if (pass.pass == TPass::Width) {
                    if (n != 0)
                        pass.width = 0;
                    pass.shift = n;
                }
                break;
            case u'x':
                if (!ReadNumber(argument, SignedChars(argument, 4), n)) {
                    badNumber();
                    break;
                }
                state.x += double(Round(n * FScale));
                break;
            case u'Y':
                if (!ReadNumber(argument, 4, n)) {
                    badNumber();
                    break;
                }
                // A minus sign counts from the bottom edge: in a widget 100 high "Y-20" goes to 80
                // and "Y20" to 20.
                if (argument.startsWith(QLatin1Char('-')))
                    state.y = state.bounds.bottom() + n;
                else
                    state.y = state.bounds.top() + double(Round(n * FScale));
                break;
            case u'y':
                // Four characters, the sign among them (unlike "x", whose sign is extra).
                if (!ReadNumber(argument, 4, n)) {
                    badNumber();
                    break;
                }
                state.y += double(Round(n * FScale));
                break;
            default:
                break; // unknown letters are ignored
            }
        }
    }
    // Links are drawn without underline; the mouse adds it.
    if (state.inLink)
        state.font.setUnderline(false);
}

void TTextLbl::Segment(const QString& text, TReadState& state, TPassContext& pass)
{
    if (text.isEmpty())
        return;
    // Text of every section is measured, hidden ones included, so the line breaks do not depend on
    // the section shown.
    if (pass.pass == TPass::Width) {
        pass.width += TextlblDrawUnit::TextWidth(state.font, text);
        return;
    }
    if (state.section != FCurrentSection && state.section != TextlblDrawUnit::AlwaysShownSection)
        return;
    PrintTxt(text, state, pass);
}

void TTextLbl::PrintTxt(const QString& text, TReadState& state, TPassContext& pass)
{
    using namespace TextlblDrawUnit;
    const double w = TextWidth(state.font, text);
    const double h = LineHeight(state.font);
    // For right and centred text x is an anchor. After "<X200;AR>" in a label without icon, a text
    // 50 wide is drawn from 150 to 200, and the step at the end brings x back to 200. Centred it
    // goes from 175 to 225, and x ends at 225.
    if (state.alignment == taRightJustify)
        state.x -= w;
    else if (state.alignment == taCenter)
        state.x -= w / 2;
    else if (fKind == tlkAttention)
        state.x = std::max(state.x, AttentionTextStart);

    if (pass.pass == TPass::Paint) {
        const QRectF where(state.x, state.y, w, h);
        auto continues = [&](const QRectF& recorded) { return std::abs(recorded.right() - state.x) < 0.01; };
        bool underline = false;
        // The link under the mouse was found among the records of an earlier painting. The point
        // must lie in the one recorded rectangle, but the underline below goes by the link's
        // number, so all lines of a wrapped link are underlined together.
        const bool overLink = FCursorOnControl && fLink.kind != lkNone && fLink.position.contains(FCurrentMousePos);
        if (state.jumpId > 0) {
            // A segment with the same number that starts where the last record ends, as after a
            // change of font within the link, widens that record. On a further line x starts again
            // at the left, so a new record is made, with isNewLink off.
            if (!FJumps.empty() && FJumps.back().jumpId == state.jumpId && continues(FJumps.back().textRect)) {
                AppendLinkText(FJumps.back().text, text);
                FJumps.back().textRect.setRight(state.x + w);
            } else {
                FJumps.push_back(TJump{state.jumpId, text, where, state.jumpId != FPrevJumpID});
            }
            FPrevJumpID = state.jumpId;
            underline = underline || (overLink && fLink.kind == lkJump && fLink.id == state.jumpId);
        }
        if (!state.hLink.isEmpty()) {
            if (!FHyperLinks.empty() && FHyperLinks.back().URL == state.hLink &&
                continues(FHyperLinks.back().textRect)) {
                AppendLinkText(FHyperLinks.back().text, text);
                FHyperLinks.back().textRect.setRight(state.x + w);
            } else {
                FHyperLinks.push_back(
                    THLink{HyperlinksCount, state.hLink, text, where, state.hLink != FPrevHLink});
            }
            FPrevHLink = state.hLink;
            underline = underline ||
                        (overLink && fLink.kind == lkHyperLink && fLink.id == FHyperLinks.back().LinkId);
        }
        if (state.screenId > 0) {
            FScreens.push_back(TScreen{state.screenId, where, text});
            underline = underline || (overLink && fLink.kind == lkScreen && fLink.id == state.screenId);
        }
        // The underline goes onto a copy; in the state's font it would last for the segments that
        // follow.
        QFont drawn = state.font;
        if (underline)
            drawn.setUnderline(true);
        TextOut(pass.painter, text, state.x, state.y, drawn, state.colour);
    }
    // Done when measuring too, so the plain text can be had without a painting.
    AddPlainText(text);
    state.x += w;
}

void TTextLbl::TextOut(QPainter* painter, const QString& text, double x, double y, const QFont& font, QRgb colour)
{
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(colour));
    // The box fixes where the text starts; it does not cut it, so slanted letters that reach past
    // their measured width are drawn whole.
    const QRectF box(x, y - TextlblDrawUnit::TextRaise, TextlblDrawUnit::TextWidth(font, text) + 2,
                     TextlblDrawUnit::LineHeight(font));
    painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void TTextLbl::DrawIcon(TTextLblKind kind, TReadState& state, TPassContext& pass)
{
    using TextlblDrawUnit::LineHeight;
    const int size = GetGlyphSize(kind);
    const QPixmap glyph = GetGlyph(kind);
    if (pass.pass == TPass::Paint && !glyph.isNull()) {
        // Centred on the line's text, which is drawn a little above the line's position.
        const double top = state.y - TextlblDrawUnit::TextRaise + (LineHeight(state.font) - size) / 2;
        pass.painter->drawPixmap(QRectF(state.x, top, size, size), glyph, QRectF(glyph.rect()));
    }
    // The position moves on in the measure pass and without a picture too, so that text after the
    // icon lands at the same place in each pass.
    state.x += (glyph.isNull() ? size : glyph.width()) + GetSpacing();
}

void TTextLbl::AddPlainText(const QString& segment)
{
    if (fPlainText.isEmpty())
        fPlainText.append(QString());
    QString& entry = fPlainText.last();
    // Each segment is trimmed and joined by one blank; a segment of blanks leaves a blank at the
    // end, which this removes before the next one. After an apostrophe no blank is put in: "don'"
    // and "t" give "don't".
    entry = entry.trimmed();
    const QString words = segment.trimmed();
    if (entry.isEmpty() || entry.endsWith(QLatin1Char('\'')))
        entry += words;
    else
        entry += QLatin1Char(' ') + words;
}

// Wrapping and measuring ------------------------------------------------------------

double TTextLbl::GetTextLength(const QString& text, double& currentShift)
{
    TPassContext pass;
    pass.pass = TPass::Width;
    pass.shift = currentShift;
    // A comment counts as no text, which lets it stay on one printed line. A second line would not
    // begin with the semicolon and would be drawn.
    if (!text.startsWith(QLatin1Char(';'))) {
        // Font, colour and section start afresh for each measured text; the "X" position alone is
        // carried over, through currentShift.
        TReadState state = StartState(QRectF(rect()), 0);
        ReadLine(TVariableManager::ReplaceVariables(text), state, pass);
    }
    currentShift = pass.shift;
    double length = pass.width;
    if (fKind != tlkNone)
        length += GetGlyphSize(fKind) + GetSpacing() + TextlblDrawUnit::IconExtraWidth;
    return length + currentShift;
}

void TTextLbl::SetWrappedText()
{
    const double width = GetDrawingWidth();
    // Only a new width leads to a new wrap. Whatever else moves the line breaks, such as other
    // text or another font, must first set fPreviousWidth to -1.
    if (std::abs(width - fPreviousWidth) < 0.1)
        return;
    fPreviousWidth = width;
    FPrintText.clear();
    double shift = 0;
    // A copy, because measuring calls the tag handlers, and one of them may change the label's
    // lines during the loop.
    const QStringList body = BodyToDraw();
    for (const QString& bodyLine : body) {
        const QStringList words = TextlblDrawUnit::SplitWords(bodyLine);
        // A line of plain words (no markup, no comment mark) that fits as a whole fits
        // word by word too, each word only widening it: measured once instead of once a
        // word.
        if (words.size() > 1 && !bodyLine.contains(QLatin1Char('<')) && !words.front().startsWith(QLatin1Char(';'))) {
            const QString whole = words.join(QLatin1Char(' '));
            // A copy, so that a trial that does not fit leaves the position the word loop starts
            // from unchanged.
            double unchanged = shift;
            if (GetTextLength(whole, unchanged) < width) {
                FPrintText.append(whole);
                continue;
            }
        }
        QString current;
        for (const QString& word : words) {
            // With width 100, words 30 wide and blanks of 5, "aa bb" measures 65 and stays; "aa bb
            // cc" measures exactly 100, so "aa bb" is printed and "cc" starts the next line. A
            // word is never divided.
            if (GetTextLength(current + QLatin1Char(' ') + word, shift) >= width) {
                FPrintText.append(current);
                current.clear();
            } else if (!current.isEmpty()) {
                current += QLatin1Char(' ');
            }
            current += word;
        }
        // A body line without words still gives one empty printed line, which keeps its height as
        // a blank line.
        FPrintText.append(current);
    }
}

// OverrideText, the wrap and the reading must run in this order. PrintTxt adds to the link records
// and does not empty them, so a painting must start with them cleared or links of the last one
// would stay in the lists.
double TTextLbl::ReadText(const QRectF& bounds, QPainter* painter, QRectF& area)
{
    using namespace TextlblDrawUnit;
    TPassContext pass;
    pass.pass = painter ? TPass::Paint : TPass::Measure;
    pass.painter = painter;

    // A derived label chooses its lines before they are wrapped.
    OverrideText();
    if (FAllowResizing)
        SetWrappedText();
    else
        FPrintText = BodyToDraw();
    HyperlinksCount = 0;
    fPlainText.clear();

    const double inset = fMode == tlmVisionImpaired ? 2 : 0;
    area = bounds;
    if (fKind != tlkNone)
        area.setLeft(area.left() + GetGlyphSize(fKind) + GetSpacing());
    TReadState state = StartState(area, inset);
    if (FPrintText.isEmpty() && painter)
        return fDisplayHeight;

    // A copy: a tag handler may ask for the plain text, which reads the lines again.
    const QStringList printLines = FPrintText;
    for (const QString& printLine : printLines) {
        if (printLine.startsWith(QLatin1Char(';')))
            continue; // a comment: neither drawn nor measured
        fPlainText.append(QString());
        state.processLine = true;
        state.x = state.left + state.indent;
        ReadLine(TVariableManager::ReplaceVariables(printLine), state, pass);
        // The section reached at the end of the line decides whether it takes height, and so does
        // its last font: a font 15 high moves y by 15 at spacing 10 and by 30 at spacing 20.
        const bool shownSection = state.section == FCurrentSection || state.section == AlwaysShownSection;
        if (state.processLine && shownSection)
            state.y += double(Round(LineHeight(state.font) * state.lineSpacing / 10.0));
    }
    // The position already includes the top margin: from top 0, two lines of 14 and a bottom
    // margin of 5 need 6 + 28 + 5 = 39. An icon higher than that decides instead.
    double needed = FBottomMargin + state.y;
    if (fKind != tlkNone)
        needed = std::max(needed, double(GetGlyphSize(fKind)));
    return needed;
}

void TTextLbl::DoDrawText(const QRectF& bounds, QPainter* painter)
{
    QRectF area;
    const double needed = ReadText(bounds, painter, area);
    // With no lines at all, a painting leaves out icon, box and focus frame and keeps the recorded
    // height; a measurement goes on and records the height of the margins or the icon.
    if (painter && FPrintText.isEmpty())
        return; // nothing drawn
    fDisplayHeight = needed;
    if (FCalculateHeight)
        ApplyHeight(needed);
    if (!painter)
        return;

    if (fKind != tlkNone) {
        const int size = GetGlyphSize(fKind);
        const QPixmap glyph = GetGlyph(fKind);
        // The widget clips its painting, so the icon stays within the top edge.
        painter->drawPixmap(QRectF(1, std::max(bounds.top() - 2, 0.0), size, size), glyph, QRectF(glyph.rect()));
        // An attention label has its box in any case, the other kinds with an icon only when asked
        // for. A label lower than its icon is first made as high as the icon, because the box
        // takes its lower edge from the height.
        if ((fKind == tlkAttention || fDrawBoxAroundTextWithIcon) && !isHidden()) {
            if (height() < size)
                resize(width(), size);
            QRectF box(QPointF(area.left() + 2, std::max(area.top() - 3, 0.0)), QPointF(area.right() - 1, height() + 1));
            const double drawingWidth = GetDrawingWidth();
            if (drawingWidth > box.right() && FAllowResizing && fAlignState != tasNone)
                box.setRight(drawingWidth);
            // Keep the whole stroke inside the widget, which clips what lies outside.
            box = box.intersected(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(QPen(QColor::fromRgba(BoxColour(fKind)), 1));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(box, 4, 4);
            painter->restore();
        }
    }
    // Drawn last, over text and box; the half-pixel inset keeps the thin dashed stroke inside the
    // widget.
    if (hasFocus()) {
        painter->save();
        QPen pen(QColor::fromRgba(0xFF000000), 0.3, Qt::DashLine);
        painter->setPen(pen);
        painter->setOpacity(0.5);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), 1, 1);
        painter->restore();
    }
}

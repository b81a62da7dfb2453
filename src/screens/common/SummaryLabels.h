// The summary label of a section: one line per item of the section, each with the
// item's number (a help link), its caption (a link to the item's first page) and its
// amount (a field reference), and total lines after them. A line's tags are named after
// the item's question ("<iCar>", "<fCar-Number>", "<fCar-Caption>") so that the label
// can show how far the item is answered: the review icon and bold type while its data
// waits for review, bold type with the caption in the banner's colour once it holds
// data, regular type otherwise.
//
// Every section summary (income, deductions, offsets, income tests, Medicare, other
// items) installs one on its label; a summary that shows some fields otherwise gives
// their texts through its value policy and leaves the rest to the default.
#pragma once

#include "Morvik/Textlbl.h"
#include "core/TaxQuestions.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QRgb>

#include <functional>
#include <optional>
#include <span>

// One line of a summary. A line without a question is a total: no icon, no emphasis.
struct TSummaryRow {
    // "D1."; empty on total lines without a number.
    const char* number = "";
    const char* caption = "";
    // The question's name before "-" in the tags ("Car"); empty for a total line.
    const char* question = "";
    // The help topic of the number; 0 for none.
    int helpTopic = 0;
    // The page the caption links to; 0 for none.
    int page = 0;
    // The field whose amount the line shows; 0 for none.
    int field = 0;
    // The amount's column; 0 takes the summary's own.
    int amountX = 0;
    // The whole line in bold (the total lines).
    bool bold = false;
    // The review icon before the number; off on a further line of an item already marked.
    bool icon = true;
};

class TSummaryLabels {
public:
    // A summary's own text for a field reference; nullopt leaves the default.
    using TValuePolicy = std::function<std::optional<QString>(int field)>;

    TSummaryLabels() = default;
    explicit TSummaryLabels(TValuePolicy valuePolicy) : fValuePolicy(std::move(valuePolicy)) {}

    // The information label above a summary's lines.
    static constexpr const char* LinksIntro =
        "Select the item number (blue hyperlink) to view help for the selected item.\nSelect the item description "
        "text to jump to the interview screens for that item.";

    // Columns of the lines, in the label's units from its left edge.
    // The review icon stands before the number.
    static constexpr int NumberX = 22;
    static constexpr int CaptionX = 64;
    static constexpr int AmountX = 560;

    // The label's markup for the rows, one line each.
    static QStringList Lines(std::span<const TSummaryRow> rows, int amountX = AmountX);
    static QString Line(const TSummaryRow& row, int amountX = AmountX);

    // Installs the icon, font, colour, field-reference and screen-link handlers on the
    // label. The item states are read once per item and kept while this object lives
    // (one showing of the summary).
    void Install(TTextLbl* label);

    // What the handlers answer ----------------------------------------------------------
    // The question of a tag: the text before the first "-" ("Car-Caption" -> "Car").
    static QString QuestionOfTag(const QString& tag);
    // The item's state for a tag (DataStateOfTaxQuestion of the question, letter case
    // ignored); no data for a name that is no question.
    TTaxQuestionDataState StateOfTag(const QString& tag);
    // The review icon (kind 4) while the item's data waits for review, none otherwise.
    TTextLblKind IconOfTag(const QString& tag);
    // Bold while the item holds data (reviewed or not).
    bool BoldOfTag(const QString& tag);
    // The "-caption" tag of an item whose data is reviewed takes the banner's colour.
    bool TitleColourOfTag(const QString& tag);
    // A field reference: the policy's text, else the default.
    QString ValueText(int field) const;
    // The default: a value other than 0 (the entered zero read as 0) formatted
    // "###,###,###.##", otherwise the field's display text (empty shows nothing, an
    // entered zero "0").
    static QString DefaultValueText(int field);

    // The colour of the captions of reviewed items: the host's banner colour.
    static QRgb TitleColour();

private:
    TValuePolicy fValuePolicy;
    QHash<QString, TTaxQuestionDataState> fStates;
};

// The printed return and the lodgment text tell the same story: for a loss, a refund, an
// amount owing and a return with every item answered, each amount the user typed is in
// the lodgment text and in the printed PDF, equal to the cent, beside words a person reads.
#include "calc/CalcEstimate.h"
#include "calc/CalcHooksInstall.h"
#include "calc/CalcTotals.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/FieldStore.h"
#include "online/ZltPrep.h"
#include "reports/DataSetHelper.h"
#include "reports/FRHelper.h"
#include "reports/ReportDataBits.h"
#include "reports/ReportPainter.h"

#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace PrintedReturnAndLodgmentTestUnit {

// One typed amount: where the user typed it, its lodgment tag, the printed label.
struct TTyped {
    int Field;
    double Amount;
    const char* Tag;
    const char* Label;
};

// The salary row of one payer (ABN, gross and tax withheld as the grid keeps them).
struct TPayer {
    const char* Gross;
    const char* Withheld;
};

struct TReturnCase {
    const char* Name;
    TPayer Payer;
    std::vector<TTyped> Typed;
    std::function<void()> Answers; // the yes/no and text answers beside the amounts
    const char* Outcome;           // the label of the estimate's last line
};

void SetList(int field, const QStringList& cells)
{
    auto* list = new QStringList(cells);
    if (!SetFieldLst(field, list))
        delete list;
}

void CoverPage()
{
    SetFieldStr(1, "123456782");
    SetFieldChecked(2);
    SetFieldChecked(4);
    SetFieldStr(7, "CITIZEN");
    SetFieldStr(8, "JANE");
    SetFieldStr(576, "JANE");
    SetFieldStr(11, "1 MAIN ST");
    SetFieldStr(13, "HOBART");
    SetFieldStr(14, "TAS");
    SetFieldStr(15, "7000");
    SetFieldStr(27, "01/01/1970");
}

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-layout", pdf, "-"});
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The printed number on the line that carries the label, or NaN when none does.
double PrintedAmount(const QString& text, const QString& label)
{
    for (const QString& line : text.split('\n')) {
        const qsizetype at = line.indexOf(label);
        if (at < 0)
            continue;
        const QRegularExpressionMatch number =
            QRegularExpression("(-?[0-9][0-9,]*\\.[0-9]{2})\\b").match(line, at + label.size());
        if (number.hasMatch())
            return number.captured(1).remove(',').toDouble();
    }
    return std::nan("");
}

// As the printed boxes show an amount: thousands separators and cents.
QString Money(double amount)
{
    return FormatFloat("#,##0.00", amount);
}

} // namespace PrintedReturnAndLodgmentTestUnit

using namespace PrintedReturnAndLodgmentTestUnit;

TEST(PrintedReturnAndLodgment, EveryTypedAmountIsInBothToTheCentUnderWords)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh installs it)";
    InstallCalcHooks();
    const std::vector<TTyped> interest = {{73, 321, "AFZ", "10 Gross interest"},
                                          {74, 12.34, "ADE", "10 Interest: TFN amounts withheld"}};
    const TReturnCase cases[] = {
        {"a refund", {"52000", "12000"}, interest, [] {}, "Your estimated refund"},
        {"an amount owing", {"90000", "5000"}, {{84, 300, "AMB", "D3 Work-related clothing, laundry and dry-cleaning"}},
         [] {}, "Your estimated amount owing"},
        {"a loss", {"10000", "1000"}, {{90, 25000, "AGI", "D9 Gifts or donations"}}, [] {}, "Your estimated refund"},
        {"every item answered",
         {"60000", "15000"},
         {{73, 1000, "AFZ", "10 Gross interest"},
          {74, 0.01, "ADE", "10 Interest: TFN amounts withheld"},
          {75, 200, "AGF", "11 Dividends: unfranked amount"},
          {76, 700, "AGG", "11 Dividends: franked amount"},
          {77, 300, "AGH", "11 Dividends: franking credit"},
          {93, 180, "BMA", "D10 Cost of managing tax affairs"},
          {83, 450, "AMA", "D2 Work-related travel expenses"},
          {84, 300, "AMB", "D3 Work-related clothing, laundry and dry-cleaning"},
          {90, 150, "AGI", "D9 Gifts or donations"}},
         [] {
             SetFieldStr(85, "C");
             SetFieldChecked(9);
             SetFieldChecked(266);
         },
         "Your estimated refund"},
    };
    for (const TReturnCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeFields(true);
        InitFields();
        CoverPage();
        SetList(404, {"53004085616", "", c.Payer.Gross, "", "", "", c.Payer.Withheld, "", "", "", "", "", "", ""});
        for (const TTyped& typed : c.Typed) {
            if (QByteArray(typed.Tag) == "ADE")
                InitField(typed.Field, dtCurrencyCnt);
            SetFieldVal(typed.Field, typed.Amount);
        }
        c.Answers();
        CalcTotals();
        EstimateTaxRet();

        PrepZlt();
        ASSERT_NE(GetFieldLst(ZltTextField), nullptr);
        const QStringList zlt = *GetFieldLst(ZltTextField);

        TFRHelper helper;
        LoadData(helper, rdAllData);
        SetQarnData(helper.QarnDataXML());
        TReportBase form;
        ReportLoad(form.TaxReturnReport(), "TaxReturn", true);
        ReportLoad(form.TaxReturnReport(), "TaxCalculation", false);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("return.pdf");
        ASSERT_TRUE(SavePreparedPagesPdf(form.TaxReturnReport().PreparedPages(), pdf, "Qarn 2015"));
        const QString printed = PdfText(pdf);

        // The payer's row: gross and tax withheld under the grid's column titles.
        const double gross = QString(c.Payer.Gross).toDouble();
        const double withheld = QString(c.Payer.Withheld).toDouble();
        EXPECT_TRUE(zlt.contains(QStringLiteral("^AQE%1").arg(qint64(gross)))) << "gross lodged whole";
        EXPECT_TRUE(printed.contains("Gross payments") && printed.contains("Tax withheld"));
        EXPECT_TRUE(printed.contains(Money(gross))) << printed.toStdString();
        EXPECT_TRUE(printed.contains(Money(withheld)));

        for (const TTyped& typed : c.Typed) {
            const bool cents = QByteArray(typed.Tag) == "ADE";
            const QString lodged = cents ? QLocale::c().toString(typed.Amount, 'f', 2) : QString::number(qint64(typed.Amount));
            EXPECT_TRUE(zlt.contains("^" + QString(typed.Tag) + lodged)) << typed.Tag << lodged.toStdString();
            EXPECT_NEAR(PrintedAmount(printed, typed.Label), typed.Amount, 0.001) << typed.Label << "\n" << printed.toStdString();
        }
        // The outcome under its own words, never the other one.
        EXPECT_TRUE(printed.contains(c.Outcome)) << c.Outcome;
        EXPECT_FALSE(printed.contains("Total Refund"));
        for (const char* raw : {" -1\n", "30/12/1899", "Refund Text", "4 TR Pages"})
            EXPECT_FALSE(printed.contains(raw)) << raw;
        if (QByteArray(c.Name) == "a loss") {
            EXPECT_LT(GetFieldVal(96), 0);
            const QRegularExpressionMatch loss = QRegularExpression("\\^ATY(\\d+)/L").match(zlt.join('\n'));
            ASSERT_TRUE(loss.hasMatch()) << zlt.join('\n').toStdString();
            EXPECT_NEAR(PrintedAmount(printed, "Taxable income or loss"), std::abs(GetFieldVal(96)), 0.001)
                << printed.toStdString();
        }
    }
}

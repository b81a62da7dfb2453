// Page 8213 lodging against the local agency as a user does: the order of its questions
// and checks, and what it leaves behind when the lodgment moves to another page.
#include "LodgmentSession.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "../support/ScriptedDialogs.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;

namespace LodgePasswordPageTestUnit {

const QString Password = QStringLiteral("0123456789ABCDEF");
const QString LodgedQuestion = QStringLiteral("This data file has already been lodged");

class LodgePasswordPageTest : public LodgmentSessionTest {
protected:
    void SetUp() override
    {
        LodgmentSessionTest::SetUp();
        SetLodgerDetails();
    }

    void Lodge(const QString& typed)
    {
        Visit(8213);
        QTest::keyClicks(Named<QLineEdit>("edtPIC"), typed);
        Named<TTaxButton>("btnLodge")->click();
    }
};

} // namespace LodgePasswordPageTestUnit

using namespace LodgePasswordPageTestUnit;

TEST_F(LodgePasswordPageTest, TheLodgedQuestionComesBeforeThePasswordCheck)
{
    // A lodged return: its receipt and the marker the save writes.
    SetFieldStr(1479, QStringLiteral("700001"));
    SetFieldStr(1478, QStringLiteral("Monday, 6 July 2015"));
    SetFieldStr(1490, QStringLiteral("10:00:00 AM"));
    SetFieldStr(1453, QStringLiteral("999999999"));
    Dialogs().Answer(mrNo);
    Lodge(QString());
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_TRUE(Texts().value(0).startsWith(LodgedQuestion)) << Texts().value(0).toStdString();

    Dialogs().Reset();
    Dialogs().Answer(mrYes);
    Dialogs().Answer(mrOk);
    Lodge(QStringLiteral("0123"));
    ASSERT_EQ(Texts().size(), 2);
    EXPECT_TRUE(Texts().at(0).startsWith(LodgedQuestion));
    EXPECT_EQ(Texts().at(1), "The password you entered is invalid. Re-enter it.");
    EXPECT_TRUE(Session.Agency->Requests().isEmpty());
    EXPECT_TRUE(Named<TTaxButton>("btnLodge")->isEnabled());
    EXPECT_TRUE(Named<TTaxButton>("btnNewPassword")->isEnabled());
    EXPECT_TRUE(GetFieldStr(1482).isEmpty());
}

TEST_F(LodgePasswordPageTest, AnErrorPageLeavesThePasswordUnkept)
{
    Session.Agency->Enqueue(TAgencyOperation::Lodge,
                            TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", "5040"},
                                                      {TElementOverride::TKind::Set, "X02003", "Service says no"}}));
    Lodge(Password);
    driver->WaitForAfterShow();
    ASSERT_EQ(driver->Page(), 8217);
    EXPECT_EQ(GetFieldStr(1491), "Service says no");
    EXPECT_TRUE(GetFieldStr(1482).isEmpty());
    Visit(8213);
    EXPECT_FALSE(Named<QLineEdit>("edtPIC")->isReadOnly());
    EXPECT_TRUE(Named<QLineEdit>("edtPIC")->text().isEmpty());

    // A lodgment that stays on the page keeps what was typed.
    Dialogs().Answer(mrOk);
    Session.Agency->Enqueue(TAgencyOperation::GetToken,
                            TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", "5041"},
                                                      {TElementOverride::TKind::Set, "X02003", "Try tomorrow"}}));
    Lodge(Password);
    EXPECT_EQ(Texts(), QStringList{"Try tomorrow"});
    EXPECT_EQ(driver->Page(), 8213);
    EXPECT_EQ(GetFieldStr(1482), Password);
    EXPECT_TRUE(Named<TTaxButton>("btnLodge")->isEnabled());
}

// The service's information stops the lodgment before anything is sent: the page comes
// back as it was, with the typed password unkept, so that it can be typed again.
TEST_F(LodgePasswordPageTest, AnInformationStopLeavesThePasswordUnkept)
{
    Dialogs().Answer(mrOk);
    Session.Agency->Enqueue(
        TAgencyOperation::GetToken,
        TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02004", "Information Stop|Lodgment is closed today."}}));
    Lodge(Password);
    EXPECT_EQ(Texts(), QStringList{"Lodgment is closed today."});
    ASSERT_EQ(driver->Page(), 8213);
    EXPECT_TRUE(Session.Agency->Requests(TAgencyOperation::Lodge).isEmpty());
    EXPECT_TRUE(GetFieldStr(1482).isEmpty());
    EXPECT_TRUE(Named<TTaxButton>("btnLodge")->isEnabled());
    EXPECT_TRUE(Named<TTaxButton>("btnNewPassword")->isEnabled());
    EXPECT_TRUE(host->btnNext->isEnabled());
    EXPECT_TRUE(host->btnPrev->isEnabled());

    Visit(8213);
    auto* edit = Named<QLineEdit>("edtPIC");
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(edit->text().isEmpty());
    QTest::keyClicks(edit, Password);
    EXPECT_EQ(edit->text(), Password);
}

// The pre-fill client against the local agency: the request as it arrives, the answer
// kept for the screens, and the failures.
#include "OnlineTestAgency.h"

#include "prefill/QarnPrefill.h"

#include "online/ServerCertificateCheck.h"

#include "../support/ScriptedDialogs.h"

using QarnAgency::TAgencyOperation;
using QarnAgency::TElementOverride;
using QarnAgency::TScriptedAnswer;
using qarn::test::Dialogs;
using namespace OnlineXml;

class PrefillClientTest : public ServiceSessionTest {
protected:
    pugi::xml_node LastRequest(pugi::xml_document& doc)
    {
        return Load(Agency->Requests(TAgencyOperation::GetITRData).last().Body, doc, "X51000");
    }
};

TEST_F(PrefillClientTest, RequestWithoutMedicare)
{
    TQarnPrefill prefill(TProgramIdentity{"2015.9.9.9", "hash", QDateTime(QDate(2015, 7, 1), QTime(0, 0), Qt::UTC)});
    prefill.SetMedicare("2123 45670 1");
    prefill.Prefill();
    ASSERT_TRUE(prefill.IsWebCallSuccess());
    ASSERT_NE(nullptr, prefill.PrefillResponse());
    EXPECT_EQ(1, prefill.PrefillResponse()->ItemCount("X52001"));

    pugi::xml_document doc;
    pugi::xml_node x51 = LastRequest(doc);
    ASSERT_TRUE(x51);
    EXPECT_EQ(QarnAgency::TChecksumVerdict::Valid, Agency->Requests(TAgencyOperation::GetITRData).last().Checksum);
    EXPECT_TRUE(Children(x51).contains("X01003"));
    pugi::xml_node criteria = Find(x51, "GetPreFillSearchCriteria");
    EXPECT_EQ(QStringList({"TFN", "Year", "TAN"}), Children(criteria));
    EXPECT_STREQ("123456782", Find(Find(criteria, "TFN"), "Value").child_value());
    EXPECT_STREQ("2015", Find(Find(criteria, "Year"), "Value").child_value());
    EXPECT_TRUE(Children(Find(criteria, "TAN")).isEmpty());

    pugi::xml_node sender = Find(x51, "Sender");
    for (const char* name : {"SoftwareName", "SoftwarePackageName"})
        EXPECT_STREQ("qarn", Find(Find(sender, name), "Value").child_value()) << name;
    EXPECT_STREQ("1.0.0.0", Find(Find(sender, "SoftwarePackageRelease"), "Value").child_value());
    pugi::xml_node transInfo = Find(x51, "TransInfo");
    EXPECT_EQ(QStringList({"MsgVersion", "SenderTransRef", "TransCode", "WSDLVersion"}), Children(transInfo));
    for (const QString& name : Children(transInfo)) {
        pugi::xml_node value = Find(Find(transInfo, name), "Value");
        EXPECT_TRUE(value) << name.toStdString();
        EXPECT_STREQ("", value.child_value());
    }
}

TEST_F(PrefillClientTest, RequestWithMedicare)
{
    TQarnPrefill prefill;
    prefill.SetIsMedicarePrefilled(true);
    prefill.SetMedicare("2123 45670 1");
    prefill.SetMedicareIRN("1");
    prefill.SetMedicareOtherIRNs("2,5");
    prefill.SetPIC("pic-secret");
    prefill.Prefill();
    ASSERT_TRUE(prefill.IsWebCallSuccess());

    pugi::xml_document doc;
    pugi::xml_node x51 = LastRequest(doc);
    // The checksum was taken before the password was set.
    EXPECT_STREQ("pic-secret", Find(x51, "X01003").child_value());
    EXPECT_EQ(QarnAgency::TChecksumVerdict::Invalid, Agency->Requests(TAgencyOperation::GetITRData).last().Checksum);
    pugi::xml_node criteria = Find(x51, "GetPreFillSearchCriteria");
    EXPECT_EQ(QStringList({"TFN", "Year", "TAN", "MedicareNo", "MedicareIRN", "MedicareAdditionalIRNs"}),
              Children(criteria));
    EXPECT_STREQ("2123456701", Find(Find(criteria, "MedicareNo"), "Value").child_value());
    QStringList others;
    for (pugi::xml_node item : Find(criteria, "MedicareAdditionalIRNs").children())
        others << QString::fromUtf8(Find(item, "Value").child_value());
    EXPECT_EQ(QStringList({"2", "5"}), others);
}

TEST_F(PrefillClientTest, ServerCodeAndFailures)
{
    // A server code is copied for the screens, not shown.
    Agency->Enqueue(TAgencyOperation::GetITRData,
                    TScriptedAnswer::Default({{TElementOverride::TKind::Set, "X02002", "3052"},
                                              {TElementOverride::TKind::Set, "X02003", "No data"}}));
    TQarnPrefill coded;
    coded.Prefill();
    EXPECT_TRUE(coded.IsWebCallSuccess());
    EXPECT_EQ(3052, coded.ErrorCode());
    EXPECT_EQ("No data", coded.ErrorMessage());
    EXPECT_TRUE(Dialogs().Shown().isEmpty());

    // A dropped connection: one box for "prefilling", no response kept.
    Agency->Enqueue(TAgencyOperation::GetITRData, TScriptedAnswer::Of(TScriptedAnswer::TKind::CloseConnection));
    Dialogs().Answer(mrOk);
    TQarnPrefill dropped;
    dropped.Prefill();
    EXPECT_FALSE(dropped.IsWebCallSuccess());
    EXPECT_EQ(nullptr, dropped.PrefillResponse());
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_TRUE(Dialogs().Shown().first().text.contains("during the prefilling process"));

    // A refusing gate: no call, nothing of its own.
    Dialogs().Reset();
    ClearSessionConnectivityState();
    Agency->Enqueue(TAgencyOperation::TestConnectivity,
                    TScriptedAnswer::Default({{TElementOverride::TKind::Remove, "X12001", {}}}));
    Dialogs().Answer(mrOk);
    const int before = Agency->Count(TAgencyOperation::GetITRData);
    TQarnPrefill gated;
    gated.Prefill();
    EXPECT_FALSE(gated.IsWebCallSuccess());
    EXPECT_EQ(0, gated.ErrorCode());
    EXPECT_EQ(before, Agency->Count(TAgencyOperation::GetITRData));
    ASSERT_EQ(1, Dialogs().Shown().size());
    EXPECT_FALSE(Dialogs().Shown().first().text.contains("prefilling"));
}

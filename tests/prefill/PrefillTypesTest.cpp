/*
 * Checks the descriptors of the pre-fill types and the reading and writing that they drive. Small
 * XML texts are read into objects, written back, and the names of the written children are
 * compared with the order in which the descriptors declare them. Other tests look at the
 * descriptors directly: element counts, spellings, namespaces, list item names and optional flags.
 * The rest covers the difference between absent and empty elements, the full payload fixture,
 * texts that must not be reformatted, and the transfer of elements between two payloads.
 */
#include "prefill/PrefillTypes.h"
#include "prefill/QarnPrefillProxy.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

#include <gtest/gtest.h>

namespace PrefillTypesTestUnit {

// The object of type read from its element's XML.
std::unique_ptr<TSoapObject> Read(const char* type, const QByteArray& xml)
{
    // The added R is the outer element that the reader expects around the object. The name of the
    // object's own element is free, which is why the tests can use short ones such as B or M for
    // it.
    std::unique_ptr<TSoapObject> object = NewPrefillObject(QString::fromLatin1(type));
    ReadSoapDocument("<R>" + xml + "</R>", *object);
    return object;
}

QByteArray Write(const TSoapObject& object)
{
    // The result has the same shape as the input of Read: an outer R, then the object's element,
    // then its members. It can therefore be read again without another wrapper, as the round trip
    // test does.
    return WriteSoapDocument(object, QStringLiteral("R"), QStringLiteral("urn:r"), QStringLiteral("urn:s"));
}

// The names of the written object's children (depth 1 below the object's element), or of
// the children of its child path when given.
QStringList Children(const QByteArray& written, const QStringList& path = {})
{
    // The stack holds the open elements from the root down. For the path BankDetail the wanted
    // depth is 1 + 3 = 4: R, the object, BankDetail, and the child just opened. If several
    // siblings match the path, the children of all of them end up in one list. A malformed text
    // ends the loop early, because the reader counts an error as the end.
    QXmlStreamReader reader(written);
    QStringList names;
    QStringList stack;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            stack.append(reader.name().toString());
            // stack: R, the object, then the path, then the child
            if (stack.size() == path.size() + 3 && stack.mid(2, path.size()) == path)
                names.append(stack.last());
        } else if (reader.isEndElement()) {
            stack.removeLast();
        }
    }
    return names;
}

// Gives the element names in the order of the descriptor, which is the order that written objects
// are compared with.
QStringList Names(const TSoapType& type)
{
    QStringList names;
    for (int i = 0; i < type.ElementCount(); ++i)
        names.append(QString::fromUtf8(type.ElementAt(i).Name));
    return names;
}

QByteArray Fixture()
{
    // The fixture comes from the test's Qt resources. A failed open is reported, but does not stop
    // the test: the caller then gets an empty text and its own checks fail as well.
    QFile file(QStringLiteral(":/prefill/ITRDataFull.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace PrefillTypesTestUnit

using namespace PrefillTypesTestUnit;

// Holds the length and both ends of each listed descriptor, so an element that was dropped, added
// or moved to an end shows up here. The order in between is held for two types at the end of the
// test, and by the tests that write objects.
TEST(PrefillTypes, DescriptorsFollowTheirTables)
{
    struct TCase {
        const char* Type;
        int Count;
        const char* First;
        const char* Last;
    };
    const TCase cases[] = {
        {"X51000", 15, "X01002", "X51001"},
        {"X52000", 9, "X02002", "X52002"},
        {"GetPreFillSearchCriteriaType", 7, "TFN", "MedicareRequestOrigin"},
        {"ProcessMessage", 6, "MessageCode", "SeverityCode"},
        {"ITRDataType", 62, "Client", "PartnershipScheduleDistributionLastUpdatedDate"},
        {"PersonType", 7, "FamilyName", "Gender"},
        {"MemberDetailsType", 11, "FamilyName", "MedicalExpenses"},
        {"BankInterestType", 8, "FinancialInstitutionName", "ApportionedInterestAmt"},
        {"FarmManagementDepositsType", 31, "FinancialInstitutionName", "FourthTransferOutDt"},
        {"ManagedFundDistributionType", 48, "FinancialInstitutionName", "ApportionedForeignRentAmt"},
        {"ShareDividendType", 12, "FinancialInstitutionName", "ApportFranking"},
        {"CGTSecuritiesType", 11, "InvestorSurname", "BuybackTransactionInd"},
        {"DeductionsType", 23, "WorkRelatedCarExpenses", "MedicalExpensesOffsetUsedIndicator"},
        {"PriorYearDataType", 16, "SpouseDetail", "SpouseOffsetClaimType"},
        {"KVOImposedType", 7, "IOPAmount", "ExclusionReasonCode"},
        {"EmploymentTerminationPaymentSummaryType", 15, "PaymentSummaryType", "EarlyTermPaymentCode"},
        {"NonGovtSuperPensionPaymentSummaryType", 19, "PaymentSummaryType", "AgeStatusInd"},
        {"ForeignEmploymentIncomePaymentSummaryType", 21, "PaymentSummaryType", "ReportableEmployerSuperContributionsAmt"},
        {"BusinessAndPersonalServiceIncomePaymentSummaryType", 15, "PaymentSummaryType",
         "ReportableEmployerSuperContributionsAmt"},
        {"IndividualNonBusinessPaymentSummaryType", 29, "PaymentSummaryType", "DeductibleUPPAmt"},
        {"NonGovtSuperLumpSumPaymentSummaryType", 18, "PaymentSummaryType", "AgeStatusInd"},
        {"EmployeeShareSchemeType", 17, "AmendmentCode", "LastUpdatedTimestamp"},
        {"PartnershipScheduleDistributionType", 12, "VDXTransactionId", "LastUpdatedTimestamp"},
        {"GovtPaymentSummaryType", 11, "AgencyABN", "GroupTypeCode"},
        {"DownloadId", 2, "prefillId", "downloadId"},
        {"GetPreFillAdviceRequest", 3, "Sender", "GetPreFillSearchCriteria"},
        {"GetPreFillAdviceResponse", 4, "ProcessMessages", "ITRData"},
        {"SenderType", 3, "SoftwareName", "SoftwarePackageRelease"},
        {"TransInfoType", 4, "MsgVersion", "WSDLVersion"},
        {"StringItemType", 1, "Value", "Value"},
        {"MonetaryItemType", 1, "Value", "Value"},
        {"DateItemType", 1, "Value", "Value"},
        {"BooleanType", 1, "Value", "Value"},
        {"PositiveIntType", 1, "Value", "Value"},
        {"PersonalDetailsType", 4, "FamilyName", "DateOfBirth"},
        {"IdentificationDetailType", 3, "TFN", "MedicareIRN"},
        {"AddressType", 6, "Line1", "Country"},
        {"PhoneType", 2, "AreaCode", "PhoneNo"},
        {"CommonAIIRType", 6, "FinancialInstitutionName", "LastUpdatedTimestamp"},
        {"BankAccountType", 3, "BSB", "AccountName"},
        {"CGTRentalSalesType", 4, "StreetAddressLine1", "State"},
        {"CGTShareType", 3, "CompanyName", "KVORuling"},
        {"RentalScheduleType", 2, "PropertyAddress", "DateIncomeFirstEarned"},
        {"MedicalExpensesType", 5, "ServiceType", "TotalReceiptsUnpresented"},
        {"MLSPolicyType", 4, "PolicyType", "FundDetails"},
        {"FundDetailType", 3, "FundCode", "FundName"},
        {"PHIRebateType", 4, "BenefitCode", "FundDetails"},
        {"PrimaryProducersType", 1, "IncomeAveraging", "IncomeAveraging"},
        {"SpecialProfessionalsType", 1, "IncomeAveraging", "IncomeAveraging"},
        {"IncomeAveragingType", 2, "IncomeYear", "TaxableIncomeAmt"},
        {"TaxablePaymentsType", 8, "ReportedPayerABN", "LastUpdatedTimestamp"},
        {"WorkRelatedExpensesType", 2, "WorkRelatedExpensesReminderFlag", "SweAdvisoryReminderFlag"},
        {"NonLodgerReminderType", 1, "NonLodgmentYear", "NonLodgmentYear"},
        {"LowRateCapClaimType", 4, "Year", "DateClaimed"},
        {"ClientType", 3, "ClientDetail", "IdentificationDetail"},
        {"ClientContactType", 3, "PostalAddress", "ContactPhone"},
        {"HELPType", 3, "HECSBalance", "TSLBalance"},
        {"LowRateCapType", 2, "AccumLrcAmt", "LrcClaims"},
        {"PAYGInstalmentsType", 5, "TotalNetDebit", "Quarter4"},
        {"MedicareDataType", 1, "MemberDetails", "MemberDetails"},
        {"CommonPaymentSummaryType", 11, "PaymentSummaryType", "LastUpdatedTimestamp"},
        {"RentalIncomeType", 2, "InvalidRentalAddressInd", "RentalSchedules"},
        {"CGTPropertiesSoldType", 2, "CGTPropertiesSoldExceededInd", "CGTRentalSales"},
        {"CGTClassRulingType", 2, "CGTClassRulingExceededInd", "CGTShares"},
        {"CGTSoldSecuritiesType", 2, "CGTSoldSecuritiesExceededInd", "CGTSecurities"},
        {"ArrayOfBankInterestType", 1, "BankInterestType", "BankInterestType"},
        {"Array_Of_DownloadId", 1, "DownloadId", "DownloadId"},
    };
    // The base of the item types has no element of its own.
    EXPECT_EQ(FindPrefillType(QStringLiteral("BaseType"))->ElementCount(), 0);
    // BaseType is entered by hand because it has no elements, and so no first or last name to put
    // in a row of the table.
    QStringList listed = {QStringLiteral("BaseType")};
    for (const TCase& c : cases)
        listed.append(QString::fromLatin1(c.Type));
    // This is the check in the other direction: a registered type must have a row above. Adding a
    // type to the descriptors without adding a row fails here. List types are exempt by their
    // prefix, and just two of them stand in the table as samples.
    for (const TSoapType* type : PrefillTypes()) {
        const QString name = QString::fromUtf8(type->Name);
        if (!name.startsWith(QLatin1String("ArrayOf")) && !name.startsWith(QLatin1String("Array_Of_"))) {
            EXPECT_TRUE(listed.contains(name)) << type->Name;
        }
    }
    for (const TCase& c : cases) {
        const TSoapType* type = FindPrefillType(QString::fromLatin1(c.Type));
        // The assertion ends the test on an unknown name, before the pointer is used below.
        ASSERT_NE(type, nullptr) << c.Type;
        const QStringList names = Names(*type);
        EXPECT_EQ(names.size(), c.Count) << c.Type;
        EXPECT_EQ(names.first(), QLatin1String(c.First)) << c.Type;
        EXPECT_EQ(names.last(), QLatin1String(c.Last)) << c.Type;
    }
    // Farm management deposits: the six common elements, then its own 25.
    const QStringList farm = Names(*FindPrefillType(QStringLiteral("FarmManagementDepositsType")));
    // Positions count from zero, so position 5 is the sixth and last common element, and the next
    // two are the first of the type's own. The slice thus holds the seam between the two groups.
    EXPECT_EQ(farm.mid(5, 3), QStringList({"LastUpdatedTimestamp", "TotalRepaymentAmt", "DeductibleDepositAmt"}));
    // Deductions interleave amounts and codes; NonEmployerSponsoredSuper stands before the first code.
    const QStringList deductions = Names(*FindPrefillType(QStringLiteral("DeductionsType")));
    // The order is no plain alternation of amount and code: the travel amount is followed directly
    // by the clothing amount. Code that walks these elements in pairs would go wrong here.
    EXPECT_EQ(deductions.mid(0, 8),
              QStringList({"WorkRelatedCarExpenses", "NonEmployerSponsoredSuper", "WorkRelatedCarExpenseActionCode",
                           "WorkRelatedTravelExpenses", "WorkRelatedClothingCleaningExpenses",
                           "WorkRelatedClothingCleaningExpenseActionCode", "WorkRelatedSelfEducationExpenses",
                           "WorkRelatedSelfEducationExpensesActionCode"}));
}

// Covers what the names in the descriptors must agree on: the items of lists, the spelling of
// single elements, the namespaces, and the shared lookup of types after registration.
TEST(PrefillTypes, ContainerListsNamespacesAndSpellings)
{
    const TSoapType& itr = *FindPrefillType(QStringLiteral("ITRDataType"));
    int lists = 0;
    for (int i = 0; i < itr.ElementCount(); ++i) {
        const TSoapElement& element = itr.ElementAt(i);
        // The item type is used further down for its name, so a missing one has to stop the test
        // at this point.
        ASSERT_NE(element.ItemType, nullptr) << element.Name;
        EXPECT_TRUE(element.Optional) << element.Name;
        if (element.Kind != TSoapKind::List)
            continue;
        ++lists;
        // Items are named after their type; the list type is ArrayOf + item type.
        EXPECT_STREQ(element.ItemName, element.ItemType->Name);
        // The array type must be registered under its own name too, although the list element
        // refers directly to the item type.
        EXPECT_NE(FindPrefillType(QStringLiteral("ArrayOf") + QString::fromUtf8(element.ItemType->Name)), nullptr);
    }
    // Of the 62 elements of the payload 19 are lists, which leaves 43 that hold a single object.
    // The number also proves that the checks inside the loop were reached.
    EXPECT_EQ(lists, 19);

    // Rows with false matter as much as those with true: they hold that a near spelling is not
    // known to the type. The same idea is spelt differently in two types, TaxWitheldAmt in one and
    // TaxWithheldAmt in the other, so a name cannot be carried over from one type to the next.
    const struct {
        const char* Type;
        const char* Element;
        bool Present;
    } spellings[] = {
        {"TaxablePaymentsType", "TaxWitheldAmt", true},
        {"TaxablePaymentsType", "TaxWithheldAmt", false},
        {"GovtPaymentSummaryType", "TaxWithheldAmt", true},
        {"GovtPaymentSummaryType", "TaxWitheldAmt", false},
        {"ITRDataType", "EmploymentTerminationLastUpdatedDate", true},
        {"ITRDataType", "IndividualNonBusinessLastUpdatedDate", true},
        {"ITRDataType", "NonGovtSuperLumpSumLastUpdatedDate", true},
        {"ITRDataType", "NonGovtSuperPensionLastUpdatedDate", true},
        {"ITRDataType", "BusinessAndPersonalServiceIncomeLastUpdatedDate", true},
        {"ITRDataType", "ForeignEmploymentIncomeLastUpdatedDate", true},
        {"ITRDataType", "EmploymentTerminationPaymentSummaryLastUpdatedDate", false},
        {"ITRDataType", "PartnershipScheduleDistributionLastUpdatedDate", true},
        {"ITRDataType", "PartnershipScheduleDistributionsLastUpdatedDate", false},
        {"ITRDataType", "ClientLastUpdatedDate", false},
        {"ITRDataType", "MedicareDataLastUpdatedDate", false},
        {"ShareDividendType", "ApportFrankedDividend", true},
        {"FarmManagementDepositsType", "OriginalDeductibleDepositDt", true},
    };
    // IndexOf gives a negative number for an unknown name, and comparing with zero turns that into
    // the expected flag. An element at position 0 counts as present.
    for (const auto& s : spellings)
        EXPECT_EQ(FindPrefillType(QString::fromLatin1(s.Type))->IndexOf(QString::fromLatin1(s.Element)) >= 0, s.Present)
            << s.Type << "." << s.Element;

    const QString prefillNs = PrefillDataNamespace();
    EXPECT_TRUE(prefillNs.endsWith(QLatin1String("/WebServices/ITRWebServices/2015/01/01")));
    // The message types around the payload have an empty namespace, while the types of the payload
    // share the pre-fill one. Mixing the two groups would put elements into the wrong namespace
    // when they are written.
    for (const char* name : {"X51000", "X52000", "DownloadId", "Array_Of_DownloadId"})
        EXPECT_STREQ(FindPrefillType(QString::fromLatin1(name))->Namespace, "") << name;
    for (const char* name : {"ITRDataType", "ProcessMessage", "StringItemType", "ArrayOfProcessMessage", "PersonType"})
        EXPECT_EQ(QString::fromUtf8(FindPrefillType(QString::fromLatin1(name))->Namespace), prefillNs) << name;

    RegisterPrefillTypes();
    // Addresses are compared, not contents: after registration the general lookup has to return
    // the very descriptor that the pre-fill lookup returns, and not a second one that merely looks
    // equal.
    EXPECT_EQ(FindSoapType(QStringLiteral("ArrayOfMedicalExpensesType")),
              FindPrefillType(QStringLiteral("ArrayOfMedicalExpensesType")));
    EXPECT_EQ(FindSoapType(QStringLiteral("X01001")), &X01001Type());
}

// Elements are found by name when read and put out by descriptor position when written. The inputs
// are shuffled on purpose, so a writer that kept the order of arrival would fail.
TEST(PrefillTypes, WrittenInDeclarationOrderWhateverTheInputOrder)
{
    // PersonType has seven elements and five are given. The two left out must not appear in the
    // written text, not even as empty elements.
    const auto person = Read("PersonType", "<PersonType><Gender><Value>M</Value></Gender><Title><Value>Mr</Value></Title>"
                                           "<DateOfBirth><Value>1970-01-02T00:00:00Z</Value></DateOfBirth>"
                                           "<Suffix><Value>Jr</Value></Suffix><FamilyName><Value>Citizen</Value></FamilyName>"
                                           "</PersonType>");
    EXPECT_EQ(Children(Write(*person)), QStringList({"FamilyName", "DateOfBirth", "Title", "Suffix", "Gender"}));

    const auto bank = Read("BankInterestType",
                           "<B><ApportionedInterestAmt><Value>5.00</Value></ApportionedInterestAmt>"
                           "<BankDetail><AccountName><Value>J</Value></AccountName><BSB><Value>062000</Value></BSB>"
                           "<AccountNumber><Value>1</Value></AccountNumber></BankDetail>"
                           "<GrossInterestAmt><Value>10.00</Value></GrossInterestAmt>"
                           "<LastUpdatedTimestamp><Value>2015-07-01T00:00:00Z</Value></LastUpdatedTimestamp>"
                           "<NumberOfInvestors><Value>2</Value></NumberOfInvestors>"
                           "<FinancialInstitutionName><Value>Bank</Value></FinancialInstitutionName></B>");
    const QByteArray written = Write(*bank);
    EXPECT_EQ(Children(written), QStringList({"FinancialInstitutionName", "BankDetail", "NumberOfInvestors",
                                              "LastUpdatedTimestamp", "GrossInterestAmt", "ApportionedInterestAmt"}));
    // A nested object follows its own descriptor: AccountName comes first in the input and last in
    // the output.
    EXPECT_EQ(Children(written, {"BankDetail"}), QStringList({"BSB", "AccountNumber", "AccountName"}));

    // The second expense item is empty, yet it is still an item. Dropping it would change the
    // number of entries in the list.
    const auto member = Read("MemberDetailsType",
                             "<M><MedicalExpenses><MedicalExpensesType><ChargeAmt><Value>1</Value></ChargeAmt>"
                             "<ServiceType><Value>GP</Value></ServiceType></MedicalExpensesType>"
                             "<MedicalExpensesType/></MedicalExpenses>"
                             "<UnderAge><Value>false</Value></UnderAge><MemberToDate><Value>2015-06-30T00:00:00Z</Value></MemberToDate>"
                             "<GivenName><Value>Jo</Value></GivenName><Gender><Value>F</Value></Gender>"
                             "<MemberFromDate><Value>2014-07-01T00:00:00Z</Value></MemberFromDate></M>");
    const QByteArray memberText = Write(*member);
    EXPECT_EQ(Children(memberText),
              QStringList({"GivenName", "Gender", "MemberFromDate", "MemberToDate", "UnderAge", "MedicalExpenses"}));
    EXPECT_EQ(Children(memberText, {"MedicalExpenses"}), QStringList({"MedicalExpensesType", "MedicalExpensesType"}));
    // The path matches both items, and their children would be listed together. The empty second
    // item adds nothing, so these two names come from the first one, put into declared order.
    EXPECT_EQ(Children(memberText, {"MedicalExpenses", "MedicalExpensesType"}),
              QStringList({"ServiceType", "ChargeAmt"}));
}

// Three states have to stay apart through reading and writing: an element that is absent, one that
// is present without content, and one whose Value is present but empty.
TEST(PrefillTypes, PresentEmptyAndAbsentElements)
{
    const auto contact = Read("ClientContactType", "<C><PostalAddress/><ContactPhone><AreaCode/>"
                                                   "<PhoneNo><Value/></PhoneNo></ContactPhone></C>");
    // An empty element still creates its object and marks it as specified in the parent, while the
    // object's own members stay unset. A reader that treated it as absent would return null here.
    const TSoapObject* postal = contact->GetObject(QStringLiteral("PostalAddress"));
    ASSERT_NE(postal, nullptr);
    EXPECT_TRUE(contact->IsSpecified(QStringLiteral("PostalAddress")));
    for (int i = 0; i < postal->Type().ElementCount(); ++i) {
        EXPECT_FALSE(postal->Value(i).Specified);
        EXPECT_EQ(postal->Value(i).Object, nullptr);
    }
    // HomeAddress is not in the input, so there is neither an object nor the mark. This is the
    // counterpart to the empty PostalAddress above.
    EXPECT_EQ(contact->GetObject(QStringLiteral("HomeAddress")), nullptr);
    EXPECT_FALSE(contact->IsSpecified(QStringLiteral("HomeAddress")));

    // HomeAddress must be missing from the output, and PostalAddress must come back without
    // children. Writing out unset members would break the second check.
    const QByteArray written = Write(*contact);
    EXPECT_EQ(Children(written), QStringList({"PostalAddress", "ContactPhone"}));
    EXPECT_TRUE(Children(written, {"PostalAddress"}).isEmpty());
    // Never set: an empty element; set to the empty text: an empty Value.
    EXPECT_TRUE(Children(written, {"ContactPhone", "AreaCode"}).isEmpty());
    EXPECT_EQ(Children(written, {"ContactPhone", "PhoneNo"}), QStringList({"Value"}));

    const auto person = Read("PersonType", "<P><Gender><Value>X</Value></Gender></P>");
    // The text of the item is returned as it came, and the same Value is written back.
    EXPECT_EQ(PrefillItemText(person->GetObject(QStringLiteral("Gender"))), QStringLiteral("X"));
    EXPECT_TRUE(Write(*person).contains("<Gender><Value>X</Value></Gender>"));
}

// Reads a complete SOAP envelope, in which the object lies below Envelope and Body, and holds two
// ways of writing a list plus the default of a coded value.
TEST(PrefillTypes, ResponseEnvelope)
{
    // The X51001 items repeat directly below X52000 without an element around them, whereas the
    // messages are wrapped in ProcessMessages. Both must arrive as lists of two. The second X51001
    // lacks its prefillId and still counts as an item.
    const QByteArray envelope =
        "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<X52000><X02002>0</X02002>"
        "<X52001><prefillId>A</prefillId><downloadId>1</downloadId></X52001>"
        "<X52001><downloadId>2</downloadId></X52001>"
        "<X52002><ProcessMessages><ProcessMessage><MessageCode>BIA</MessageCode></ProcessMessage>"
        "<ProcessMessage><SeverityCode>Error</SeverityCode></ProcessMessage></ProcessMessages></X52002>"
        "</X52000></s:Body></s:Envelope>";
    X52000 response;
    ReadSoapResponse(envelope, response);
    ASSERT_EQ(response.ItemCount(QStringLiteral("X52001")), 2);
    EXPECT_EQ(response.ItemAt(QStringLiteral("X52001"), 1).GetNumber(QStringLiteral("downloadId")), 2);
    TSoapObject* advice = response.GetObject(QStringLiteral("X52002"));
    ASSERT_NE(advice, nullptr);
    ASSERT_EQ(advice->ItemCount(QStringLiteral("ProcessMessages")), 2);
    // Without SeverityCode a message is informational.
    EXPECT_EQ(advice->ItemAt(QStringLiteral("ProcessMessages"), 0).GetNumber(QStringLiteral("SeverityCode")), 0);
    // The code is kept as a number: the word Error is read as 2, and the missing code of the first
    // message as 0. Both go through GetNumber, so a change in the order of the code words would
    // show here.
    EXPECT_EQ(advice->ItemAt(QStringLiteral("ProcessMessages"), 1).GetNumber(QStringLiteral("SeverityCode")), 2);

    const QByteArray written = Write(response);
    // Writing keeps the two list forms apart: X51001 appears twice at this level, and the messages
    // stay inside X52002.
    EXPECT_EQ(Children(written), QStringList({"X02002", "X52001", "X52001", "X52002"}));
    // The first message had no code in the input. The default is written out as its word, so this
    // output holds more than was read.
    EXPECT_TRUE(written.contains("<SeverityCode>Informational</SeverityCode>"));

    // Both objects below have no messages, so the count alone cannot tell them apart. The
    // specified mark can, and it decides whether the empty wrapper is written again.
    const auto empty = Read("GetPreFillAdviceResponse", "<A><ProcessMessages/></A>");
    EXPECT_TRUE(empty->IsSpecified(QStringLiteral("ProcessMessages")));
    EXPECT_EQ(empty->ItemCount(QStringLiteral("ProcessMessages")), 0);
    EXPECT_EQ(Children(Write(*empty)), QStringList({"ProcessMessages"}));
    const auto none = Read("GetPreFillAdviceResponse", "<A/>");
    EXPECT_FALSE(none->IsSpecified(QStringLiteral("ProcessMessages")));
    EXPECT_TRUE(Children(Write(*none)).isEmpty());
}

// Builds the request in code, from the innermost object outwards, because each SetObject takes
// over the object that it is given. After the move the local pointer is empty and must not be used
// again.
TEST(PrefillTypes, RequestWithAnEmptyTan)
{
    X51000 request;
    auto advice = NewPrefillObject(QStringLiteral("GetPreFillAdviceRequest"));
    auto criteria = NewPrefillObject(QStringLiteral("GetPreFillSearchCriteriaType"));
    // The item is created but its Value is left unset, which gives a TAN element with nothing
    // inside. Setting it to an empty text would add a Value child and change the request.
    criteria->SetObject(QStringLiteral("TAN"), NewPrefillObject(QStringLiteral("StringItemType")));
    advice->SetObject(QStringLiteral("GetPreFillSearchCriteria"), std::move(criteria));
    request.SetObject(QStringLiteral("X51001"), std::move(advice));
    const QByteArray written = Write(request);
    // TAN is the sole child: the other criteria were not set and are left out.
    EXPECT_EQ(Children(written, {"X51001", "GetPreFillSearchCriteria"}), QStringList({"TAN"}));
    EXPECT_TRUE(Children(written, {"X51001", "GetPreFillSearchCriteria", "TAN"}).isEmpty());
}

// Uses the fixture to cover the whole payload. The loop first makes sure that the fixture fills
// each element, since an element missing from it would pass the later comparison without having
// been tested.
TEST(PrefillTypes, FullPayloadRoundTripIsStable)
{
    const QByteArray fixture = Fixture();
    const auto first = Read("ITRDataType", fixture);
    const TSoapType& type = first->Type();
    for (int i = 0; i < type.ElementCount(); ++i) {
        const TSoapElement& element = type.ElementAt(i);
        EXPECT_TRUE(first->Value(i).Specified) << element.Name;
        if (element.Kind == TSoapKind::List) {
            // Two items per list are needed: with one, a reader that kept just the last item would
            // go unnoticed.
            EXPECT_EQ(first->Value(i).Items.size(), 2u) << element.Name;
        } else {
            EXPECT_NE(first->Value(i).Object, nullptr) << element.Name;
        }
    }
    const QByteArray once = Write(*first);
    // A list counts once here, by its wrapper, so the children of the payload must match the
    // declared names one for one and in order.
    EXPECT_EQ(Children(once), Names(type));
    std::unique_ptr<TSoapObject> second = NewPrefillObject(QStringLiteral("ITRDataType"));
    ReadSoapDocument(once, *second);
    // The second output is compared with the first, not with the fixture, whose order and layout
    // may differ. What has to hold is that reading and writing again changes nothing more.
    EXPECT_EQ(Write(*second), once);
}

// Covers the usual small payload, where a few elements are present and the rest must stay absent
// after reading and in the output.
TEST(PrefillTypes, PayloadWithOneSegment)
{
    const auto data = Read("ITRDataType", "<ITRData><BankInterestLastUpdatedDate><Value>2015-07-21T00:00:00Z</Value>"
                                          "</BankInterestLastUpdatedDate><BankInterest><BankInterestType/>"
                                          "<BankInterestType><GrossInterestAmt><Value>1.10</Value></GrossInterestAmt>"
                                          "</BankInterestType></BankInterest><ManagedFundDistribution/></ITRData>");
    const TSoapType& type = data->Type();
    int present = 0;
    for (int i = 0; i < type.ElementCount(); ++i)
        present += data->Value(i).Specified ? 1 : 0;
    // The three are the date, the bank interest list and the managed fund list. The last is empty
    // but counts, because its element is in the input.
    EXPECT_EQ(present, 3);
    EXPECT_EQ(data->ItemCount(QStringLiteral("BankInterest")), 2);
    EXPECT_TRUE(data->IsSpecified(QStringLiteral("ManagedFundDistribution")));
    EXPECT_EQ(data->ItemCount(QStringLiteral("ManagedFundDistribution")), 0);
    const QByteArray written = Write(*data);
    // The date stood before its list in the input and comes after it in the output, as declared.
    EXPECT_EQ(Children(written),
              QStringList({"BankInterest", "BankInterestLastUpdatedDate", "ManagedFundDistribution"}));
    // The first item has no content and is still written, so the positions of the items are kept.
    EXPECT_EQ(Children(written, {"BankInterest"}), QStringList({"BankInterestType", "BankInterestType"}));
    EXPECT_TRUE(Children(written, {"ManagedFundDistribution"}).isEmpty());

    // Setters in reverse order change nothing in the written order.
    std::unique_ptr<TSoapObject> built = NewPrefillObject(QStringLiteral("ITRDataType"));
    built->SetObject(QStringLiteral("PartnershipScheduleDistributionLastUpdatedDate"),
                     NewPrefillObject(QStringLiteral("DateItemType")));
    // Appending one item is enough to mark the list as present, although the item has nothing set.
    built->AppendItem(QStringLiteral("TaxablePayments"));
    built->SetObject(QStringLiteral("Client"), NewPrefillObject(QStringLiteral("ClientType")));
    EXPECT_EQ(Children(Write(*built)),
              QStringList({"Client", "TaxablePayments", "PartnershipScheduleDistributionLastUpdatedDate"}));
}

// Amounts, counts and quantities are carried as text. Turning them into numbers on the way would
// change leading and trailing zeros: 0100 would become 100, and 1500.500 would become 1500.5.
TEST(PrefillTypes, TextsKeptByteForByte)
{
    const struct {
        const char* Type;
        const char* Element;
        const char* Text;
    } cases[] = {
        {"EmployeeShareSchemeType", "NumberESSInterestsTaxedUpfrontEligibleReduction", "0100"},
        {"EmployeeShareSchemeType", "DiscountTaxedUpfrontEligibleReductionAmt", "1500.500"},
        {"EmployeeShareSchemeType", "AssessableDiscountSharesAcquiredAmt", "20.00"},
        {"CGTSecuritiesType", "QuantityOfSharesDisposed", "000120"},
        {"CGTSecuritiesType", "QuantityOfSharesDisposed", ".5"},
        {"PAYGInstalmentsType", "Quarter2", "n/a"},
        {"TaxablePaymentsType", "TaxWitheldAmt", "12.30"},
        {"GovtPaymentSummaryType", "TaxWithheldAmt", "0012.300"},
    };
    for (const auto& c : cases) {
        // The same bytes serve as input and as the text looked for in the output. This also holds
        // that the element is written without a prefix, attributes or white space between the
        // tags.
        const QByteArray element = QByteArray("<") + c.Element + "><Value>" + c.Text + "</Value></" + c.Element + ">";
        const auto object = Read(c.Type, "<E>" + element + "</E>");
        EXPECT_EQ(PrefillItemText(object->GetObject(QString::fromLatin1(c.Element))), QString::fromLatin1(c.Text))
            << c.Type << "." << c.Element;
        EXPECT_TRUE(Write(*object).contains(element)) << c.Type << "." << c.Element;
    }
}

TEST(PrefillTypes, PaymentSummaryWithTwoElements)
{
    // The type has 15 elements and two are given, so 15 - 2 = 13 must be absent. PaymentType is
    // put first in the input to show the reordering as well.
    const auto summary = Read("BusinessAndPersonalServiceIncomePaymentSummaryType",
                              "<S><PaymentType><Value>4</Value></PaymentType><PayerName><Value>Acme</Value></PayerName></S>");
    QStringList absent;
    for (int i = 0; i < summary->Type().ElementCount(); ++i) {
        // An element counts as absent when it has neither the mark nor an object. If the two
        // disagreed for one of them, the number below would come out too small.
        if (!summary->Value(i).Specified && !summary->Value(i).Object)
            absent.append(QString::fromUtf8(summary->Type().ElementAt(i).Name));
    }
    EXPECT_EQ(absent.size(), 13);
    EXPECT_EQ(Children(Write(*summary)), QStringList({"PayerName", "PaymentType"}));
}

// Moves elements from one payload to another and holds that each ends up with exactly one owner.
// The order of the steps matters: the source is freed near the end, and the receiver is written
// after that.
TEST(PrefillTypes, MovedSegmentsHaveOneOwner)
{
    const QByteArray fixture = Fixture();
    auto previous = Read("ITRDataType", fixture);
    auto current = Read("ITRDataType", "<ITRData><PriorYearData><OccupationCode><Value>1</Value></OccupationCode>"
                                        "</PriorYearData></ITRData>");
    // These are plain pointers into the two payloads. They stay usable while their owners live, so
    // from must not be touched once previous has been reset.
    TSoapObject* from = previous->GetObject(QStringLiteral("PriorYearData"));
    TSoapObject* to = current->GetObject(QStringLiteral("PriorYearData"));
    // The address is kept so that the later comparison can tell a transfer from a copy: a copy
    // would have equal contents at another address.
    const TSoapObject* spouse = from->GetObject(QStringLiteral("SpouseDetail"));
    for (const char* element : {"SpouseDetail", "Deductions"}) {
        MovePrefillElement(*from, *to, QString::fromLatin1(element));
        // The source loses both the object and the mark. With the mark left behind, the element
        // would still count as present there.
        EXPECT_EQ(from->GetObject(QString::fromLatin1(element)), nullptr);
        EXPECT_FALSE(from->IsSpecified(QString::fromLatin1(element)));
        EXPECT_TRUE(to->IsSpecified(QString::fromLatin1(element)));
    }
    EXPECT_EQ(to->GetObject(QStringLiteral("SpouseDetail")), spouse);
    // A whole list moves too, and the receiver's old value is freed.
    MovePrefillElement(*previous, *current, QStringLiteral("BankInterest"));
    // The fixture holds two items in this list, so 2 and 0 show that the items went over whole and
    // that none stayed in the source.
    EXPECT_EQ(current->ItemCount(QStringLiteral("BankInterest")), 2);
    EXPECT_EQ(previous->ItemCount(QStringLiteral("BankInterest")), 0);
    EXPECT_FALSE(previous->IsSpecified(QStringLiteral("BankInterest")));
    // The source is a whole payload and the receiver its prior year part, two different types. The
    // move is refused with ESoapError.
    EXPECT_THROW(MovePrefillElement(*previous, *to, QStringLiteral("Client")), ESoapError);
    // Freeing the source before writing makes shared ownership visible: if a moved part still
    // belonged to previous, the next line would read freed memory.
    previous.reset();
    EXPECT_EQ(Children(Write(*current)), QStringList({"PriorYearData", "BankInterest"}));
}

// Checks the general rules for the elements of payload types by walking the registered
// descriptors, so a new type is covered without a change to the loop.
TEST(PrefillTypes, SegmentElementsAreOptionalPlainAndWrapped)
{
    const QString prefillNs = PrefillDataNamespace();
    // These types share the namespace of the payload but are item types or belong to the message
    // around it, so the rules below are not asked of them.
    const QStringList notSegments = {"BaseType",        "StringItemType", "MonetaryItemType", "DateItemType",
                                     "BooleanType",     "PositiveIntType", "ProcessMessage",  "GetPreFillAdviceRequest",
                                     "SenderType",      "TransInfoType",   "GetPreFillSearchCriteriaType",
                                     "GetPreFillAdviceResponse"};
    int segments = 0;
    for (const TSoapType* type : PrefillTypes()) {
        const QString name = QString::fromUtf8(type->Name);
        // Three filters apply: the namespace drops the outer message types, the list above drops
        // the named exceptions, and the prefix drops the array types, which are looked up from
        // their list elements instead.
        if (QString::fromUtf8(type->Namespace) != prefillNs || notSegments.contains(name) || name.startsWith(QLatin1String("ArrayOf")))
            continue;
        ++segments;
        for (const TSoapElement& element : type->Elements) {
            EXPECT_TRUE(element.Optional) << type->Name << "." << element.Name;
            EXPECT_FALSE(element.Nillable) << type->Name << "." << element.Name;
            EXPECT_FALSE(element.Attribute) << type->Name << "." << element.Name;
            EXPECT_STREQ(element.Namespace, "") << type->Name << "." << element.Name;
            ASSERT_NE(element.ItemType, nullptr) << type->Name << "." << element.Name;
            if (element.Kind == TSoapKind::List) {
                EXPECT_STREQ(element.ItemName, element.ItemType->Name) << type->Name << "." << element.Name;
                const TSoapType* list = FindPrefillType(QStringLiteral("ArrayOf") + QString::fromUtf8(element.ItemType->Name));
                ASSERT_NE(list, nullptr) << type->Name << "." << element.Name;
                EXPECT_EQ(QString::fromUtf8(list->Namespace), prefillNs) << list->Name;
            } else {
                // Whatever is not a list must be an object. Even a single text or amount is held
                // in an item type with a Value, not directly in the element.
                EXPECT_EQ(element.Kind, TSoapKind::Object) << type->Name << "." << element.Name;
            }
        }
    }
    // The number shows that the filters did not skip too much. The table of the first test has 65
    // rows that are not arrays; with BaseType that makes 66. Less the three types without a
    // namespace and the 12 exceptions, 51 remain. A new payload type raises it by one.
    EXPECT_EQ(segments, 51);
}

// Holds that list items are recognised by their item name and keep the order of the document, and
// that a list without its element stays absent.
TEST(PrefillTypes, ListsReadUnderTheirItemNamesInDocumentOrder)
{
    // Claim is not the item name of this list, so its year 1999 must be passed over. Four elements
    // stand in the list and three are read, without ending the read at the strange one.
    const auto cap = Read("LowRateCapType",
                          "<L><LrcClaims><LowRateCapClaimType><Year><Value>2012</Value></Year></LowRateCapClaimType>"
                          "<Claim><Year><Value>1999</Value></Year></Claim>"
                          "<LowRateCapClaimType><Year><Value>2013</Value></Year></LowRateCapClaimType>"
                          "<LowRateCapClaimType><Year><Value>2014</Value></Year></LowRateCapClaimType></LrcClaims>"
                          "<AccumLrcAmt><Value>10.00</Value></AccumLrcAmt></L>");
    ASSERT_EQ(cap->ItemCount(QStringLiteral("LrcClaims")), 3);
    // The years run from 2012 to 2014 in document order, so 2012 + i is the expected one. A Claim
    // taken by mistake would show as 1999 at index 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PrefillItemText(cap->ItemAt(QStringLiteral("LrcClaims"), i).GetObject(QStringLiteral("Year"))),
                  QString::number(2012 + i));
    const QByteArray capText = Write(*cap);
    EXPECT_EQ(Children(capText), QStringList({"AccumLrcAmt", "LrcClaims"}));
    // The skipped element is not kept for the output either: three items of the proper name are
    // written.
    EXPECT_EQ(Children(capText, {"LrcClaims"}), QStringList(3, QStringLiteral("LowRateCapClaimType")));

    // A person without expenses: empty list, not present, no wrapper written.
    const auto medicare = Read("MedicareDataType", "<M><MemberDetails><MemberDetailsType><GivenName><Value>A</Value>"
                                                   "</GivenName></MemberDetailsType><MemberDetailsType/></MemberDetails></M>");
    ASSERT_EQ(medicare->ItemCount(QStringLiteral("MemberDetails")), 2);
    const TSoapObject& member = medicare->ItemAt(QStringLiteral("MemberDetails"), 0);
    EXPECT_FALSE(member.IsSpecified(QStringLiteral("MedicalExpenses")));
    EXPECT_EQ(member.ItemCount(QStringLiteral("MedicalExpenses")), 0);
    // The path matches both persons, the second of whom is empty. The single name therefore also
    // shows that neither of them got a MedicalExpenses element.
    EXPECT_EQ(Children(Write(*medicare), {"MemberDetails", "MemberDetailsType"}), QStringList({"GivenName"}));

    const auto rental = Read("RentalIncomeType", "<R><InvalidRentalAddressInd><Value>Y</Value></InvalidRentalAddressInd></R>");
    EXPECT_FALSE(rental->IsSpecified(QStringLiteral("RentalSchedules")));
    EXPECT_EQ(Children(Write(*rental)), QStringList({"InvalidRentalAddressInd"}));

    // Each list item holds an IncomeAveraging object of its own, one level deeper than in the
    // lists above. The first gives its amount before its year, so the declared order has to be
    // applied at that depth too.
    const auto producers =
        Read("ITRDataType", "<D><PrimaryProducers><PrimaryProducersType><IncomeAveraging>"
                            "<TaxableIncomeAmt><Value>5.00</Value></TaxableIncomeAmt><IncomeYear><Value>2013</Value></IncomeYear>"
                            "</IncomeAveraging></PrimaryProducersType><PrimaryProducersType><IncomeAveraging>"
                            "<IncomeYear><Value>2014</Value></IncomeYear></IncomeAveraging></PrimaryProducersType>"
                            "</PrimaryProducers></D>");
    const QByteArray producersText = Write(*producers);
    EXPECT_EQ(Children(producersText), QStringList({"PrimaryProducers"}));
    EXPECT_EQ(Children(producersText, {"PrimaryProducers"}), QStringList(2, QStringLiteral("PrimaryProducersType")));
    // The names alone would not show which year belongs to which amount. The exact text holds the
    // nesting, the order of the two values and their contents together, and the whole output is
    // printed if it is not found.
    EXPECT_TRUE(producersText.contains("<PrimaryProducersType><IncomeAveraging><IncomeYear><Value>2013</Value></IncomeYear>"
                                       "<TaxableIncomeAmt><Value>5.00</Value></TaxableIncomeAmt></IncomeAveraging>"))
        << producersText.constData();
}

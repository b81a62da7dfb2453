// The identity-verification client: one object per screen action, one of five
// operations, the outcome read from its properties. It never raises and logs nothing of
// its own; the myGov credentials, the issued password and the answers are never logged.
#pragma once

#include "online/QarnCommunicator.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

// The identity details a screen gathers; DOB and DateOfIssue in the program's date format.
struct TRegistrationInput {
    QString TFN;
    QString Title; // never sent
    QString GivenName;
    QString OtherName;
    QString FamilyName;
    QString DOB;
    QString AddressLine1;
    QString AddressLine2;
    QString Suburb;
    QString PostCode;
    QString State;
    QString Country;
    QString ContactCode;
    QString ContactPhone;
    QString Mobile;
    QString Email;
    QString RegistrationType; // never sent
    QString JobNumber;
    QString SequenceNumber;
    QString ReferenceNumber;
    QString DateOfIssue;
    QString FullName;
    bool IsFirstTimeLodger = false;
    QString NameOnNoticeOfAssessment;
};

// The answers to the shared-secret questions, sent as typed.
struct TDNAInput {
    QString PriorBSB;
    QString PriorAccountNo;
    QString PriorAccountName;
    QString PriorGrossAmount;
    QString PriorIRN;
    QString PriorTaxableInc;
    QString CurrentBSB;
    QString CurrentAccountNo;
    QString CurrentAccountName;
    QString CurrentGrossAmount;
    QString CurrentIRN;
    QString CurrentTaxableInc;
};

// Which shared-secret questions the service will ask, in the order of its data types.
struct TDNADataTypes {
    bool HasPriorBankDetails = false;
    bool HasPriorPAYGSummary = false;
    bool HasPriorDividends = false;
    bool HasPriorCentrelink = false;
    bool HasCurrentBankDetails = false;
    bool HasCurrentPAYGSummary = false;
    bool HasCurrentDividends = false;
    bool HasCurrentCentrelink = false;

    // The flag of data type 0 to 7.
    bool& Flag(int number);
};

// The last first-time-lodger answer of the run, read by the screens.
extern bool FirstTimeLodgerFlag;
// The questions of the last POIMatch answer without error; none at start.
extern std::unique_ptr<TDNADataTypes> DNADataTypes;

// The eight data-type names of the service, in number order.
extern const char* const DNADataTypeNames[8];
// The index of the first name equal to text without regard to case; -1 when none.
int StringToCaseSelect(const QString& text, const QStringList& names);

class TQarnVerify : public TQarnCommunicator {
public:
    // On the return's tax file number.
    TQarnVerify();
    explicit TQarnVerify(TProgramIdentity identity);
    ~TQarnVerify();

    // The arguments tfn and taxYear never enter a request: it carries the return's number
    // and 2015.
    void TfnValidAndExists(const QString& tfn, bool& firstTimeLodger, int taxYear);
    void Registration(const TRegistrationInput& input, int taxYear);
    void POIMatch(const TRegistrationInput& input, int taxYear);
    void DNAMatch(const TRegistrationInput& input, const TDNAInput& dnaInput, int taxYear);
    void MyGovAuthentication(const TRegistrationInput& input, int taxYear, const QString& userName,
                             const QString& password);

    // Whether a process message of the last answer has exactly this code.
    bool IsProcessMessageReturned(const QString& code) const;
    bool IsRestrictedUser() const;

    int PreviousRegistrations() const { return FPreviousRegistrations; }
    QString PIC() const { return FPIC; }
    QString RegistrationId() const { return FRegistrationId; }
    bool IsWebCallSuccess() const { return FIsWebCallSuccess; }
    bool IsAuthServiceEnabled() const { return FIsAuthServiceEnabled; }
    bool IsAuthServiceAvailable() const { return FIsAuthServiceAvailable; }
    bool IsMyGovEnabled() const { return FIsMyGovEnabled; }
    // ProcessMessage objects of the verification schema.
    const std::vector<std::unique_ptr<TSoapObject>>& ProcessMessages() const { return FProcessMessages; }

    // The taxpayer data of a request; withNames sends the given names of a previous lodger.
    static std::unique_ptr<TSoapObject> GetNOAParamType(const TRegistrationInput& input, bool withNames);
    static std::unique_ptr<TSoapObject> GetTaxPayerDetailsType(const TRegistrationInput& input);
    // The shared-secret answers as AuthDataType items, in data-type order.
    static std::vector<std::unique_ptr<TSoapObject>> GetAuthDataTypes(const TDNAInput& dnaInput);

private:
    // The frame of every operation: the gated lookup, the header, the call, the common
    // copy; fill builds the request's own elements, take reads the answer's.
    void Call(const QString& operation, X01001& request, X02001& response,
              const std::function<void()>& fill, const std::function<void()>& take);
    void TakeProcessMessages(TSoapObject* owner);

    int FPreviousRegistrations = 0;
    QString FPIC;
    QString FRegistrationId;
    bool FIsWebCallSuccess = false;
    bool FIsAuthServiceEnabled = false;
    bool FIsAuthServiceAvailable = false;
    bool FIsMyGovEnabled = false;
    std::vector<std::unique_ptr<TSoapObject>> FProcessMessages;
};

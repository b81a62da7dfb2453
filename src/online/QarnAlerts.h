// The alerts client: one object per screen action; the screens set the online password,
// the action and, for a new or changed subscription, the delivery, call DoAlerts once
// and read the outcome. It never raises and logs nothing of its own; the password and
// the delivery address are never logged.
#pragma once

#include "online/QarnAlertsProxy.h"

#include <memory>

class TQarnAlerts : public TQarnCommunicator {
public:
    // On the return's tax file number.
    TQarnAlerts();
    explicit TQarnAlerts(TProgramIdentity identity);
    ~TQarnAlerts();

    void DoAlerts();

    QString PIC() const { return FPIC; }
    void SetPIC(const QString& value) { FPIC = value; }
    QString ProcessMessageCode() const { return FProcessMessageCode; }
    QString ProcessMessageDesc() const { return FProcessMessageDesc; }
    bool IsWebCallSuccess() const { return FIsWebCallSuccess; }
    QString WebCallErrorMessage() const { return FWebCallErrorMessage; }
    Action ActionType() const { return FActionType; }
    void SetActionType(Action value) { FActionType = value; }
    QString DeliveryType() const { return FDeliveryType; }
    void SetDeliveryType(const QString& value) { FDeliveryType = value; }
    QString DeliveryValue() const { return FDeliveryValue; }
    void SetDeliveryValue(const QString& value) { FDeliveryValue = value; }
    int UpdateCount() const { return FUpdateCount; }
    void SetUpdateCount(int value) { FUpdateCount = value; }
    // The whole answer of the last call; the caller takes it over.
    X22000* Response() const { return FResponse.get(); }
    std::unique_ptr<X22000> TakeResponse() { return std::move(FResponse); }

    // The requests DoAlerts sends, for the action in ActionType.
    std::unique_ptr<X21000> FillRetrieveRequest();
    std::unique_ptr<X21000> FillModifyRequest();

private:
    std::unique_ptr<X21000> NewRequest();

    QString FPIC;
    QString FProcessMessageCode;
    QString FProcessMessageDesc;
    bool FIsWebCallSuccess = false;
    QString FWebCallErrorMessage;
    Action FActionType = Action::Delete;
    QString FDeliveryType;
    QString FDeliveryValue;
    int FUpdateCount = 0;
    std::unique_ptr<X22000> FResponse;
};

// Pre-fill responses for applier tests, written as the payload's XML members.
#pragma once

#include "prefill/PrefillSection.h"

#include <QtCore/QString>

#include <memory>

// A response whose ITRData payload reads from the members' XML.
std::unique_ptr<X52000> PrefillResponseOf(const QString& members);
// An item element with its value: <member><Value>value</Value></member>.
QString PrefillItem(const char* member, const QString& value);
// A date twin at midnight UTC of the ISO day.
QString PrefillDate(const char* member, const char* isoDay);

// One applier by class name over the response (which stays the caller's).
struct TPrefillApplierUnderTest {
    TPrefillApplierUnderTest(const char* className, X52000* response, const char* id = "TEST");
    IPrefill& operator*();
    IPrefill* operator->() { return &**this; }
    std::unique_ptr<TPrefillSection> section;
};

// Stores the response's payload where the run keeps it (field 2391) and applies it.
void ApplyPrefill(const char* className, X52000& response);

// The message types of the pre-fill service: the envelope messages, the base item types
// and every segment of the pre-fill payload, described by tables (one per group of
// types) and read and written by the SOAP run time's one serialiser.
//
// Every segment element is optional and holds an object of a base item type, of another
// segment type or, for a list, one object per entry inside a wrapper element named after
// the element, each entry named after its type. A message object owns its whole tree.
#pragma once

#include "platform/soap/SoapRuntime.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

// The namespace of the pre-fill data: the configured namespace base followed by
// "/WebServices/ITRWebServices/2015/01/01". Read with the descriptors, once per run.
QString PrefillDataNamespace();

// The descriptor of a pre-fill type (an envelope message, a base item type, a segment or
// a list type "ArrayOf..."), or nullptr.
const TSoapType* FindPrefillType(const QString& name);
// Every descriptor, in table order, the list types after the others.
QList<const TSoapType*> PrefillTypes();
// Registers every descriptor with the run time's registry (the header types first).
void RegisterPrefillTypes();

// A new, empty object of a pre-fill type; raises ESoapError for a name the tables lack.
std::unique_ptr<TSoapObject> NewPrefillObject(const QString& typeName);

// Moves the value of one element (a segment, a list, a date) with its flag from one
// message object to another of the same type: what the receiver held is freed, the
// sender is left without the element (null, empty list, flag false).
void MovePrefillElement(TSoapObject& from, TSoapObject& to, const QString& element);

// The text of the Value of a base item object (a StringItemType, MonetaryItemType, ...),
// empty for none.
QString PrefillItemText(const TSoapObject* item);

// Typed field objects: one value of the field store with its type, a null mark and the
// ZLT tag under which it travels in the lodgment text and the XML data store. Section
// objects and worksheet items hold their values this way.
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TQarnField {
public:
    TQarnField() = default;
    explicit TQarnField(const QString& defaultZltTag) : FZltTag(defaultZltTag) {}
    virtual ~TQarnField() = default;

    bool IsNull() const { return FIsNull; }
    QString ZLTTag() const { return FZltTag; }
    void SetZLTTag(const QString& tag) { FZltTag = tag; }
    // For the filling routines: a value taken from a field is not null, also in an
    // object that was cleared before.
    void MarkNotNull() { FIsNull = false; }

    // Marks the value null; the kinds also reset the value. The tag stays.
    virtual void Clear();
    virtual QString ToString() const = 0;

protected:
    bool FIsNull = false;
    QString FZltTag;
};

// Setting Value never changes the null mark.
class TQarnStringField : public TQarnField {
public:
    using TQarnField::TQarnField;
    const QString& Value() const { return FValue; }
    void SetValue(const QString& value) { FValue = value; }
    void Clear() override;
    QString ToString() const override;

private:
    QString FValue;
};

class TQarnIntegerField : public TQarnField {
public:
    using TQarnField::TQarnField;
    int32_t Value() const { return FValue; }
    void SetValue(int32_t value) { FValue = value; }
    void Clear() override;
    QString ToString() const override;

private:
    int32_t FValue = 0;
};

class TQarnBooleanField : public TQarnField {
public:
    using TQarnField::TQarnField;
    bool Value() const { return FValue; }
    void SetValue(bool value) { FValue = value; }
    void Clear() override;
    // "True" or "False".
    QString ToString() const override;

private:
    bool FValue = false;
};

class TQarnDoubleField : public TQarnField {
public:
    using TQarnField::TQarnField;
    double Value() const { return FValue; }
    void SetValue(double value) { FValue = value; }
    void Clear() override;
    // Up to 15 significant digits in the fixed settings.
    QString ToString() const override;

private:
    double FValue = 0;
};

class TQarnDateTimeField : public TQarnField {
public:
    using TQarnField::TQarnField;
    TDateTime Value() const { return FValue; }
    void SetValue(TDateTime value) { FValue = value; }
    void Clear() override;
    // "dd/mm/yyyy".
    QString ToString() const override;

private:
    TDateTime FValue = 0;
};

// Filling one object from one field. tagList holds "field=tag" lines (may be nullptr).
// A null field clears the object, any other sets its value; then the tag is set from
// the list (empty without a list, "XXX" for a field the list lacks).

// Field 6 (the title) is written as a name ("MISS" gives "Miss"); displayText takes the
// field's display text instead of its text.
void SetStringValue(const QStringList* tagList, TQarnStringField& field, int fieldNumber, bool displayText);
void SetIntegerValue(const QStringList* tagList, TQarnIntegerField& field, int fieldNumber);
void SetBoolValue(const QStringList* tagList, TQarnBooleanField& field, int fieldNumber);
// An entered zero stays 0.0011.
void SetCurrencyValue(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber);
// alsoWhenNull: the value is taken from a null field too and the object not cleared.
void SetDoubleValue(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber, bool zeroSmallValues,
                    bool alsoWhenNull);
// Halves to even.
void SetDoubleValueRounded(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber, bool zeroSmallValues);
void SetDoubleValueTruncated(const QStringList* tagList, TQarnDoubleField& field, int fieldNumber,
                             bool zeroSmallValues);
// The field's text as a date in the fixed settings; the default when it is no date.
void SetDateTimeValueDefault(const QStringList* tagList, TQarnDateTimeField& field, int fieldNumber,
                             TDateTime defaultDate);

// Without a list the tag is left as it was; a field the list lacks gives "XXX".
void GetZltTagFromFieldNumber(const QStringList* tagList, int fieldNumber, QString& tag);
// Lower case, trimmed, first letter a-z raised: "MR " gives "Mr".
QString ConvertFirstLetterToUpperCase(const QString& text);

// A yes/no answer kept as two check-box fields. When both are checked it is neither
// true, false nor null.
class TNullableBoolean {
public:
    TNullableBoolean(int fieldIdNo, int fieldIdYes) : fFieldId_No(fieldIdNo), fFieldId_Yes(fieldIdYes) {}

    bool GetIsTrue() const;
    bool GetIsFalse() const;
    bool GetIsNull() const;
    void AssignTrue();
    void AssignFalse();
    void AssignNull();

    int FieldIdNo() const { return fFieldId_No; }
    int FieldIdYes() const { return fFieldId_Yes; }

private:
    int fFieldId_No;
    int fFieldId_Yes;
};

// What a report template reads: a data set found by its user name, walked record by
// record, each record answering values by name. The report engine drives every data
// set of this folder through this interface only.
//
// Driving a data set:
//   - First() positions on the first record (and, for a collection, counts them).
//   - Before each record the engine asks Eof() exactly once and stops when it answers
//     true; Eof() counts the questions, so it is not a pure query.
//   - With RangeEnd() == TRangeEnd::Count the engine also stops once RangeEndCount()
//     records are shown (a single-record data set answers Eof() false and counts 1).
//   - Between records the engine calls Next().
//   - GetValue(name, value) answers the current record's value of name: a double, a
//     bool or a QString; a QVariant without value (null) when a section lacks the
//     element. The engine passes the value it holds; a data set that does not know
//     the name may leave it as passed.
// WalkRecords below is that loop, for the engine and for tests.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

enum class TRangeEnd { Count, Eof };

class TReportDataSet {
public:
    virtual ~TReportDataSet();

    // The name by which a template finds the data set (compared without regard to case).
    const QString& UserName() const { return FUserName; }
    void SetUserName(const QString& name) { FUserName = name; }
    // The names a report designer offers; the values do not depend on it.
    const QStringList& Fields() const { return FFields; }

    virtual void GetValue(const QString& varName, QVariant& value) = 0;
    virtual void First() {}
    virtual void Next() {}
    virtual bool Eof() { return false; }

    TRangeEnd RangeEnd() const { return FRangeEnd; }
    int RangeEndCount() const { return FRangeEndCount; }

protected:
    QStringList FFields;
    TRangeEnd FRangeEnd = TRangeEnd::Count;
    int FRangeEndCount = 1;

private:
    QString FUserName;
};

// First, then per record: stop at the count of a Count range, ask Eof, call perRecord,
// Next. Answers the number of records shown.
int WalkRecords(TReportDataSet& dataSet, const std::function<void()>& perRecord);

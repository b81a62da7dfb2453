// Sections loaded from downloaded data: the segment store stands in as a map of stored
// lists by id and path, with the download dates by id.
#pragma once

#include "model/ModelPrefill.h"
#include "model/QarnSection.h"

#include <QtCore/QHash>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class DownloadedSectionsFixture : public ::testing::Test {
public:
    using TEntries = QList<TModelPrefillItem>;

protected:

    void SetUp() override;
    void TearDown() override { ModelPrefill() = TModelPrefill(); }

    void Store(const char* id, const char* list, const TEntries& entries);
    static std::unique_ptr<TQarnSection> Loaded(const char* className, bool flag = false,
                                               TLoadOp op = TLoadOp::LoadPrefillData);
    static const TQarnSection& Item(const std::unique_ptr<TQarnSection>& section, int index)
    {
        return *section->AsCollection()->Items(index);
    }

    std::map<QString, TEntries> FStored;
    QHash<QString, QString> FDates;
};

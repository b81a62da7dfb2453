/*
 * Connects the model's prefill hooks to the maps of the running test, so a load sees whatever the
 * test has stored by then.
 */
#include "DownloadedSectionsFixture.h"

// Both hooks capture this, so they must not outlive the fixture; TearDown() replaces them.
void DownloadedSectionsFixture::SetUp()
{
    ModelPrefill().LoadList = [this](const QString& id, const QString& list) -> std::optional<TEntries> {
        const auto at = FStored.find(id + QLatin1Char(':') + list);
        // An unknown key gives no list at all, which loads treat differently from a stored empty
        // list.
        if (at == FStored.end())
            return std::nullopt;
        return at->second;
    };
    ModelPrefill().LastDownloaded = [this](const QString& id) { return FDates.value(id); };
}

void DownloadedSectionsFixture::Store(const char* id, const char* list, const TEntries& entries)
{
    FStored[QString::fromLatin1(id) + QLatin1Char(':') + QString::fromLatin1(list)] = entries;
}

std::unique_ptr<TQarnSection> DownloadedSectionsFixture::Loaded(const char* className, bool flag, TLoadOp op)
{
    std::unique_ptr<TQarnSection> section = CreateModelObject(QString::fromLatin1(className));
    section->RunLoad(op, nullptr, flag);
    return section;
}

#pragma once

#include <QtCore/QLatin1StringView>
#include <QtCore/QStringView>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

// Values registered by name while the program starts, the name a literal kept by address.
// Registering only appends; the first lookup after it sorts once by name, the latest
// registration of a name standing, so that lookups only read. Names match exactly.
template <class T>
class TNamedRegistry {
public:
    void Add(const char* name, T value)
    {
        const std::lock_guard<std::mutex> lock(fMutex);
        fEntries.emplace_back(name, value);
        fSorted.store(false, std::memory_order_release);
    }

    // The value registered under name; T() when there is none.
    T Find(QStringView name)
    {
        const std::vector<TEntry>& entries = Sorted();
        const auto found = std::lower_bound(entries.begin(), entries.end(), name, [](const TEntry& entry, QStringView key) {
            return key.compare(QLatin1StringView(entry.first)) > 0;
        });
        if (found == entries.end() || name.compare(QLatin1StringView(found->first)) != 0)
            return T();
        return found->second;
    }

private:
    using TEntry = std::pair<const char*, T>;

    const std::vector<TEntry>& Sorted()
    {
        if (!fSorted.load(std::memory_order_acquire)) {
            const std::lock_guard<std::mutex> lock(fMutex);
            if (!fSorted.load(std::memory_order_relaxed)) {
                std::stable_sort(fEntries.begin(), fEntries.end(),
                                 [](const TEntry& a, const TEntry& b) { return std::strcmp(a.first, b.first) < 0; });
                // Of one name, the last registered replaces the others.
                auto kept = fEntries.begin();
                for (auto it = fEntries.begin(); it != fEntries.end(); ++it) {
                    const auto next = std::next(it);
                    if (next != fEntries.end() && std::strcmp(it->first, next->first) == 0)
                        continue;
                    *kept++ = *it;
                }
                fEntries.erase(kept, fEntries.end());
                fSorted.store(true, std::memory_order_release);
            }
        }
        return fEntries;
    }

    std::vector<TEntry> fEntries;
    std::atomic<bool> fSorted{true};
    std::mutex fMutex;
};

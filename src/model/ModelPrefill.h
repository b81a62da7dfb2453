// The stored pre-fill messages as the snapshot's downloaded sections read them. The
// pre-fill folder installs the reader; until then, and in tests that install nothing,
// no message is stored.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

// One element of a message list: its values by name; an absent value is not there.
using TModelPrefillItem = QHash<QString, QString>;

struct TModelPrefill {
    // (message id, list name) -> the list's elements in message order; nullopt when no
    // message of the id is stored.
    std::function<std::optional<QList<TModelPrefillItem>>(const QString& messageId, const QString& list)> LoadList =
        [](const QString&, const QString&) { return std::optional<QList<TModelPrefillItem>>(); };
    // The "lastDownloaded" text of the pre-fill configuration entry of the id.
    std::function<QString(const QString& id)> LastDownloaded = [](const QString&) { return QString(); };
};

TModelPrefill& ModelPrefill();

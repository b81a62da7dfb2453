#include "core/StoreDigest.h"

#include "core/FieldStore.h"
#include "core/ReturnFile.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>

QByteArray StoreDigest()
{
    // The fields as the return file holds them: a kind given to an empty cell, which the
    // file does not keep, is no change of the return.
    QByteArray image;
    AppendFieldRecords(image);
    // The review labels live beside the store until a save writes them into the file: a
    // label made visible or removed is a change of the return.
    const TReturnFileHooks& hooks = ReturnFileHooks();
    for (const auto& copy : {hooks.GetReviewLabelListCopy, hooks.GetReviewLookupListCopy}) {
        image.append('\0');
        if (copy)
            image.append(copy().join(QLatin1Char('\n')).toUtf8());
    }
    return QCryptographicHash::hash(image, QCryptographicHash::Sha1);
}

void RunUnchangedWhenSame(const std::function<void()>& calculation)
{
    if (DataChanged || !FieldsArray()) {
        calculation();
        return;
    }
    const QByteArray before = StoreDigest();
    // Also when the calculation raises: what it left is judged as it stands.
    const auto judge = qScopeGuard([&before] {
        if (DataChanged && StoreDigest() == before)
            DataChanged = false;
    });
    calculation();
}

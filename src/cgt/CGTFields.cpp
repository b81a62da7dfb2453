/*
 * Decides which groups a capital gains asset-type code belongs to by comparing the trimmed text
 * with short fixed lists; a code may be in several, as UA is both active and in need of a listed
 * answer.
 */
#include "cgt/CGTFields.h"

#include <QtCore/QStringList>

namespace CGTFieldsUnit {

// The match is exact and case-sensitive, so "ua" and an empty type match none of the lists below.
bool OneOf(const QString& type, std::initializer_list<const char*> codes)
{
    const QStringView trimmed = QStringView(type).trimmed();
    for (const char* code : codes)
        if (trimmed == QLatin1String(code))
            return true;
    return false;
}

} // namespace CGTFieldsUnit

namespace CGTAssetTypes {

bool IsCollectable(const QString& type) { return CGTFieldsUnit::OneOf(type, {"A"}); }
bool IsNonActive(const QString& type) { return CGTFieldsUnit::OneOf(type, {"UN", "SN", "RN", "ON", "P", "FN"}); }
bool IsActive(const QString& type) { return CGTFieldsUnit::OneOf(type, {"UA", "SA", "RA", "OA", "G", "FA"}); }
bool NeedsListedAnswer(const QString& type) { return CGTFieldsUnit::OneOf(type, {"UA", "UN", "SA", "SN"}); }
bool NeedsRealEstateAnswer(const QString& type) { return CGTFieldsUnit::OneOf(type, {"RA", "RN"}); }

} // namespace CGTAssetTypes

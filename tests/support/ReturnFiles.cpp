/*
 * Saves the field store to a side file, decrypts that into an image, puts the year's header over
 * its start and writes it encrypted to path.
 */
#include "ReturnFiles.h"

#include "core/CryptoHelper.h"
#include "core/Decrypt.h"
#include "core/ReturnFile.h"

#include <QtCore/QFile>

namespace qarn::test {

void WriteReturnOfYear(const QString& path, const QString& tfn, int year)
{
    KeyTFN = tfn;
    const QString plain = path + QStringLiteral(".plain");
    TQarnFile(plain).Save(false);
    QByteArray image = DecryptTaxFileImage(plain, tfn, false);
    QFile::remove(plain);
    const QByteArray header = FileHeaderForYear(year).toLatin1();
    // Overwrites as many bytes as the new header has.
    image.replace(0, header.size(), header);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(SymmetricCipher(GenerateAes256SymmetricKey(QString(), tfn, true), image, true));
}

} // namespace qarn::test

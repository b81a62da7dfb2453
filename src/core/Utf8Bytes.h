#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringConverter>

// Stored text as UTF-8: converted when a byte-order mark names another encoding (unless
// the marks are not to be read), and without UTF-8's own mark. Header-only: the build's
// tools read the definitions as the program does.
inline QByteArray Utf8WithoutMark(QByteArray bytes, bool readMarks = true)
{
    if (readMarks) {
        const auto bom = QStringConverter::encodingForData(bytes);
        if (bom && *bom != QStringConverter::Utf8) {
            const QString text = QStringDecoder(*bom).decode(bytes);
            return text.toUtf8();
        }
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}

/*
 * Keeps password input to hex digits by one shared character test, which the key filter applies to
 * a single typed character and the text check to a whole string.
 */
#include "screens/online/HexPasswordKeys.h"

#include "Morvik/TaxEdit.h"

#include <algorithm>

namespace HexPasswordKeysUnit {

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

} // namespace HexPasswordKeysUnit

void FilterHexPasswordKey(TTaxEdit& edit, int& key, QChar& keyChar)
{
    if (key == Qt::Key_Backspace || keyChar.isNull() || keyChar == QLatin1Char('\b'))
        return;
    // The capital is inserted here, past the platform: a read-only edit takes nothing.
    if (edit.isReadOnly()) {
        key = 0;
        keyChar = QChar();
        return;
    }
    // A typed 'a' is inserted as 'A' and then cleared below, or it would be entered twice; '7' and
    // 'B' return untouched; 'g' is only cleared.
    if (HexPasswordKeysUnit::IsHexDigit(keyChar) && keyChar.isLower())
        edit.insert(QString(keyChar.toUpper()));
    else if (HexPasswordKeysUnit::IsHexDigit(keyChar))
        return;
    key = 0;
    keyChar = QChar();
}

bool HexPasswordText(QString& text)
{
    text = text.toUpper();
    // Empty text passes, and the text stays in capitals even when the result is false.
    return std::all_of(text.begin(), text.end(), HexPasswordKeysUnit::IsHexDigit);
}

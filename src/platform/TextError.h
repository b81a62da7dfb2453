// A failure whose text is what callers show, log and map: the text is kept as it was
// raised, without a round trip through 8-bit text.
#pragma once

#include <QtCore/QString>

#include <stdexcept>

class ETextError : public std::runtime_error {
public:
    explicit ETextError(const QString& text) : std::runtime_error(text.toStdString()), FText(text) {}
    const QString& Text() const { return FText; }

private:
    QString FText;
};

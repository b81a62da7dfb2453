// Addresses of the agency's web pages that screens link to: each is a setting, with the
// screen's default address when the setting is not a plain web address.
#pragma once

#include <QtCore/QString>

// The setting's value when it is an http or https address that cannot change a label's
// markup, else fallback.
QString AgencyAddress(const QString& setting, const QString& fallback);
// A link of the label markup to the address, showing text.
QString AgencyLink(const QString& address, const QString& text);

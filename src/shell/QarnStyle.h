// The program's widget style: the desktop's own, but for the menu bar's overflow arrow.
#pragma once

#include <QtWidgets/QProxyStyle>

// The arrow that opens the menus a narrow window cannot show is drawn, not read from
// the style's image files: the first image a process decodes makes Qt load every
// image-format plug-in it has, a cost no start should pay for one small arrow.
class TQarnStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes a TQarnStyle over the desktop's style the application's; run before the first
// widget is made, so that no widget is polished twice.
void InstallQarnStyle();

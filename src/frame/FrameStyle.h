// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style: the desktop's own, with the arrows of the menu
// bar's and tool bar's extension buttons drawn from the program's icons.
//
// The styles' own arrows are PNG files, and the first PNG file a QIcon reads
// makes Qt load and ask every installed image-format plugin (JPEG, GIF,
// ICO, ...) before it falls back on its built-in PNG reader: libraries mapped
// and start-up time spent for pictures the program never shows. Every other
// icon of the program is an SVG drawing.
#include <QIcon>
#include <QProxyStyle>

class CFrameStyle : public QProxyStyle {
public:
    // The style named `key` (QStyleFactory's names), as the application
    // would have chosen it.
    explicit CFrameStyle(const QString& key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QIcon m_iconRight;
    mutable QIcon m_iconLeft;
    mutable QIcon m_iconDown;
};

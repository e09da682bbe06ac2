// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameStyle.h"

#include "controls/SvgIcon.h"

#include <QGuiApplication>
#include <QStyleOption>
#include <QWidget>

CFrameStyle::CFrameStyle(const QString& key)
    : QProxyStyle(key)
{
    // The application compares this name with the desktop's style to tell
    // whether the desktop's own look was replaced: it was not.
    setObjectName(baseStyle()->objectName());
}

namespace {

const QIcon& LoadOnce(QIcon& icon, const char* pszPath)
{
    if (icon.isNull())
        icon = LoadSvgIcon(QString::fromLatin1(pszPath));
    return icon;
}

} // namespace

QIcon CFrameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: {
        const Qt::LayoutDirection direction = option ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        return direction == Qt::RightToLeft ? LoadOnce(m_iconLeft, ":/icons/frame/extension-left.svg")
                                            : LoadOnce(m_iconRight, ":/icons/frame/extension-right.svg");
    }
    case SP_ToolBarVerticalExtensionButton:
        return LoadOnce(m_iconDown, ":/icons/frame/extension-down.svg");
    default:
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

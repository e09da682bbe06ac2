// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The screen's area in screen pixels.
QRect PixelGeometry(const QScreen* pScreen)
{
    const QRect g = pScreen->geometry();
    const qreal r = pScreen->devicePixelRatio();
    return QRect(g.topLeft(), QSize(int(std::lround(g.width() * r)), int(std::lround(g.height() * r))));
}

const QScreen* ScreenAtPixel(const QPoint& pt)
{
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        if (PixelGeometry(pScreen).contains(pt))
            return pScreen;
    }
    return QGuiApplication::primaryScreen();
}

QPoint Scaled(const QPoint& pt, const QPoint& origin, qreal r)
{
    return origin + QPoint(int(std::lround((pt.x() - origin.x()) * r)), int(std::lround((pt.y() - origin.y()) * r)));
}

} // namespace

QRect FittedFromScreenPixels(const QRect& rectPixels)
{
    const QScreen* pScreen = ScreenAtPixel(rectPixels.center());
    if (pScreen == nullptr)
        return rectPixels;
    const qreal r = pScreen->devicePixelRatio();
    const QPoint origin = pScreen->geometry().topLeft();
    QRect rect(Scaled(rectPixels.topLeft(), origin, 1 / r),
               QSize(int(std::lround(rectPixels.width() / r)), int(std::lround(rectPixels.height() / r))));
    // Monitors change: a rectangle off every screen or larger than the free
    // area is brought inside the free area of the screen it lies on, or of
    // the primary one.
    bool bOnScreen = false;
    for (const QScreen* pOther : QGuiApplication::screens())
        bOnScreen = bOnScreen || pOther->availableGeometry().intersects(rect);
    const QRect rectFree = (bOnScreen ? pScreen : QGuiApplication::primaryScreen())->availableGeometry();
    rect.setSize(rect.size().boundedTo(rectFree.size()));
    if (!bOnScreen || !rectFree.contains(rect)) {
        rect.moveLeft(std::clamp(rect.left(), rectFree.left(), rectFree.right() + 1 - rect.width()));
        rect.moveTop(std::clamp(rect.top(), rectFree.top(), rectFree.bottom() + 1 - rect.height()));
    }
    return rect;
}

QRect ToScreenPixels(const QRect& rect)
{
    const QScreen* pScreen = QGuiApplication::screenAt(rect.center());
    if (pScreen == nullptr)
        pScreen = QGuiApplication::primaryScreen();
    if (pScreen == nullptr)
        return rect;
    const qreal r = pScreen->devicePixelRatio();
    return QRect(Scaled(rect.topLeft(), pScreen->geometry().topLeft(), r),
                 QSize(int(std::lround(rect.width() * r)), int(std::lround(rect.height() * r))));
}

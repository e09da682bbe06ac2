// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/XWindowPixels.h"

#ifdef ORVANE_HAVE_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

QSize XWindowPixelSize(WId window)
{
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* pConnection = pX11 ? pX11->connection() : nullptr;
    if (pConnection == nullptr || window == 0)
        return {};
    xcb_get_geometry_reply_t* pReply =
        xcb_get_geometry_reply(pConnection, xcb_get_geometry(pConnection, xcb_drawable_t(window)), nullptr);
    if (pReply == nullptr)
        return {};
    const QSize size(pReply->width, pReply->height);
    std::free(pReply);
    return size;
}
#else
QSize XWindowPixelSize(WId)
{
    return {};
}
#endif

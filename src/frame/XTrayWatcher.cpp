// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/XTrayWatcher.h"

#ifdef ORVANE_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* pConnection, const char* pszName)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(pConnection, 0, uint16_t(std::strlen(pszName)), pszName);
    xcb_intern_atom_reply_t* pReply = xcb_intern_atom_reply(pConnection, cookie, nullptr);
    const xcb_atom_t atom = pReply ? pReply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(pReply);
    return atom;
}

class CXTrayWatcher : public QAbstractNativeEventFilter {
public:
    CXTrayWatcher(xcb_atom_t atomManager, xcb_atom_t atomSelection, std::function<void()> onAppear)
        : m_atomManager(atomManager), m_atomSelection(atomSelection), m_onAppear(std::move(onAppear))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* pEvent = static_cast<const xcb_generic_event_t*>(pMessage);
        if ((pEvent->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* pClient = reinterpret_cast<const xcb_client_message_event_t*>(pEvent);
        if (pClient->type == m_atomManager && pClient->format == 32 && pClient->data.data32[1] == m_atomSelection) {
            // Qt's own tracker of the tray reads the same event: act after it.
            QTimer::singleShot(0, qGuiApp, m_onAppear);
        }
        return false;
    }

private:
    xcb_atom_t m_atomManager;
    xcb_atom_t m_atomSelection;
    std::function<void()> m_onAppear;
};

} // namespace

bool WatchForXTrayManager(std::function<void()> onAppear)
{
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* pConnection = pX11 ? pX11->connection() : nullptr;
    if (pConnection == nullptr)
        return false;
    const xcb_screen_t* pScreen = xcb_setup_roots_iterator(xcb_get_setup(pConnection)).data;
    if (pScreen == nullptr)
        return false;
    const xcb_atom_t atomManager = InternAtom(pConnection, "MANAGER");
    const xcb_atom_t atomSelection = InternAtom(pConnection, "_NET_SYSTEM_TRAY_S0");
    if (atomManager == XCB_ATOM_NONE || atomSelection == XCB_ATOM_NONE)
        return false;
    // The announcement goes to clients that watch the root window's
    // structure; add that to whatever Qt already watches there.
    xcb_get_window_attributes_reply_t* pAttributes =
        xcb_get_window_attributes_reply(pConnection, xcb_get_window_attributes(pConnection, pScreen->root), nullptr);
    if (pAttributes == nullptr)
        return false;
    const uint32_t nMask = pAttributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    std::free(pAttributes);
    xcb_change_window_attributes(pConnection, pScreen->root, XCB_CW_EVENT_MASK, &nMask);
    xcb_flush(pConnection);
    static std::unique_ptr<CXTrayWatcher> s_pWatcher;
    if (s_pWatcher)
        QCoreApplication::instance()->removeNativeEventFilter(s_pWatcher.get());
    s_pWatcher = std::make_unique<CXTrayWatcher>(atomManager, atomSelection, std::move(onAppear));
    QCoreApplication::instance()->installNativeEventFilter(s_pWatcher.get());
    return true;
}
#else
bool WatchForXTrayManager(std::function<void()>)
{
    return false;
}
#endif

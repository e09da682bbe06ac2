// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/XkbIndicators.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstring>

#ifdef ORVANE_HAVE_XKB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/extensions/XKBproto.h>

#include <cstddef>
#endif

namespace {
// An XKB indicator-state event as it comes over the wire (xkbIndicatorNotify
// of XKBproto.h): its type, the XKB event kind, and the state of all
// indicators as bits by index, in the client's byte order.
constexpr std::size_t kEventSize = 32;
constexpr std::size_t kKindOffset = 1;
constexpr std::size_t kStateOffset = 12;
constexpr std::uint8_t kIndicatorStateNotify = 4;
#ifdef ORVANE_HAVE_XKB
static_assert(sizeof(xkbIndicatorNotify) == kEventSize);
static_assert(offsetof(xkbIndicatorNotify, xkbType) == kKindOffset);
static_assert(offsetof(xkbIndicatorNotify, state) == kStateOffset);
static_assert(XkbIndicatorStateNotify == kIndicatorStateNotify);
#endif
} // namespace

CXkbIndicators::CXkbIndicators(const Layout& layout, const bool (&bInitial)[kCount], QObject* pParent)
    : QObject(pParent), m_layout(layout)
{
    std::memcpy(m_bOn, bInitial, sizeof m_bOn);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CXkbIndicators::~CXkbIndicators()
{
    if (QCoreApplication* pApp = QCoreApplication::instance())
        pApp->removeNativeEventFilter(this);
}

bool CXkbIndicators::nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr*)
{
    if (pMessage == nullptr || eventType != "xcb_generic_event_t")
        return false;
    const auto* pBytes = static_cast<const std::uint8_t*>(pMessage);
    if ((pBytes[0] & 0x7f) != m_layout.nEventBase || pBytes[kKindOffset] != kIndicatorStateNotify)
        return false;
    std::uint32_t nState = 0;
    std::memcpy(&nState, pBytes + kStateOffset, sizeof nState);
    bool bOn[kCount] = {};
    for (int i = 0; i < kCount; ++i) {
        const int nIndex = m_layout.nIndex[i];
        bOn[i] = nIndex >= 0 && nIndex < 32 && (nState >> nIndex & 1u) != 0;
    }
    if (std::memcmp(bOn, m_bOn, sizeof bOn) != 0) {
        std::memcpy(m_bOn, bOn, sizeof m_bOn);
        emit changed(m_bOn[kCaps], m_bOn[kNum], m_bOn[kScroll]);
    }
    return false; // the rest of the program may want it too
}

CXkbIndicators* CXkbIndicators::Create(QObject* pParent)
{
#ifdef ORVANE_HAVE_XKB
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = pX11 ? pX11->display() : nullptr;
    if (pDisplay == nullptr)
        return nullptr;
    int nOpcode = 0, nErrorBase = 0, nMajor = XkbMajorVersion, nMinor = XkbMinorVersion;
    Layout layout;
    if (!XkbQueryExtension(pDisplay, &nOpcode, &layout.nEventBase, &nErrorBase, &nMajor, &nMinor))
        return nullptr;
    const char* const pszNames[kCount] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    bool bInitial[kCount] = {};
    for (int i = 0; i < kCount; ++i) {
        const Atom atom = XInternAtom(pDisplay, pszNames[i], True);
        int nIndex = -1;
        Bool bOn = False;
        if (atom != None && XkbGetNamedIndicator(pDisplay, atom, &nIndex, &bOn, nullptr, nullptr)) {
            layout.nIndex[i] = nIndex;
            bInitial[i] = bOn != False;
        }
    }
    if (!XkbSelectEvents(pDisplay, XkbUseCoreKbd, XkbIndicatorStateNotifyMask, XkbIndicatorStateNotifyMask))
        return nullptr;
    XFlush(pDisplay);
    return new CXkbIndicators(layout, bInitial, pParent);
#else
    (void)pParent;
    return nullptr;
#endif
}

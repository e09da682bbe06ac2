#include "frame/XkbIndicators.h"

#ifdef ORVANE_HAVE_XKB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>

namespace {

bool IndicatorOn(Display* pDisplay, const char* pszName)
{
    Bool bOn = False;
    const Atom atom = XInternAtom(pDisplay, pszName, True);
    if (atom == None || !XkbGetNamedIndicator(pDisplay, atom, nullptr, &bOn, nullptr, nullptr))
        return false;
    return bOn != False;
}

} // namespace

bool ReadLockIndicators(bool& bCaps, bool& bNum, bool& bScroll)
{
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = pX11 ? pX11->display() : nullptr;
    if (pDisplay == nullptr)
        return false;
    bCaps = IndicatorOn(pDisplay, "Caps Lock");
    bNum = IndicatorOn(pDisplay, "Num Lock");
    bScroll = IndicatorOn(pDisplay, "Scroll Lock");
    return true;
}
#else
bool ReadLockIndicators(bool&, bool&, bool&)
{
    return false;
}
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's Caps, Num and Scroll Lock indicators as the X server keeps
// them: read once, then followed by the indicator events that XKB sends on
// Qt's own X connection when one changes. Nothing is polled. Kept apart
// because Xlib's macros clash with Qt's names.

#include <QAbstractNativeEventFilter>
#include <QObject>

class CXkbIndicators : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    enum { kCaps, kNum, kScroll, kCount };
    // The first event number of the XKB extension on the connection, and
    // which of the keyboard's indicators is which lock (-1: it has none).
    struct Layout {
        int nEventBase = -1;
        int nIndex[kCount] = {-1, -1, -1};
    };

    // On X11 with XKB: asks for the indicator events and reads the
    // indicators as they are now. nullptr elsewhere: then nothing tells.
    static CXkbIndicators* Create(QObject* pParent);

    // Filters the application's native events from now on.
    CXkbIndicators(const Layout& layout, const bool (&bInitial)[kCount], QObject* pParent = nullptr);
    ~CXkbIndicators() override;

    bool IsOn(int nLock) const { return m_bOn[nLock]; }

    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr* pResult) override;

signals:
    void changed(bool bCaps, bool bNum, bool bScroll);

private:
    Layout m_layout;
    bool m_bOn[kCount] = {};
};

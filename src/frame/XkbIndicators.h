#pragma once
// The keyboard's Caps, Num and Scroll Lock indicators as the X server keeps
// them. Kept apart because Xlib's macros clash with Qt's names.

// False (and nothing set) when the display is not X11 or Xlib is not built in.
bool ReadLockIndicators(bool& bCaps, bool& bNum, bool& bScroll);

#include "Clipboard.h"

namespace {
class NoClipboard final : public IClipboard {
public:
    ClipboardResult SetText(const std::string&) override { return ClipboardResult::NotOpened; }
};

NoClipboard g_noClipboard;
IClipboard* g_pClipboard = &g_noClipboard;
} // namespace

IClipboard& GetClipboard() { return *g_pClipboard; }

void SetClipboard(IClipboard* pClipboard) { g_pClipboard = pClipboard ? pClipboard : &g_noClipboard; }

#include "WakeUp.h"

namespace {
IWakeUp* g_pWakeUp = nullptr;
} // namespace

IWakeUp* GetWakeUp() { return g_pWakeUp; }

void SetWakeUp(IWakeUp* pWakeUp) { g_pWakeUp = pWakeUp; }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profile.h"

#include "MemoryProfile.h"

namespace {
MemoryProfile g_memoryProfile;
IProfile* g_pProfile = &g_memoryProfile;
} // namespace

IProfile& GetProfile() { return *g_pProfile; }

void SetProfile(IProfile* pProfile) { g_pProfile = pProfile ? pProfile : &g_memoryProfile; }

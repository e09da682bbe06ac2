// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWaylandActivation.h"

#ifdef ORVANE_HAVE_WAYLAND

#include "xdg-activation-v1-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

struct Request {
    xdg_activation_v1* pActivation = nullptr;
    std::string strToken;
    bool bDone = false;
};

void OnGlobal(void* pData, wl_registry* pRegistry, uint32_t nName, const char* szInterface, uint32_t)
{
    auto* pRequest = static_cast<Request*>(pData);
    if (pRequest->pActivation == nullptr && std::strcmp(szInterface, xdg_activation_v1_interface.name) == 0)
        pRequest->pActivation =
            static_cast<xdg_activation_v1*>(wl_registry_bind(pRegistry, nName, &xdg_activation_v1_interface, 1));
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

void OnTokenDone(void* pData, xdg_activation_token_v1*, const char* szToken)
{
    auto* pRequest = static_cast<Request*>(pData);
    pRequest->strToken = szToken ? szToken : "";
    pRequest->bDone = true;
}

const xdg_activation_token_v1_listener kTokenListener = {OnTokenDone};

// Dispatches the connection until bDone is set or the deadline passes; false
// on an error or at the deadline.
bool DispatchUntil(wl_display* pDisplay, const bool& bDone, std::chrono::steady_clock::time_point deadline)
{
    while (!bDone) {
        while (wl_display_prepare_read(pDisplay) != 0) {
            if (wl_display_dispatch_pending(pDisplay) < 0)
                return false;
            if (bDone)
                return true;
        }
        if (wl_display_flush(pDisplay) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(pDisplay);
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fd{wl_display_get_fd(pDisplay), POLLIN, 0};
        const int n = left.count() > 0 ? ::poll(&fd, 1, int(left.count())) : 0;
        if (n <= 0) {
            wl_display_cancel_read(pDisplay);
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        if (wl_display_read_events(pDisplay) < 0 || wl_display_dispatch_pending(pDisplay) < 0)
            return false;
    }
    return true;
}

} // namespace

std::string RequestWaylandActivationToken(const std::string& strAppId)
{
    wl_display* pDisplay = wl_display_connect(nullptr);
    if (pDisplay == nullptr)
        return {};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaylandTokenTimeoutMs);
    Request request;
    wl_registry* pRegistry = wl_display_get_registry(pDisplay);
    wl_registry_add_listener(pRegistry, &kRegistryListener, &request);
    // The globals are all announced by the time the sync comes back.
    bool bSynced = false;
    wl_callback* pSync = wl_display_sync(pDisplay);
    static const wl_callback_listener kSyncListener = {
        [](void* pData, wl_callback*, uint32_t) { *static_cast<bool*>(pData) = true; }};
    wl_callback_add_listener(pSync, &kSyncListener, &bSynced);
    if (DispatchUntil(pDisplay, bSynced, deadline) && request.pActivation) {
        xdg_activation_token_v1* pToken = xdg_activation_v1_get_activation_token(request.pActivation);
        xdg_activation_token_v1_add_listener(pToken, &kTokenListener, &request);
        if (!strAppId.empty())
            xdg_activation_token_v1_set_app_id(pToken, strAppId.c_str());
        xdg_activation_token_v1_commit(pToken);
        DispatchUntil(pDisplay, request.bDone, deadline);
        xdg_activation_token_v1_destroy(pToken);
    }
    if (request.pActivation)
        xdg_activation_v1_destroy(request.pActivation);
    wl_callback_destroy(pSync);
    wl_registry_destroy(pRegistry);
    wl_display_roundtrip(pDisplay); // the destroy requests go out before the connection closes
    wl_display_disconnect(pDisplay);
    return request.bDone ? request.strToken : std::string();
}

#else

std::string RequestWaylandActivationToken(const std::string&) { return {}; }

#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single-instance seam: one running copy of the program per user. A second
// start finds the first, sends it the wake-up message and ends; the first
// hears the message through its wake handler.

#include <functional>
#include <string>

// The marker text and the wake-up message name.
inline constexpr const char* kInstanceMarkerText = "This string represents Orvane being currently loaded.";
inline constexpr const char* kActivateInstanceMessage = "Orvane Application Registered String";

class ISingleInstance {
public:
    enum class Claim {
        owner,  // no other instance: this one now holds the marker
        woken,  // another instance holds it and has been sent the wake-up message
        failed, // neither was possible
    };

    virtual ~ISingleInstance() = default;
    // Sends the wake-up message to the instance that holds the marker, or,
    // when there is none, takes the marker.
    virtual Claim ClaimOrWake() = 0;
    // Gives the marker up (nothing when it was not held).
    virtual void Release() = 0;
    virtual bool OwnsMarker() const = 0;
    // Called on the GUI thread for each wake-up message received, with the
    // activation token the second start was launched with (empty when none).
    virtual void SetWakeHandler(std::function<void(const std::string& strActivationToken)> handler) = 0;
};

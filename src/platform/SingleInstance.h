// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single-instance seam: one running copy of the program per user. A second
// start finds the first, sends it the wake-up message and ends; the first
// hears the message through its wake handler. A start that only adds an
// alarm ("orvane --add") sends it a request instead and waits for its answer,
// or, when none runs, works on the data file while no instance can start.

#include <cstddef>
#include <functional>
#include <string>

// The marker text and the wake-up message name.
inline constexpr const char* kInstanceMarkerText = "This string represents Orvane being currently loaded.";
inline constexpr const char* kActivateInstanceMessage = "Orvane Application Registered String";
// The name of the add-alarm request, a message of its own beside the wake-up.
inline constexpr const char* kAddAlarmMessage = "Orvane Add Alarm Request";
// The most bytes an add-alarm request and its answer may carry.
inline constexpr std::size_t kMaxAddRequestBytes = 256 * 1024;
inline constexpr std::size_t kMaxAddAnswerBytes = 64 * 1024;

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

    // The add-alarm request. The bytes are the caller's own; this seam only
    // carries them, to an instance of the same user only.
    enum class Request {
        answered,   // the running instance answered
        noInstance, // none runs
        noAnswer,   // one took the request but ended or did not answer in time
    };
    // Sends strRequest to the running instance and waits for its answer.
    virtual Request SendAddRequest(const std::string& strRequest, std::string& strAnswer)
    {
        (void)strRequest;
        strAnswer.clear();
        return Request::noInstance;
    }
    // Runs work while no instance runs and none can start (under the lock a
    // start takes the marker with): false, without running it, when an
    // instance runs after all.
    virtual bool RunWithoutInstance(const std::function<void()>& work)
    {
        work();
        return true;
    }
    // Called on the GUI thread for each add-alarm request received; answer
    // (once, also later) sends the answer back. Another request can arrive
    // before it is called.
    using AddHandler =
        std::function<void(const std::string& strRequest, std::function<void(const std::string&)> answer)>;
    virtual void SetAddHandler(AddHandler handler) { (void)handler; }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop notification seam: a notification for the alert that is open,
// with a click on it (its default action, with the activation token the
// server sent with it) and a Dismiss action reported back. Without a notification service nothing is shown and nothing said;
// tests record what was asked for.

#include <functional>
#include <string>

class INotifications {
public:
    virtual ~INotifications() = default;
    // Shows the notification of the alert now open, in place of any earlier
    // one; returns at once. onActivate runs when the user clicks it, with
    // the Wayland activation token the server handed on for the click (empty
    // when none); onDismiss when the user chooses its Dismiss action.
    using ActivateHandler = std::function<void(const std::string& strActivationToken)>;
    virtual void ShowAlert(const std::string& strSummary, const std::string& strBody, ActivateHandler onActivate,
                           std::function<void()> onDismiss) = 0;
    // Closes the alert's notification, if one is shown; its actions no longer run.
    virtual void CloseAlert() = 0;
};


#include "Notifications.h"

namespace {
class NoNotifications final : public INotifications {
public:
    void ShowAlert(const std::string&, const std::string&, std::function<void()>, std::function<void()>) override {}
    void CloseAlert() override {}
};

NoNotifications g_noNotifications;
INotifications* g_pNotifications = &g_noNotifications;
} // namespace

INotifications& GetNotifications() { return *g_pNotifications; }

void SetNotifications(INotifications* pNotifications)
{
    g_pNotifications = pNotifications ? pNotifications : &g_noNotifications;
}

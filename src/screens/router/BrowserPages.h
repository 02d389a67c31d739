#pragma once

#include "screens/router/Topic.h"
#include "screens/views/BrowserComp.h"

namespace rummy::screens {

/// Opens the cashier and the profile in the in-app browser. The profile comes back until it is complete.
class BrowserPages : public Topic {
public:
    explicit BrowserPages(Router& router);

    void showCashier();
    void showProfile();
    void close();

private:
    void openURL(const std::string& address, bool isProfilePage);
    void onWebBrowserClosed(bool wasProfilePage);
    void onUserProfile();

    platform::Ref<BrowserComp> _browserComp;
};

} // namespace rummy::screens

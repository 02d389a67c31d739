#pragma once

#include "platform/display/Overlaid.h"
#include "ui/QVViewComp.h"

namespace rummy::screens {

/// One of the operator's pages over the whole screen, under a bar with a button that closes it and raises
/// `GameUIEvent::WEB_BROWSER_CLOSED`. It lies on the overlay, so it stands upright over a table too.
class BrowserComp : public ui::QVViewComp {
public:
    /// The address carries the session id: it is neither logged nor shown.
    BrowserComp(std::string url, bool isOpeningProfilePage)
        : _url(std::move(url)), _isOpeningProfilePage(isOpeningProfilePage) {}

private:
    void createView() override;
    Sprite& createBar(double width);
    void showCannotOpen();
    void onRetire() override { _layer.reset(); }

    std::string _url;
    bool _isOpeningProfilePage;
    platform::Overlaid<Sprite> _layer;
};

} // namespace rummy::screens

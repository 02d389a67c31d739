#pragma once

#include "platform/display/DisplayObject.h"

#include <filesystem>
#include <map>
#include <vector>

namespace rummy::platform {

class PageProcess;
namespace page_channel {
struct Message;
}

/// A web page. It belongs on the overlay: hold it, or a sprite around it, in an `Overlaid`.
///
/// The page is shown by a process of its own, in a window laid into the client's where the view is; it starts
/// with the first address and ends with the view, and with it the browser engine and all that it holds.
///
/// The page stays on its sites: it follows no link, redirect, script or new window to any other place. Its
/// frames load from https addresses only. A link elsewhere raises `LINK_ELSEWHERE` instead, but only when the
/// player's touch on the page led to it, and once for each touch: a page's script can follow links, but it
/// cannot touch.
class WebView : public DisplayObject {
public:
    static constexpr Event<std::string> LINK_ELSEWHERE{"WebViewLinkElsewhere"};
    /// The page cannot be shown after all: its process did not start, or has ended.
    static constexpr Event<> FAILED{"WebViewFailed"};

    /// `sites` are addresses: a page may go wherever one of them has the same scheme, host and port.
    WebView(Size size, std::vector<std::string> sites);
    ~WebView() override;

    /// Opens an http or https address. False, with nothing shown, when it is not one or when this device
    /// cannot show pages.
    bool load(const std::string& url);
    const std::string& url() const { return _url; }

    /// As a phone's web view scales its pages by the screen's pixel ratio: each of the page's pixels is drawn
    /// `scale` pixels wide, and the page lays itself out in the view's width divided by it.
    void setPageScale(double scale);
    double pageScale() const { return _pageScale; }

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

private:
    void onMessage(const page_channel::Message& message);
    void onTouch(bool isDown);
    /// Whether a link now may come from the player's touch, which it then uses up.
    bool takeTouch();
    /// Tells the page's process where the view now shows, if that has changed.
    void follow();

    Size _size;
    std::vector<std::string> _sites;
    std::string _url;
    std::unique_ptr<PageProcess> _process;
    double _pageScale = 1;
    bool _hasUnusedTouch = false;
    std::optional<Seconds> _touchLiftedAt;
};

/// Whether the address has the scheme, host and port of one of the sites.
bool isOnSites(const std::string& address, const std::vector<std::string>& sites);

/// Lets web views start `host`, the executable that shows pages, with these ports in place of those that
/// addresses name. Without this call, as in tests, a web view only remembers its address.
void enableWebPages(std::map<std::uint16_t, std::uint16_t> portMap, std::filesystem::path host);

} // namespace rummy::platform

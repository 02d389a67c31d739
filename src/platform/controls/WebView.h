#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace rummy::platform {

/// A web page. It belongs on the overlay: hold it, or a sprite around it, in an `Overlaid`.
class WebView : public DisplayObject {
public:
    explicit WebView(Size size);
    ~WebView() override;

    /// Opens an http or https address. False, with nothing shown, when it is not one or when this device
    /// cannot show pages.
    bool load(const std::string& url);
    const std::string& url() const { return _url; }

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

private:
    Size _size;
    std::string _url;
    std::unique_ptr<QQuickItem> _page;
};

/// Lets web views start the browser engine, with these ports in place of those that addresses name. Without
/// this call, as in tests, a web view only remembers its address.
void enableWebPages(std::map<std::uint16_t, std::uint16_t> portMap);

} // namespace rummy::platform

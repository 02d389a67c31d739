#pragma once

#include "platform/display/DisplayObject.h"

namespace rummy::platform {

/// A web page. It belongs on the overlay: hold it, or a sprite around it, in an `Overlaid`.
class WebView : public DisplayObject {
public:
    explicit WebView(Size size);
    ~WebView() override;

    /// Only an http or https address is opened.
    void load(const std::string& url);
    const std::string& url() const { return _url; }

    Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }

private:
    Size _size;
    std::string _url;
    std::unique_ptr<QQuickItem> _page;
};

/// Starts the browser engine for pages from now on, and tells how an address is really reached. Without this call,
/// as in tests, a web view only remembers its address.
void enableWebPages(std::function<std::string(const std::string& url)> route);

} // namespace rummy::platform

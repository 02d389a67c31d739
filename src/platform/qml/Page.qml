import QtWebEngine

// The platform sets `guard`, which decides where the page may go.
WebEngineView {
    property var guard

    onNavigationRequested: function (request) {
        if (request.isMainFrame && !guard.allows(request.url,
                request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation))
            request.reject();
    }
    // A new window opens nowhere. One on the site opens in this page, as on a phone.
    onNewWindowRequested: function (request) {
        if (guard.allows(request.requestedUrl, request.userInitiated))
            url = request.requestedUrl;
    }
}

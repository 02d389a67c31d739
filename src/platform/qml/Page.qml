import QtQml
import QtWebEngine

// The platform sets `guard`, which decides where the page and its frames may go.
WebEngineView {
    property var guard
    // Set by the platform, as a phone's pixel ratio.
    property real pageScale: 1

    zoomFactor: pageScale

    onNavigationRequested: function (request) {
        const allowed = request.isMainFrame
            ? guard.allowsPage(request.url,
                request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
            : guard.allowsFrame(request.url);
        if (!allowed)
            request.reject();
    }
    // A new window opens nowhere. One on the site opens in this page, as on a phone.
    onNewWindowRequested: function (request) {
        if (guard.allowsPage(request.requestedUrl, request.userInitiated))
            url = request.requestedUrl;
    }

    // The engine opens an empty page without asking: a tapped link to one, in any frame, does nothing instead.
    // This runs apart from the page's own scripts, which cannot see it.
    Component.onCompleted: {
        const links = WebEngine.script();
        links.name = "links";
        links.injectionPoint = WebEngineScript.DocumentCreation;
        links.worldId = WebEngineScript.ApplicationWorld;
        links.runsOnSubFrames = true;
        links.sourceCode = `addEventListener("click", (event) => {
            const link = event.target instanceof Element && event.target.closest("a[href], area[href]");
            if (link && link.protocol === "about:")
                event.preventDefault();
        }, true);`;
        userScripts.insert(links);
    }
}

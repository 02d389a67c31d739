#include "EnginePage.h"
#include "NativeScreen.h"
#include "PageServer.h"
#include "Processes.h"

#include "platform/controls/WebView.h"
#include "platform/display/Overlaid.h"
#include "support/PlatformTest.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace rummy::platform {
namespace {

// The engine will not start its sandbox as root, and the client leaves switching it off to whoever starts it
// so: here that is the test, also when it is run without the scripts.
const bool sandboxLeftToRoot = geteuid() == 0 && setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0) == 0;

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double BAR = 60;
constexpr double ROW = 120;

/// A cashier on the operator's site, whose rows of 120 pixels are links.
constexpr std::string_view CASHIER = R"(<!doctype html><title>loading</title>
<style>body {{ margin: 0; background: #1e6e4a }} a, div, input {{ display: block; height: 120px }}
    input {{ width: 100%; box-sizing: border-box }}</style>
<a href="{away}/promo">a link elsewhere</a>
<a id="busy" href="{away}/tapped">a link whose script goes elsewhere too</a>
<a href="about:blank">an empty page</a>
<a href="mailto:help@example.com">mail</a>
<div>no link</div>
<a href="/jump">a link that the site sends elsewhere</a>
<input id="amount" placeholder="an amount">
<script>
    document.getElementById("busy").onclick = () => {{
        for (let i = 0; i < 5; ++i)
            location.href = "{away}/busy" + i;
        window.open("{away}/window");
    }};
    // Counted a little after the click's own work is done. A page that the click has emptied counts no more.
    let clicks = 0;
    addEventListener("click", () => setTimeout(() => document.title = "clicks " + ++clicks, 300));
    addEventListener("load", () => document.title = "ready");
    document.getElementById("amount").oninput = (event) => document.title = "amount " + event.target.value;

</script>)";

/// Tries every way that a script has to leave, and then moves on the site so that the test knows it is done.
constexpr std::string_view RESTLESS = R"(<!doctype html><title>restless</title><body><script>
    location.href = "{away}/href";
    location.assign("{away}/assign");
    const made = document.createElement("a");
    made.href = "{away}/anchor";
    document.body.appendChild(made);
    made.click();
    window.open("{away}/window");
    const form = document.createElement("form");
    form.action = "{away}/form";
    document.body.appendChild(form);
    form.submit();
    setTimeout(() => location.href = "/settled", 300);
</script>)";

constexpr std::string_view FRAMED = R"(<!doctype html><title>loading</title>
<style>body {{ margin: 0 }} iframe {{ display: block; border: 0 }}</style>
<iframe src="/frame"></iframe><iframe src="{away}/frame"></iframe><iframe src="{plain}/frame"></iframe>
<script>addEventListener("load", () => document.title = "ready")</script>)";

/// A link that would empty the whole page. Once clicked, the frame moves the page on the site a little later,
/// so that the test knows it is done; an emptied page has lost the frame, and goes nowhere.
constexpr std::string_view FRAME = R"(<!doctype html><title>frame</title>
<style>body {{ margin: 0; background: #1e6e4a }} a {{ display: block; height: 150px }}</style>
<a href="about:blank" target="_top">an empty page</a>
<script>addEventListener("click", () => setTimeout(() => top.location.href = "/settled", 300))</script>)";

/// Says in its title how wide the page is laid out, in its own pixels.
constexpr std::string_view MEASURED = R"(<!doctype html><meta name=viewport content='width=device-width'>
<title>loading</title><script>addEventListener("load", () => document.title = "width " + innerWidth)</script>)";

struct WebPages : test::PlatformTest {
    WebPages() {
        // The engine reads the certificate database once, as it starts.
        static const bool trusted = (test::trustLocalAuthority(), true);
        (void)trusted;
        // The tests see the page through the engine's remote debugging, which listens where the environment
        // says when the engine starts, in whichever process that is.
        test::DevTools::shared();
        enableWebPages({{443, site.port()}}, test::packageDirectory() / "rummy-page");
        const auto fill = [&](std::string_view page) {
            return fmt::format(fmt::runtime(page), fmt::arg("away", away()),
                               fmt::arg("plain", plain.origin()));
        };
        site.pages = {{"/cashier", fill(CASHIER)},
                      {"/restless", fill(RESTLESS)},
                      {"/framed", fill(FRAMED)},
                      {"/settled", "<title>settled</title>"},
                      {"/measured", std::string(MEASURED)},
                      {"/measured-again", std::string(MEASURED)},
                      {"/frame", fill(FRAME)}};
        site.redirects = {{"/jump", away() + "/landing"}};
        plain.pages = site.pages;
        phone.open({640, 960});
    }

    /// The same server under its other name is another origin.
    std::string away() const { return site.origin("127.0.0.1"); }

    /// Opens the page as the cashier does, below a bar, and waits until it has that title, if one is given.
    test::EnginePage open(const std::string& path, const std::string& title = "ready", double scale = 1) {
        WebView& view = page.emplace(Size{640, 960 - BAR}, std::vector<std::string>{"https://localhost/"});
        view.setY(BAR);
        view.setPageScale(scale);
        owner.listen(view, WebView::LINK_ELSEWHERE,
                     [this](const std::string& address) { handed.push_back(address); });
        page.attach();
        if (!view.load("https://localhost" + path))
            throw std::runtime_error("the page did not open");
        test::EnginePage engine;
        if (!title.empty()) {
            EXPECT_TRUE(test::waitForRealEvents([&] { return engine.title() == title; })) << engine.title();
        }
        return engine;
    }

    /// Until the page's green shows there: the engine takes no touch before.
    bool waitUntilDrawn(Point point = row(4)) {
        return test::waitForRealEvents([&] { return screen().colorAt(point) == 0x1e6e4a; });
    }

    test::NativeScreen screen() { return test::NativeScreen(phone.stage()); }

    /// The middle of a row of the cashier.
    static Point row(int index) { return {320, BAR + ROW * (index + 0.5)}; }

    /// Until the page has handled that many clicks, and the guard has decided on where they led.
    static bool waitForClicks(test::EnginePage& engine, int count) {
        return test::waitForRealEvents([&] { return engine.title() == fmt::format("clicks {}", count); });
    }

    bool waitUntilAskedFor(const std::string& path) {
        return test::waitForRealEvents([&] { return site.wasAskedFor(path); });
    }

    ~WebPages() override {
        // Each test leaves no page behind, that the next could take for its own.
        page.reset();
        EXPECT_TRUE(test::waitForRealEvents([] { return test::descendantProcesses().empty(); }));
    }

    test::PageServer site;
    test::PageServer plain{test::PageServer::Scheme::Http};
    Overlaid<WebView> page;
    std::vector<std::string> handed;
};

/// Whether this process has loaded a library whose name holds that text.
bool hasLoaded(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos)
            return true;
    return false;
}

// A toolkit that no longer starts the engine as the page's process sets it up fails here, and not only in a
// player's cashier.
TEST_F(WebPages, TheEngineStartsAndDrawsInThePlaceOfTheView) {
    open("/cashier");
    EXPECT_TRUE(waitUntilDrawn()) << std::hex << screen().colorAt(row(4));
    // Above the view, the client's own screen shows.
    EXPECT_NE(screen().colorAt({320, BAR / 2}), 0x1e6e4a);
    EXPECT_FALSE(hasLoaded("libQt6WebEngine"));
}

TEST_F(WebPages, KeysReachTheFieldThatWasTapped) {
    test::EnginePage engine = open("/cashier");
    ASSERT_TRUE(waitUntilDrawn());
    screen().tap(row(6));
    ASSERT_TRUE(waitForClicks(engine, 1));
    screen().type("250");
    EXPECT_TRUE(test::waitForRealEvents([&] { return engine.title() == "amount 250"; })) << engine.title();
}

TEST_F(WebPages, APageIsScaledAsAPhoneScalesItAndFitsTheViewsWidth) {
    // The tall screen's canvas is 1.6875 times the small one's, and its page as wide in the page's pixels.
    constexpr double SCALE = 1.6875;
    const auto width = [](const std::string& title) {
        return std::stod(title.substr(std::string("width ").size()));
    };
    test::EnginePage engine = open("/measured", "", SCALE);
    ASSERT_TRUE(test::waitForRealEvents([&] { return engine.title().starts_with("width"); }))
        << engine.title();
    EXPECT_NEAR(width(engine.title()), 640 / SCALE, 1);

    // And so is the next page.
    engine.runScript("location.href = '/measured-again'");
    ASSERT_TRUE(test::waitForRealEvents(
        [&] { return engine.url().ends_with("/measured-again") && engine.title().starts_with("width"); }));
    EXPECT_NEAR(width(engine.title()), 640 / SCALE, 1);
}

TEST_F(WebPages, AScriptHandsNothingToTheSystemBrowser) {
    test::EnginePage engine = open("/restless", "settled");
    EXPECT_THAT(handed, IsEmpty());
    EXPECT_EQ(engine.url(), site.origin() + "/settled");
    for (const char* path : {"/href", "/assign", "/anchor", "/window", "/form?"})
        EXPECT_FALSE(site.wasAskedFor(path)) << path;
}

TEST_F(WebPages, ATouchHandsOneLinkAtMost) {
    test::EnginePage engine = open("/cashier");
    const std::string cashier = engine.url();
    ASSERT_TRUE(waitUntilDrawn());

    screen().tap(row(0));
    ASSERT_TRUE(waitForClicks(engine, 1));
    EXPECT_THAT(handed, ElementsAre(away() + "/promo"));

    // Six ways out on one touch: the first is handed on.
    screen().tap(row(1));
    ASSERT_TRUE(waitForClicks(engine, 2));
    EXPECT_THAT(handed, ElementsAre(away() + "/promo", away() + "/busy0"));

    // None of these changes anything, nor does a script long after a touch.
    for (int index : {2, 3, 4}) {
        screen().tap(row(index));
        ASSERT_TRUE(waitForClicks(engine, index + 1)) << engine.url();
    }
    EXPECT_EQ(engine.url(), cashier);
    clock.advance(3s);
    engine.runScript(fmt::format("location.href = '{}/late'", away()));
    engine.runScript("setTimeout(() => location.href = '/settled', 300)");
    ASSERT_TRUE(test::waitForRealEvents([&] { return engine.title() == "settled"; }));
    EXPECT_EQ(handed.size(), 2U) << testing::PrintToString(handed);
    for (const char* path : {"/promo", "/tapped", "/busy1", "/busy4", "/window", "/late"})
        EXPECT_FALSE(site.wasAskedFor(path)) << path;
}

TEST_F(WebPages, ARedirectElsewhereIsNotFollowedNorHandedOn) {
    test::EnginePage engine = open("/cashier");
    const std::string cashier = engine.url();
    ASSERT_TRUE(waitUntilDrawn());

    engine.watchLoads();
    screen().tap(row(5));
    ASSERT_TRUE(waitUntilAskedFor("/jump"));
    ASSERT_TRUE(engine.waitUntilLoadEnds());
    EXPECT_EQ(engine.url(), cashier);
    EXPECT_THAT(handed, IsEmpty());
    EXPECT_FALSE(site.wasAskedFor("/landing"));
}

TEST_F(WebPages, FramesLoadOnlyFromHttpsAndCannotEmptyThePage) {
    test::EnginePage engine = open("/framed");
    EXPECT_EQ(std::ranges::count(site.requested, "/frame"), 2);
    EXPECT_THAT(plain.requested, IsEmpty());

    // The first frame is the site's own.
    const Point link{100, BAR + 75};
    ASSERT_TRUE(waitUntilDrawn(link));
    screen().tap(link);
    EXPECT_TRUE(test::waitForRealEvents([&] { return engine.title() == "settled"; })) << engine.url();
}

// Where the page's process cannot start, or ends by itself, the view says so, and the game goes on.
TEST_F(WebPages, APageWhoseProcessIsGoneSaysSo) {
    const auto failures = [this](WebView& view) {
        auto count = std::make_shared<int>(0);
        owner.listen(view, WebView::FAILED, [count] { ++*count; });
        return count;
    };

    enableWebPages({{443, site.port()}}, test::packageDirectory() / "no-such-program");
    WebView& missing = page.emplace(Size{640, 900}, std::vector<std::string>{"https://localhost/"});
    page.attach();
    const auto missed = failures(missing);
    EXPECT_TRUE(missing.load("https://localhost/cashier"));
    EXPECT_TRUE(test::waitForRealEvents([&] { return *missed == 1; }));

    enableWebPages({{443, site.port()}}, test::packageDirectory() / "rummy-page");
    open("/cashier");
    const auto ended = failures(*page);
    ASSERT_TRUE(waitUntilDrawn());
    const auto processes = test::descendantProcesses();
    const auto host = std::ranges::find_if(processes, [](const std::string& process) {
        return process.find("rummy-page") != std::string::npos;
    });
    ASSERT_NE(host, processes.end()) << testing::PrintToString(processes);
    kill(std::stoi(*host), SIGKILL);
    EXPECT_TRUE(test::waitForRealEvents([&] { return *ended == 1; }));
}

// The engine holds much memory, in processes of its own: a closed cashier gives it all back.
TEST_F(WebPages, ClosingThePageEndsItsProcesses) {
    open("/cashier");
    ASSERT_TRUE(waitUntilDrawn());

    page.reset();
    std::vector<std::string> left;
    EXPECT_TRUE(test::waitForRealEvents([&] {
        left = test::descendantProcesses();
        return left.empty();
    })) << testing::PrintToString(left);
}

} // namespace
} // namespace rummy::platform

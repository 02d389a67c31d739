/*
 * Checks the display tree, its drawing and its tweens from the outside: touches go in through
 * `phone`, time passes by `clock`, and results come back as positions, events, pixel colours or
 * counts of live objects. The Rendering tests build small scenes from textures whose pixels are
 * known, several made here byte by byte, and compare colours either with worked-out values or with
 * the same pictures drawn another way. Several tests put a turned, scaled canvas on the stage,
 * which makes fractional pixel edges and the turning of the window part of what is checked.
 */
#include "Scene.h"
#include "support/Frames.h"

#include "platform/controls/TextInput.h"
#include "platform/display/Backdrop.h"
#include "platform/display/Flock.h"
#include "platform/display/Overlaid.h"
#include "platform/display/PixelFile.h"
#include "support/qt/Toolkit.h"

#include <array>
#include <fstream>
#include <functional>
#include <list>
#include <numbers>

namespace rummy::platform {
namespace {

using testing::ElementsAre;
using Display = test::PlatformTest;
using Rendering = test::PlatformTest;
using Tweens = test::PlatformTest;

Sprite& addTurnedCanvas(Stage& stage, double scale) {
    auto& canvas = stage.add<Sprite>();
    // A canvas point (x, y) lands on the stage at (width - scale * y, scale * x). The quarter turn
    // alone would send the content to negative x, so the canvas is moved right by the screen's
    // width. At scale 2 on a width of 1280, (120, 210) lands at (860, 240).
    canvas.setScale(scale);
    canvas.setRotation(std::numbers::pi / 2);
    canvas.setX(stage.screenWidth());
    return canvas;
}

TEST_F(Display, ADragOnAScaledTurnedCanvasStaysWithTheObjectFirstTouched) {
    auto& canvas = addTurnedCanvas(phone.open({1280, 1920}), 2);
    auto& card = canvas.addChild(makeBox({100, 200, 50, 50}));
    auto& other = canvas.addChild(makeBox({300, 200, 50, 50}));
    // A fully transparent object still takes touches, while the invisible box, though it lies on
    // top and covers both, takes none.
    card.setAlpha(0);
    canvas.addChild(makeBox({0, 0, 960, 640})).setVisible(false);
    std::vector<Point> seen;
    // The canvas hears the touches that its children get. The target stays `card` even when the
    // finger is over `other`, and the release repeats the last point, hence three entries.
    owner.listen(canvas, TouchEvent::TOUCH, [&](const Touch& touch, const EventRoute& route) {
        EXPECT_EQ(&route.target, &card);
        seen.push_back(canvas.globalToLocal(touch.stagePoint));
    });
    owner.listen(card, TouchEvent::TAP, [] { FAIL() << "the touch ended elsewhere"; });

    phone.press({1280 - 2 * 210, 2 * 120});
    phone.moveTo(phone.centerOf(other));
    phone.release();

    EXPECT_THAT(seen, ElementsAre(Point{120, 210}, Point{325, 225}, Point{325, 225}));
}

TEST_F(Display, TheWindowTurnsWithTheCanvasExceptWhileTheOverlayIsInUse) {
    auto& canvas = addTurnedCanvas(phone.stage(), 1);
    // (900, 10) on the canvas is (640 - 10, 900) = (630, 900) on the stage. With the window turned
    // along it comes out as (900, 10) again; with the overlay attached the window stands upright
    // and the stage point comes through unchanged.
    const auto whereInWindow = [&] { return phone.stage().toWindow(canvas.localToGlobal({900, 10})); };
    EXPECT_EQ(whereInWindow(), (Point{900, 10}));

    Overlaid<TextInput> field;
    field.emplace(200, 40, TextFormat{});
    field.attach();
    EXPECT_EQ(whereInWindow(), (Point{630, 900}));

    field.detach();
    EXPECT_EQ(whereInWindow(), (Point{900, 10}));
}

TEST_F(Display, AHandlerMayDestroyItsObjectItsParentAndALaterListener) {
    auto& window = phone.stage().add<Sprite>();
    auto& button = window.addChild(makeButton("Close", {10, 10, 100, 40}));
    auto bystander = makeOwned<Object>();
    // Counted while all of them live. The five that go include the window, the button and the
    // bystander, which the handler destroys by its reset.
    const auto before = Object::liveCount();
    // The button is taken out of the tree by its own handler, yet `setX` is called on it
    // afterwards, so it has to live until the handler returns.
    button.listen(button, TouchEvent::TAP, [&] {
        button.removeFromParent();
        window.removeFromParent();
        bystander.reset();
        button.setX(5);
    });
    bystander->listen(button, TouchEvent::TAP, [] { FAIL(); });
    // The timer and the tween belong to the button, so they must go with it; `pendingCount` shows
    // that nothing of them waits on the clock.
    button.after(1s, [] { FAIL(); });
    button.animate({.x = 50, .duration = 1s, .onComplete = [] { FAIL(); }});

    phone.tap("Close");
    clock.advance(5s);

    EXPECT_FALSE(phone.shows("Close"));
    EXPECT_EQ(Object::liveCount(), before - 5);
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST_F(Display, ContainersMeasureAndStretchTheirChildrenButLabelsResizeTheirBox) {
    Sprite group;
    group.addChild(makeBox({10, 10, 20, 20}));
    group.addChild(makeBox({40, 0, 20, 10}));
    EXPECT_EQ(group.bounds(), (Rect{10, 0, 50, 30}));
    group.setWidth(100);
    EXPECT_EQ(group.scaleX(), 2);
    EXPECT_FALSE((Rect{0, 0, 10, 10}.overlaps({10, 0, 10, 10})));

    Label label(400, 30, "<b>Plain</b> text");
    const Size glyphs = label.textSize();
    // A wider box leaves the text as it is and a narrower one cuts it off. Shrink makes the text
    // fit the box, whereas Width makes the box fit the text, back at its first size.
    label.setWidth(600);
    EXPECT_EQ(label.textSize(), glyphs);
    label.setWidth(glyphs.width / 2);
    EXPECT_TRUE(label.isTruncated());
    label.setFit(Label::Fit::Shrink);
    EXPECT_FALSE(label.isTruncated());
    label.setFit(Label::Fit::Width);
    EXPECT_NEAR(label.width(), glyphs.width, 1);

    label.setHtmlText("<b>Plain</b> text<img src='file:///etc/passwd' width='500' height='9'>");
    EXPECT_LT(label.width(), glyphs.width);
}

// CTest runs this one under OpenGL too.
TEST_F(Rendering, FiltersOrderAndClippingGiveTheExpectedPixels) {
    auto& scene = phone.stage().add<Sprite>();
    auto& tinted = scene.addChild(makeBox({0, 0, 100, 100}));
    tinted.setFilter(ColorMatrix::tint(0x80C040));
    // Put in at index 0, the white box lies beneath the tinted one although it came later: at x =
    // 75 the tint shows, at 125 the white beside it.
    scene.addChildAt(makeBox({50, 0, 100, 100}), 0);
    auto& grey = scene.add<Sprite>();
    // Grey is the mean of the three channels: orange F0, 90, 30 gives 90, and blue 20, 40, C0
    // gives 60, all in hexadecimal.
    grey.setFilter(ColorMatrix::grey());
    grey.addChild(makeBox({0, 200, 100, 100}, false));
    auto& clipped = scene.add<Sprite>();
    clipped.setPosition(200, 200);
    clipped.setClip(Size{100, 50});
    clipped.addChild(makeBox({0, 0, 100, 100}, false));

    EXPECT_EQ(phone.colorAt({75, 50}), 0x80C040U);
    EXPECT_EQ(phone.colorAt({125, 50}), 0xFFFFFFU);
    EXPECT_EQ(phone.colorAt({50, 220}), 0x909090U);
    EXPECT_EQ(phone.colorAt({50, 280}), 0x606060U);
    EXPECT_EQ(phone.colorAt({250, 220}), 0xF09030U);
    EXPECT_EQ(phone.colorAt({250, 280}), 0x000000U);

    grey.setFilter({});
    scene.children().front()->bringToFront();
    EXPECT_EQ(phone.colorAt({50, 280}), 0x2040C0U);
    EXPECT_EQ(phone.colorAt({75, 50}), 0xFFFFFFU);
}

TEST_F(Rendering, PicturesBuiltHiddenShowWhenTheyOrTheirParentsDo) {
    auto& outer = phone.stage().add<Sprite>();
    outer.setVisible(false);
    auto& inner = outer.add<Sprite>();
    auto& nested = inner.addChild(makeBox({0, 0, 100, 100}));
    auto& own = phone.stage().addChild(makeBox({200, 0, 100, 100}));
    own.setVisible(false);
    EXPECT_NE(phone.colorAt({50, 50}), 0xFFFFFFU);
    EXPECT_NE(phone.colorAt({250, 50}), 0xFFFFFFU);

    // Showing `outer` has to reach `nested` two levels down, although neither `inner` nor `nested`
    // is changed itself.
    outer.setVisible(true);
    own.setVisible(true);
    EXPECT_EQ(phone.colorAt({50, 50}), 0xFFFFFFU);
    EXPECT_EQ(phone.colorAt({250, 50}), 0xFFFFFFU);

    // Once shown, a picture changed while hidden shows its change.
    inner.setVisible(false);
    nested.setTexture(Texture(testSheet(), "orange", {4, 0, 4, 2}, 1, 0));
    EXPECT_NE(phone.colorAt({1, 1}), 0xF09030U);
    inner.setVisible(true);
    EXPECT_EQ(phone.colorAt({1, 1}), 0xF09030U);
}

/// What the phone shows at points over an area of the screen, as colour channels.
std::vector<int> channelsOver(test::Phone& phone, const Rect& area) {
    std::vector<Point> points;
    // Takes about 13 columns by 11 rows, row by row, and gives red, green and blue for each point.
    // Two calls with the same area sample the same points, so their results can be compared index
    // by index.
    for (double y = area.y; y < area.bottom(); y += area.height / 11)
        for (double x = area.x; x < area.right(); x += area.width / 13)
            points.push_back({x, y});
    std::vector<int> channels;
    for (const Color color : phone.colorsAt(points))
        channels.insert(channels.end(), {int(color >> 16 & 0xFF), int(color >> 8 & 0xFF), int(color & 0xFF)});
    return channels;
}

/// Drawn once, the pixels differ from those drawn picture by picture at most by rounding.
void expectAlike(const std::vector<int>& seen, const std::vector<int>& expected) {
    // An unequal count could make the loop read past the end of `expected`. ASSERT leaves just
    // this function, not the test that called it.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t index = 0; index < seen.size(); ++index)
        EXPECT_NEAR(seen[index], expected[index], 1) << "at channel " << index;
}

TEST_F(Rendering, ABackdropShowsWhatItsPicturesShowOneByOneWhereverTheScreenShowsIt) {
    auto& canvas = addTurnedCanvas(phone.open({1080, 1920}), 1.6875);
    const Texture orange(testSheet(), "orange", {4, 0, 4, 2}, 1, 0);
    const Texture white(testSheet(), "white", {0, 0, 4, 4}, 1, 0);
    const Rect below{10.3, 20, 200, 90};
    const Rect above{60, 40.6, 30.5, 25};
    auto& apart = canvas.add<Sprite>();
    for (const auto& [texture, place] : {std::pair(orange, below), std::pair(white, above)}) {
        auto& picture = apart.addChild(makeOwned<Image>(texture));
        picture.setPosition(place.x, place.y);
        picture.setSize(place.width, place.height);
    }
    auto& backdrop = canvas.add<Backdrop>();
    backdrop.add(orange, below);
    backdrop.add(white, above);
    // Where the pictures lie on the screen, at both scales.
    const Rect around{850, 0, 230, 380};
    // One of the two is hidden while the other is read, since they lie at the same place. The
    // pictures' own pixels are returned so that the caller can tell whether the view changed
    // between two comparisons.
    const auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        backdrop.setVisible(false);
        apart.setVisible(true);
        const std::vector<int> oneByOne = channelsOver(phone, around);
        apart.setVisible(false);
        backdrop.setVisible(true);
        expectAlike(channelsOver(phone, around), oneByOne);
        return oneByOne;
    };

    const std::vector<int> first = compare("at a fractional scale");
    canvas.setScale(1.25);
    EXPECT_NE(compare("once the canvas is scaled again"), first);
    // A move takes the pixels along, and draws nothing anew.
    canvas.setY(canvas.y() + 12);
    compare("once the canvas is moved");
    // While the overlay is in use, the window stands upright and the canvas lies turned in it.
    Overlaid<TextInput> field;
    field.emplace(200, 40, TextFormat{});
    field.attach();
    compare("turned in the window");
    field.detach();
    compare("upright again");
}

/// Columns one pixel wide, black and white in turn.
Texture stripes() {
    constexpr std::uint32_t SIDE = 64;
    std::string pixels;
    // Half of the columns are white, so a picture shrunk by averaging tends to a middle grey near
    // 0x80, while one that skips columns shows plain black or white.
    for (std::uint32_t y = 0; y < SIDE; ++y)
        for (std::uint32_t x = 0; x < SIDE; ++x)
            pixels.append(3, x % 2 ? '\xFF' : '\0').push_back('\xFF'); // blue, green, red, then opaque
    const std::string file =
        PixelFile::write({.width = SIDE, .height = SIDE}, pixels, PixelFile::Effort::Quick);
    return Texture(Bitmap::fromPixels(file).value(), "stripes");
}

/// Twelve pixels square: a border three pixels wide around an orange middle, cut into nine at the border.
Texture panel() {
    constexpr std::uint32_t SIDE = 12;
    constexpr std::uint32_t BORDER = 3;
    std::string pixels;
    for (std::uint32_t y = 0; y < SIDE; ++y)
        for (std::uint32_t x = 0; x < SIDE; ++x) {
            // The least distance to the four sides decides: (2, 6) gives 2 and belongs to the
            // border, (3, 6) gives 3 and belongs to the middle. The unsigned subtractions can't
            // wrap, as x and y end at SIDE - 1.
            const bool isMiddle = std::min({x, y, SIDE - 1 - x, SIDE - 1 - y}) >= BORDER;
            pixels.append(isMiddle ? "\x30\x90\xF0\xFF" : "\x40\x30\x20\xFF", 4); // blue, green, red, alpha
        }
    const std::string file =
        PixelFile::write({.width = SIDE, .height = SIDE}, pixels, PixelFile::Effort::Quick);
    return Texture(Bitmap::fromPixels(file).value(), "panel", {0, 0, SIDE, SIDE}, 1, BORDER);
}

TEST_F(Rendering, AStretchedPanelKeepsItsBorderAndShowsItsMiddleFiltered) {
    auto& picture = phone.stage().addChild(makeOwned<Image>(panel()));
    picture.setPosition(100, 100);
    picture.setWidth(300);
    picture.setHeight(200);
    // Two corners and an edge, then two points of the middle. (104, 200) is 4 pixels in, just past
    // the border of 3. Had the border been stretched along with the panel, 300 / 12 = 25 times, it
    // would be 75 wide and cover that point.
    const auto seen = [&] {
        return phone.colorsAt({{101, 101}, {250, 101}, {398, 298}, {104, 200}, {250, 200}});
    };
    EXPECT_THAT(seen(), ElementsAre(0x203040U, 0x203040U, 0x203040U, 0xF09030U, 0xF09030U));
    picture.setFilter(ColorMatrix::grey());
    EXPECT_THAT(seen(), ElementsAre(0x303030U, 0x303030U, 0x303030U, 0x909090U, 0x909090U));

    // Its cells meet between pixels: across the border into the middle, each pixel lies between the two
    // colours, with no seam of the black beneath.
    picture.setFilter({});
    // The border now ends at 100.4 + 3 = 103.4, inside a pixel, so that pixel may mix both
    // colours.
    picture.setPosition(100.4, 100.4);
    picture.setWidth(300.3);
    std::vector<Point> across;
    for (double x = 100.5; x < 112; ++x)
        across.push_back({x, 200.5});
    for (const Color color : phone.colorsAt(across))
        for (const int shift : {0, 8, 16}) {
            const int channel = static_cast<int>(color >> shift & 0xFF);
            // Channels are compared one by one and need min and max, because red and green rise
            // from the border to the middle while blue falls from 0x40 to 0x30.
            const int border = static_cast<int>(0x203040U >> shift & 0xFF);
            const int middle = static_cast<int>(0xF09030U >> shift & 0xFF);
            EXPECT_GE(channel, std::min(border, middle) - 1) << std::hex << color;
            EXPECT_LE(channel, std::max(border, middle) + 1) << std::hex << color;
        }
}

/// Whether each channel of a colour lies between those of two others, give or take one.
bool liesBetween(Color color, Color one, Color other) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        const auto channel = [shift](Color of) { return static_cast<int>(of >> shift & 0xFF); };
        return channel(color) >= std::min(channel(one), channel(other)) - 1 &&
               channel(color) <= std::max(channel(one), channel(other)) + 1;
    });
}

TEST_F(Rendering, ThePanelsCellsMeetWithoutASeamAtAnyScale) {
    // The panel's outermost corner pixels are clear, as a rounded panel's are, so that its corners are drawn
    // filtered and its edges and middle, of one colour each, unfiltered.
    constexpr std::uint32_t SIDE = 12;
    constexpr std::uint32_t BORDER = 3;
    std::string pixels;
    for (std::uint32_t y = 0; y < SIDE; ++y)
        for (std::uint32_t x = 0; x < SIDE; ++x) {
            const bool isCorner = (x == 0 || x == SIDE - 1) && (y == 0 || y == SIDE - 1);
            const bool isMiddle = std::min({x, y, SIDE - 1 - x, SIDE - 1 - y}) >= BORDER;
            // The lengths are given because a zero byte would end a plain C string, and the clear
            // pixels consist of nothing else.
            pixels.append(isCorner ? std::string_view("\0\0\0\0", 4)
                                   : std::string_view(isMiddle ? "\x30\x90\xF0\xFF" : "\x40\x30\x20\xFF", 4));
        }
    const Texture rounded(Bitmap::fromPixels(PixelFile::write({.width = SIDE, .height = SIDE}, pixels,
                                                              PixelFile::Effort::Quick))
                              .value(),
                          "rounded", {0, 0, SIDE, SIDE}, 1, BORDER);
    constexpr Color EDGE = 0x203040;
    constexpr Color MIDDLE = 0xF09030;

    auto& canvas = phone.stage().add<Sprite>();
    auto& picture = canvas.add<Image>(rounded);
    struct Case {
        double scale;
        Point place;
        Size size;
        bool isGrey = false;
        bool isTurned = false;
    };
    // In the second only the canvas changes: the picture has to see that its cells no longer meet on whole
    // pixels.
    for (const Case& shown :
         {Case{1.6875, {10.3, 20.7}, {100.3, 60.6}}, Case{1.72, {10.3, 20.7}, {100.3, 60.6}},
          Case{1.6875, {31.1, 7.45}, {57.7, 201.2}, true},
          Case{1.6875, {40.3, 20.7}, {100.3, 60.6}, false, true}, Case{1.5, {12.25, 3.6}, {80.5, 40.3}},
          Case{2.3, {3.3, 9.9}, {41.1, 33.3}, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "at a scale of " << shown.scale << ", " << shown.place.x << "," << shown.place.y
                     << (shown.isGrey ? ", grey" : "") << (shown.isTurned ? ", turned" : ""));
        canvas.setScale(shown.scale);
        canvas.setRotation(shown.isTurned ? std::numbers::pi / 2 : 0);
        canvas.setX(shown.isTurned ? phone.stage().screenWidth() : 0);
        picture.setPosition(shown.place.x, shown.place.y);
        picture.setWidth(shown.size.width);
        picture.setHeight(shown.size.height);
        // Set just when it differs. Between the first and second case, which repeat place, size
        // and filter, the picture then gets no new filter that could make it look at its cells
        // again.
        if (const ColorMatrix filter = shown.isGrey ? ColorMatrix::grey() : ColorMatrix{};
            picture.effectiveFilter() != filter)
            picture.setFilter(filter);
        const Color edge = shown.isGrey ? 0x303030 : EDGE;
        const Color middle = shown.isGrey ? 0x909090 : MIDDLE;

        // Every pixel across the panel through its middle, and along its border bands away from the corners.
        const Rect bounds = picture.boundsIn(phone.stage());
        // Half the border's width on screen, which leads to the middle of the band: 3 * 1.6875 / 2
        // = 2.53 pixels.
        const double band = BORDER * shown.scale / 2;
        // Gives pixel centres, leaving out the first and last pixel, which the panel may cover in
        // part. From 17.38 to 186.64, as in the first case, these are 18.5 to 185.5.
        const auto pixelsAlong = [](double from, double to, const std::function<Point(double)>& at) {
            std::vector<Point> points;
            for (double step = std::floor(from) + 1.5; step < to - 1; ++step)
                points.push_back(at(step));
            return points;
        };
        const std::vector<Point> across = pixelsAlong(bounds.x, bounds.right(), [&](double x) {
            return Point{x, std::floor(bounds.center().y) + 0.5};
        });
        const std::vector<Point> down = pixelsAlong(bounds.y, bounds.bottom(), [&](double y) {
            return Point{std::floor(bounds.center().x) + 0.5, y};
        });
        // Starting half a band in skips the clear corner pixel: at 1.6875 the panel begins at
        // 17.38 and that pixel ends at 19.07, while the first sample is at 20.5.
        const std::vector<Point> top = pixelsAlong(bounds.x + band, bounds.right() - band, [&](double x) {
            return Point{x, std::floor(bounds.y + band) + 0.5};
        });
        const std::vector<Point> right = pixelsAlong(bounds.y + band, bounds.bottom() - band, [&](double y) {
            return Point{std::floor(bounds.right() - band) + 0.5, y};
        });
        // Across the middle a pixel may be anything from the edge's colour to the middle's; on a band, only
        // the edge's.
        for (const auto& [line, inner] :
             {std::pair{across, middle}, {down, middle}, {top, edge}, {right, edge}}) {
            const std::vector<Color> colors = phone.colorsAt(line);
            for (std::size_t index = 0; index < line.size(); ++index)
                EXPECT_TRUE(liesBetween(colors[index], edge, inner))
                    << std::hex << colors[index] << std::dec << " at " << line[index].x << ","
                    << line[index].y;
        }
    }
}

/// The least and the most that one channel shows over the middle of an area.
std::pair<int, int> rangeOver(test::Phone& phone, const Rect& area) {
    // A quarter is left off on each side so that the background around the picture is not sampled.
    // The channels are taken together, as the stripes have no colour.
    const std::vector<int> channels = channelsOver(
        phone, {area.x + area.width / 4, area.y + area.height / 4, area.width / 2, area.height / 2});
    const auto [least, most] = std::ranges::minmax(channels);
    return {least, most};
}

TEST_F(Rendering, APrescaledPictureShrunkByItselfOrItsParentShowsTheMeanOfItsPixels) {
    auto& parent = phone.stage().add<Sprite>();
    parent.setPosition(100, 100);
    auto& picture = parent.add<Image>(stripes());
    picture.setPrescaled(true);
    const auto shown = [&] { return rangeOver(phone, picture.boundsIn(phone.stage())); };
    // Separate black and white columns give a contrast near 0xFF; a mean of both leaves the
    // channels between 0x40 and 0xC0.
    const auto contrast = [&] {
        const auto [least, most] = shown();
        return most - least;
    };
    EXPECT_GT(contrast(), 0xC0) << "at its own size";

    for (const double scale : {0.3, 0.55, 0.12}) {
        picture.setScale(scale);
        const auto [least, most] = shown();
        EXPECT_GT(least, 0x40) << "at " << scale;
        EXPECT_LT(most, 0xC0) << "at " << scale;
    }
    picture.setScale(1);
    parent.setScale(0.3);
    EXPECT_GT(shown().first, 0x40) << "shrunk by its parent";

    parent.setScale(1);
    picture.setScale(3);
    EXPECT_GT(contrast(), 0xC0) << "grown";
}

/// Sixteen pixels square, fading from clear on the left to opaque on the right, and from red to green down.
Texture fading() {
    constexpr std::uint32_t SIDE = 16;
    std::string pixels;
    // Alpha is x * 17, from 0 to 255 at x = 15. Red falls from 255 to 15 and green rises from 0 to
    // 240, and neither is multiplied by alpha.
    for (std::uint32_t y = 0; y < SIDE; ++y)
        for (std::uint32_t x = 0; x < SIDE; ++x)
            pixels += {'\x20', static_cast<char>(y * 16), static_cast<char>(255 - y * 16),
                       static_cast<char>(x * 17)};
    const std::string file =
        PixelFile::write({.width = SIDE, .height = SIDE}, pixels, PixelFile::Effort::Quick);
    return Texture(Bitmap::fromPixels(file).value(), "fading");
}

// CTest runs this one under OpenGL too, where the pictures draw themselves.
TEST_F(Rendering, AFlockShowsWhatItsPicturesShowOneByOneWhileTheyFlyAndWhenTheyHaveGone) {
    auto& canvas = addTurnedCanvas(phone.open({1080, 1920}), 1.6875);
    // The same pictures twice: one by one, and in a flock 64 points or 108 pixels further.
    constexpr double APART = 64;
    std::array<Sprite*, 2> groups{&canvas.add<Sprite>(), &canvas.add<Flock>()};
    // 108 pixels is a whole number, so both groups meet the pixel grid alike. A shift with a
    // fraction could round their edges differently, and the exact comparison below would fail.
    groups[1]->setX(APART);
    std::array<std::vector<Image*>, 2> pictures;
    for (std::size_t group = 0; group < groups.size(); ++group)
        for (const Texture& texture :
             {stripes(), Texture(testSheet(), "sheet", {0, 0, 8, 4}, 1, 0), fading()}) {
            auto& picture = groups[group]->add<Image>(texture);
            picture.setPrescaled(true);
            pictures[group].push_back(&picture);
        }
    const auto forBoth = [&](const std::function<void(std::size_t, Image&)>& change) {
        for (const auto& group : pictures)
            for (std::size_t index = 0; index < group.size(); ++index)
                change(index, *group[index]);
    };
    const auto place = [](Image& picture, Point at, double scale) {
        picture.setPosition(at);
        picture.setScale(scale);
    };
    // Where each group lies in the window's pixels.
    const auto window = [&](double x) {
        // The window may show the canvas turned, so the corners can come in another order; the
        // least coordinates and the absolute differences give a proper rectangle. The width of 64
        // points is 108 pixels, and the height of 60 rounds from 101.25 to 101.
        const Point from = phone.stage().toWindow(canvas.localToGlobal({x, 0}));
        const Point to = phone.stage().toWindow(canvas.localToGlobal({x + APART, 60}));
        return Rect{std::floor(std::min(from.x, to.x)), std::floor(std::min(from.y, to.y)),
                    std::round(std::abs(to.x - from.x)), std::round(std::abs(to.y - from.y))};
    };
    const auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(phone.paintedPixels(window(APART)), phone.paintedPixels(window(0)));
    };

    forBoth([&](std::size_t index, Image& picture) {
        // At these places and scales the pictures stay within 64 by 60 points, so neither group
        // reaches into the other's area. The third, the lowest, ends at 30.1 + 16 * 1.7 = 57.3.
        const std::array<std::pair<Point, double>, 3> start{
            {{{3.3, 4.6}, 0.62}, {{20.2, 10.7}, 3.9}, {{12.5, 30.1}, 1.7}}};
        place(picture, start.at(index).first, start.at(index).second);
    });
    pictures[0][2]->setAlpha(0.6);
    pictures[1][2]->setAlpha(0.6);
    compare("shrunk, grown, and half seen");
    forBoth([&](std::size_t index, Image& picture) {
        place(picture, picture.position() + Point{5.3, -2.1}, picture.scaleX() * (index == 0 ? 0.7 : 1));
    });
    compare("moved, and the first shrunk past the next size");
    forBoth([](std::size_t index, Image& picture) { picture.setVisible(index != 1); });
    compare("one hidden");
    // With nothing left to draw, the flock has to clear what it drew last.
    forBoth([](std::size_t, Image& picture) { picture.setVisible(false); });
    compare("all gone");
}

TEST_F(Display, AFontFileNamesItsOwnWeight) {
    // The toolkit keeps reading a registered font's bytes.
    static std::list<std::string> files;
    // A std::list doesn't move its strings as it grows, so the references given out stay valid;
    // being static, it outlives the test.
    const auto read = [](const char* path) -> const std::string& {
        std::ifstream file(path, std::ios::binary);
        return files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    struct Case {
        const char* name;
        const char* path;
        int weight;
    };
    for (const Case& each : {Case{"testButtonFont", RUMMY_BUTTON_FONT, 500},
                             {"testLightFont", RUMMY_LIGHT_FONT, 400},
                             {"testDisplayFont", RUMMY_DISPLAY_FONT, 700}}) {
        const std::string& bytes = read(each.path);
        ASSERT_FALSE(bytes.empty()) << each.path;
        registerFont(each.name, bytes);
        EXPECT_EQ(test::fontWeight(TextFormat{each.name}), each.weight) << each.name;
    }
}

TEST_F(Rendering, AnUnchangedSceneAsksForNoFrame) {
    auto& button = phone.stage().addChild(makeButton("Join", {0, 0, 100, 100}));
    test::letFramesPass();
    // Frames still due from building the scene are let through first, so the count starts from
    // rest.
    const auto settled = phone.stage().framesDrawn();

    clock.advance(1min);
    // These calls set what is already set, and time passed with nothing to animate; neither may
    // ask for a frame. The move to 1 afterwards shows that a real change does.
    button.setPosition(0, 0);
    button.setEnabled(true);
    phone.all<Label>().front()->setText("Join");
    test::letFramesPass();
    EXPECT_EQ(phone.stage().framesDrawn(), settled);

    button.setX(1);
    EXPECT_TRUE(test::drawsFrame(phone.stage()));
}

TEST_F(Rendering, AChangeThatThePlayerWaitsForIsDrawnWithoutWaitingForMore) {
    auto& label = phone.stage().add<Label>(100, 40, "Wait");
    test::letFramesPass();
    const auto settled = phone.stage().framesDrawn();

    label.setText("Play");
    // The queue is delivered without waiting for timers, so the frame has to come from `drawSoon`
    // and not from the toolkit's usual delay. `settled + 1` also rules out a second frame.
    phone.stage().drawSoon();
    // The toolkit's own wait for more changes runs on a timer.
    test::deliverQueuedEvents();

    EXPECT_EQ(phone.stage().framesDrawn(), settled + 1);
}

TEST_F(Tweens, KeepTheirDelayEasingAndCallbacks) {
    Sprite card;
    std::vector<std::string> calls;
    card.animate({.x = 100,
                  .duration = 1s,
                  .delay = 1s,
                  .onStart = [&] { calls.emplace_back("start"); },
                  .onComplete = [&] { calls.emplace_back("end"); }});
    clock.advance(999ms);
    EXPECT_TRUE(calls.empty());
    // At 1.5 s the tween is half done after its delay, yet x is near 75 and not 50: the default
    // easing starts fast, as 1 - 0.5 * 0.5 = 0.75 does.
    clock.advance(501ms);
    EXPECT_NEAR(card.x(), 75, 2);
    clock.advance(500ms);
    EXPECT_EQ(card.x(), 100);
    EXPECT_THAT(calls, ElementsAre("start", "end"));

    // Without a duration the tween ends inside the call, before the clock moves.
    card.animate({.y = 7, .onComplete = [&] { calls.emplace_back("at once"); }});
    EXPECT_EQ(calls.back(), "at once");

    // One repeat with yoyo makes two passes of a second: alpha goes from 1 to 0 and back to 1.
    card.animate({.alpha = 0, .duration = 1s, .easing = Easing::Linear, .repeats = 1, .yoyo = true});
    clock.advance(1s);
    EXPECT_NEAR(card.alpha(), 0, 0.05);
    clock.advance(1s);
    EXPECT_EQ(card.alpha(), 1);
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST_F(Tweens, ALaterOneTakesThePropertyOverAndACancelledOneNeverCompletes) {
    Sprite card;
    bool completed = false;
    card.animate({.x = 100, .y = 100, .duration = 2s, .onComplete = [&] { completed = true; }});
    // Takes over x alone. The first tween goes on with y and still completes after its 2 s; if it
    // had kept x too, the card would end at 100 and not at -5.
    card.animate({.x = -5, .duration = 1s});
    card.animate({.alpha = 0, .duration = 1s, .onComplete = [] { FAIL(); }}).cancel();

    clock.advance(2s);

    EXPECT_EQ(card.position(), (Point{-5, 100}));
    EXPECT_TRUE(completed);
}

} // namespace
} // namespace rummy::platform

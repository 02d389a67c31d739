/*
 * Builds the launcher's screen from an atlas that is cut out of embedded data. The constructor
 * fits a canvas of 640 by 960 design points into the screen and adds the parts that stay:
 * backdrop, emblem, title and text. `setState` then changes the words and refills the content
 * layer with the state's icon and either its buttons or a turning ring. Both take their words from
 * the one table in `lookOf`. A tapped button just dispatches its event from this movie, so acting
 * on it and choosing the next state are left to the listeners.
 */
#include "launcher/UpdateMovie.h"

#include "core/Atlas.h"
#include "launcher/EmbeddedData.h"
#include "platform/Clock.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Label.h"

#include <numbers>

namespace rummy::launcher {

using namespace platform;

namespace {

// The positions and sizes below are in these design points, whatever the screen measures. The
// text, for example, starts at (640 - 520) / 2 = 60 and so keeps equal margins.
constexpr Size CANVAS{640, 960};
constexpr Point EMBLEM{320, 250};
constexpr Point ICON{320, 500};
constexpr double TITLE_TOP = 580;
constexpr double TEXT_TOP = 630;
constexpr double TEXT_WIDTH = 520;
constexpr double BUTTONS_MIDDLE = 790;
constexpr double BUTTON_STEP = 250;

} // namespace

struct UpdateMovie::Choice {
    const char* name;
    const char* caption;
    Event<> action;
    bool isQuiet = false;
};

struct UpdateMovie::Look {
    const char* icon;
    const char* title;
    const char* text;
    /// A state without choices is at work, and shows a turning ring.
    std::vector<Choice> choices;
};

const UpdateMovie::Look& UpdateMovie::lookOf(State state) {
    // The rows must stand in the order of `State`, since its value is the index. A new state needs
    // a row at the same place, and the array's size raised with it. The last row belongs to
    // `UpdateRefused`, which borrows the loading icon and, having no choices, also gets the ring.
    static const std::array<Look, 8> LOOKS{{
        {"checking", "Getting ready", "Checking the game files."},
        {"downloading", "Updating the game", "Downloading the latest files. Please keep the app open."},
        {"mandatoryUpdate",
         "Update required",
         "This version is no longer supported. Please install the new one to keep playing.",
         {{"okBtn", "Update", GO_TO_STORE}}},
        {"optionalUpdate",
         "Update available",
         "A new version of the app is ready. Would you like to install it now?",
         {{"laterBtn", "Later", UPDATE_LATER, true}, {"yesBtn", "Update", GO_TO_STORE}}},
        {"loading", "Loading", "Shuffling the cards."},
        {"networkError",
         "Download failed",
         "The game files could not be fetched. Please check your connection, or play with the ones you have.",
         {{"playBtn", "Play", START_GAME, true}, {"okBtn", "Try again", NETWORK_ERROR_RESUME}}},
        {"installationFailure",
         "The game cannot start",
         "Its files could not be installed. Free some space and open the app again, or reinstall it.",
         {{"okBtn", "Exit", EXIT_APP}}},
        {"loading", "Update not installed",
         "The new game files did not pass their check, so the game you have will start."},
    }};
    // `at` throws for a value beyond the table, where plain indexing would read past its end.
    return LOOKS.at(static_cast<std::size_t>(state));
}

UpdateMovie::UpdateMovie(Size screen, State state)
    : _atlas(core::cutAtlas(Bitmap::fromPixels(embeddedUpdateScreenSheet()).value(),
                            core::Xml::parse(embeddedUpdateScreenRegions()))) {
    // The labels made below name these two fonts, so both are registered first.
    registerFont("buttonFont", embeddedButtonFont());
    registerFont("lightFont", embeddedLightFont());
    // A quarter turn to the left about the top left corner would leave the movie above the screen,
    // so it is moved down by the screen's height. That needs the height before the swap. On 1920
    // by 1080 the rest then lays itself out for 1080 by 1920.
    if (screen.width > screen.height) {
        setRotation(-std::numbers::pi / 2);
        setY(screen.height);
        std::swap(screen.width, screen.height);
    }
    // Stretched over the whole screen and added first, so that it also fills the margins which the
    // canvas leaves.
    add<Image>(_atlas.getTexture("backdrop")).setSize(screen.width, screen.height);

    auto& canvas = add<Sprite>();
    // The smaller ratio keeps the whole canvas visible, and the position shares out what remains.
    // On 1080 by 1920 the ratios are 1.6875 and 2; the canvas becomes 1080 by 1620, with 150 free
    // above and below.
    const double scale = std::min(screen.width / CANVAS.width, screen.height / CANVAS.height);
    canvas.setScale(scale);
    canvas.setPosition((screen.width - CANVAS.width * scale) / 2,
                       (screen.height - CANVAS.height * scale) / 2);
    addPicture(canvas, "emblem", EMBLEM);
    // Every state has a title and a text, which only change their words.
    _title =
        &canvas.add<Label>(CANVAS.width, 48, lookOf(state).title, TextFormat{"buttonFont", 34, 0xFFFFFF});
    _title->setY(TITLE_TOP);
    _text = &canvas.add<Label>(TEXT_WIDTH, 100, lookOf(state).text, TextFormat{"lightFont", 22, 0xC9D0E0});
    _text->setVerticalAlign(VerticalAlign::Top);
    _text->setPosition((CANVAS.width - TEXT_WIDTH) / 2, TEXT_TOP);
    _content = &canvas.add<Sprite>();
    // Comes last, because it writes to the two labels and fills the content layer.
    setState(state);
}

void UpdateMovie::setState(State state) {
    const Look& look = lookOf(state);
    _content->removeChildren();
    addPicture(*_content, look.icon, ICON);
    _title->setText(look.title);
    _text->setText(look.text);

    // Centres the row of buttons: one stands at 320, two at 195 and 445. The size is cast before 1
    // is taken off, as an unsigned zero would wrap round for a state without choices.
    double x = (CANVAS.width - BUTTON_STEP * (static_cast<double>(look.choices.size()) - 1)) / 2;
    for (const Choice& choice : look.choices)
        addButton(choice, std::exchange(x, x + BUTTON_STEP));
    if (look.choices.empty()) {
        DisplayObject& ring = addPicture(*_content, "ring", ICON);
        // The angle follows the clock instead of growing by a step per frame, so a slow frame does
        // not slow the turning.
        ring.everyFrame(
            [&ring] { ring.setRotation(2 * std::numbers::pi * Clock::current().elapsed().count()); });
    }
}

// The pivot lies in the middle, so `center` places the picture by its centre and the ring turns on
// the spot.
DisplayObject& UpdateMovie::addPicture(Sprite& parent, std::string_view name, Point center) {
    auto& picture = parent.add<Image>(_atlas.getTexture(name));
    picture.centerPivot();
    picture.setPosition(center);
    return picture;
}

void UpdateMovie::addButton(const Choice& choice, double centerX) {
    // Both skins share one plate, the pressed one darkened by a filter.
    const Texture plate = _atlas.getTexture(choice.isQuiet ? "quietButton" : "button");
    auto pressed = makeOwned<Image>(plate);
    pressed->setFilter(ColorMatrix::brightness(-0.12));

    auto& button = _content->add<Button>();
    button.setName(choice.name);
    button.setDefaultSkin(makeOwned<Image>(plate));
    button.setSkin(ButtonState::Down, std::move(pressed));
    button.add<Label>(plate.size().width, plate.size().height, choice.caption,
                      TextFormat{"buttonFont", 24, choice.isQuiet ? 0xFFFFFFU : 0x1D1F25U});
    button.centerPivot();
    button.setPosition(centerX, BUTTONS_MIDDLE);
    listen(button, TouchEvent::TAP, [this, action = choice.action] { dispatch(action); });
}

} // namespace rummy::launcher

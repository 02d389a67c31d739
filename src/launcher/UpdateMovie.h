#pragma once

#include "platform/display/Label.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace rummy::launcher {

/// The launcher's one screen, which stays in the state that it was last given.
class UpdateMovie : public platform::Sprite {
public:
    enum class State {
        Checking,
        Downloading,
        MandatoryUpdate,
        OptionalUpdate,
        Loading,
        NetworkError,
        InstallationFailure,
        /// Loading the installed game, since the downloaded files failed their check.
        UpdateRefused
    };

    static constexpr platform::Event<> GO_TO_STORE{"GoToStore"};
    static constexpr platform::Event<> UPDATE_LATER{"UpdateLater"};
    static constexpr platform::Event<> NETWORK_ERROR_RESUME{"NetworkErrorResume"};
    static constexpr platform::Event<> EXIT_APP{"ExitAPP"};
    /// Plays the installed game, without the files that could not be fetched.
    static constexpr platform::Event<> START_GAME{"StartGame"};

    /// Fills a screen of this size; on one that is wider than high it lies turned.
    UpdateMovie(platform::Size screen, State state);

    void setState(State state);

private:
    struct Choice;
    struct Look;
    static const Look& lookOf(State state);

    DisplayObject& addPicture(Sprite& parent, std::string_view name, platform::Point center);
    void addButton(const Choice& choice, double centerX);

    platform::TextureAtlas _atlas;
    platform::Label* _title;
    platform::Label* _text;
    /// The pictures and buttons that change with the state, in design points.
    platform::Sprite* _content;
};

} // namespace rummy::launcher

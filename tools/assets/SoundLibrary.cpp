/*
 * Composes short sounds from swishes and struck notes and stores them as text in an XML document.
 * The helpers each return a finished Track; composeSoundLibrary() pairs these with names and
 * encodes them in the order of its table.
 */
#include "assets/SoundLibrary.h"

#include "assets/Track.h"

namespace rummy::assets {
namespace {

constexpr Overtone BELL[] = {
    {1, 1, 0.24}, {1.003, 0.3, 0.22}, {2, 0.3, 0.14}, {3.01, 0.12, 0.08}, {4.2, 0.06, 0.04}};
constexpr Overtone MARIMBA[] = {{1, 1, 0.09}, {3.93, 0.22, 0.025}, {9.2, 0.04, 0.01}};
constexpr Overtone WOOD_BLOCK[] = {{1, 1, 0.016}, {1.58, 0.45, 0.01}, {2.6, 0.2, 0.005}};
constexpr Overtone CARD_ON_CLOTH[] = {{1, 1, 0.018}, {2.3, 0.6, 0.01}, {5.1, 0.3, 0.005}};

// Every tune keeps to one pentatonic scale, so sounds that overlap never clash.
constexpr double G4 = 392.0, C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.0, C6 = 1046.5, E6 = 1318.5;

/// One flick for each of the thirteen cards, in step with their flight to the hand.
Track deal() {
    Track track(1.05);
    for (int card = 0; card < 13; ++card) {
        // card * 5 % 3 runs 0, 2, 1, so the wobble repeats 1, 1.12, 1.06 and neighbouring flicks
        // differ. The last card starts at 12 * 0.07 = 0.84, within the track's 1.05.
        const double start = card * 0.07, wobble = 1 + 0.06 * (card * 5 % 3);
        track.swish(start, 0.075, 3000 * wobble, 1700, card % 2 ? 0.8 : 1);
        track.strike(start + 0.035, 230 * wobble, CARD_ON_CLOTH, 0.14);
    }
    return track;
}

Track pick() {
    Track track(0.22);
    track.swish(0, 0.2, 1000, 3400);
    return track;
}

Track discard() {
    Track track(0.24);
    track.swish(0, 0.11, 3000, 1200);
    track.strike(0.075, 210, CARD_ON_CLOTH, 0.55);
    return track;
}

// The first note starts at 0 and the others follow a step apart: three notes at 0.11 fall at 0,
// 0.11 and 0.22. A step of 0 would strike them together.
Track melody(double length, double step, std::initializer_list<double> notes,
             std::span<const Overtone> instrument) {
    Track track(length);
    double start = 0;
    for (const double note : notes) {
        track.strike(start, note, instrument);
        start += step;
    }
    return track;
}

Track fanfare() {
    Track track = melody(1.6, 0.1, {C5, E5, G5, A5}, MARIMBA);
    // The run's last note starts at 0.3; these four then share one start and form a chord.
    for (const double note : {C5, G5, C6, E6})
        track.strike(0.44, note, BELL, 0.42);
    return track;
}

} // namespace

pugi::xml_document composeSoundLibrary() {
    const std::pair<const char*, Track> sounds[] = {
        {"deal", deal()},
        {"pick", pick()},
        {"discard", discard()},
        {"dropSound", melody(0.65, 0.11, {E5, C5, G4}, MARIMBA)},
        {"turnbell", melody(1.1, 0.13, {A5, E6}, BELL)},
        {"timeTicker", melody(0.12, 0, {C6}, WOOD_BLOCK)},
        {"joinSound", melody(0.42, 0.07, {C5, G5}, MARIMBA)},
        {"wonGame", fanfare()},
    };
    pugi::xml_document document;
    auto library = document.append_child("SoundLibrary");
    for (const auto& [name, track] : sounds) {
        auto sound = library.append_child("Sound");
        sound.append_attribute("name") = name;
        // The base64 bytes are a temporary, which lasts until the text has been copied into the
        // document.
        sound.text() = track.toWav().toBase64().constData();
    }
    return document;
}

} // namespace rummy::assets

#pragma once

#include <QByteArray>

#include <random>
#include <span>
#include <vector>

namespace rummy::assets {

/// One overtone of a struck instrument.
struct Overtone {
    double ratio; ///< Of the note's frequency.
    double level;
    double decay; ///< Seconds in which it falls to about a third.
};

/// A mono recording that notes and noises are mixed into. Times are seconds, frequencies hertz.
class Track {
public:
    explicit Track(double length);

    void strike(double start, double frequency, std::span<const Overtone> instrument, double level = 1);
    /// Filtered noise that swells and fades while its pitch glides: paper moving over cloth.
    void swish(double start, double length, double fromFrequency, double toFrequency, double level = 1);

    /// A 16-bit WAV file, faded out and brought up to just under full scale.
    QByteArray toWav() const;

private:
    std::vector<double> _samples;
    std::minstd_rand _noise;
};

} // namespace rummy::assets

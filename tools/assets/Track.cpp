/*
 * Mixes decaying sine waves and filtered noise into one buffer of samples and encodes it as a WAV
 * file. The constructor fixes the length; strike and swish only add to the buffer, so sounds may
 * overlap and levels matter only relative to each other. toWav scales and fades the values as it
 * writes them and leaves the buffer as it was.
 */
#include "assets/Track.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rummy::assets {
namespace {

using std::numbers::pi;

constexpr quint32 SAMPLE_RATE = 44100;
/// Both ends of a sound are ramped, because a step would be heard as a click.
constexpr double ATTACK = 0.002;
constexpr double FADE_OUT = 0.04;
constexpr double PEAK = 0.95;

std::size_t sampleAt(double time) {
    return static_cast<std::size_t>(time * SAMPLE_RATE);
}

// The RIFF size counts all that follows its own field: 36 more bytes of header, then the samples.
// The constants' types set how many bytes each field takes.
void writeWavHeader(QDataStream& out, quint32 dataSize) {
    constexpr quint16 PCM = 1, CHANNELS = 1, SAMPLE_SIZE = 2, SAMPLE_BITS = 16;
    constexpr quint32 FORMAT_SIZE = 16, HEADER_REST = 36;
    out.writeRawData("RIFF", 4);
    out << HEADER_REST + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    out << FORMAT_SIZE << PCM << CHANNELS << SAMPLE_RATE << SAMPLE_RATE * SAMPLE_SIZE << SAMPLE_SIZE
        << SAMPLE_BITS;
    out.writeRawData("data", 4);
    out << dataSize;
}

} // namespace

Track::Track(double length) : _samples(sampleAt(length)) {}

// A note has no length: it rings until the recording ends.
void Track::strike(double start, double frequency, std::span<const Overtone> instrument, double level) {
    const auto first = sampleAt(start);
    for (auto i = first; i < _samples.size(); ++i) {
        const double time = static_cast<double>(i - first) / SAMPLE_RATE;
        for (const auto& overtone : instrument) {
            const double envelope = std::min(time / ATTACK, 1.0) * std::exp(-time / overtone.decay);
            _samples[i] +=
                level * overtone.level * envelope * std::sin(2 * pi * frequency * overtone.ratio * time);
        }
    }
}

void Track::swish(double start, double length, double fromFrequency, double toFrequency, double level) {
    constexpr double DAMPING = 0.9;
    const auto first = sampleAt(start), count = sampleAt(length);
    double low = 0, band = 0, smoothed = 0;
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        const double tuning =
            2 * std::sin(pi * std::lerp(fromFrequency, toFrequency, progress) / SAMPLE_RATE);
        // The generator runs on between calls, so a second swish gets different noise.
        const double noise = 2.0 * static_cast<double>(_noise()) / std::minstd_rand::max() - 1;
        // A state-variable band-pass filter, then a gentle low-pass that takes the hiss off.
        low += tuning * band;
        band += tuning * (noise - low - DAMPING * band);
        smoothed += 0.5 * (band - smoothed);
        // The swell is zero at both ends and peaks where the root is 0.5, a quarter of the way
        // through.
        _samples[first + i] += level * smoothed * std::pow(std::sin(pi * std::sqrt(progress)), 2);
    }
}

QByteArray Track::toWav() const {
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // The loudest sample of either sign lands at 0.95 * 32767, about 31129.
    const double gain = PEAK * std::numeric_limits<qint16>::max() / std::max(-lowest, highest);

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeWavHeader(out, static_cast<quint32>(_samples.size() * sizeof(qint16)));
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // Falls to zero at the last sample; the fade covers the last 1764.
        const double timeLeft = static_cast<double>(_samples.size() - 1 - i) / SAMPLE_RATE;
        out << static_cast<qint16>(std::lround(_samples[i] * gain * std::min(timeLeft / FADE_OUT, 1.0)));
    }
    return wav;
}

} // namespace rummy::assets

#include "platform/device/Sounds.h"

#include "platform/device/Wave.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <map>

namespace rummy::platform {
namespace {

/// Time for the device to play out what it has buffered.
constexpr std::chrono::milliseconds DRAIN_TIME{1000};

struct Clip {
    QAudioFormat format;
    QByteArray samples;
};

Clip clipOf(const Wave& wave) {
    Clip clip{{}, QByteArray::fromStdString(wave.samples)};
    clip.format.setSampleRate(wave.sampleRate);
    clip.format.setChannelCount(wave.channels);
    clip.format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return clip;
}

/// Every playing has a stream of its own, which the system mixes with the others.
void startPlaying(const Clip& clip, double volume, QObject& parent) {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    auto* sink = new QAudioSink(output, clip.format, &parent);
    auto* source = new QBuffer(sink);
    source->setData(clip.samples);
    source->open(QIODevice::ReadOnly);
    sink->setVolume(volume);
    sink->start(source);

    const std::chrono::microseconds length{
        clip.format.durationForBytes(static_cast<qint32>(clip.samples.size()))};
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(length) + DRAIN_TIME, sink,
                       &QObject::deleteLater);
}

/// Talks to the audio system on a thread of its own: finding a device or opening a stream can take longer
/// than a frame.
class SystemSounds final : public Sounds {
public:
    ~SystemSounds() override {
        _thread.quit();
        _thread.wait();
    }

    bool add(const std::string& name, std::string_view wavFile) override {
        const std::optional<Wave> wave = Wave::decode(wavFile);
        if (!wave)
            return false;
        _clips[name] = clipOf(*wave);
        if (!_player)
            startThread();
        return true;
    }

    bool play(const std::string& name, double volume) override {
        const auto found = _clips.find(name);
        if (found == _clips.end())
            return false;
        QMetaObject::invokeMethod(_player, [clip = found->second, volume, player = _player] {
            startPlaying(clip, volume, *player);
        });
        return true;
    }

private:
    void startThread() {
        _player = new QObject;
        _player->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _player, &QObject::deleteLater);
        _thread.start();
        // Looks for the device now, so that the first sound is not late.
        QMetaObject::invokeMethod(_player, [] { QMediaDevices::defaultAudioOutput(); });
    }

    std::map<std::string, Clip> _clips;
    QThread _thread;
    QObject* _player = nullptr; // deleted by the thread as it ends
};

} // namespace

std::unique_ptr<Sounds> makeSystemSounds() {
    return std::make_unique<SystemSounds>();
}

} // namespace rummy::platform

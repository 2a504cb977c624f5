#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/core/Reports.h"

namespace brinehold {

namespace {

constexpr std::size_t MaxChannels = 48;
/// A streamed clip plays from this many buffers of a second each, refilled every frame: the game may stall for
/// several seconds, while loading a level, before the music runs dry.
constexpr int StreamBuffers = 4;
constexpr double StreamBufferSeconds = 1;

/// A playing voice on the device. A streamed clip has buffers of its own, which it queues in turn.
struct Channel {
    ALuint source = 0;
    std::vector<ALuint> buffers;
    /// The next sample of a streamed clip to queue.
    std::size_t next = 0;
    /// Whether a streamed clip has nothing more to queue.
    bool drained = false;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
    }

    ~OpenAlDevice() override {
        for (const auto& [voice, channel] : channels) {
            Delete(channel);
        }
        for (const auto& [name, buffer] : buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void Render(const std::vector<std::shared_ptr<Voice>>& voices, bool suspended) override {
        std::erase_if(channels, [](const auto& channel) { return Release(*channel.first, channel.second); });
        for (const auto& voice : voices) {
            if (!channels.contains(voice) && !voice->ended && channels.size() < MaxChannels) {
                channels.emplace(voice, MakeChannel(*voice));
            }
        }
        for (auto& [voice, channel] : channels) {
            if (voice->clip->IsStreamed()) {
                Feed(*voice, channel);
            }
            Adjust(*voice, channel, suspended);
        }
    }

private:
    static void Delete(const Channel& channel) {
        alDeleteSources(1, &channel.source);
        if (!channel.buffers.empty()) {
            alDeleteBuffers(static_cast<ALsizei>(channel.buffers.size()), channel.buffers.data());
        }
    }

    static bool Release(const Voice& voice, const Channel& channel) {
        if (voice.ended) {
            Delete(channel);
        }
        return voice.ended;
    }

    Channel MakeChannel(const Voice& voice) {
        const AudioClip& clip = *voice.clip;
        Channel channel;
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        if (clip.IsStreamed()) {
            channel.buffers.resize(StreamBuffers);
            alGenBuffers(StreamBuffers, channel.buffers.data());
            channel.next = static_cast<std::size_t>(std::max(0.0, voice.time) * clip.sampleRate) % clip.sampleCount;
            for (const ALuint buffer : channel.buffers) {
                Queue(voice, channel, buffer);
            }
            return channel;
        }
        ALuint& buffer = buffers[clip.name];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), static_cast<ALsizei>(clip.samples.size()),
                         clip.sampleRate);
        }
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.time));
        return channel;
    }

    /// Fills the buffer with the clip's next second, from its beginning again when it loops, and queues it.
    static void Queue(const Voice& voice, Channel& channel, ALuint buffer) {
        const AudioClip& clip = *voice.clip;
        if (channel.drained) {
            return;
        }
        const auto count = static_cast<std::size_t>(StreamBufferSeconds * clip.sampleRate);
        std::string samples;
        try {
            samples = clip.Read(channel.next, count);
            if (samples.size() < count * 2 && voice.loop) {
                samples += clip.Read(0, count - samples.size() / 2);
            }
        } catch (const ContentError& error) {
            Reports::File({ReportKind::Content, "Sound", error.what()});
            samples.clear();
        }
        if (samples.empty()) {
            channel.drained = true;
            return;
        }
        channel.next = (channel.next + samples.size() / 2) % clip.sampleCount;
        if (!voice.loop && channel.next < samples.size() / 2) {
            channel.drained = true;
        }
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size()), clip.sampleRate);
        alSourceQueueBuffers(channel.source, 1, &buffer);
    }

    /// Queues again the buffers that have been heard.
    static void Feed(const Voice& voice, Channel& channel) {
        ALint heard = 0;
        alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &heard);
        for (; heard > 0; --heard) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(channel.source, 1, &buffer);
            Queue(voice, channel, buffer);
        }
    }

    static void Adjust(const Voice& voice, const Channel& channel, bool suspended) {
        const ALuint source = channel.source;
        alSourcef(source, AL_GAIN, std::clamp(voice.volume, 0.0f, 1.0f));
        alSourcef(source, AL_PITCH, voice.pitch);
        // A streamed clip loops by queueing its beginning after its end.
        alSourcei(source, AL_LOOPING, voice.loop && !voice.clip->IsStreamed());
        // The device's space is right-handed.
        alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        // A streamed clip that ran dry while the game stalled goes on once it has buffers again.
        const bool starved = state == AL_STOPPED && voice.clip->IsStreamed() && !channel.drained && queued > 0;
        if (voice.paused || suspended) {
            alSourcePause(source);
        } else if (state == AL_INITIAL || state == AL_PAUSED || starved) {
            alSourcePlay(source);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, ALuint> buffers;
    std::map<std::shared_ptr<Voice>, Channel> channels;
};

/// On a machine without a sound card the drivers print a screenful of complaints, and offer no switch against it.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* device = OpenDefaultDeviceQuietly();
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace brinehold

#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <map>
#include <string>

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

namespace brinehold {

namespace {

constexpr std::size_t MaxChannels = 48;

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        alDistanceModel(AL_NONE);
    }

    ~OpenAlDevice() override {
        for (const auto& [voice, source] : channels) {
            alDeleteSources(1, &source);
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
                channels.emplace(voice, MakeSource(*voice));
            }
        }
        for (const auto& [voice, source] : channels) {
            Adjust(*voice, source, suspended);
        }
    }

private:
    static bool Release(const Voice& voice, ALuint source) {
        if (voice.ended) {
            alDeleteSources(1, &source);
        }
        return voice.ended;
    }

    ALuint MakeSource(const Voice& voice) {
        const AudioClip& clip = *voice.clip;
        ALuint& buffer = buffers[clip.name];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), static_cast<ALsizei>(clip.samples.size()),
                         clip.sampleRate);
        }
        ALuint source = 0;
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.time));
        return source;
    }

    static void Adjust(const Voice& voice, ALuint source, bool suspended) {
        alSourcef(source, AL_GAIN, std::clamp(voice.volume, 0.0f, 1.0f));
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loop);
        // The device's space is right-handed.
        alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (voice.paused || suspended) {
            alSourcePause(source);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(source);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, ALuint> buffers;
    std::map<std::shared_ptr<Voice>, ALuint> channels;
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

/*
 * Keeps the list of sounding voices, moves them through their clips on unscaled frame time and
 * passes the list to the device when one is open. Start adds a voice, Step advances the list and
 * drops what has ended, and Render shows the device the rest. A voice's owner can pause or end it
 * from outside by setting its flags, which are read here on the next pass.
 */
#include "platform/audio/Sounds.h"

#include <cmath>

#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Reports.h"

namespace brinehold {

namespace {

void Advance(Voice& voice, double seconds) {
    voice.time += seconds * voice.pitch;
    if (voice.loop) {
        // The remainder keeps the overshoot, so a loop holds its rhythm: in a clip of 3 seconds,
        // 3.2 becomes 0.2.
        voice.time = std::fmod(voice.time, voice.clip->Length());
    } else if (voice.time >= voice.clip->Length()) {
        voice.ended = true;
    }
}

}  // namespace

Sounds::Sounds() {
    FrameLoop& loop = Slot<FrameLoop>();
    // Time passes at the start of a frame, so that a sound which begins in it is heard from its very beginning.
    loop.On(FramePhase::Input, this, [this] { Step(); });
    loop.On(FramePhase::Layout, this, [this] { Render(); });
    // Tells the device of a pause at once, without waiting for the next Layout phase.
    loop.pauseChanged.Add(this, [this](bool) { Render(); });
}

Sounds::~Sounds() = default;

Sounds& Sounds::Current() {
    return Slot<Sounds>();
}

bool Sounds::OpenDevice() {
    Sounds& sounds = Current();
    // A device that is already open is kept; after a failure, the next call tries again.
    if (!sounds.device) {
        sounds.device = AudioDevice::Open();
    }
    if (!sounds.device) {
        Log::Warning("There is no sound device; the game will be silent.");
    }
    return sounds.device != nullptr;
}

void Sounds::Play(std::string_view address, float volume, float pitch) {
    try {
        Current().Start(std::make_shared<Voice>(Voice{AudioClip::Load(address), volume, pitch}));
    } catch (const ContentError& error) {
        Reports::File({ReportKind::Content, "Sound", error.what()});
    }
}

std::vector<std::string> Sounds::Playing() {
    std::vector<std::string> names;
    for (const auto& voice : Current().voices) {
        if (!voice->ended && !voice->paused) {
            names.push_back(voice->clip->name);
        }
    }
    return names;
}

void Sounds::Start(const std::shared_ptr<Voice>& voice) {
    voices.push_back(voice);
    // Raised after the voice has joined the list, so a handler that asks for Playing finds it
    // there.
    started.Raise(*voice);
}

void Sounds::Step() {
    for (const auto& voice : voices) {
        if (!voice->paused && !Slot<FrameLoop>().IsPaused()) {
            Advance(*voice, Time::UnscaledDeltaTime());
        }
    }
    // Also removes voices that their owners ended, even while paused. Erasing waits until the loop
    // above has finished with the list.
    std::erase_if(voices, [](const auto& voice) { return voice->ended; });
}

void Sounds::Render() {
    if (device) {
        device->Render(voices, Slot<FrameLoop>().IsPaused());
    }
}

}  // namespace brinehold

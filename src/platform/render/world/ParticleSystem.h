#pragma once

#include <optional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/world/Facing.h"
#include "platform/render/world/Renderer.h"

namespace brinehold {

/// The ways in which particles leave: within `spread` degrees of the node's y axis, outwards over the ground, or
/// outwards in the x-y plane, which on a canvas is the screen.
NAMED_ENUM(ParticleShape, Cone, Ring, Wheel);

/// `<particles>`: a stream or a burst of small sprites that fly, spin, grow and fade. It plays from the start whenever
/// it is enabled. Lengths are in the node's own units, so on a canvas they are pixels.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    /// Starts from the beginning, or goes on after `Pause`.
    void Play();
    /// Makes no more particles; those in the air live on.
    void Stop() { isEmitting = false; }
    /// Freezes the particles where they are.
    void Pause() { isPaused = true; }
    void Clear() { particles.clear(); }
    void Emit(int count);

    bool IsPlaying() const { return !isPaused && (isEmitting || !particles.empty()); }
    bool IsPaused() const { return isPaused; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list, const Projection& projection) const override;
    Rect ScreenBounds(const Projection& projection) const override;
    void DescribeProperties(AnimatedProperties& properties) override;

    Ref<Sprite> sprite;
    /// Particles at the start of each round, for each second, and for each unit that the node travels.
    Setting<int> burst{this, "burst"};
    Setting<float> rate{this, "rate"};
    Setting<float> rateOverDistance{this, "rateOverDistance"};
    Setting<int> maxParticles{this, "maxParticles", 200};
    Setting<Color> startColor{this, "startColor", Color::White};
    /// Each `Vector2` is a range from which a particle draws its own value. Angles are degrees, anticlockwise.
    Setting<Vector2> startRotation{this, "startRotation"};

protected:
    void Configure(const TemplateReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        float Progress() const { return age / lifetime; }

        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void LateUpdate() override;
    void Age(float seconds);
    void EmitOverTime(float seconds);
    Particle MakeParticle();
    Vector3 PickDirection();
    float Pick(Vector2 range);
    float UniformScale() const;
    Quad ScreenQuad(const Particle& particle, const Projection& projection, float scale) const;
    Color ColorOf(const Particle& particle) const;

    Setting<bool> playOnEnable{this, "autoPlay", true};
    /// The length of a round. A stream repeats its rounds unless told otherwise, a plain burst does not.
    Setting<float> duration{this, "duration", 1};
    Setting<std::optional<bool>> loop{this, "loop"};
    Setting<bool> unscaled{this, "unscaled"};
    /// Whether particles stay behind when the node moves on.
    Setting<bool> worldSpace{this, "worldSpace"};
    Setting<Facing> facing{this, "facing", Facing::Camera};
    Setting<ParticleShape> shape{this, "shape", ParticleShape::Cone};
    Setting<float> spread{this, "spread", 25};
    /// Particles start anywhere in a box of this size.
    Setting<Vector3> area{this, "area"};
    Setting<Vector2> lifetime{this, "lifetime", Vector2::One};
    Setting<Vector2> speed{this, "speed", Vector2::One};
    Setting<Vector2> size{this, "size", Vector2::One * 0.2f};
    Setting<Vector2> spin{this, "spin"};
    /// What the size is multiplied by at the end of a life.
    Setting<float> growth{this, "growth", 1};
    Setting<std::optional<Color>> endColor{this, "endColor"};
    /// The fractions of a life spent fading in and out.
    Setting<float> fadeIn{this, "fadeIn", 0};
    Setting<float> fadeOut{this, "fadeOut", 0.4f};
    Setting<float> gravity{this, "gravity"};
    /// How quickly speed is lost, per second.
    Setting<float> drag{this, "drag"};

    /// Its own stream, so that what is only for show never changes the luck of the game.
    RandomGenerator random;
    std::vector<Particle> particles;
    std::optional<Vector3> lastPosition;
    float roundTime = 0;
    float particlesOwed = 0;
    bool burstIsDue = false;
    bool isEmitting = false;
    bool isPaused = false;
};

}  // namespace brinehold

/*
 * Keeps its particles as plain values, moves them on in a late update and turns them into flat
 * quads when drawn. Play arms a round; LateUpdate then ages the living particles before
 * EmitOverTime adds the burst and the stream's share, both through Emit, which holds the cap.
 * Positions and velocities are in node space or, with worldSpace, in the world from birth on, and
 * both gravity and drawing depend on that choice. Draw and ScreenBounds share ScreenQuad, so they
 * agree on where a particle is.
 */
#include "platform/render/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/async/Time.h"
#include "platform/core/Maths.h"
#include "platform/render/Sprite.h"
#include "platform/scene/animation/AnimatedProperty.h"

namespace brinehold {

REGISTER_ELEMENT("particles", ParticleSystem);

ParticleSystem::ParticleSystem() : random(Serial()) {}

void ParticleSystem::Play() {
    // After a pause only the flag changes, so the round time and the particles owed carry on.
    // Otherwise the round starts afresh, while particles already in the air stay.
    if (std::exchange(isPaused, false)) {
        return;
    }
    isEmitting = true;
    burstIsDue = true;
    roundTime = 0;
    particlesOwed = 0;
    lastPosition.reset();
}

void ParticleSystem::Emit(int count) {
    // What exceeds the cap is dropped, not made later.
    for (int made = 0; made < count && ParticleCount() < maxParticles; ++made) {
        particles.push_back(MakeParticle());
    }
}

void ParticleSystem::Draw(DrawList& list, const Projection& projection) const {
    const float scale = UniformScale();
    for (const Particle& particle : particles) {
        Paint particlePaint = paint;
        particlePaint.tint = paint.tint * ColorOf(particle);
        const Quad quad = ScreenQuad(particle, projection, scale);
        if (sprite) {
            list.AddSprite(sprite, quad, particlePaint);
        } else {
            list.AddSolid(quad, particlePaint.tint);
        }
    }
}

Rect ParticleSystem::ScreenBounds(const Projection& projection) const {
    const float scale = UniformScale();
    // The empty rectangle at the node is the starting point, so a system without particles still
    // has bounds, and the node's position is part of them.
    Rect bounds = Rect::FromCenter(projection.ToScreen(GetNode().Position()).XY(), {});
    for (const Particle& particle : particles) {
        bounds = bounds.Union(ScreenQuad(particle, projection, scale).Bounds());
    }
    return bounds;
}

void ParticleSystem::DescribeProperties(AnimatedProperties& properties) {
    Renderer::DescribeProperties(properties);
    properties.Add("rate", rate.value);
}

void ParticleSystem::Configure(const TemplateReader& reader) {
    Renderer::Configure(reader);
    sprite = ReadSprite(reader);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
    // Were the flag left set, the next Play would take itself for a resume and start no round.
    isPaused = false;
}

/// Nothing leaves before the end of the frame, so whoever enables the system can still place and colour it.
void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) {
        return;
    }
    const float seconds = unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Ageing comes first, so a new particle is drawn once at its starting place with age 0 before
    // it moves.
    Age(seconds);
    if (isEmitting) {
        EmitOverTime(seconds);
    }
}

void ParticleSystem::Age(float seconds) {
    // World-space velocities took on the node's scale at birth, so gravity is scaled to match. In
    // node space the transform does this at drawing time.
    const Vector3 fall = Vector3::Down * (gravity * (worldSpace ? UniformScale() : 1) * seconds);
    // Exponential decay makes the loss independent of the frame rate: with drag 1, one second
    // keeps about 0.37 of the speed, in one step or in sixty.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    if (std::exchange(burstIsDue, false)) {
        Emit(burst);
    }
    const Vector3 position = GetNode().Position();
    // The first update after Play has no last position and so counts no distance; a node moved
    // before then leaves no trail of particles.
    const float distance = Vector3::Distance(std::exchange(lastPosition, position).value_or(position), position);
    // Fractions add up over frames: a rate of 10 at 0.05 seconds a frame owes 0.5, which makes one
    // particle every second frame.
    particlesOwed += rate * seconds + rateOverDistance * distance;
    for (; particlesOwed >= 1 && ParticleCount() < maxParticles; --particlesOwed) {
        Emit(1);
    }
    // Whole particles still owed at the cap are forgotten, or they would burst out as soon as
    // there was room: 3.4 becomes 0.4.
    particlesOwed = particlesOwed > 0 ? std::fmod(particlesOwed, 1.0f) : 0;

    roundTime += seconds;
    if (roundTime >= duration) {
        roundTime = 0;
        // Without a loop setting, a burst of 0 repeats and any other burst plays one round, even
        // if it also has a rate. Each repeated round brings its burst again.
        isEmitting = loop->value_or(burst == 0);
        burstIsDue = isEmitting;
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const Vector2 half{-0.5f, 0.5f};
    // The start box is centred on the node: an area of 2 along x gives -1 to 1. The floor on the
    // lifetime keeps Progress from dividing by zero.
    Particle particle{.position = Vector3::Scale(area, {Pick(half), Pick(half), Pick(half)}),
                      .velocity = PickDirection() * Pick(speed),
                      .color = startColor,
                      .size = Pick(size),
                      .rotation = Pick(startRotation),
                      .spin = Pick(spin),
                      .lifetime = std::max(Pick(lifetime), 0.001f)};
    // Mapping once at birth cuts the particle loose from the node's later movement.
    if (worldSpace) {
        const Transform& world = GetNode().WorldTransform();
        particle.position = world.MapPoint(particle.position);
        particle.velocity = world.MapVector(particle.velocity);
    }
    return particle;
}

Vector3 ParticleSystem::PickDirection() {
    const float around = Pick({0, 2 * Maths::Pi});
    const Vector2 outwards{std::cos(around), std::sin(around)};
    if (*shape == ParticleShape::Wheel) {
        return Vector3::FromXY(outwards);
    }
    // An even pick of the cosine, not of the angle, spreads directions evenly over the cone's cap.
    // A spread of 25 picks a rise between about 0.906 and 1; the root gives the sideways part that
    // keeps the length 1, and the max stops rounding from taking it below zero.
    const float rise = *shape == ParticleShape::Ring ? 0 : Pick({std::cos(spread * Maths::Deg2Rad), 1});
    return Vector3::FromXZ(outwards * std::sqrt(std::max(0.0f, 1 - rise * rise)), rise);
}

float ParticleSystem::Pick(Vector2 range) {
    return Maths::Lerp(range.x, range.y, random.Value());
}

/// A node that is stretched along one axis spreads its particles further without making them larger.
float ParticleSystem::UniformScale() const {
    const Vector3 scale = GetNode().LossyScale();
    return std::min(std::abs(scale.x), std::abs(scale.y));
}

Quad ParticleSystem::ScreenQuad(const Particle& particle, const Projection& projection, float scale) const {
    PicturePlane plane{worldSpace ? particle.position : GetNode().TransformPoint(particle.position),
                       projection.view.right, projection.view.up};
    if (*facing != Facing::Camera) {
        // Flat particles follow the world's axes, not the node's rotation.
        plane.across = Vector3::Right;
        plane.up = *facing == Facing::Ground ? Vector3::Forward : Vector3::Up;
    }
    // With size 0.2 and growth 3, a particle halfway through its life is 0.4 wide, before the
    // node's scale.
    const float width = particle.size * Maths::Lerp(1, growth, particle.Progress()) * scale;
    const Vector2 extent{width, sprite ? width * sprite->size.y / sprite->size.x : width};
    // Puts the pivot on the particle's position, so that the rotation turns the picture about it.
    const Vector2 corner = -Vector2::Scale(extent, sprite ? sprite->pivot : Vector2::One / 2);
    return projection.ToScreen(plane.Turned(particle.rotation).Corners(Rect::FromMinMax(corner, corner + extent)));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float progress = particle.Progress();
    // Without an end colour both ends are the same and the colour holds.
    Color color = Color::Lerp(particle.color, endColor->value_or(particle.color), progress);
    color.a *= fadeIn > 0 ? Maths::Clamp01(progress / fadeIn) : 1;
    // With a fadeOut of 0.4, a particle at progress 0.8 has half its alpha left. Where the two
    // fades overlap they multiply.
    color.a *= fadeOut > 0 ? Maths::Clamp01((1 - progress) / fadeOut) : 1;
    return color;
}

}  // namespace brinehold

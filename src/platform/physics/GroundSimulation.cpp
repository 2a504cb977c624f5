/*
 * Runs a flat Box2D world that mirrors the scene, with world x and z as the solver's x and y. A
 * step first gives each moving body a proxy, then hands every blocking collider to its body's
 * proxy or to a static one of its own. `Reconcile` drops proxies that nothing used and rebuilds
 * fixtures that changed. `Drive` then copies velocity, mass and drag in, the solver runs, and
 * `Follow` writes position and velocity back to the scene.
 */
#include "platform/physics/GroundSimulation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <box2d/box2d.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace brinehold {

namespace {

/// The solver cannot take a polygon that is thinner than this.
constexpr float MinHalfSize = 0.02f;
constexpr int VelocityIterations = 6;
constexpr int PositionIterations = 3;

b2Vec2 OnGround(Vector3 vector) {
    return {vector.x, vector.z};
}

bool IsFinite(Vector3 vector) {
    // One test covers all three parts, since a NaN or infinity in any of them spoils the sum.
    // Finite values whose squares overflow are turned down too.
    return std::isfinite(vector.SqrMagnitude());
}

void AddFixture(b2Body& body, const b2Shape& shape, const Collider& collider) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0;
    // `PreSolve` reads this pointer back to learn which colliders met.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    body.CreateFixture(&fixture);
}

void AddPolygon(b2Body& body, const std::vector<b2Vec2>& points, const Collider& collider) {
    b2PolygonShape polygon;
    // Box2D keeps only the convex hull of the points, so the eight corners of a box at any tilt
    // come out as its outline from above.
    polygon.Set(points.data(), static_cast<int>(points.size()));
    AddFixture(body, polygon, collider);
}

void AddBoxShadow(b2Body& body, const Solid& solid, const Collider& collider) {
    const Vector3 half = Vector3::Max(solid.halfSize, Vector3::One * MinHalfSize);
    std::vector<b2Vec2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                             corner & 4 ? half.z : -half.z};
        corners.push_back(OnGround(solid.center + solid.rotation * offset));
    }
    AddPolygon(body, corners, collider);
}

void AddRoundShadow(b2Body& body, const Solid& solid, const Collider& collider) {
    // For a round solid, `halfSize` runs from the centre to the centre of one end; dropping y
    // leaves its length as seen from above.
    const Vector3 reach = (solid.rotation * solid.halfSize).WithY(0);
    b2CircleShape end;
    end.m_radius = std::max(solid.radius, MinHalfSize);
    end.m_p = OnGround(solid.center + reach);
    AddFixture(body, end, collider);
    // A sphere or an upright capsule is a single circle from above, and the polygon between its
    // ends would be too thin.
    if (reach.Magnitude() < MinHalfSize) {
        return;
    }
    end.m_p = OnGround(solid.center - reach);
    AddFixture(body, end, collider);
    // Points across the capsule on the ground: reach (2, 0, 0) and radius 0.5 give a rectangle
    // with corners at x ±2 and z ±0.5.
    const Vector3 side = Vector3::Cross(reach, Vector3::Up).Normalized() * end.m_radius;
    AddPolygon(body,
               {OnGround(solid.center + reach + side), OnGround(solid.center + reach - side),
                OnGround(solid.center - reach - side), OnGround(solid.center - reach + side)},
               collider);
}

/// One collider of a body, with its centre relative to the body's.
struct Piece {
    const Collider* collider;
    Solid solid;

    bool operator==(const Piece& other) const {
        // The centre is a difference of world positions, so it jitters by rounding as the body
        // travels. Without the tolerance that alone would have the fixtures rebuilt.
        return collider == other.collider && Vector3::Distance(solid.center, other.solid.center) < 1e-3f &&
               solid.rotation == other.solid.rotation && solid.halfSize == other.solid.halfSize &&
               solid.radius == other.solid.radius;
    }
};

/// Stands for a moving body, or for a collider that belongs to none. It never turns: its pieces are made anew instead.
struct Proxy {
    b2Body* body = nullptr;
    // `built` is what the fixtures show now, `wanted` what this step has gathered; `Reconcile`
    // compares the two and empties `wanted` for the next step.
    std::vector<Piece> built;
    std::vector<Piece> wanted;
    bool inUse = false;
};

bool Blocks(const Collider& a, const Collider& b) {
    // Centres at heights 0 and 3 with half heights 1 and 1.5 do not block, as 3 is more than 2.5.
    // For layers, it is enough that one of the two lets the other pass.
    const float heightApart = std::abs(a.WorldSolid().center.y - b.WorldSolid().center.y);
    return heightApart <= a.WorldExtents().y + b.WorldExtents().y && !a.passes->Contains(b.GetNode().Layer()) &&
           !b.passes->Contains(a.GetNode().Layer());
}

bool Moves(const Rigidbody& rigidbody) {
    // The colliders of a body that fails this still stand in the way, as static obstacles.
    return rigidbody.IsActiveAndEnabled() && !rigidbody.isKinematic && IsFinite(rigidbody.GetNode().Position());
}

}  // namespace

class GroundSimulation::World : public b2ContactListener {
public:
    World() {
        world.SetContactListener(this);
        // A sleeping body would sit out the solver's work until something woke it.
        world.SetAllowSleeping(false);
    }

    void Step(const std::vector<Rigidbody*>& rigidbodies, const std::vector<Collider*>& colliders, float seconds) {
        std::vector<std::pair<Rigidbody*, b2Body*>> moving;
        for (Rigidbody* rigidbody : rigidbodies) {
            if (Moves(*rigidbody)) {
                moving.emplace_back(rigidbody, Use(rigidbody, b2_dynamicBody, rigidbody->GetNode().Position()).body);
            }
        }
        // Bodies must have their proxies by now, because `Place` looks them up with `at`, which
        // throws when there is none.
        for (const Collider* collider : colliders) {
            Place(*collider);
        }
        // This comes before `Drive`, since destroying a fixture makes Box2D work out the mass
        // again and would undo the one set there. The bodies in `moving` were used in this step,
        // so none of them is destroyed here.
        std::erase_if(order, [&](const Script* script) { return !Reconcile(script); });
        for (const auto& [rigidbody, body] : moving) {
            Drive(*rigidbody, *body);
        }
        world.Step(seconds, VelocityIterations, PositionIterations);
        for (const auto& [rigidbody, body] : moving) {
            Follow(*rigidbody, *body, seconds);
        }
    }

private:
    Proxy& Use(const Script* script, b2BodyType type, Vector3 position) {
        Proxy& proxy = proxies[script];
        if (!proxy.body) {
            b2BodyDef definition;
            definition.fixedRotation = true;
            proxy.body = world.CreateBody(&definition);
            order.push_back(script);
        }
        proxy.body->SetType(type);
        // A collider that stands still is spared the update of its fixtures in the solver.
        if (proxy.body->GetPosition() != OnGround(position)) {
            proxy.body->SetTransform(OnGround(position), 0);
        }
        proxy.inUse = true;
        return proxy;
    }

    void Place(const Collider& collider) {
        Solid solid = collider.WorldSolid();
        if (collider.isTrigger || !IsFinite(solid.center + collider.WorldExtents())) {
            return;
        }
        const Rigidbody* rigidbody = nullptr;
        // The nearest body on the node or above it decides, even if it does not move; the search
        // does not go on past it.
        for (const Node* node = &collider.GetNode(); node && !rigidbody; node = node->Parent()) {
            rigidbody = node->FindScript<Rigidbody>();
        }
        const bool carried = rigidbody && Moves(*rigidbody);
        Proxy& proxy = carried ? proxies.at(rigidbody) : Use(&collider, b2_staticBody, solid.center);
        // With its body at (10, 0, 5), a centre of (11, 1, 5) becomes (1, 1, 0). A static piece
        // gets zero, so a mere shift moves its proxy and keeps its fixtures.
        solid.center -= carried ? rigidbody->GetNode().Position() : solid.center;
        proxy.wanted.push_back({&collider, solid});
    }

    /// False when the script is no longer there; it is then only a key, and is not touched.
    bool Reconcile(const Script* script) {
        Proxy& proxy = proxies.at(script);
        if (!std::exchange(proxy.inUse, false)) {
            world.DestroyBody(proxy.body);
            proxies.erase(script);
            return false;
        }
        if (proxy.wanted != proxy.built) {
            proxy.built = proxy.wanted;
            while (b2Fixture* fixture = proxy.body->GetFixtureList()) {
                proxy.body->DestroyFixture(fixture);
            }
            for (const auto& [collider, solid] : proxy.built) {
                (solid.radius > 0 ? AddRoundShadow : AddBoxShadow)(*proxy.body, solid, *collider);
            }
        }
        proxy.wanted.clear();
        return true;
    }

    static void Drive(Rigidbody& rigidbody, b2Body& body) {
        if (!IsFinite(rigidbody.velocity)) {
            rigidbody.velocity = Vector3::Zero;
        }
        // The fixtures have no density, so the mass has to be given here. The zero inertia does no
        // harm to a body with fixed rotation.
        const b2MassData mass{rigidbody.mass, {0, 0}, 0};
        body.SetMassData(&mass);
        body.SetLinearDamping(rigidbody.drag);
        body.SetLinearVelocity(OnGround(rigidbody.velocity));
    }

    static void Follow(Rigidbody& rigidbody, const b2Body& body, float seconds) {
        Node& node = rigidbody.GetNode();
        // The solver knows no height: neither obstacles nor drag change the climb, and 2 a second
        // over 0.02 seconds raises the node by 0.04.
        const float climb = rigidbody.velocity.y;
        const Vector3 position{body.GetPosition().x, node.Position().y + climb * seconds, body.GetPosition().y};
        if (position != node.Position()) {
            node.SetPosition(position);
        }
        rigidbody.velocity = {body.GetLinearVelocity().x, climb, body.GetLinearVelocity().y};
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const auto colliderOf = [](b2Fixture* fixture) {
            return reinterpret_cast<const Collider*>(fixture->GetUserData().pointer);
        };
        // Box2D enables a touching contact anew in every step, so heights and layers are judged
        // afresh each time.
        contact->SetEnabled(Blocks(*colliderOf(contact->GetFixtureA()), *colliderOf(contact->GetFixtureB())));
    }

    b2World world{{0, 0}};
    std::map<const Script*, Proxy> proxies;
    /// The keys of `proxies` from oldest to newest, so that no result depends on addresses.
    std::vector<const Script*> order;
};

GroundSimulation::GroundSimulation() : world(std::make_unique<World>()) {}

// Defined here because `unique_ptr` needs the whole of `World` to delete it.
GroundSimulation::~GroundSimulation() = default;

void GroundSimulation::Step(const std::vector<Rigidbody*>& rigidbodies, const std::vector<Collider*>& colliders,
                            float seconds) {
    world->Step(rigidbodies, colliders, seconds);
}

}  // namespace brinehold

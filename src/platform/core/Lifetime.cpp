/*
 * Tracks whether an object is still there through a shared flag: a Lifetime sets it to false when
 * it ends, and the Owners made from it hold the same flag, so they can ask even after the
 * Lifetime's memory is gone.
 */
#include "platform/core/Lifetime.h"

#include "platform/core/Application.h"

namespace brinehold {

Owner::Owner() = default;
Owner::Owner(const Lifetime& lifetime) : alive(lifetime.alive) {}
Owner::Owner(const LifetimeOwner* owner) : alive(owner ? owner->GetLifetime().alive : nullptr) {}
Owner::Owner(const Owner&) = default;
Owner::Owner(Owner&&) noexcept = default;
Owner& Owner::operator=(const Owner&) = default;
Owner& Owner::operator=(Owner&&) noexcept = default;
Owner::~Owner() = default;

Owner Owner::OfApplication() {
    return &Application::Current();
}

bool Owner::IsAlive() const {
    const bool* flag = alive.get();
    return flag && *flag;
}

bool Owner::operator==(const Owner& other) const {
    return alive.get() == other.alive.get();
}

Lifetime::Lifetime() : alive(std::make_shared<bool>(true)) {}

Lifetime::~Lifetime() {
    End();
}

bool Lifetime::IsAlive() const {
    return *alive;
}

void Lifetime::End() {
    *alive = false;
}

void Lifetime::Renew() {
    // Owners made earlier keep the old flag, so it must turn false before it is replaced; setting
    // it back to true would revive their work.
    End();
    alive = std::make_shared<bool>(true);
}

LifetimeOwner::~LifetimeOwner() = default;

}  // namespace brinehold

#pragma once

#include <memory>
#include <utility>

namespace brinehold {

class Lifetime;
class LifetimeOwner;

/// Says whose a listener, tween, delay, routine or request is. Work whose owner has ended never runs.
/// Pass `this` from a `LifetimeOwner`, or a `Lifetime`. It does not keep the owner alive.
class Owner {
public:
    /// An owner that has already ended.
    Owner();
    Owner(const Lifetime& lifetime);
    Owner(const LifetimeOwner* owner);
    Owner(const Owner&);
    Owner(Owner&&) noexcept;
    Owner& operator=(const Owner&);
    Owner& operator=(Owner&&) noexcept;
    ~Owner();

    /// The running `Application`, for work that belongs to nothing shorter-lived.
    static Owner OfApplication();

    bool IsAlive() const;
    bool operator==(const Owner& other) const;

    /// Wraps a callback so that it does nothing once this owner has ended.
    template <class Callback>
    auto Bind(Callback callback) const {
        return [owner = *this, callback = std::move(callback)](auto&&... args) {
            if (owner.IsAlive()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const bool> alive;
};

/// A span of time that work can belong to. It ends when it is destroyed, or earlier on request.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime();

    bool IsAlive() const;
    void End();
    /// Drops all the work that belongs to this lifetime so far and begins anew, as a pooled row does when it is reused.
    void Renew();

private:
    friend class Owner;

    std::shared_ptr<bool> alive;
};

/// The base of objects that own listeners and other deferred work. Inherit it virtually: listener interfaces do too.
class LifetimeOwner {
public:
    LifetimeOwner() = default;
    virtual ~LifetimeOwner();

    const Lifetime& GetLifetime() const { return ownLifetime; }

protected:
    /// For objects that count as gone before their memory is freed.
    void EndLifetime() { ownLifetime.End(); }

private:
    Lifetime ownLifetime;
};

}  // namespace brinehold

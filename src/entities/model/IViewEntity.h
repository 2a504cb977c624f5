#pragma once

namespace brinehold {

struct ResourceComponent;
struct ViewComponent;

/// An entity of either context that may know the asset of its view.
class IResourceEntity {
public:
    virtual ~IResourceEntity() = default;

    virtual ResourceComponent& resource() const = 0;
    virtual bool hasResource() const = 0;
    virtual void AddResource(ResourceComponent values) = 0;
    virtual void ReplaceResource(ResourceComponent values) = 0;
    virtual void RemoveResource() = 0;
};

/// An entity of either context that may have a view.
class IViewEntity {
public:
    virtual ~IViewEntity() = default;

    virtual ViewComponent& view() const = 0;
    virtual bool hasView() const = 0;
    virtual void AddView(ViewComponent values) = 0;
    virtual void ReplaceView(ViewComponent values) = 0;
    virtual void RemoveView() = 0;
};

}  // namespace brinehold

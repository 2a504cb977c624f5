#pragma once

#include <string>

#include "entities/model/IViewEntity.h"
#include "platform/core/Handle.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Entity.h"

namespace brinehold {

class Node;

/// What game and audio entities have in common: a view in the scene, and shortcuts to its place there.
/// A shortcut throws when the entity lacks the component that it goes through.
class ViewEntity : public Entity, public IResourceEntity, public IViewEntity {
public:
    ResourceComponent& resource() const override;
    bool hasResource() const override;
    void AddResource(ResourceComponent values) override;
    void ReplaceResource(ResourceComponent values) override;
    void RemoveResource() override;

    ViewComponent& view() const override;
    bool hasView() const override;
    void AddView(ViewComponent values) override;
    void ReplaceView(ViewComponent values) override;
    void RemoveView() override;

    std::string resourcePath() const;
    Handle<Node> viewObject() const;
    void SetViewObject(Handle<Node> value);
    /// A node is its own transform, so this is `viewObject`.
    Handle<Node> transform() const;

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 value);
    Vector3 localScale() const;
    void SetLocalScale(Vector3 value);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Quaternion localRotation() const;
    void SetLocalRotation(Quaternion value);

    float xPosition() const;
    void SetXPosition(float value);
    float yPosition() const;
    void SetYPosition(float value);
    float zPosition() const;
    void SetZPosition(float value);

    float localXPosition() const;
    void SetLocalXPosition(float value);
    float localYPosition() const;
    void SetLocalYPosition(float value);
    float localZPosition() const;
    void SetLocalZPosition(float value);

    float localXScale() const;
    void SetLocalXScale(float value);
    float localYScale() const;
    void SetLocalYScale(float value);
    float localZScale() const;
    void SetLocalZScale(float value);

protected:
    /// The two components have different indices in each context.
    ViewEntity(int resourceIndex, int viewIndex);

private:
    int resourceIndex;
    int viewIndex;
};

}  // namespace brinehold

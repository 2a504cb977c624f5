/*
 * Implements what entities of both contexts share: access to the Resource and View components, and
 * shortcuts that read and write the place of the view's node. Nothing about the place is stored in
 * the entity; a call goes through view() to the node each time, so changes made on the node
 * directly are seen at once. The setters of one axis build on the getter and setter of the whole
 * vector. The shortcuts to the place need a View component whose node is set, and hasView() alone
 * does not tell that it is.
 */
#include "entities/model/ViewEntity.h"

#include <utility>

#include "entities/components/ObjectComponents.h"
#include "entities/model/ComponentTable.h"
#include "platform/scene/Node.h"

namespace brinehold {
namespace {

// Works on its own copy of the vector and returns it with one axis changed: {1, 2, 3} with
// &Vector3::y and 5 gives {1, 5, 3}. The pointer to member lets one helper serve all three axes.
Vector3 With(Vector3 vector, float Vector3::*axis, float value) {
    vector.*axis = value;
    return vector;
}

}  // namespace

// The derived entity passes the indices from its own context's lookup; a wrong one would make the
// casts in resource() and view() read another component.
ViewEntity::ViewEntity(int resourceIndex, int viewIndex) : resourceIndex(resourceIndex), viewIndex(viewIndex) {}

// The indices are members here, not enumerators, so one compiled body serves both contexts.
COMPONENT_DEFINE_DATA_ACCESSORS(ViewEntity, resourceIndex, Resource, resource, ResourceComponent)
COMPONENT_DEFINE_DATA_ACCESSORS(ViewEntity, viewIndex, View, view, ViewComponent)

std::string ViewEntity::resourcePath() const {
    return resource().path;
}

Handle<Node> ViewEntity::viewObject() const {
    return view().view;
}

// Writes into the existing component, so a View must have been added before, and ReplaceView is
// not called.
void ViewEntity::SetViewObject(Handle<Node> value) {
    view().view = std::move(value);
}

Handle<Node> ViewEntity::transform() const {
    return view().view;
}

Vector3 ViewEntity::position() const {
    return transform()->Position();
}

void ViewEntity::SetPosition(Vector3 value) {
    transform()->SetPosition(value);
}

Vector3 ViewEntity::localPosition() const {
    return transform()->LocalPosition();
}

void ViewEntity::SetLocalPosition(Vector3 value) {
    transform()->SetLocalPosition(value);
}

Vector3 ViewEntity::localScale() const {
    return transform()->LocalScale();
}

void ViewEntity::SetLocalScale(Vector3 value) {
    transform()->SetLocalScale(value);
}

Vector3 ViewEntity::eulerAngles() const {
    return transform()->EulerAngles();
}

void ViewEntity::SetEulerAngles(Vector3 value) {
    transform()->SetEulerAngles(value);
}

Vector3 ViewEntity::localEulerAngles() const {
    return transform()->LocalEulerAngles();
}

void ViewEntity::SetLocalEulerAngles(Vector3 value) {
    transform()->SetLocalEulerAngles(value);
}

Quaternion ViewEntity::rotation() const {
    return transform()->Rotation();
}

void ViewEntity::SetRotation(Quaternion value) {
    transform()->SetRotation(value);
}

Quaternion ViewEntity::localRotation() const {
    return transform()->LocalRotation();
}

void ViewEntity::SetLocalRotation(Quaternion value) {
    transform()->SetLocalRotation(value);
}

float ViewEntity::xPosition() const {
    return position().x;
}

// Reads the whole position and writes it back, so the other two axes are set again to what was
// just read. To change several axes, one SetPosition saves the repeated round trips.
void ViewEntity::SetXPosition(float value) {
    SetPosition(With(position(), &Vector3::x, value));
}

float ViewEntity::yPosition() const {
    return position().y;
}

void ViewEntity::SetYPosition(float value) {
    SetPosition(With(position(), &Vector3::y, value));
}

float ViewEntity::zPosition() const {
    return position().z;
}

void ViewEntity::SetZPosition(float value) {
    SetPosition(With(position(), &Vector3::z, value));
}

float ViewEntity::localXPosition() const {
    return localPosition().x;
}

void ViewEntity::SetLocalXPosition(float value) {
    SetLocalPosition(With(localPosition(), &Vector3::x, value));
}

float ViewEntity::localYPosition() const {
    return localPosition().y;
}

void ViewEntity::SetLocalYPosition(float value) {
    SetLocalPosition(With(localPosition(), &Vector3::y, value));
}

float ViewEntity::localZPosition() const {
    return localPosition().z;
}

void ViewEntity::SetLocalZPosition(float value) {
    SetLocalPosition(With(localPosition(), &Vector3::z, value));
}

float ViewEntity::localXScale() const {
    return localScale().x;
}

void ViewEntity::SetLocalXScale(float value) {
    SetLocalScale(With(localScale(), &Vector3::x, value));
}

float ViewEntity::localYScale() const {
    return localScale().y;
}

void ViewEntity::SetLocalYScale(float value) {
    SetLocalScale(With(localScale(), &Vector3::y, value));
}

float ViewEntity::localZScale() const {
    return localScale().z;
}

void ViewEntity::SetLocalZScale(float value) {
    SetLocalScale(With(localScale(), &Vector3::z, value));
}

}  // namespace brinehold

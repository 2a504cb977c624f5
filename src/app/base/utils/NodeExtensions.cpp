/*
 * Places, sizes and fades nodes and widget boxes through their own setters. The four corner
 * setters turn a corner's position into the pivot's, and SetPositionOfPivot then moves the node.
 * They read the box's pivot and size at the time of the call, so set those first: a later change
 * can move the corner away.
 */
#include "app/base/utils/NodeExtensions.h"

#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold::ExtensionMethods {
namespace {

/// `corner` is in fractions of the box from its lower left, as a pivot is.
void SetCornerPosition(RectTransform& trans, Vector2 corner, Vector2 position) {
    // With the pivot at (0.5, 0.5) and a size of 100 x 40, putting the upper left corner (0, 1) at
    // (10, 50) adds (50, -20), so the pivot goes to (60, 30).
    SetPositionOfPivot(trans, position + Vector2::Scale(trans.Pivot() - corner, trans.Size()));
}

}  // namespace

void ShowFirst(const std::vector<Handle<Node>>& nodes, int count) {
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        // The index is cast rather than the count, as a negative count made unsigned would show
        // every node instead of none.
        nodes.at(index)->SetActive(static_cast<int>(index) < count);
    }
}

void SetDefaultScale(Node& trans) {
    trans.SetLocalScale(Vector3::One);
}

void SetX(Node& trans, float x) {
    trans.SetPosition(trans.Position().WithX(x));
}

void SetY(Node& trans, float y) {
    trans.SetPosition(trans.Position().WithY(y));
}

void SetAlpha(Node& trans, float value, bool recursive) {
    const auto images = recursive ? trans.GetScriptsInChildren<Image>(true) : trans.GetScripts<Image>();
    for (const Handle<Image>& image : images) {
        // All the images get the same value, so any differences in alpha between them are lost.
        image->SetAlpha(value);
    }
}

void SetPivotAndAnchors(RectTransform& trans, Vector2 point) {
    trans.SetPivot(point);
    trans.SetAnchors(point, point);
}

Vector2 GetSize(RectTransform& trans) {
    return trans.Size();
}

float GetWidth(RectTransform& trans) {
    return trans.Size().x;
}

float GetHeight(RectTransform& trans) {
    return trans.Size().y;
}

void SetSize(RectTransform& trans, Vector2 size) {
    trans.SetSize(size);
}

void SetWidth(RectTransform& trans, float width) {
    trans.SetWidth(width);
}

void SetHeight(RectTransform& trans, float height) {
    trans.SetHeight(height);
}

void SetPositionOfPivot(RectTransform& trans, Vector2 position) {
    Node& node = trans.GetNode();
    node.SetLocalPosition(Vector3::FromXY(position, node.LocalPosition().z));
}

void SetLeftBottomPosition(RectTransform& trans, Vector2 position) {
    SetCornerPosition(trans, {0, 0}, position);
}

void SetLeftTopPosition(RectTransform& trans, Vector2 position) {
    SetCornerPosition(trans, {0, 1}, position);
}

void SetRightBottomPosition(RectTransform& trans, Vector2 position) {
    SetCornerPosition(trans, {1, 0}, position);
}

void SetRightTopPosition(RectTransform& trans, Vector2 position) {
    SetCornerPosition(trans, {1, 1}, position);
}

}  // namespace brinehold::ExtensionMethods

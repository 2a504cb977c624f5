#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Vector2.h"

namespace brinehold {

class Node;
class RectTransform;

/// Shorthands for placing and sizing nodes and the boxes of widgets.
namespace ExtensionMethods {

void SetDefaultScale(Node& trans);
/// These set one coordinate in the world.
void SetX(Node& trans, float x);
void SetY(Node& trans, float y);
/// Sets the alpha of the node's image, if it has one; with `recursive` also of every image below, shown or not.
void SetAlpha(Node& trans, float value, bool recursive);
/// Shows the first `count` of the nodes and hides the others, as a row of stars shows a rating.
void ShowFirst(const std::vector<Handle<Node>>& nodes, int count);

void SetPivotAndAnchors(RectTransform& trans, Vector2 point);
Vector2 GetSize(RectTransform& trans);
float GetWidth(RectTransform& trans);
float GetHeight(RectTransform& trans);
/// The box grows or shrinks about its pivot.
void SetSize(RectTransform& trans, Vector2 size);
void SetWidth(RectTransform& trans, float width);
void SetHeight(RectTransform& trans, float height);

/// These put a point of the box at a position in its parent, and keep its depth.
void SetPositionOfPivot(RectTransform& trans, Vector2 position);
void SetLeftBottomPosition(RectTransform& trans, Vector2 position);
void SetLeftTopPosition(RectTransform& trans, Vector2 position);
void SetRightBottomPosition(RectTransform& trans, Vector2 position);
void SetRightTopPosition(RectTransform& trans, Vector2 position);

}  // namespace ExtensionMethods
}  // namespace brinehold

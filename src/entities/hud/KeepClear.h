#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Rect.h"

namespace brinehold {

/// Where a world HUD may be drawn when the buttons and counters of the screen HUD stand over part of the world.
struct KeepClearPlace {
    /// Off: it gives way, unseen and untouchable, until it comes out from under them.
    bool shown = true;
    /// In pixels, from where it would hang over its object.
    Vector2 shift;
};

/// A plain banner under the screen HUD cannot be read and would take its touches, so it gives way; one that hangs past
/// the edge of the `screen` comes back just inside it first. One with a button of its own moves the least distance
/// that clears every rectangle of `taken` without leaving more of it off the screen than before; where no such place
/// exists it stays put, as it would without this rule. A banner of which only a corner lies under the screen HUD can
/// still be read, and is left as it is; a card with a button steps out from under any strip of it, and the part of it
/// that hangs past the edge of the screen counts as covered. `taken` may also hold the world HUDs placed before it.
/// One with a button that keeps clear `wholly`, as a fog's marker drawn away from its object, steps out from under the
/// least part of them. Where `mayStandOver` is given, one with a button steps only to a place that it allows.
KeepClearPlace KeepClear(Rect hud, bool carriesButton, std::span<const Rect> taken, Rect screen, bool wholly = false,
                         const std::function<bool(Rect)>& mayStandOver = {});

/// Tags that are read whole, the front one first: how far each rises, in pixels, so that it lies over none before it
/// but stays as close above them as it can. One clear of those in front stays where it is, but for one that stands
/// beside one in front at its height, less than `near` pixels from it: that one rises the share of the way over it
/// by which it has come nearer, so that a tag that walks up to another rises by degrees rather than at a leap.
std::vector<float> KeepApart(std::span<const Rect> tags, float near = 0);

/// The health plates of a battle, the front one first: how far each moves on the screen, in pixels, so that it covers
/// none of the `hulls` and none of the plates before it. It takes the nearest such place, where a step sideways counts
/// half as much again as one up or down and of two as near the lower wins, since a plate hangs under its ship. One
/// that finds no such place within `reach` stays where it is. Where `own` gives a plate's own ship (empty for none),
/// a place by her, no further off than the plate hangs or than the gap it leaves to what it clears, comes before any
/// other, within twice the reach: a plate pushed under a ship that sails below her own goes over or beside her own
/// rather than under the other.
std::vector<Vector2> KeepOffHulls(std::span<const Rect> plates, std::span<const Rect> hulls, float reach,
                                  std::span<const Rect> own = {});

/// How far apart two rectangles lie, in pixels, along the axis on which they are furthest apart; 0 where they overlap.
float GapBetween(Rect a, Rect b);

/// A figure of a battle that starts at `figure` and rises `rise` pixels: where it starts instead, as a shift in pixels,
/// so that nothing of `taken` lies anywhere on its way. It starts higher, or beside where it would, whichever is the
/// nearer (a step aside counts half as much again), but carries its way neither above `top`, the top of the screen,
/// nor further aside than `reach`. Empty where there is no such place.
std::optional<Vector2> RiseClear(Rect figure, float rise, std::span<const Rect> taken, float top, float reach);

/// Where a box that stands over the foot of the screen, such as Marlow's words, goes so that it lies over none of the
/// screen HUD's `buttons` and keeps `margin` pixels from each, as a shift in pixels: none where it is clear already;
/// else the nearest place along its row that is clear and inside the `screen`; else straight up until it is clear.
/// One that would have to leave the screen for that stays where it is. A rectangle of a third of the screen or more
/// is a screen over the HUD and no button: it is left out.
Vector2 StandClearOf(Rect box, std::span<const Rect> buttons, Rect screen, float margin);

/// The nearest place along its row where `box` lies over none of `taken` and keeps `margin` pixels from each, inside
/// the `screen`, as a shift in pixels: none where it is clear already; empty where the row has no such place. As for
/// `StandClearOf`, a rectangle of a third of the screen or more is left out.
std::optional<Vector2> ClearAlongRow(Rect box, std::span<const Rect> taken, Rect screen, float margin);

/// The edge of a card's bubble from which its tail points.
enum class TailSide { Bottom, Top, Left, Right };

struct TailPlace {
    TailSide side = TailSide::Bottom;
    /// Where the tail stands on that edge, in pixels: the x of a point on the bottom or top edge, the y of one on a
    /// side.
    Vector2 at;
};

/// Where the tail of a card drawn at `card` goes so that it points at `target`, the point of its object that it hangs
/// over: on the edge that faces the target, the one it lies furthest beyond (the bottom or top on a tie, as a card
/// hangs over its object), as near the target as it can stand along that edge, but `inset` pixels in from its ends,
/// clear of the rounded corners. A target within the card keeps the tail at the middle of the bottom edge.
TailPlace PlaceTail(Rect card, Vector2 target, float inset);

/// How much of `rect` the rectangles of `taken` cover, in square pixels; where they overlap each other it counts twice.
float CoveredArea(Rect rect, std::span<const Rect> taken);

}  // namespace brinehold

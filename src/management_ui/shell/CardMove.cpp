/*
 * Moves a card into another row in one step and animates only its picture, so the row's layout is
 * final from the start. The picture's old position is taken first, then the card is reparented and
 * laid out, and the picture is shifted back to where it was.
 */
#include "management_ui/shell/CardMove.h"

#include "platform/scene/animation/Tweens.h"
#include "platform/widgets/RectTransform.h"

namespace brinehold::CardMove {

namespace {

constexpr float SwellScale = 1.2f;
constexpr float SwellTime = 0.3f;
constexpr float SettleTime = 0.15f;
constexpr float GlideTime = 0.3f;

}  // namespace

void AnimateToPosition(const Handle<Node>& card, const Handle<Node>& container, const Handle<Node>& row,
                       int childIndex) {
    Tweens::CancelAll(card, /*complete=*/true);
    Tweens::CancelAll(container, /*complete=*/true);
    const Handle<RectTransform> cardBox = card->GetScript<RectTransform>();
    const Handle<RectTransform> containerBox = container->GetScript<RectTransform>();
    // Read before the reparenting below, which carries the picture along with its card.
    const Vector3 from = container->Position();

    card->SetParent(row, /*worldPositionStays=*/false);
    card->SetSiblingIndex(childIndex);
    // The row has to place the card now, since the shift is measured from the card's new position.
    if (const Handle<RectTransform> rowBox = row->GetScript<RectTransform>()) {
        rowBox->RebuildLayout();
    }
    if (!cardBox || !containerBox) {
        return;
    }
    // The picture starts where it was, as a shift from its place in the card, and the shift runs out.
    containerBox->SetAnchoredPosition({0, 0});
    const Vector2 shift =
        cardBox->ScreenToLocal({from.x, from.y}) - cardBox->ScreenToLocal({card->Position().x, card->Position().y});
    containerBox->SetAnchoredPosition(shift);

    Tweens::Scale(container, Vector3::One * SwellScale, SwellTime).SetEase(Ease::OutCubic).SetUnscaled();
    // Settling waits until the swell is over at 0.3 s, so the scale comes to rest at 0.45 s.
    Tweens::Scale(container, Vector3::One, SettleTime).SetDelay(SwellTime).SetEase(Ease::OutBack).SetUnscaled();
    // A shift of (-200, 40) has shrunk to (-100, 20) when `left` is 0.5.
    Tweens::Value(container.Get(), 1.0f, 0.0f, GlideTime,
                  [containerBox, shift](float left) {
                      if (containerBox) {
                          containerBox->SetAnchoredPosition(shift * left);
                      }
                  })
        .SetEase(Ease::OutCubic)
        .SetUnscaled()
        .OnComplete(container.Get(), [containerBox] {
            if (containerBox) {
                containerBox->SetAnchoredPosition({0, 0});
            }
        });
}

}  // namespace brinehold::CardMove

#include "ui/widgets/HpBarView.h"

#include "platform/async/Time.h"
#include "platform/core/Maths.h"

namespace brinehold {

REGISTER_SCRIPT(HpBarView);

void HpBarView::Init(float hpValue) {
    damageBar->SetValue(0);
    healthBar->SetValue(hpValue);
}

void HpBarView::SetData(float newHp) {
    // The slider clamps its value, so an overkill must not count as a fresh hit in every frame.
    if (Maths::Clamp01(newHp) != healthBar->Value()) {
        damageBar->SetValue(healthBar->Value());
        healthBar->SetValue(newHp);
    }
    damageBar->SetValue(Maths::Lerp(damageBar->Value(), healthBar->Value(), Time::DeltaTime() * damageBarSpeed));
}

}  // namespace brinehold

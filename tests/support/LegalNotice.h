#pragma once

#include "accounts/abtests/IABTestService.h"
#include "framework/services/ServiceLocator.h"
#include "support/platform/driver/Driver.h"

namespace brinehold {

/// The button on which the start of a fresh install waits.
inline constexpr char LegalNoticeButton[] = "noticeDialog/acceptButton";

/// Plays a start until it is past the consent checks, and accepts the notice if one is due.
inline void PassLegalNotice(Driver& driver) {
    const auto isPast = [] { return ServiceLocator::Instance().HasService<IABTestService>(); };
    driver.WaitUntil("the consent checks", [&] { return driver.Sees(LegalNoticeButton) || isPast(); });
    if (!isPast()) {
        driver.Tap(LegalNoticeButton);
    }
}

}  // namespace brinehold

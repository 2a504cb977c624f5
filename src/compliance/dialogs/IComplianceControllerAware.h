#pragma once

#include "compliance/dialogs/ComplianceDialogType.h"
#include "platform/core/Handle.h"
#include "platform/core/Lifetime.h"

namespace brinehold {

class ComplianceDialogController;

/// A dialog, as its controller sees it.
class IComplianceControllerAware : public virtual LifetimeOwner {
public:
    virtual void SetComplianceDialogController(Handle<ComplianceDialogController> dialogController) = 0;
    virtual Handle<ComplianceDialogController> GetComplianceDialogController() const = 0;
    /// Each says whether the dialog did as it was asked.
    virtual bool RequestShow(const DialogOptionValues& options) = 0;
    virtual bool RequestHide() = 0;
    virtual ComplianceDialogType GetDialogType() const = 0;
};

}  // namespace brinehold

#include "online_ui/cloud/CloudSavePanelViewPresenter.h"

#include "platform/inject/Injected.h"
#include "platform/widgets/Localization.h"
#include "server/cloud/CloudSystem.h"

namespace brinehold {

REGISTER_SCRIPT(CloudSavePanelViewPresenter);

void CloudSavePanelViewPresenter::OnConfirmCloudSaveSelection() {
    SetupCloudSaveStatusInProgressState(Localization::Translate("Cloud/Downloading"));
    reloadGame = true;
    Injected<CloudSystem>()->LoadCloudSave();
}

}  // namespace brinehold

#include "accounts/experiments/VeskService.h"
#include "accounts/social/FacebookConnectionService.h"
#include "accounts/social/ISocialConnection.h"
#include "app/composition/bindings/Bindings.h"
#include "platform/inject/Container.h"

namespace brinehold {

void BindAccountSystems(Container& container) {
    container.BindSingle<VeskService>();
    // Whoever asks for the social connection gets Facebook's.
    container.BindSingle<FacebookConnectionService>().WithInterfaces<ISocialConnection>();
}

}  // namespace brinehold

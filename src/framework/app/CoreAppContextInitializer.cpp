#include "framework/app/CoreAppContextInitializer.h"

#include "framework/app/OrvoAppConfig.h"
#include "framework/context/ContextBuilder.h"
#include "framework/context/CoreAppConsts.h"
#include "framework/context/CoreConsts.h"
#include "framework/info/ApplicationInfo.h"

namespace brinehold::CoreAppContextInitializer {

void Run(const OrvoAppConfig& config) {
    const ContextBuilder builder = ContextBuilder::Create();
    builder.BeginContext(CoreConsts::Context::Name).PutData(CoreConsts::Context::KeyAppId, config.OrvoAppId);
    builder.BeginContext(CoreAppConsts::Context::Name)
        .PutData(CoreAppConsts::Context::KeyOrvoAppId, config.OrvoAppId)
        .PutData(CoreAppConsts::Context::KeyAppRunMode, ApplicationInfo::RunMode());
}

}  // namespace brinehold::CoreAppContextInitializer

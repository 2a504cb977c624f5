#pragma once

#include "framework/errors/OrvoError.h"

/// The error codes of the framework itself. Each service has a range of its own.
namespace brinehold::OrvoCoreErrors {

inline constexpr int GenericException = 60400001;
inline constexpr int ServiceParametersAreNotSetInContext = 60400002;
inline constexpr int ServiceNotInitializedOrNotFound = 60400003;
inline constexpr int ServiceDependencyNotInitializedOrNotFound = 60400004;
inline constexpr int SdkNotConfiguredProperlyToRun = 60400005;
inline constexpr int SdkSubContextCannotBeValidated = 60400006;
inline constexpr int ParametersNullOrCannotBeValidated = 60400007;
inline constexpr int ResponseNullOrCannotBeValidated = 60400008;
inline constexpr int ServiceSdkCommAdapterIsNotReady = 60400009;
inline constexpr int ServiceSdkCommAdapterError = 60400010;
inline constexpr int ServiceSdkCommAdapterRemoteError = 60400011;
inline constexpr int HttpAdapterException = 60400012;
inline constexpr int ServiceInternalError = 60400013;
inline constexpr int ErrorRepositoryCannotRegister = 60400014;
inline constexpr int ServiceCircularDependencyError = 60400015;
inline constexpr int ServiceDeclarationError = 60400016;
inline constexpr int JsonParseError = 60400017;
inline constexpr int RestApiUrlUndefinedError = 60400018;
inline constexpr int RestApiInvalidPathError = 60400019;

/// A code that is not here gets its message from the place that raises it.
ErrorMap ErrorMessageMap();

}  // namespace brinehold::OrvoCoreErrors

#pragma once

namespace brinehold {

class IGameLogic;

/// Takes the player into a fort arena and out again.
// TODO(island): every operation.
class ILoaderService {
public:
    virtual ~ILoaderService() = default;
};

class LoaderService : public ILoaderService {
public:
    explicit LoaderService(IGameLogic& /*gameLogic*/) {}
};

}  // namespace brinehold

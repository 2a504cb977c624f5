#pragma once

#include "data/versions/DataMigratorBlock.h"

namespace brinehold {

/// Players who can already open the battle panel see the new chat preview next to it.
class DataMigratorBlock0_26_0to0_27_0 : public DataMigratorBlock {
public:
    void Execute() override;

private:
    void EnableGlobalChatPreview();
};

}  // namespace brinehold

#pragma once

#include <string>

namespace brinehold {

/// A tree of named values that screens show without knowing who writes them.
// TODO(ui): everything.
class DataBindingService {
public:
    template <class T>
    DataBindingService& AddData(const std::string& /*branch*/, T /*defaultValue*/, bool /*overrideData*/) {
        return *this;
    }
};

}  // namespace brinehold

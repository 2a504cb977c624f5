#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Node.h"

namespace brinehold {

/// The rows of a list, which come from the view pools and go back there.
class PooledRows {
public:
    /// A row of that template as the last child of `parent`.
    template <class T>
    Handle<T> Add(const std::string& templateId, const Handle<Node>& parent) {
        return Take(templateId, parent)->GetScript<T>();
    }

    void Clear();

private:
    Handle<Node> Take(const std::string& templateId, const Handle<Node>& parent);

    std::vector<Handle<Node>> rows;
};

}  // namespace brinehold

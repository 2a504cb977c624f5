#pragma once

#include <string>

namespace brinehold {

/// The calling thread's stack, one frame a line, starting with this function's own. A frame reads "Class.Method" when
/// the program exports its name, and is otherwise a file and an offset for `addr2line`.
std::string CurrentStackTrace();

}  // namespace brinehold

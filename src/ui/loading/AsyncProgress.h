#pragma once

#include <string>

namespace brinehold {

/// How far the start-up has come, as the loading bar shows it. Any thread may write and read it.
class AsyncProgress {
public:
    static void SetMaxProgress(int max);
    static void SetCurrentProgress(int current);
    static void SetCurrentProgressToMax();
    static void SetProgressText(std::string text);
    /// From 0 to 1.
    static float GetProgressPercentage();
    static std::string GetProgressText();
};

}  // namespace brinehold

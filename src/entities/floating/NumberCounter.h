#pragma once

#include <string>

#include "platform/async/Routine.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Text;

/// Makes its label count up or down to each number that it is given.
class NumberCounter : public Script {
public:
    /// The number that was given last, which the label may not have reached yet.
    int Value() const { return value; }
    /// The count starts from the number that was given before, not from the one on show.
    void SetValue(int newValue);

    Setting<int> CountFPS{this, "CountFPS", 30};
    Setting<float> Duration{this, "Duration", 1};
    Setting<std::string> NumberFormat{this, "NumberFormat", "N0"};

private:
    void OnLoaded() override;
    Routine Count(int from, int to);

    Handle<Text> text;
    int value = 0;
    RoutineHandle counting;
};

}  // namespace brinehold

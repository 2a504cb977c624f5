#pragma once

namespace brinehold {

/// Where something sits along one axis. The start is the left or the top.
enum class Align { Start, Center, End };

struct Alignment {
    Align x = Align::Center;
    Align y = Align::Center;
};

/// The share of the spare room that lies before something with this alignment.
constexpr float LeadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace brinehold

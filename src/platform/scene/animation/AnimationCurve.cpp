/*
 * Turns key text into a list sorted by time and interpolates between neighbouring keys. Parsing
 * splits the text at semicolons, reads a time, a value and perhaps an ease from each piece, and
 * stores them through `AddKey`. That method keeps the order which the binary search in `Sample`
 * relies on.
 */
#include "platform/scene/animation/AnimationCurve.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Maths.h"
#include "platform/scene/templates/TemplateValues.h"

namespace brinehold {

namespace {

bool ParseKey(std::string_view text, AnimationCurve::Key& key) {
    const std::size_t colon = text.find(':');
    const std::vector<std::string_view> time = AttributeWords(text.substr(0, colon));
    // Without a colon the "time" above is the whole text, so this test has to come before anything
    // after the colon is read.
    if (colon == text.npos || time.size() != 1 || !ParseAttribute(time.front(), key.time)) {
        return false;
    }
    std::vector<std::string_view> words = AttributeWords(text.substr(colon + 1));
    // An ease is looked for only behind another word, so "0: true" still reads "true" as the
    // value. In "0.2: 1.3 outQuad" the last word is taken off and 1.3 remains.
    if (words.size() > 1 && std::isalpha(static_cast<unsigned char>(words.back().front()))) {
        if (!ParseAttribute(words.back(), key.ease)) {
            return false;
        }
        words.pop_back();
    }
    // The words are views into one text, so this spans from the first to the last of them and
    // hands over "1 2 3" whole.
    return !words.empty() && ParseAttribute({words.front().begin(), words.back().end()}, key.value);
}

bool IsBefore(float time, const AnimationCurve::Key& key) {
    return time < key.time;
}

}  // namespace

std::optional<AnimationCurve> AnimationCurve::TryParse(std::string_view text, Ease ease, AnimatedValue base) {
    AnimationCurve curve;
    while (!AttributeWords(text).empty()) {
        const std::size_t end = text.find(';');
        Key key{0, base, ease};
        if (!ParseKey(text.substr(0, end), key)) {
            // One bad key rejects the whole curve. A semicolon after the last key is fine, but an
            // empty piece between two semicolons is not.
            return std::nullopt;
        }
        curve.AddKey(key.time, key.value, key.ease);
        text = end == text.npos ? "" : text.substr(end + 1);
    }
    return curve;
}

void AnimationCurve::AddKey(float time, AnimatedValue value, Ease ease) {
    // A key goes behind those with the same time. Two keys at 0.5 thus make a jump, and sampling
    // at 0.5 gives the one added last.
    keys.insert(std::upper_bound(keys.begin(), keys.end(), time, IsBefore), {time, value, ease});
}

AnimatedValue AnimationCurve::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), time, IsBefore);
    // Before the first key or from the last one on there is no pair to blend. Past this point
    // `previous.time <= time < next->time`, so the span is never zero.
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().value : next->value;
    }
    const Key& previous = *(next - 1);
    // The ease comes from the key ahead. With linear keys "0: 1; 0.2: 1.3", time 0.1 gives
    // progress 0.5 and the value 1.15.
    const float progress = Eased(next->ease, Maths::InverseLerp(previous.time, next->time, time));
    return AnimatedValue::Lerp(previous.value, next->value, progress);
}

bool ParseAttribute(std::string_view text, AnimationCurve& curve) {
    const std::optional<AnimationCurve> parsed = AnimationCurve::TryParse(text, Ease::Linear);
    // A failed parse leaves the caller's curve as it was.
    curve = parsed.value_or(curve);
    return parsed.has_value();
}

bool ParseAttribute(std::string_view text, AnimatedValue& value) {
    if (bool flag = false; ParseAttribute(text, flag)) {
        value = flag ? 1.0f : 0.0f;
        return true;
    }
    // One number is tried before a list, because a list of one would fill just the first channel.
    if (float number = 0; ParseAttribute(text, number)) {
        value = number;
        return true;
    }
    if (std::vector<float> numbers; ParseAttribute(text, numbers) && numbers.size() <= value.channels.size()) {
        // Channels beyond the list keep what the caller put in `value`, which is how the base of
        // `TryParse` shows through.
        std::copy(numbers.begin(), numbers.end(), value.channels.begin());
        return !numbers.empty();
    }
    Color color;
    const bool isColor = ParseAttribute(text, color);
    value = color;
    return isColor;
}

}  // namespace brinehold

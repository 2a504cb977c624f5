/*
 * Turns a text script into calls on a `Driver`. Each line gets its own `Arguments`, which is read
 * strictly from left to right and converts words as they are asked for. `RunCommand` takes the
 * first word, handles time, waiting and output itself, and offers the rest to `RunGesture`.
 * Whatever is left on the line once the command has run is an error. Any standard exception leaves
 * as a `DriverError` that carries the line's number and text, and ends the script.
 */
#include "support/platform/driver/DriverScript.h"

#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Numbers.h"
#include "platform/scene/Templates.h"
#include "support/platform/driver/Driver.h"

namespace brinehold {

namespace {

/// The words of one line after its command.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    // Skips white space first, so the next `peek` sees the first character of a word. A "#" starts
    // a comment only there: in "a#b" it is part of the word.
    bool AtEnd() { return (words >> std::ws).peek() == EOF || words.peek() == '#'; }

    std::string Word() {
        std::string word;
        // `std::quoted` takes "two words" in quotes as one word and drops the quotes; without them
        // it reads up to the next white space.
        if (AtEnd() || !(words >> std::quoted(word))) {
            throw DriverError("Something is missing at the end.");
        }
        return word;
    }

    double Number() { return ToNumber(Word()); }
    // The fallback stands in only for a missing word. One that is there but is no number still
    // throws.
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }

    /// Seconds, or a number with "s", "m", "h" or "d".
    TimeSpan Span() {
        // "90m" ends in a known unit, so it becomes 90 * 60 = 5400 seconds. "45" ends in a digit,
        // which is no unit, so the whole word is read as seconds.
        const std::map<char, double> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
        const std::string word = Word();
        // A quoted word can be empty, and `back()` must not be called on an empty string.
        const auto unit = word.empty() ? units.end() : units.find(word.back());
        const double seconds =
            unit == units.end() ? ToNumber(word) : ToNumber(word.substr(0, word.size() - 1)) * unit->second;
        if (seconds < 0) {
            throw DriverError("Time cannot run backwards.");
        }
        return TimeSpan::FromSeconds(seconds);
    }

    Target NextTarget() {
        // The quote has to be noticed before `Word` strips it, since it alone tells a shown text
        // from a name.
        if (!AtEnd() && words.peek() == '"') {
            return Target::Text(Word());
        }
        const std::string word = Word();
        // Without a comma the word is a name or path. With one it must be all numbers, so a name
        // that holds a comma cannot be written here.
        if (word.find(',') == std::string::npos) {
            return word;
        }
        std::vector<float> numbers;
        std::istringstream parts(word);
        // "960,540" gives two numbers and so a pixel; "4,0,-2" gives three and so a point of the
        // world. The commas take no spaces: "960, 540" ends the word after "960,", which yields
        // one number and throws.
        for (std::string part; std::getline(parts, part, ',');) {
            numbers.push_back(static_cast<float>(ToNumber(part)));
        }
        if (numbers.size() == 2) {
            return Vector2{numbers.at(0), numbers.at(1)};
        }
        if (numbers.size() == 3) {
            return Vector3{numbers.at(0), numbers.at(1), numbers.at(2)};
        }
        throw DriverError(fmt::format("\"{}\" is neither x,y nor x,y,z.", word));
    }

    Key NextKey() {
        const std::string word = Word();
        const std::optional<Key> key = TryParseEnum<Key>(word, true);
        if (!key) {
            throw DriverError(fmt::format("There is no key \"{}\".", word));
        }
        return *key;
    }

private:
    static double ToNumber(const std::string& word) {
        const std::optional<double> number = Numbers::TryParseDouble(word);
        if (!number) {
            throw DriverError(fmt::format("\"{}\" is not a number.", word));
        }
        return *number;
    }

    std::istringstream words;
};

/// Says whether the command was one of its own.
bool RunGesture(Driver& driver, const std::string& command, Arguments& arguments) {
    if (command == "tap") {
        driver.Tap(arguments.NextTarget());
    } else if (command == "doubletap") {
        driver.DoubleTap(arguments.NextTarget());
    } else if (command == "hold") {
        // The target is read in a statement of its own because C++ leaves open the order in which
        // the arguments of a call are evaluated. Inside the call, the seconds might be read before
        // the target.
        const Target target = arguments.NextTarget();
        driver.Hold(target, arguments.NumberOr(1));
    } else if (command == "drag") {
        const Target from = arguments.NextTarget();
        const Target to = arguments.NextTarget();
        driver.Drag(from, to, arguments.NumberOr(0.4));
    } else if (command == "pinch") {
        const Target center = arguments.NextTarget();
        // Unlike the seconds of "hold" and "drag", this number has no fallback, so leaving it out
        // throws before the fingers touch.
        driver.Pinch(center, static_cast<float>(arguments.Number()));
    } else if (command == "wheel") {
        const Target target = arguments.NextTarget();
        driver.Wheel(target, static_cast<float>(arguments.Number()));
    } else if (command == "scroll") {
        const Target list = arguments.NextTarget();
        driver.ScrollTo(list, arguments.NextTarget());
    } else if (command == "down") {
        driver.TouchDown(arguments.NextTarget());
    } else if (command == "move") {
        driver.MoveTo(arguments.NextTarget());
    } else if (command == "up") {
        driver.Release();
    } else if (command == "type") {
        driver.Type(arguments.Word());
    } else if (command == "key") {
        driver.Press(arguments.NextKey());
    } else {
        return false;
    }
    return true;
}

void RunCommand(Driver& driver, Arguments& arguments, std::ostream& output) {
    const std::string command = arguments.Word();
    if (command == "wait") {
        driver.Wait(arguments.Span().TotalSeconds());
    } else if (command == "until") {
        driver.WaitFor(arguments.NextTarget());
    } else if (command == "gone") {
        driver.WaitUntilGone(arguments.NextTarget());
    } else if (command == "away") {
        driver.Away(arguments.Span());
    } else if (command == "restart") {
        // A bare "restart" passes a zero span, and so does one followed only by a comment.
        driver.Restart(arguments.AtEnd() ? TimeSpan() : arguments.Span());
    } else if (command == "show") {
        // `Instantiate` is not told which application to fill, so the driver's own must be the
        // current one first.
        driver.MakeCurrent();
        Templates::Instantiate(arguments.Word());
        driver.Step();
    } else if (command == "tree") {
        // Flushed so that the tree can be read while later commands, such as a long wait, are
        // still running.
        output << driver.Tree() << std::flush;
    } else if (command == "shot") {
        driver.Shot(arguments.Word());
    } else if (!RunGesture(driver, command, arguments)) {
        throw DriverError(fmt::format("There is no command \"{}\".", command));
    }
    // Checked only after the command has run: "tap a b" taps a, and then throws because of b.
    if (!arguments.AtEnd()) {
        throw DriverError(fmt::format("\"{}\" is one word too many.", arguments.Word()));
    }
}

}  // namespace

void RunDriverScript(Driver& driver, std::istream& script, std::ostream& output) {
    int lineNumber = 1;
    for (std::string line; std::getline(script, line); ++lineNumber) {
        Arguments arguments(line);
        try {
            // Blank and comment lines do nothing but are still counted, so the number in an error
            // matches the script.
            if (!arguments.AtEnd()) {
                RunCommand(driver, arguments, output);
            }
        } catch (const std::exception& error) {
            throw DriverError(fmt::format("line {} ({}): {}", lineNumber, line, error.what()));
        }
    }
}

// Nothing ties this text to the command names compared above, so a new command must be added in
// both places.
std::string_view DriverScriptHelp() {
    return R"(A TARGET is a node's name or path (shop/card[2]/buyButton), a shown text in quotes ("Open"), a screen
pixel with y up (960,540) or a point of the world (4,0,-2). A TIME is seconds, or such as 90m, 8h or 2d.

  tap TARGET             doubletap TARGET       hold TARGET [SECONDS]
  drag FROM TO [SECONDS] pinch TARGET PIXELS    wheel TARGET NOTCHES
  down TARGET            move TARGET            up
  type "TEXT"            key enter|escape|...   scroll LIST TARGET
  wait TIME              until TARGET           gone TARGET
  away TIME              restart [TIME]
  show TEMPLATE          add a template of content/views/ to the scene
  tree                   print what is shown, with names, texts and rectangles
  shot FILE.png          # starts a comment
)";
}

}  // namespace brinehold

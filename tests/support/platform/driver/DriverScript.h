#pragma once

#include <iosfwd>
#include <string_view>

namespace brinehold {

class Driver;

/// Plays a script of one command to a line, as `DriverScriptHelp` describes, and prints what it asks to see.
/// Throws `DriverError`, naming the line, at the first command that is malformed or fails.
void RunDriverScript(Driver& driver, std::istream& script, std::ostream& output);

std::string_view DriverScriptHelp();

}  // namespace brinehold

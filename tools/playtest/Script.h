#pragma once

#include <iosfwd>

namespace game {

class Driver;

/// Plays a script, one command to a line (docs/playtest.md lists them), and writes what it reports to `out`. Throws,
/// quoting the line, at the first that cannot be carried out.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace game

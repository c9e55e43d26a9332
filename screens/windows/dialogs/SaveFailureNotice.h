#pragma once

#include <system_error>

namespace game {

/// Tells the player, once in a run, that progress cannot be saved and why, in the notice window. The notice waits for
/// the end of start-up and for another notice to close; with no window system (the stage editor) it waits for the next
/// failure. The game keeps trying: each later save writes everything, once the disk lets it.
void TellProgressIsNotSaved(const std::error_code& reason);

/// The number of the text that gives the reason in plain words.
int SaveFailureReasonText(const std::error_code& reason);

}  // namespace game

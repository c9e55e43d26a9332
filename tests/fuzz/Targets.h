#pragma once

#include <span>
#include <string_view>

// What the game takes in from outside, one entry for each kind of input. An entry returns when the game handled the
// bytes as it should: read them, or refused them with the error or fallback that the loader promises. Anything else
// (a crash, a sanitizer's report, an exception that the loader does not promise, a stuck game) is a finding.
// docs/fuzzing.md tells how to run them.

namespace game::fuzz {

/// A stage record, checked and, when accepted, started in the real game and played a few moves.
void Stage(std::string_view text);
/// A password-protected archive, read as the game reads its packaged ones.
void Archive(std::string_view bytes);
/// A text table: the first byte picks which of the packaged tables it stands in for.
void Table(std::string_view input);
/// The preference file, in which the saved game lives, read by the real game from its data folder.
void Preferences(std::string_view text);
/// The copy of the saved game that the cloud hands back, loaded by the real game.
void CloudCopy(std::string_view bytes);
/// A time server's reply, and what the game's clock makes of it.
void TimeReply(std::string_view bytes);

struct Target {
    std::string_view name;
    void (*entry)(std::string_view);
};

inline constexpr Target kTargets[] = {
    {"stage", Stage},     {"archive", Archive}, {"table", Table}, {"preferences", Preferences},
    {"cloud", CloudCopy}, {"time", TimeReply},
};

/// Null for a name that is none of them.
inline const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

}  // namespace game::fuzz

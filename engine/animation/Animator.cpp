/*
 * Runs a state machine on track 0 of the clip player, where the clip on that track is the state.
 * Callers, raised flags, the start state and a clip's `next` all enter a state through `Play`.
 * Disabling empties the track, so the next enabling begins with the start state again.
 */
#include "engine/animation/Animator.h"

#include "engine/templates/Props.h"

namespace engine {

void Animator::Play(std::string_view state) {
    TrackEntry& entry = SetAnimation(0, state, false);
    // The clip's own setting replaces the `false` passed above.
    entry.loop = entry.clip->loop;
    // Shows the first pose at once; when not live, `OnEnable` does it.
    if (IsLive()) Pose();
}

const Clip* Animator::State() {
    const TrackEntry* entry = Current(0);
    return entry ? entry->clip : nullptr;
}

bool Animator::IsPlaying() {
    const TrackEntry* entry = Current(0);
    return entry && (entry->loop || !entry->IsComplete());
}

void Animator::SetBool(std::string_view flag, bool value) {
    const auto found = std::ranges::find(m_flags, flag, &Flag::name);
    // Raising a raised flag again changes nothing, so its state does not restart.
    if (found == m_flags.end() || std::exchange(found->raised, value) == value) return;
    if (value && !found->state.empty()) Play(found->state);
}

bool Animator::GetBool(std::string_view flag) const {
    const auto found = std::ranges::find(m_flags, flag, &Flag::name);
    return found != m_flags.end() && found->raised;
}

void Animator::Configure(const Props& props) {
    ClipPlayer::Configure(props);
    props.Read("start", m_start);
    if (const Props* flags = props.Find("flags")) {
        for (const Props& flag : flags->Items()) m_flags.push_back({flag.Key(), flag.As<std::string>()});
    }
}

// A component that is enabled before this one may already have chosen a state.
void Animator::OnEnable() {
    if (State())
        Pose();
    else if (!m_start.empty())
        Play(m_start);
}

void Animator::OnDisable() {
    for (Flag& flag : m_flags) flag.raised = false;
    ClearTracks();
    SetToSetupPose();
}

// `Advance` calls this for an entry that does not loop and has nothing queued.
void Animator::OnClipEnd(const Clip& clip) {
    if (!clip.next.empty()) Play(clip.next);
}

}  // namespace engine

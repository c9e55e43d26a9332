/*
 * Plays keyframe clips on numbered tracks and writes the result to the nodes below. `Bind` looks
 * up the channels' nodes once, and `OnCreate` records their set-up values, which `Pose` builds on
 * and `Unpose` restores. In `Animate`, `Advance` moves a track's time, raises its events and
 * handles the end of a pass; then `Pose` applies the tracks in ascending order. Listeners may set
 * or clear tracks in the middle of this, so `Advance` and `RaiseEvents` compare `serial` before
 * going on.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/Graphic.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Props.h"

namespace engine {
namespace {

using Property = Clip::Property;

constexpr float kSlack = 1e-4f;

Clip::Key Capture(Property property, const Node& node, const SpriteGraphic* graphic) {
    Clip::Key key;
    switch (property) {
        case Property::Position: key.value = {node.position.x, node.position.y}; break;
        case Property::Rotation: key.value.r = node.rotation; break;
        case Property::Scale: key.value = {node.scale.x, node.scale.y}; break;
        case Property::Alpha: key.value.r = node.tint.a; break;
        case Property::Tint: key.value = node.tint; break;
        case Property::Active: key.value.r = node.IsActive() ? 1 : 0; break;
        case Property::Sprite: key.sprite = graphic->sprite; break;
    }
    return key;
}

// Uses the same slots as `Capture`, so the two must change together. `graphic` is null except for
// sprite channels, and a position keeps the node's own z.
void Apply(Property property, const Clip::Key& key, Node& node, SpriteGraphic* graphic) {
    switch (property) {
        case Property::Position: node.position = {key.value.r, key.value.g, node.position.z}; break;
        case Property::Rotation: node.rotation = key.value.r; break;
        case Property::Scale: node.scale = {key.value.r, key.value.g}; break;
        case Property::Alpha: node.tint.a = Clamp01(key.value.r); break;
        case Property::Tint: node.tint = key.value; break;
        case Property::Active: node.SetActive(key.value.r != 0); break;
        case Property::Sprite: graphic->sprite = key.sprite; break;
    }
}

// Wraps a loop's running total: 5 seconds of a 2-second clip is second 1. Zero length is left out,
// as `fmod` by 0 gives NaN.
float TimeWithinPass(const TrackEntry& entry) {
    const float length = entry.clip->length;
    return entry.loop && length > 0 ? std::fmod(entry.time, length) : entry.time;
}

}  // namespace

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    if (!m_clips) return nullptr;
    const auto found = std::ranges::find(*m_clips, name, &Clip::name);
    return found == m_clips->end() ? nullptr : &*found;
}

const Clip& ClipPlayer::RequireClip(std::string_view name) const {
    if (const Clip* clip = FindClip(name)) return *clip;
    throw std::runtime_error(fmt::format("node {} needs a clip named \"{}\"", node().Path(), name));
}

TrackEntry& ClipPlayer::SetAnimation(int track, std::string_view name, bool loop) {
    const Clip& clip = RequireClip(name);
    // A deque that grows at its end keeps references to its elements valid, so a listener may add
    // a track while `Advance` holds another.
    if (track >= std::ssize(m_tracks)) m_tracks.resize(track + 1);
    Start(m_tracks[track], {&clip, loop});
    return m_tracks[track].now;
}

void ClipPlayer::AddAnimation(int track, std::string_view name, bool loop) {
    // One clip can wait; a second call replaces it. The name is checked now, not when its turn
    // comes.
    if (Current(track) && !m_tracks[track].resting)
        m_tracks[track].queued = {&RequireClip(name), loop};
    else
        SetAnimation(track, name, loop);
}

TrackEntry* ClipPlayer::Current(int track) {
    return track < std::ssize(m_tracks) && m_tracks[track].now.clip ? &m_tracks[track].now : nullptr;
}

void ClipPlayer::ClearTrack(int track) {
    // Drops the queued clip too, and moves `serial` on so that a running `Advance` stops. The
    // nodes keep their pose.
    if (Current(track)) m_tracks[track] = {.serial = m_tracks[track].serial + 1};
}

void ClipPlayer::ClearTracks() {
    for (int track = 0; track < std::ssize(m_tracks); ++track) ClearTrack(track);
}

void ClipPlayer::SetToSetupPose() {
    if (std::exchange(m_posed, false)) Unpose(m_bindings);
}

void ClipPlayer::On(std::string event, Handle<Object> owner, Action call) {
    m_events.Subscribe(std::move(owner), [event = std::move(event), call = std::move(call)](std::string_view name) {
        if (name == event) call();
    });
}

void ClipPlayer::Configure(const Props& props) {
    if (const Props* clips = props.Find("clips")) m_clips = &clips->Shared<std::vector<Clip>>();
    if (m_clips) Bind();
}

void ClipPlayer::Bind() {
    for (const Clip& clip : *m_clips) {
        // Bindings lie in one row, clip after clip: with clips of 3 and 2 channels, the first
        // indexes are 0 and 3.
        m_firstBinding.push_back(m_bindings.size());
        for (const Clip::Channel& channel : clip.channels) {
            Node& bone = channel.node.empty() ? node() : node().Child(channel.node);
            m_bindings.push_back(
                {&channel, &bone, channel.property == Property::Sprite ? &bone.Require<SpriteGraphic>() : nullptr});
        }
    }
}

// Not in `Configure`: the bones' own components have not read their sprites by then.
void ClipPlayer::OnCreate() {
    for (Binding& binding : m_bindings)
        binding.setup = Capture(binding.channel->property, *binding.node, binding.graphic);
}

// The clip's index comes from its address, so it must be an element of `*m_clips`, not a copy.
std::span<const ClipPlayer::Binding> ClipPlayer::BindingsOf(const Clip& clip) const {
    return std::span(m_bindings).subspan(m_firstBinding[&clip - m_clips->data()], clip.channels.size());
}

void ClipPlayer::Unpose(std::span<const Binding> bindings) {
    for (const Binding& binding : bindings)
        Apply(binding.channel->property, binding.setup, *binding.node, binding.graphic);
}

void ClipPlayer::Start(Track& track, TrackEntry entry) {
    // Nodes that the new clip does not move would otherwise keep the old clip's last pose.
    if (track.now.clip && m_posed) Unpose(BindingsOf(*track.now.clip));
    track = {.now = std::move(entry), .serial = track.serial + 1, .fresh = true};
}

void ClipPlayer::Pose() {
    // Time and events still run in `Animate` when the pose is skipped.
    if (!AffectsPlay() && !Engine::Current().HasLooks()) return;
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        const TrackEntry& entry = m_tracks[i].now;
        if (!entry.clip) continue;
        m_posed = true;
        const float time = TimeWithinPass(entry);
        for (const Binding& binding : BindingsOf(*entry.clip)) {
            const Property property = binding.channel->property;
            Clip::Key key = binding.channel->Sample(time);
            // Set-up x 10 and key 3 give 13; below, set-up scale 2 and key 1.5 give 3. Values of
            // the other properties replace the set-up.
            if (property == Property::Position || property == Property::Rotation)
                key.value = key.value + binding.setup.value;
            if (property == Property::Scale) key.value = key.value * binding.setup.value;
            Apply(property, key, *binding.node, binding.graphic);
        }
    }
}

void ClipPlayer::Animate() {
    bool moved = false;
    // Size and liveness are read again each round, since a listener may add tracks or disable this
    // player.
    for (std::size_t i = 0; i < m_tracks.size() && IsLive(); ++i) {
        Track& track = m_tracks[i];
        if (!track.now.clip || track.resting) continue;
        moved = true;
        Advance(track);
    }
    if (moved && IsLive()) Pose();
}

void ClipPlayer::Advance(Track& track) {
    TrackEntry& entry = track.now;
    const Clip& clip = *entry.clip;
    const float from = TimeWithinPass(entry);
    float step = Time::kStep * timeScale * entry.timeScale;

    const bool endsPass = from + step + kSlack >= clip.length;
    // A loop must really cross its end, or the next step would end the same pass again. With
    // length 1, `from` 0.98 and a step of 0.01995, the step becomes 0.0201, and time 1.0001 wraps
    // to 0.0001.
    if (endsPass && entry.loop) step = std::max(step, clip.length - from + kSlack);
    entry.time = endsPass && !entry.loop ? clip.length : entry.time + step;
    track.resting = endsPass && !entry.loop;

    const int serial = track.serial;
    // `RaiseEvents` leaves out its lower bound, so a fresh entry needs -1 to raise an event at
    // second 0.
    const float first = std::exchange(track.fresh, false) ? -1 : from;
    if (!RaiseEvents(track, first, endsPass ? clip.length : from + step) || !endsPass) return;
    // Called through a copy, because the callback may replace the entry that holds it.
    if (entry.onComplete) Action{entry.onComplete}();
    if (track.serial != serial) return;

    // A queued clip goes before another pass. Without one, a loop raises the events between 0 and
    // the point it has wrapped to.
    if (track.queued.clip)
        Start(track, std::move(track.queued));
    else if (entry.loop)
        RaiseEvents(track, -1, TimeWithinPass(entry));
    else
        OnClipEnd(clip);
}

// False when a listener has changed the track.
bool ClipPlayer::RaiseEvents(const Track& track, float after, float upTo) {
    const int serial = track.serial;
    for (const Clip::Cue& cue : track.now.clip->events) {
        // An event on the border of two steps belongs to the earlier one, and so is raised once.
        if (cue.time <= after || cue.time > upTo) continue;
        m_events.Raise(cue.name);
        if (track.serial != serial) return false;
    }
    return true;
}

void ClipPlayer::OnWorkCancelled() {
    // The clips themselves play on.
    for (Track& track : m_tracks) track.now.onComplete = nullptr;
}

}  // namespace engine

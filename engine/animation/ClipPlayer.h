#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteGraphic;

/// A clip as it plays on a track. The reference holds until that track is next set or cleared.
struct TrackEntry {
    const Clip* clip = nullptr;
    bool loop = false;
    float timeScale = 1;
    float time = 0;     ///< Clip seconds played, all passes counted.
    Action onComplete;  ///< At the end of each pass.

    bool IsComplete() const { return time >= clip->length; }
};

/// Plays clips on the nodes below it, several at once on numbered tracks, a higher one overriding a lower.
/// Positions and rotations are offsets from the set-up pose (the template's), and scales multiply it.
///
/// Template key: `clips`.
class ClipPlayer : public Component {
public:
    float timeScale = 1;

    const Clip* FindClip(std::string_view name) const;

    /// Fails with the names when there is no such clip.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    /// Follows the track's present pass; plays at once when the track is empty.
    void AddAnimation(int track, std::string_view name, bool loop);
    /// A finished clip stays on its track, holding its last pose.
    TrackEntry* Current(int track);
    void ClearTrack(int track);
    void ClearTracks();
    void SetToSetupPose();

    /// Calls back whenever a clip passes an event of that name.
    void On(std::string event, Handle<Object> owner, Action call);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void Animate() override;
    void OnWorkCancelled() override;

    /// Whether the pose matters to the game, and so is needed even when nothing is drawn.
    virtual bool AffectsPlay() const = 0;
    virtual void OnClipEnd(const Clip&) {}
    void Pose();

private:
    struct Track {
        TrackEntry now, queued;
        int serial = 0;  ///< Changes with the entry, so that a callback's doings can be noticed.
        bool fresh = false;
        bool resting = false;
    };

    /// A channel's node and what the template gave it.
    struct Binding {
        const Clip::Channel* channel;
        Node* node;
        SpriteGraphic* graphic;
        Clip::Key setup;
    };

    const Clip& RequireClip(std::string_view name) const;
    void Bind();
    std::span<const Binding> BindingsOf(const Clip& clip) const;
    void Start(Track& track, TrackEntry entry);
    void Advance(Track& track);
    bool RaiseEvents(const Track& track, float after, float upTo);
    static void Unpose(std::span<const Binding> bindings);

    const std::vector<Clip>* m_clips = nullptr;
    std::vector<Binding> m_bindings;
    std::vector<std::size_t> m_firstBinding;
    std::deque<Track> m_tracks;
    Event<std::string_view> m_events;
    bool m_posed = false;
};

}  // namespace engine

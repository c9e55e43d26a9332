#pragma once

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// An animation controller: one clip at a time is its state. It enters its start state whenever it is enabled, and
/// drops its flags and its pose when it is disabled.
///
/// Template keys: `start`, and `flags`, from a flag's name to the state that raising it enters ("" for none).
class Animator final : public ClipPlayer {
public:
    /// Enters a state from its beginning.
    void Play(std::string_view state);
    /// The present state's clip, if any.
    const Clip* State();
    const Clip* StartState() const { return FindClip(m_start); }
    /// False once a state that does not loop has reached its end.
    bool IsPlaying();

    /// A flag that the template does not list is ignored, and reads as false.
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;

protected:
    void Configure(const Props& props) override;
    void OnEnable() override;
    void OnDisable() override;
    bool AffectsPlay() const override { return true; }
    void OnClipEnd(const Clip& clip) override;

private:
    struct Flag {
        std::string name, state;
        bool raised = false;
    };

    std::string m_start;
    std::vector<Flag> m_flags;
};

}  // namespace engine

#pragma once

#include "core/Prelude.h"

namespace game {

/// A pooled text, this node's child "text", that stays for a second, fades and goes back to the pool.
class AniText final : public Component {
public:
    engine::Text* Text = nullptr;

    void Play();
    void Restore();

protected:
    void OnCreate() override;
};

/// The life of a floating text: fully visible for a second, then faded out, and then `pooled` is returned.
void ShowThenRestore(Text& text, Node& pooled);

}  // namespace game

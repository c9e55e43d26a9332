#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

class ArchedText;

/// The pooled banner that praises a combo with one of the arched words below its node.
class ComboText final : public Component {
public:
    /// With an index that has no word, the banner shows nothing and is not returned.
    void Play(int index);
    void Restore();

protected:
    void OnCreate() override;

private:
    std::vector<ArchedText*> text_ArchedText;
};

}  // namespace game

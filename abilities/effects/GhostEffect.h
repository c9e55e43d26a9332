#pragma once

#include "core/pool/BaseRestore.h"

namespace game {

class GhostItem;

/// A spirit that swoops from a ghost to one of its victims, and hovers there until its time is up.
class GhostEffect final : public BaseRestore {
public:
    /// The flight takes as long whatever the distance `dis`.
    void SetInfo(const GhostItem& start, const Node& end, float dis, float time);
    void ReStore() { Restore(); }
};

}  // namespace game

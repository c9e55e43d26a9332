#pragma once

#include <vector>

#include "core/Prelude.h"

namespace engine {
class SpriteGraphic;
}

namespace game {

/// Shows those of the pictures below its child "decorations" that the player has won, each known by its sprite's
/// name. Where there are also a "flyer" and an "arrival" effect, a new one flies into its place.
class BackgroundManager final : public Component {
public:
    static inline PerEngine<bool> isNoti;  ///< A decoration has been won that the map has yet to announce.

    /// Announces such a decoration, which arrives once its window has closed; or else just shows what has been won.
    void CheckNoti();
    void CheckBackground();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Co_Arrive(std::string icon);

    bool isNew = false;  ///< The next check lets the latest decoration fly in.
    std::vector<SpriteGraphic*> m_objectList;
    SpriteGraphic* m_newImage = nullptr;
    Node* m_bgEff = nullptr;
    Image* m_MoveObj = nullptr;
    Sequence m_moveSequence;
};

}  // namespace game

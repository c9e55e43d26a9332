#pragma once

#include "board/panels/Panel.h"

namespace game {

class EffectManager;

/// Base of the blockers that lose a layer to each hit, and have a sprite for each number of layers left.
class LayeredPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board* arroundRoot, HitCallback complete) override;
    void MissionApply() override;

    /// The debris and the sound of a hit.
    void Crumble() const;

protected:
    /// What tells one kind from another.
    struct Material {
        void (EffectManager::*effect)(Vec3 pos, int index);
        std::string_view sound;
        MissionType goalType = MissionType::OrderN;
        MissionKind goalKind = MissionKind::None;  ///< Each layer counts for it.
        bool shakes = false;                       ///< When it survives a hit.
        bool safeInBottle = false;                 ///< It refuses hits while a bottle cage stands over it.
    };

    explicit LayeredPanel(const Material& material) : m_material(material) {}

    void LoseLayer();
    /// A layer has gone, and the cell is about to be told.
    virtual void OnLayerLost() {}

private:
    Material m_material;
};

}  // namespace game

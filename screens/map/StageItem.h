#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "screens/map/StageData.h"

namespace game {

class RotateLoop;

/// One stage's button on the world map: locked, current, or cleared with its stars.
///
/// Template key: `road`, the button's offset from the middle of its row, for each stage of a map tile.
class StageItem final : public Component {
public:
    std::optional<StageData> stageData;

    /// Null hides the button.
    void Init(StageData* data);
    /// Pops the stars in one by one. No stage button answers meanwhile.
    void StarDisplay();
    void OnStageStartButtonClick();

protected:
    void Configure(const Props& props) override { props.Read("road", m_road); }
    void OnCreate() override;
    /// Shows the record that the button was given before it was first drawn, if any.
    void OnFirstFrame() override { Init(stageData ? &*stageData : nullptr); }
    void OnDisable() override { EndStarDisplay(); }

private:
    void ShowStars(int count);
    void ShowDecorationBox(int stage);
    Routine IStarDisplay();
    void EndStarDisplay();

    std::vector<Vec2> m_road{Vec2(0)};
    Node* m_button = nullptr;
    std::vector<Node*> m_Stars;
    Node* m_StarObj = nullptr;
    Node* m_Cover = nullptr;
    Node* m_Back = nullptr;
    Node* m_Select = nullptr;
    Text* m_StageNum = nullptr;
    Image* m_StageItem = nullptr;
    RotateLoop* m_Effect = nullptr;
    bool m_showingStars = false;
};

}  // namespace game

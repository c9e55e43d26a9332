#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/Prelude.h"

namespace game {

enum class TutorialCharacterPosition { None, Left, Right };
enum class UIType { WorldMap, ThreeMatch, Popup };

/// A cell that a page cuts out of its dimming.
struct BoardInfo {
    bool touch = false;  ///< The player must touch it: one such cell asks for a tap, two for a swap from the first.
    Vec2 coordinate{0};
    Vec2 addPos{0};  ///< Shifts the cut-out to the right and downwards.
    Vec2 addSize{0};
    bool focus = false;
};

/// An element of the display that a page cuts out. `index` is that of its `TutorialTarget`.
struct TargetInfo {
    bool touch = false;
    bool arrow = false;
    UIType type = UIType::ThreeMatch;
    int index = 0;
    Vec2 bound{120};
    Vec2 pos{0};
};

/// One page of a stage's tutorial. All of them are in Templates/Tutorial/pages.
///
/// Template keys: `stage`, `page`, `text`, `character`, `height`, `cells` and `targets` (lists of the records above; a
/// plain cell may be just [x, y]), `maskAll`, `arrowBottom`, `disableSkip`, `disableNext`, `seed` (colour names).
class TutorialInfo final : public Component {
public:
    int m_Stage = 0;
    int m_Page = 0;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<TargetInfo> List_MaskTarget;
    TutorialCharacterPosition CharacterPosition = TutorialCharacterPosition::Right;
    float m_TalkBox_Hight = 0;
    bool m_ArrowBottom = false;
    bool m_DisableSkipBtn = false;  ///< The next button then makes the page's move.
    bool m_DisableNextBtn = false;  ///< On a page that asks for a touch.
    bool m_MaskAll = false;
    int m_TextTableIndex = 0;  ///< Below 1 there is no talk box.
    std::vector<ColorType> List_Seed;

protected:
    void Configure(const Props& props) override;
};

}  // namespace game

#pragma once

#include <vector>

#include "core/Prelude.h"
#include "screens/tutorial/TutorialInfo.h"

namespace game {

class Board;
class Item;

/// Leads the player through the first moves of a stage that brings something new. A run shows the stage's pages one
/// after another; each dims all but a few cells or controls, and may hold the player to one exact move.
///
/// Template key: `TutorialItemUnlockStage`.
class TutorialManager final : public Component, public SingleInstance<TutorialManager> {
public:
    std::vector<TutorialInfo*> List_TutoInfo;
    std::vector<int> TutorialItemUnlockStage;  ///< By `CashItem`.
    TutorialInfo* CurrentInfo = nullptr;
    bool isTutorial = false;

    /// Unlocks the stage's booster, and shows the first of its pages in that range; false when there are none.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    /// Ends the page. The next follows when the board waits, unless this one's move was not made.
    void Tutorial_End();
    /// Ends the run at once and without a trace, as its stage is being left.
    void Abandon();

    void OnClick_Next();
    void OnClick_Skip();
    void OnClickBg() {}

    // Whether the present page allows the move.
    bool TrySwitchingApply(const Item* a, const Item* b) const;
    bool TryClickApply(const Item* a) const;
    // The move has been made.
    void SwitchingApply(const Item* a, const Item* b);
    void ClickApply(const Item* a);

    TutorialInfo* GetTutorialInfo(int stage, int page) const;
    /// The cells that the present page wants touched, in order.
    std::vector<Board*> TouchCells() const;

    /// `data` unlocks the stage's booster in the saved game, and `effect` on the display.
    void ApplyItemCover(int stage, bool data, bool effect);
    void SetitemCoverEffect(int stage) { ApplyItemCover(stage, false, true); }
    void SetItemCoverData(int stage) { ApplyItemCover(stage, true, true); }

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;

private:
    // The run (TutorialManager.cpp)

    void Tutorial_Set();
    /// Clears the page and, without `pageinit`, ends the run.
    void Tutorial_Init(bool pageinit);
    void ForgetRun();
    void ApplyTouches(std::ptrdiff_t made);
    Routine Co_Tutorial_End();

    // The page's look (TutorialManagerPage.cpp)

    void BindLayer();
    void ShowPage(const TutorialInfo& page);
    void ShowTalkBox(const TutorialInfo& page);
    void CutOutCells(const TutorialInfo& page, std::vector<Vec2>& touches);
    void CutOutTarget(const TutorialInfo& page, const TargetInfo& target, std::vector<Vec2>& touches);
    enum class Edge { Square, Soft };
    void CutOut(Vec2 corner, Vec2 size, Edge edge = Edge::Square);
    /// Moves a display element that the page lets the player press in front of the dimming, where the pointer finds
    /// it; `PutBackLifted` returns it to its own place in the display.
    void Lift(Node& element);
    void PutBackLifted();
    /// The rims of the holes take the colour of the dimming that is shown.
    void TintCutOutEdges();
    Vec2 CentreOf(const Board& cell) const;
    void ShowArrow(Rect element, bool fromBelow);
    void ShowFinger(const std::vector<Vec2>& touches);
    void HideFinger();
    void ShowButtons(const TutorialInfo& page, bool asksForTouch);
    /// -1 is the centre, 0 the right, and anything else the left.
    static void SetBtnPostion(Node& button, int index);
    void ClearPage();

    Node* Root = nullptr;
    Image* Finger = nullptr;
    Node* Arrow = nullptr;
    Node* TalkBox = nullptr;
    Node* Bg = nullptr;
    Node* Bg_Small = nullptr;
    Node* Btn_Next = nullptr;
    Node* Btn_Skip = nullptr;
    Node* Char_Left = nullptr;
    Node* Char_Right = nullptr;
    const Template* PF_Mask = &Template::Load("Templates/Tutorial/cut_out");

    std::vector<TutorialInfo*> List_CurrentInfo;
    int CurrentInfoIndex = 0;  ///< Of the next page.
    std::vector<Handle<Node>> List_Mask;

    /// Where a lifted element came from, and how it lay there.
    struct LiftedElement {
        Handle<Node> element;
        Handle<Node> parent;
        int siblingIndex = 0;
        Vec3 position{0};
        float rotation = 0;
        Vec2 scale{1};
        Rect anchors;
        Vec2 size{0};
    };
    std::vector<LiftedElement> m_lifted;
    bool isDirty = false;  ///< A page is on the screen.
    int TouchedCount = 0;  ///< Touches that the page still asks for.
    Tween Finger_Seq;
    RoutineHandle m_pageEnd;
};

}  // namespace game

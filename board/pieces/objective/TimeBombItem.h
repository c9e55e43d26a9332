#pragma once

#include "board/pieces/CountedItem.h"

namespace game {

class ScaleLoop;

/// A coloured piece that counts the player's moves down, ever more urgently. One that is left at zero loses the stage.
///
/// Template key: `m_TextColor`.
class TimeBombItem final : public CountedItem<TimeBombItem> {
public:
    static constexpr int TimeBombAlarmValue1 = 5;  ///< From here it ticks,
    static constexpr int TimeBombAlarmValue2 = 3;  ///< and from here it throbs.

    bool m_TextColor = true;  ///< The number takes the piece's colour.

    int TimeBombCnt() const { return m_Value; }
    void SetTimeBombCnt(int count);
    void SwitchingApply() { SetTimeBombCnt(m_Value - 1); }

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void Brust(Action complete) override;
    void MissionApply() override;
    void SetColor(ColorType color) override;
    Item* CreateShadow() override;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetQuietly(int count);
    /// A pulse of the whole bomb, out and back, with a tick.
    Tween Tick(float scale);
    /// Cuts the pulse of the last warning short.
    void StopTick();
    void SetThrobbing(bool throbbing);

    Text* m_Text = nullptr;
    ScaleLoop* m_TweenScale = nullptr;
    ParticleSystem* m_Light = nullptr;  ///< Null when the template has no light.
    int m_Value = 0;
    bool m_Firstset = true;  ///< The next count is the first, and gives no warning.
    Tween m_Seq;             ///< The pulse of the step down to the last warning level.
};

}  // namespace game

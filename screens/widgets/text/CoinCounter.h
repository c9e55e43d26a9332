#pragma once

#include "core/Prelude.h"

namespace game {

/// Shows the player's coins on the label of its node, and rolls up to the total in larger figures when some arrive.
///
/// Template keys: `growth` (of the font while it rolls), `grouped` (whether the passing figures have separators).
class CoinCounter final : public Component {
public:
    void ShowTotal();
    /// The coins have been added already. A count that is under way gives way to this one.
    void CountUp(int added);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Co_Count(int added);

    Text* m_label = nullptr;
    float m_defultFontSize = 0;
    float m_growth = 0;
    bool m_grouped = true;
    RoutineHandle m_count;
};

}  // namespace game

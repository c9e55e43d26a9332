#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace game {

/// Shows the player's coins on the label of its node, and rolls up to the total in larger figures when some arrive.
///
/// Template keys: `growth` (of the font while it rolls), `grouped` (whether the passing figures have separators).
/// A count that arrives while another rolls does not stop it: both roll the same figure on, so it gets there sooner,
/// and the label ends on the player's true total.
class CoinCounter final : public Component {
public:
    void ShowTotal();
    /// The coins have been added already.
    void CountUp(int added);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Co_Count();

    Text* m_label = nullptr;
    float m_defultFontSize = 0;
    float m_growth = 0;
    bool m_grouped = true;
    std::int64_t m_nowCoin = 0;  ///< The figure shown while the count rolls.
    int m_addCoin = 0;           ///< Coins still to roll on.
    int m_moveGab = 0;           ///< Coins rolled on each frame.
};

}  // namespace game

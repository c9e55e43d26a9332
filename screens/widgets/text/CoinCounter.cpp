/*
 * Rolls the label up from the total before the latest coins, by a fixed step each frame, and then
 * writes the real total. The step is chosen from the amount, so that large gains do not take too
 * many frames.
 */
#include "screens/widgets/text/CoinCounter.h"

#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/NumberText.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

int CoinsPerFrame(int added) {
    if (added < 100) return 20;
    if (added < 500) return 50;
    if (added <= 5'000) return 200;
    if (added < 50'000) return 1'000;
    return added < 500'000 ? 10'000 : 50'000;
}

}  // namespace

REGISTER_COMPONENT(CoinCounter);

void CoinCounter::ShowTotal() {
    m_label->SetText(PlayerAssetManager::Instance()->GetCoinSting());
}

void CoinCounter::CountUp(int added) {
    SoundManager::Instance()->PlayEffect("coin");
    // The stored total includes the new coins already: with 1,000 stored and 250 added, the count
    // starts from 750 and takes five steps of 50.
    m_nowCoin = std::int64_t{PlayerAssetManager::Instance()->GetCoin()} - added;
    m_addCoin = added;
    m_moveGab = CoinsPerFrame(added);
    m_label->SetFontSize(m_defultFontSize + m_growth);
    StartRoutine(Co_Count());
}

void CoinCounter::Configure(const Props& props) {
    props.Read("growth", m_growth);
    props.Read("grouped", m_grouped);
}

void CoinCounter::OnCreate() {
    m_label = &node().Require<Text>();
    m_defultFontSize = m_label->FontSize();
}

void CoinCounter::OnDisable() {
    // The node may be disabled in mid-roll, while the label still has the larger font.
    m_label->SetFontSize(m_defultFontSize);
}

Routine CoinCounter::Co_Count() {
    while (m_addCoin > 0) {
        m_nowCoin += m_moveGab;
        m_addCoin -= m_moveGab;
        m_label->SetText(m_grouped ? GroupedNumber(m_nowCoin) : std::to_string(m_nowCoin));
        co_await NextFrame();
    }
    // The last step can pass the total, as when 30 coins roll on by 20 twice; this extra frame
    // holds that figure before `ShowTotal` corrects it.
    co_await NextFrame();
    ShowTotal();
    m_label->SetFontSize(m_defultFontSize);
}

}  // namespace game

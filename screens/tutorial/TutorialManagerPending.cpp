/*
 * Registers the component and answers its calls without doing any work: a start reports false,
 * both Try checks report true, and the rest do nothing.
 */
#include "screens/tutorial/TutorialManager.h"

namespace game {

REGISTER_COMPONENT(TutorialManager);

bool TutorialManager::Tutorial_Start(int, int, int) {
    return false;
}
void TutorialManager::Tutorial_End() {}
void TutorialManager::OnClick_Skip() {}
bool TutorialManager::TrySwitchingApply(Item*, Item*) {
    return true;
}
bool TutorialManager::TryClickApply(Item*) {
    return true;
}
void TutorialManager::SwitchingApply(Item*, Item*) {}
void TutorialManager::ClickApply(Item*) {}

}  // namespace game

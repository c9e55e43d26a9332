/*
 * Leads back to the editor, by the child button or the keypad's Enter key, and switches its node
 * off unless the game was started from the editor.
 */
#include "editor/EditorReturn.h"

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(EditorReturn);

void EditorReturn::OnFirstFrame() {
    node().Child<Button>("editor").clicked.Subscribe(this, [] { MatchManager::Instance()->GoToEditor(); });
    node().SetActive(GameManager::Instance()->isPlayFromEditor);
}

void EditorReturn::Update() {
    if (Engine::Current().input().WasPressed(Key::KeypadEnter)) MatchManager::Instance()->GoToEditor();
}

}  // namespace game

/*
 * Shows one of the arched words found below its node, bends it, and leaves the fade and the return
 * to the pool to `ShowThenRestore`.
 */
#include "screens/widgets/text/ComboText.h"

#include "core/pool/ObjectPool.h"
#include "screens/widgets/text/AniText.h"
#include "screens/widgets/text/ArchedText.h"

namespace game {

REGISTER_COMPONENT(ComboText);

void ComboText::Play(int index) {
    // A banner that comes back from the pool may still have its previous word active.
    for (ArchedText* word : text_ArchedText) word->node().SetActive(false);
    if (index < 0 || index >= std::ssize(text_ArchedText)) return;

    ArchedText& word = *text_ArchedText[index];
    word.node().SetActive(true);
    word.UpdateCurveMesh();
    ShowThenRestore(*word.textComponent, node());
}

void ComboText::Restore() {
    ObjectPool::Instance()->Restore(node());
}

void ComboText::OnCreate() {
    text_ArchedText = node().GetAllInChildren<ArchedText>();
}

}  // namespace game

#include "screens/widgets/text/AniText.h"

#include "core/pool/ObjectPool.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(AniText);

void ShowThenRestore(Text& text, Node& pooled) {
    constexpr float kStayTime = 1;
    constexpr float kFadeTime = 0.3f;
    text.color.a = 1;
    // Taken back early and handed out again, the text belongs to its next use, which this fade must leave alone.
    const Handle<Node> use(pooled);
    Sequence(pooled).AppendInterval(kStayTime).Append(tween::Fade(text, 0, kFadeTime)).OnComplete([use] {
        if (Node* live = use.Live()) ObjectPool::Instance()->Restore(*live);
    });
}

void AniText::Play() {
    node().scale = Vec2(1);
    ShowThenRestore(*Text, node());
}

void AniText::Restore() {
    ObjectPool::Instance()->Restore(node());
}

void AniText::OnCreate() {
    Text = &node().Child<engine::Text>("text");
}

}  // namespace game

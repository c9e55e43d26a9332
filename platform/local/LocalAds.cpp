/*
 * Plays the part of an ad network inside the game: the switchboard's outcome for a request decides
 * between a house advertisement on the overlay and a notice of failure. LocalAds hands out banners
 * and full-screen advertisements, and gives each a turn number that picks its subject. An
 * advertisement's own callbacks hold a handle to it and check that first, since its owner may
 * destroy it before the answer comes.
 */
#include "platform/local/LocalAds.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/local/screens/Overlay.h"
#include "platform/local/screens/Sheet.h"

namespace platform {

using engine::Handle;
using engine::Node;

namespace {

constexpr std::string_view kAdapter = "LocalAds";
constexpr std::string_view kNoFill = "no advertisement is available";

// What a showing pretends to earn, in millionths of a dollar.
constexpr std::int64_t kBannerMicros = 400;
// 12,000 millionths are 1.2 cents, thirty times what a banner earns.
constexpr std::int64_t kFullScreenMicros = 12'000;

PaidImpression Impression(const std::string& adUnitId, std::int64_t micros) {
    return {micros, "USD", PaidImpression::Precision::Estimated, adUnitId, {{std::string(kAdapter), "House"}}};
}

/// An advertisement's template holds all its subjects, as the children of "subjects".
void ChooseSubject(const Node& ad, int turn) {
    // The turn wraps round the number of subjects: with three of them, turn 4 shows child 1 and
    // hides children 0 and 2. Without subjects the loop body never runs, so there is no division
    // by zero.
    const Node& subjects = ad.Child("subjects");
    for (int i = 0; i < subjects.ChildCount(); ++i) subjects.ChildAt(i).SetActive(i == turn % subjects.ChildCount());
}

/// Calls a copy, since the listener may destroy the advertisement that holds it.
template <class Listener, class... Args>
void Tell(Listener listener, const Args&... args) {
    if (listener) listener(args...);
}

class HouseBanner final : public BannerView, public engine::Object {
public:
    HouseBanner(Switchboard& switchboard, std::string adUnitId, Size size, Position position, int turn)
        : m_switchboard(switchboard),
          m_adUnitId(std::move(adUnitId)),
          m_size(size),
          m_position(position),
          m_turn(turn) {}

    ~HouseBanner() override {
        if (m_node) m_node->Destroy();
    }

    void Load() override {
        m_switchboard.Answer(Call::LoadBanner, [self = Handle(this)](Outcome outcome) {
            if (self) outcome == Outcome::Normal ? self->OnLoaded() : Tell(self->loadFailed, std::string(kNoFill));
        });
    }

    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }

    float HeightInPixels() const override {
        const auto screenHeight = static_cast<float>(engine::Engine::Current().ScreenSize().y);
        // The banner's share of its parent's height, applied to the screen: 100 units in a parent
        // of 1000 on a screen 2000 pixels high give 200. This takes the parent to span the whole
        // screen. Before loading there is no node, and the height is 0.
        return m_node ? m_node->Bounds().Size().y * screenHeight / m_node->Parent()->Bounds().Size().y : 0;
    }

private:
    void OnLoaded() {
        m_node = Overlay::Instance()->AddBanner(m_size == Size::AnchoredAdaptive ? "strip_banner" : "box_banner");
        // Both anchors and the pivot get the same value, so the banner keeps its own height and
        // lies against the edge, inside the screen.
        m_node->anchors.min.y = m_node->anchors.max.y = m_node->pivot.y = m_position == Position::Top ? 1 : 0;
        // SetShown does nothing when the node is already in the wanted state. Were the node left
        // active, a banner that is to be shown would get no subject and report no earnings.
        m_node->SetActive(false);
        SetShown(m_shown);
        Tell(loaded);
    }

    // Before loading, only the wish is kept, and OnLoaded applies it. Afterwards each change from
    // hidden to shown takes the next subject and earns once more, while asking for the present
    // state again has no effect.
    void SetShown(bool shown) {
        m_shown = shown;
        if (!m_node || m_node->IsActive() == shown) return;
        m_node->SetActive(shown);
        if (!shown) return;
        ChooseSubject(*m_node, m_turn++);
        Switchboard::Later([self = Handle(this)] {
            if (self) Tell(self->paid, Impression(self->m_adUnitId, kBannerMicros));
        });
    }

    Switchboard& m_switchboard;
    std::string m_adUnitId;
    Size m_size;
    Position m_position;
    int m_turn;
    // The last wish, which may come before there is a node. A banner appears on loading unless it
    // was hidden first.
    bool m_shown = true;
    Handle<Node> m_node;
};

// A full-screen advertisement for one showing. Show asks the switchboard, Open puts up the sheet,
// and a rewarded one also runs a countdown that grants the reward.
class HouseAd final : public FullScreenAd, public engine::Object {
public:
    HouseAd(Switchboard& switchboard, std::string adUnitId, Format format, int turn)
        : m_switchboard(switchboard), m_adUnitId(std::move(adUnitId)), m_format(format), m_turn(turn) {}

    ~HouseAd() override {
        if (m_sheet) m_sheet->node().Destroy();
    }

    bool CanShow() const override { return !m_used; }

    void Show() override {
        m_switchboard.Answer(Call::ShowFullScreenAd, [self = Handle(this)](Outcome outcome) {
            if (self) outcome == Outcome::Normal ? self->Open() : Tell(self->failedToShow);
        });
        // Set with the request and not with its answer, so CanShow is false while the answer is
        // awaited, and stays false if the showing fails.
        m_used = true;
    }

private:
    void Open() {
        m_sheet = Overlay::Instance()->OpenSheet(m_format == Format::Rewarded ? "rewarded_ad" : "interstitial_ad");
        ChooseSubject(m_sheet->node(), m_turn);
        const engine::Action onClosed = [self = Handle(this)] {
            if (self) Tell(self->closed);
        };
        m_sheet->DismissOn("ad_close", onClosed);
        if (m_format == Format::Rewarded) {
            // A rewarded sheet has this second way out, which reports the same closing.
            m_sheet->CloseOn("ad_collect", onClosed);
            m_sheet->StartRoutine(Co_CountDown(m_sheet, this));
        }
        Tell(paid, Impression(m_adUnitId, kFullScreenMicros));
    }

    // Static and given handles, since the advertisement may be gone by the time the countdown
    // ends.
    static engine::Routine Co_CountDown(Handle<Sheet> sheet, Handle<HouseAd> ad) {
        engine::Image& bar = sheet->node().Child<engine::Image>("progress");
        engine::tween::Value(bar, 0, 1, LocalAds::kRewardTime, [&bar](float part) {
            bar.fillAmount = part;
        }).SetEase(engine::Ease::Linear);
        // Shows 5, 4, 3, 2, 1, a second each, while the bar fills evenly over the same time.
        for (int left = LocalAds::kRewardTime; left > 0; --left) {
            sheet->SetText("seconds", std::to_string(left));
            co_await engine::Seconds(1);
        }
        // Leaving early forfeits the reward. Otherwise it is granted here, as the time runs out,
        // and does not wait for the player to press the button that collects it.
        if (sheet->IsClosing()) co_return;
        sheet->node().Child("waiting").SetActive(false);
        sheet->node().Child("earned").SetActive(true);
        if (ad) Tell(ad->rewarded);
    }

    Switchboard& m_switchboard;
    std::string m_adUnitId;
    Format m_format;
    int m_turn;
    bool m_used = false;
    Handle<Sheet> m_sheet;
};

}  // namespace

void LocalAds::Initialize(InitCallback done) {
    // The callback comes in either case; a failure only marks the adapter as not ready.
    m_switchboard.Answer(Call::AdsInitialize, [done](Outcome outcome) {
        done({{std::string(kAdapter), outcome == Outcome::Normal}});
    });
}

std::unique_ptr<BannerView> LocalAds::CreateBanner(std::string adUnitId, BannerView::Size size,
                                                   BannerView::Position position) {
    // The banner counts on from this number by itself, so its later subjects do not move the
    // network's own turn.
    return std::make_unique<HouseBanner>(m_switchboard, std::move(adUnitId), size, position, m_turn++);
}

void LocalAds::Load(FullScreenAd::Format format, std::string adUnitId, LoadCallback done) {
    m_switchboard.Answer(Call::LoadFullScreenAd, [=, this](Outcome outcome) {
        // A failed load hands over null with the reason, and uses up no turn.
        if (outcome != Outcome::Normal) return done(nullptr, std::string(kNoFill));
        done(std::make_unique<HouseAd>(m_switchboard, adUnitId, format, m_turn++), "");
    });
}

}  // namespace platform

/*
 * Drives the score bar, its three stars and the numbers that pop up over the board. BindScore
 * finds the nodes, then ScoreUIInit works out the star thresholds as shares of the third star's
 * score and places the marks. After that ScoreUpdate counts from the shown value to the new one,
 * and ShowScore redraws text, bar and stars at each step. m_currentScore holds the value on
 * display, so an interrupted count goes on from where it stood.
 */
#include "core/pool/ObjectPool.h"
#include "core/util/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

struct ScoreTextSettting {
    Color color;
    Color effectColor;  ///< Of the outline.
};

/// By `ColorType`; the first row serves whatever has no colour.
constexpr std::array<ScoreTextSettting, 7> m_ScoreTextSetting{{
    {Color::Rgb(0xFFF6E4), Color::Rgb(0x7A3D12)},
    {Color::Rgb(0xFFD6DC), Color::Rgb(0xA3122E)},
    {Color::Rgb(0xFFF4A8), Color::Rgb(0x9C5C04)},
    {Color::Rgb(0xDCFFB8), Color::Rgb(0x1C6414)},
    {Color::Rgb(0xD2F1FF), Color::Rgb(0x0D55A6)},
    {Color::Rgb(0xF2DBFF), Color::Rgb(0x5B1B96)},
    {Color::Rgb(0xFFE3BA), Color::Rgb(0xA84406)},
}};

}  // namespace

void UI_ThreeMatch::BindScore() {
    m_scoreBar = &node().Child<Image>("score_fill");
    m_scoreText = &node().Child<Text>("score_text");
    m_score1 = &node().Child("mark_1");
    m_score2 = &node().Child("mark_2");
    m_score3 = &node().Child("mark_3");
    m_star1 = &m_score1->Child("lit");
    m_star2 = &m_score2->Child("lit");
    m_star3 = &m_score3->Child("lit");
}

void UI_ThreeMatch::ScoreUIInit() {
    for (Node* star : {m_star1, m_star2, m_star3}) star->SetActive(false);
    m_scoreBar->fillAmount = 0;
    if (m_scoreText->IsEnabled()) m_scoreText->SetText("0");

    const Stage& stage = *MatchManager::Instance()->m_CSD;
    // Without a third-star score there is nothing to divide by, so thresholds and marks stay as
    // they are.
    if (stage.scoreStar3 == 0) return;
    // Star scores of 1000, 2500 and 5000 give thresholds of 0.2 and 0.5; the third is 1.
    Start1_Score_Percent = static_cast<float>(stage.scoreStar1) / static_cast<float>(stage.scoreStar3);
    Start2_Score_Percent = static_cast<float>(stage.scoreStar2) / static_cast<float>(stage.scoreStar3);
    ScoreFillAmountToPosition(Start1_Score_Percent, *m_score1, false);
    ScoreFillAmountToPosition(Start2_Score_Percent, *m_score2, false);
    ScoreFillAmountToPosition(1, *m_score3, true);
}

// Places a mark relative to the bar's middle: on a bar 400 wide, 0.25 gives 400 * (0.25 - 0.5) =
// -100. With bOffset the mark moves left by half its own width, so the one at the full end does
// not stick out.
void UI_ThreeMatch::ScoreFillAmountToPosition(float fillAmount, Node& target, bool bOffset) {
    const float width = m_scoreBar->node().Bounds().Size().x;
    const float inset = bOffset ? target.Bounds().Size().x / 2 : 0;
    target.position = {width * (fillAmount - 0.5f) - inset, 0, 0};
}

void UI_ThreeMatch::ScoreUpdate(int score) {
    constexpr float kCountTime = 0.3f;
    // Two counts running at once would overwrite each other's text and bar.
    m_tweenScore.Kill();
    if (score > 0) {
        // A float holds whole numbers exactly only up to 2^24, so the count ends on the score itself.
        const auto showExact = [this, score] {
            if (m_scoreText->IsEnabled()) m_scoreText->SetText(GroupedNumber(score));
        };
        const auto show = [this](float value) { ShowScore(value); };
        m_tweenScore =
            tween::Value(*this, m_currentScore, static_cast<float>(score), kCountTime, show).OnComplete(showExact);
        return;
    }
    m_currentScore = 0;
    for (Node* star : {m_star1, m_star2, m_star3}) star->SetActive(false);
}

void UI_ThreeMatch::ShowScore(float value) {
    m_currentScore = value;
    if (m_scoreText->IsEnabled()) m_scoreText->SetText(GroupedNumber(std::lround(value)));

    const auto full = static_cast<float>(MatchManager::Instance()->m_CSD->scoreStar3);
    // With no third-star score, infinity passes every threshold and fills the bar, and 0 / 0 is
    // avoided.
    const float ratio = full == 0 ? std::numeric_limits<float>::infinity() : value / full;
    if (ratio >= Start1_Score_Percent) SetStar(*m_star1);
    if (ratio >= Start2_Score_Percent) SetStar(*m_star2);
    if (ratio >= 1) SetStar(*m_star3);
    m_scoreBar->fillAmount = std::min(ratio, 1.f);
}

void UI_ThreeMatch::SetStar(Node& star) {
    constexpr float kStartSize = 2, kDropTime = 0.3f;
    // ShowScore calls this at each step once a threshold is passed; a star already lit must not
    // start its drop again.
    if (star.IsActive()) return;
    star.scale = Vec2(kStartSize);
    star.SetActive(true);
    tween::Scale(star, 1.f, kDropTime).SetEase(Ease::InQuad);
}

void UI_ThreeMatch::ScoreText(int Score, Vec3 position, int type) {
    constexpr float kSize = 1.2f, kSwell = 0.5f, kSettle = 0.3f, kLinger = 2;
    constexpr float kRise = 20, kRiseTime = 0.4f, kFadeAt = 0.7f, kFadeTime = 0.3f;

    Node& number = Spawn(PF_ScoreText);
    Text& text = number.Require<Text>();
    // A type of 0 or less, or of 7 and above, takes the first row.
    const ScoreTextSettting& look = m_ScoreTextSetting[type > 0 && type < std::ssize(m_ScoreTextSetting) ? type : 0];
    text.SetText(std::to_string(Score));
    text.color = look.color;
    text.outlineColor = look.effectColor;
    number.SetWorldPosition(Project(position, Layer::World, Layer::Interface));

    // The number swells until 0.5 s and settles by 0.8 s, while the inserted tweens lift it from
    // 0.5 to 0.9 s and fade it from 0.7 to 1.0 s. The linger puts its return to the pool at 2.8 s.
    // The rise starts from the local position, so the number must be placed before this.
    Sequence(number)
        .Append(tween::Scale(number, kSize, kSwell).SetEase(Ease::OutBounce))
        .Append(tween::Scale(number, 1.f, kSettle).SetEase(Ease::InBounce))
        .AppendInterval(kLinger)
        .Insert(kSwell, tween::LocalMoveY(number, number.position.y + kRise, kRiseTime).SetEase(Ease::OutBounce))
        .Insert(kFadeAt, tween::Fade(text, 0, kFadeTime))
        .OnComplete([&number] { ObjectPool::Instance()->Restore(number); });
}

}  // namespace game

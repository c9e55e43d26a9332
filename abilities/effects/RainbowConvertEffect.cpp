/*
 * Draws a flickering bolt as a line of three points whose middle is shifted sideways, and calls
 * back when its time has run out. `SetInfo` stores the run and draws the first shape; `Update`
 * then counts down in fixed steps and has `GenerateLine` make a new shape, with a new cell of the
 * sprite grid, whenever `timer` is used up. The effect outlives the strike by a short linger
 * before the pool takes it back.
 */
#include "abilities/effects/RainbowConvertEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Ribbon.h"

namespace game {

REGISTER_COMPONENT(RainbowConvertEffect);

namespace {

constexpr Vec3 kRootOffset{0, 0, -0.15f};
constexpr Vec3 kSparkOffset{0, 0, -0.5f};
constexpr Vec3 kLineOffset{0, 0, -1};
constexpr float kBoltLingerTime = 0.3f;
constexpr float kShortestLine = 0.00001f;

}  // namespace

void RainbowConvertEffect::Configure(const Props& props) {
    props.Read("LineRow", LineRow);
    props.Read("LineCol", LineCol);
    props.Read("StartFrame", StartFrame);
    props.Read("Vibration", Vibration);
    props.Read("Duration", Duration);
    // Both numbers are divisors in `ShowNextFrame`, so zero must not get through.
    if (LineRow < 1 || LineCol < 1) props.Fail("the grid needs at least one row and one column");
}

void RainbowConvertEffect::OnCreate() {
    m_line = &node().Child<LineRenderer>("line");
    WorldModule = node().GetInChildren<ParticleSystem>();
}

// Drops the callback and the handles, so that a run cut short cannot strike later, when the pooled
// object is used again.
void RainbowConvertEffect::OnDisable() {
    Start = End = nullptr;
    CompleteAction = nullptr;
    RunTime = 0;
}

void RainbowConvertEffect::SetInfo(Node& start, Node& end, float time, float range, EffectOptions options,
                                   Action onComplete) {
    CompleteAction = std::move(onComplete);
    Start = start;
    End = end;
    StartPosition = start.WorldPosition();
    EndPosition = end.WorldPosition();
    RunTime = time;
    PlayOptions = options;
    LineRange = range;
    LineRangePos = Random::Looks().Range(-range, range);
    // The step per shape is a fraction of the range, with a random first direction: a range of 0.5
    // and a vibration of 0.4 give steps of 0.2.
    LineRangeLen = range * (Random::Looks().CoinFlip() ? -Vibration : Vibration);
    Frame = StartFrame;

    node().SetWorldPosition(StartPosition + kRootOffset);
    SetRestoreTime(RunTime + kBoltLingerTime);
    if (Has(EffectOptions::Play_WorldModule)) PlaySparks();
    GenerateLine();
}

void RainbowConvertEffect::Update() {
    if (RunTime > 0) {
        RunTime -= Time::kStep;
        if (timer <= 0) GenerateLine();
        timer -= Time::kStep;
    }
    // It strikes in the frame in which its time runs out.
    if (RunTime <= 0 && CompleteAction) {
        // This comes after any redraw in the same frame, so the bolt stays gone; with `RunTime`
        // used up, later frames draw none.
        m_line->points.clear();
        CallOnce(CompleteAction);
    }
}

void RainbowConvertEffect::PlaySparks() {
    if (!WorldModule) return;
    WorldModule->node().SetWorldPosition(EndPosition + kSparkOffset);
    WorldModule->Play();
}

void RainbowConvertEffect::GenerateLine() {
    if (Has(EffectOptions::Follow_Object)) {
        // If an object is gone, its last known position stays in use.
        if (Start.Live()) StartPosition = Start->WorldPosition();
        if (End.Live()) EndPosition = End->WorldPosition();
        PlaySparks();
    }
    const Vec2 from(StartPosition), to(EndPosition);
    const float length = glm::distance(from, to);
    // Ends that coincide have no direction; zero avoids a division by zero and keeps the middle on
    // the line.
    const Vec2 along = length > kShortestLine ? (to - from) / length : Vec2(0);
    // The middle moves at right angles to the bolt: from (0, 0) to (4, 0) with an offset of 0.3,
    // it lies at (2, 0.3).
    m_line->points = {from, (from + to) / 2.f + NextOffset() * Vec2(-along.y, along.x), to};
    // Over the piece that is struck, but under a rainbow that has been lifted.
    m_line->node().SetWorldPosition(EndPosition + kLineOffset);
    ShowNextFrame();
    timer = Duration;
}

// Sweeps back and forth between the limits. With a range of 1 and a step of 0.5, 0.8 becomes 1.3,
// which turns the step round and is clamped to 1; the next offset is 0.5.
float RainbowConvertEffect::NextOffset() {
    if (Vibration == 0) return LineRangePos = Random::Looks().Range(-LineRange, LineRange);
    LineRangePos += LineRangeLen;
    if (std::abs(LineRangePos) > LineRange) LineRangeLen = -LineRangeLen;
    return LineRangePos = std::clamp(LineRangePos, -LineRange, LineRange);
}

void RainbowConvertEffect::ShowNextFrame() {
    const int cells = LineRow * LineCol;
    if (Frame >= cells) Frame = 0;
    // Cells count along the rows: with 2 rows of 4 columns, cell 5 is column 1 of row 1, and its
    // window starts at (0.25, 0.5).
    const int cell = StartFrame < 0 ? Random::Looks().Range(0, cells) : Frame++;
    const Vec2 size = 1.f / Vec2(LineCol, LineRow);
    const Vec2 corner = Vec2(cell % LineCol, cell / LineCol) * size;
    m_line->window = {corner, corner + size};
}

}  // namespace game

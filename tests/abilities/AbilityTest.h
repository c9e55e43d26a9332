#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "abilities/AbilityManager.h"
#include "core/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameTest.h"

namespace game {

/// A board that remembers its hits. Every cell lies on a wafer, which only a hit on that very cell breaks; no plain
/// piece can match and none is fed in, so every hit is an ability's.
class AbilityTest : public GameTest {
protected:
    using Cells = std::map<std::pair<int, int>, std::string>;
    static constexpr int kNever = -1;

    using GameTest::GameTest;

    static AbilityManager& Abilities() { return *AbilityManager::Instance(); }

    /// Nine rows of `filler`, except for `cells`.
    static std::string Grid(const Cells& cells, const std::string& filler) {
        std::string rows;
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            for (int x = 0; x < MatchDefine::MaxX; ++x) {
                rows += (x == 0 ? "\n" : " ") + (cells.contains({x, y}) ? cells.at({x, y}) : filler);
            }
        }
        return rows;
    }

    void KeepColors() {
        Boot();
        Match().IsSpecialItemEx = false;
    }

    /// A word that begins with '!' gets no wafer.
    void Lay(Cells cells, const std::string& rules = "") {
        for (auto& [place, word] : cells) word = word.starts_with('!') ? word.substr(1) : word + "+wafer";
        Play("spawn default -;" + rules + Grid(cells, ":+wafer"));
        for (Board* cell : Match().m_ListBoard) {
            if (cell->m_item && cell->m_item->m_ItemType == ItemType::Normal) cell->m_item->Match = false;
            m_wafers[cell->Index()] = cell->GetPanel(PanelType::Wafer_floor);
        }
        m_hitAt.fill(kNever);
        m_clock = kNever;
        afterFrame = [this] { Record(); };
    }

    /// Frames since the first burst began.
    int Clock() const { return m_clock; }
    void RunTo(int frame) {
        WaitUntil([&] { return m_clock >= frame; }, "the first burst");
    }
    void RunOut() {
        WaitUntil([] { return Match().m_StepType == StepType::Matching; }, "the matching step");
        WaitUntil([] { return Match().m_StepType != StepType::Matching; }, "the end of the abilities");
    }

    int HitAt(int x, int y) const { return m_hitAt[Cell(x, y).Index()]; }
    int HitCount() const { return MatchDefine::CellCount - static_cast<int>(std::ranges::count(m_hitAt, kNever)); }
    /// The frames in which cells were hit.
    std::vector<int> Waves() const {
        std::set<int> frames(m_hitAt.begin(), m_hitAt.end());
        frames.erase(kNever);
        return {frames.begin(), frames.end()};
    }
    /// The board's rows, with each cell's place in `Waves` counted from 'a'.
    std::vector<std::string> HitMap() const {
        const std::vector<int> waves = Waves();
        return Map([&](const Board& cell) {
            const int frame = m_hitAt[cell.Index()];
            return frame == kNever ? '.' : static_cast<char>('a' + (std::ranges::find(waves, frame) - waves.begin()));
        });
    }
    static std::vector<std::string> JamMap() {
        return Map([](const Board& cell) { return cell.IsJamBoard ? 'j' : '.'; });
    }

    static int Count(ItemType kind) {
        return static_cast<int>(std::ranges::count_if(Match().m_ListBoard, [kind](const Board* cell) {
            return cell->m_item && cell->m_item->m_ItemType == kind;
        }));
    }

    /// No ability has left a mark, a claim or a piece out of place.
    static void ExpectTidyBoard() {
        EXPECT_FALSE(Match().SpecialEffect);
        EXPECT_FALSE(Abilities().IsSweeping());
        EXPECT_EQ(Match().SpecialEffectBurstCount, 0);
        for (const Board* cell : Match().m_ListBoard) {
            SCOPED_TRACE(testing::Message() << "cell " << cell->X << " " << cell->Y);
            EXPECT_TRUE(cell->IsSettled() && !cell->IsPanelBrusting);
            EXPECT_EQ(cell->m_NextItemType, ItemType::None);
            if (!cell->m_item) continue;
            EXPECT_TRUE(cell->m_item->m_SpriteRender->IsLive());
            EXPECT_LT(glm::distance(cell->m_item->node().WorldPosition(), cell->GetBoardPos()), 0.01f);
        }
    }

private:
    template <class Draw>
    static std::vector<std::string> Map(Draw draw) {
        std::vector<std::string> rows(MatchDefine::MaxY);
        for (const Board* cell : Match().m_ListBoard) rows[cell->Y] += draw(*cell);
        return rows;
    }

    void Record() {
        const auto isHit = [](const Board* cell) { return cell->m_ScoreShowing || cell->PanelBrustingCount > 0; };
        if (m_clock == kNever && std::ranges::none_of(Match().m_ListBoard, isHit)) return;
        ++m_clock;
        for (int i = 0; i < MatchDefine::CellCount; ++i) {
            if (m_hitAt[i] == kNever && m_wafers[i].Live() && m_wafers[i]->Defence == 0) m_hitAt[i] = m_clock;
        }
    }

    std::array<Handle<Panel>, MatchDefine::CellCount> m_wafers;
    std::array<int, MatchDefine::CellCount> m_hitAt{};
    int m_clock = kNever;
};

}  // namespace game

#pragma once

namespace game {

/// How the player has fared on one stage. Each `save` argument stores the record at once when true.
struct StageSaveData {
    static constexpr int kMostStars = 3;

    int m_stageIdx = 0;
    int m_bestScore = 0;
    int m_bestStartCnt = 0;  ///< The most stars earned, 0 to 3.
    int m_failCnt = 0;       ///< Fails in a row since the last clear.
    int m_totalPlayCnt = 0;
    int m_totalClearCnt = 0;
    int m_totalFailCnt = 0;

    void Save() const;
    /// Brings a record from outside within range: no count below nothing, and no more stars than a stage gives.
    void Repair();

    // Each adds one and returns the new total. Counts, which a record from outside may bring to any value, stop at
    // the largest `int`.
    int TotalPlayCntPlus(bool save);
    int TotalClearCntPlus(bool save);
    int TotalFailCntPlus(bool save);

    // Only a better result is taken, and only then is anything saved.
    void SetBestStarCount(int stars, bool save = true);
    void SetBestScore(int score, bool save = true);

    /// A fail lengthens the run of fails; a clear ends it.
    void SetFailCount(bool failed, bool save);

    bool operator==(const StageSaveData&) const = default;

private:
    int Set(int& field, int value, bool save);
};

}  // namespace game

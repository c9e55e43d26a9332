#pragma once

#include "core/Prelude.h"

namespace game {

class MatchManager;
class MissionManager;

/// One stage in the resolving of a move. Exactly one step is current; it leaves by calling `MatchManager::SetStep`, at
/// once or when its animations have ended. A step that changes pieces sets `IsMatchingCheck` on their cells. Steps are
/// not components: they host their routines and sequences on the controller, which cancels them with the stage.
class BaseStep {
public:
    /// The once-per-move blocker steps are still due for the move being resolved.
    static inline PerScene<bool> isItemStep;

    BaseStep();
    virtual ~BaseStep() = default;

    /// At every stage start.
    virtual void Step_Init() {}
    /// When the step becomes current.
    virtual void Step_Play() {}
    /// Once a frame while it is.
    virtual void Step_Process() {}

    /// Collects the food that rests on its marks.
    static void CheckFood();
    /// Lets each ring take a plain piece of its colour from a cell that feeds it.
    static void CheckRing();

protected:
    /// The gate of the blocker steps. True when they are not due: the board is then already on its way to the mission
    /// step, and the caller must do nothing more.
    bool SpecialItmeStep_Before();
    /// Their exit.
    void SpecialItemStep_After();

    MatchManager* const MatchMgr;
    MissionManager* const MissionMgr;
};

}  // namespace game

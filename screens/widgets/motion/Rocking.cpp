/*
 * Runs a coroutine that swings the target to the minimum and then to the maximum angle, for as
 * long as `IsLoop` holds. `m_IsPlay` marks that routine as running, and is cleared when it ends,
 * is cancelled or the component is disabled.
 */
#include "screens/widgets/motion/Rocking.h"

namespace game {

REGISTER_COMPONENT(Rocking);

void Rocking::Init() {
    if (!Terget) Terget = &node();
}

void Rocking::Actor() {
    // `OnFirstFrame` calls `OnEnable` again, so without the flag a looping node could get two
    // routines.
    if (!node().IsActiveInHierarchy() || m_IsPlay) return;
    Init();
    m_IsPlay = true;
    StartRoutine(Co_Rock());
}

void Rocking::Configure(const Props& props) {
    WorldObjectAnimation::Configure(props);
    if (const Props* name = props.Find("target")) Terget = &node().Child(name->As<std::string>());
    props.Read("min", RotateZ_Min);
    props.Read("max", RotateZ_Max);
    props.Read("delay", DelayTime);
    props.Read("repeat", RepeatTime);
}

void Rocking::OnEnable() {
    if (IsLoop) Actor();
}

void Rocking::OnDisable() {
    if (m_StartPos != Vec3(0)) node().position = m_StartPos;
    StopAllRoutines();
    m_IsPlay = false;
}

void Rocking::OnWorkCancelled() {
    m_IsPlay = false;
}

// Each swing plays out during the wait that comes before the next.
Routine Rocking::Co_Rock() {
    // With the default times the swings start 1.1, 2.1 and 3.2 seconds in. `IsLoop` is read only
    // after a whole round, so clearing it lets both swings start first.
    do {
        co_await Seconds(DelayTime);
        co_await Seconds(RepeatTime);
        SwingTo(RotateZ_Min);
        co_await Seconds(RepeatTime);
        SwingTo(RotateZ_Max);
    } while (IsLoop);
    m_IsPlay = false;
}

void Rocking::SwingTo(int degrees) {
    tween::RotateShortest(*Terget, static_cast<float>(degrees), RepeatTime).SetEase(Ease::InOutSine);
}

}  // namespace game

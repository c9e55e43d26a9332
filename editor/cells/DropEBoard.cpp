/*
 * Keeps a cell's arrows as the active states of five child nodes, with one table translating
 * between a node and the side that feeds the cell. `OnCreate` must have found the nodes before the
 * other methods run.
 */
#include "editor/cells/DropEBoard.h"

#include "editor/palette/DropComp.h"

namespace game {

REGISTER_COMPONENT(DropEBoard);

namespace {

struct Arrow {
    Node* DropEBoard::*image;
    const char* name;
    DROP_DIR fedFrom;
};

/// In the order in which they are saved.
constexpr Arrow kArrows[] = {
    {&DropEBoard::Drop_U, "Drop_U", DROP_DIR::D},          {&DropEBoard::Drop_D, "Drop_D", DROP_DIR::U},
    {&DropEBoard::Drop_L, "Drop_L", DROP_DIR::R},          {&DropEBoard::Drop_R, "Drop_R", DROP_DIR::L},
    {&DropEBoard::Drop_Last, "Drop_Last", DROP_DIR::List},
};

}  // namespace

std::vector<DROP_DIR> DropEBoard::DropComps() const {
    std::vector<DROP_DIR> sides;
    for (const Arrow& arrow : kArrows) {
        if ((this->*arrow.image)->IsActive()) sides.push_back(arrow.fedFrom);
    }
    // `List` comes last in the table, so finding it in front means that no side is shown.
    // `Drop_Last` alone yields `U`, `List`; no arrow yields `U`.
    if (sides.empty() || sides.front() == DROP_DIR::List) sides.insert(sides.begin(), DROP_DIR::U);
    return sides;
}

void DropEBoard::SetDropImage(const DropComp& comp) {
    (this->*std::ranges::find(kArrows, comp.m_DropDir, &Arrow::fedFrom)->image)->SetActive(true);
}

void DropEBoard::DeleteDropImage() {
    for (const Arrow& arrow : kArrows) (this->*arrow.image)->SetActive(false);
}

void DropEBoard::OnCreate() {
    for (const Arrow& arrow : kArrows) this->*arrow.image = &node().Child(arrow.name);
}

}  // namespace game

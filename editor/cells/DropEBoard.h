#pragma once

#include <vector>

#include "core/Enums.h"
#include "core/Prelude.h"

namespace game {

class DropComp;

/// The arrows over one cell of the editor. Each points the way that pieces travel, and so away from the side that
/// feeds the cell. They keep their state while the overlay as a whole is hidden.
class DropEBoard final : public Component {
public:
    Node* Drop_U = nullptr;
    Node* Drop_D = nullptr;
    Node* Drop_L = nullptr;
    Node* Drop_R = nullptr;
    Node* Drop_Last = nullptr;  ///< The start of a chain.

    /// The arrows as a stage keeps them. A cell with no arrow for a side is fed from above.
    std::vector<DROP_DIR> DropComps() const;
    /// Adds an arrow to those that are shown.
    void SetDropImage(const DropComp& comp);
    void DeleteDropImage();

protected:
    void OnCreate() override;
};

}  // namespace game

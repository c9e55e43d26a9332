#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ScrollView;
class Template;

/// A long list in the `ScrollView` of the same node, of which only the rows in view exist as nodes.
///
/// Template keys: `item` (the items' template), `cell` (their size), `columns`, `padding` ([start, end]) and
/// `spareRows`, the rows kept beyond each edge of the view.
class RecyclingGrid final : public Component {
public:
    /// Takes a node with `TakeItem`, makes it show the item and returns it; null leaves the cell empty.
    using Provider = std::function<Node*(RecyclingGrid& grid, int index, int row, int column)>;

    void Build(int itemCount, Provider provider);
    /// For the provider: an active instance of the item template.
    Node& TakeItem();

    /// Scrolls so that the item's row lies `offset` beyond the padding at the start of the view, as far as the content
    /// allows.
    void MoveTo(int index, float offset = 0);
    /// Asks the provider again for every item in view.
    void RefreshShown();
    Node* Shown(int index) const;

protected:
    void Configure(const Props& props) override;
    void LateUpdate() override { Sync(); }

private:
    void Sync();
    void Provide(int index);
    void Retire(Node* item);

    ScrollView* m_view = nullptr;
    const Template* m_item = nullptr;
    Vec2 m_cell{100};
    Vec2 m_padding{0};
    int m_columns = 1;
    int m_spareRows = 1;
    int m_count = 0;
    Provider m_provider;
    std::map<int, Node*> m_shown;
    std::vector<Node*> m_spare;
};

}  // namespace engine

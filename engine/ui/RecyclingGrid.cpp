/*
 * Shows a long list with few nodes. `Sync` compares the rows in view with `m_shown`, retires the
 * items that have left and asks the provider for new ones, which it fills into nodes from
 * `TakeItem`. Retired nodes are switched off and kept in `m_spare` for reuse.
 */
#include "engine/ui/RecyclingGrid.h"

#include "engine/templates/Template.h"
#include "engine/ui/ScrollView.h"

namespace engine {

void RecyclingGrid::Build(int itemCount, Provider provider) {
    for (const auto& [index, item] : std::exchange(m_shown, {})) Retire(item);
    m_count = itemCount;
    m_provider = std::move(provider);
    // Rounds up: 10 items in 3 columns need 4 rows.
    const int rows = (itemCount + m_columns - 1) / m_columns;
    m_view->Content().size.y = m_padding[0] + static_cast<float>(rows) * m_cell.y + m_padding[1];
    Sync();
}

Node& RecyclingGrid::TakeItem() {
    if (m_spare.empty()) return m_item->Instantiate(m_view->Content());
    Node& item = *m_spare.back();
    m_spare.pop_back();
    item.SetActive(true);
    return item;
}

void RecyclingGrid::MoveTo(int index, float offset) {
    const int row = index / m_columns;
    m_view->SetOffset(static_cast<float>(row) * m_cell.y - offset);
    Sync();
}

// Retiring first lets the provider get the same node back. The key stays in the map, so writing to
// it in `Provide` doesn't disturb the loop.
void RecyclingGrid::RefreshShown() {
    for (auto& [index, item] : m_shown) {
        Retire(std::exchange(item, nullptr));
        Provide(index);
    }
}

Node* RecyclingGrid::Shown(int index) const {
    const auto found = m_shown.find(index);
    return found == m_shown.end() ? nullptr : found->second;
}

void RecyclingGrid::Configure(const Props& props) {
    m_view = &node().Require<ScrollView>();
    m_item = props["item"].As<const Template*>();
    props.Read("cell", m_cell);
    props.Read("padding", m_padding);
    props.Read("columns", m_columns);
    props.Read("spareRows", m_spareRows);
    // Both numbers are divided by later.
    if (!m_item || m_columns < 1 || m_cell.y <= 0)
        props.Fail("a grid needs an item, a column and cells of some height");
}

void RecyclingGrid::Sync() {
    const auto rowAt = [this](float offset) {
        return static_cast<int>(std::floor((offset - m_padding[0]) / m_cell.y));
    };
    // With cells 100 high, 2 columns, no padding and one spare row, a view of 400 at offset 250
    // touches rows 2 to 6 and keeps items 2 to 15.
    const int first = std::max((rowAt(m_view->Offset()) - m_spareRows) * m_columns, 0);
    const int end =
        std::min((rowAt(m_view->Offset() + node().Bounds().Size().y) + m_spareRows + 1) * m_columns, m_count);

    // Runs before the loop below, so that it can reuse these nodes.
    std::erase_if(m_shown, [&](const auto& shown) {
        if (shown.first >= first && shown.first < end) return false;
        Retire(shown.second);
        return true;
    });
    for (int index = first; index < end; ++index) {
        if (!m_shown.contains(index)) Provide(index);
    }
}

void RecyclingGrid::Provide(int index) {
    const int row = index / m_columns, column = index % m_columns;
    // Null is stored too, or `Sync` would ask for an empty cell every frame.
    Node* item = m_shown[index] = m_provider(*this, index, row, column);
    if (!item) return;

    const bool upwards = m_view->IsFromBottom();
    const Vec2 start(0.5f, upwards ? 0 : 1);
    // Columns lie around the middle: three of width 100 have their centres at -100, 0 and 100.
    const Vec2 place = (Vec2(column, row) + Vec2(0.5f - static_cast<float>(m_columns) / 2, 0.5f)) * m_cell;
    item->anchors = {start, start};
    item->position = {place.x, (m_padding[0] + place.y) * (upwards ? 1.f : -1.f), 0};
}

void RecyclingGrid::Retire(Node* item) {
    if (!item) return;
    item->SetActive(false);
    m_spare.push_back(item);
}

}  // namespace engine

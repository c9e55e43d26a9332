/*
 * Keeps the identifiers of granted orders in memory and mirrors them as JSON text under one
 * preferences key. Loading replaces the list in memory, while recording writes the whole list
 * back.
 */
#include "services/store/TransactionList.h"

#include <fmt/format.h>

#include "core/util/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace game {

void TransactionList::LoadTransactionList() {
    engine::Preferences& preferences = engine::Engine::Current().preferences();
    // Cleared first, so that each early exit below leaves an empty list and not the previous one.
    m_ids.clear();
    const std::string text = preferences.GetString(transactionIdOrderListKey);
    if (text.empty()) return;
    try {
        const auto stored = engine::FromJsonText<std::optional<std::vector<std::string>>>(text);
        // A stored JSON null is valid text without a list; the key is kept.
        if (!stored) return;
        Debug::Log(fmt::format("IAP LoadTransactionList: {}", stored->size()));
        m_ids = *stored;
    } catch (const engine::JsonError& error) {
        preferences.DeleteKey(transactionIdOrderListKey);
        preferences.Save();
        Debug::Log(fmt::format("IAP LoadTransactionList failed: {}", error.what()));
    }
}

bool TransactionList::IsTransactionIdOrder(std::string_view id) const {
    return !id.empty() && std::ranges::find(m_ids, id) != m_ids.end();
}

void TransactionList::RecordTransactionIdOrder(std::string_view id) {
    if (id.empty() || IsTransactionIdOrder(id)) return;
    m_ids.emplace_back(id);
    // With 31 identifiers the end minus 30 is the second one, so just the oldest goes.
    if (m_ids.size() > maxTransactionIds) m_ids.erase(m_ids.begin(), m_ids.end() - maxTransactionIds);
    engine::Preferences& preferences = engine::Engine::Current().preferences();
    preferences.SetString(transactionIdOrderListKey, engine::ToJsonText(m_ids));
    preferences.Save();
}

}  // namespace game

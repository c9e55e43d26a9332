#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The latest orders that have been granted, kept in the preferences so that one delivered again grants nothing.
class TransactionList {
public:
    static constexpr std::string_view transactionIdOrderListKey = "IAP_TransactionIdOrderList";
    static constexpr std::size_t maxTransactionIds = 30;

    /// A stored list that cannot be read is deleted.
    void LoadTransactionList();
    /// An order without an identifier is never on the list.
    bool IsTransactionIdOrder(std::string_view id) const;
    void RecordTransactionIdOrder(std::string_view id);

private:
    std::vector<std::string> m_ids;  ///< The oldest first.
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class ConveyerBeltType { Start, Mid, End };

/// A side of a cell, in clockwise order.
enum class ConveyerBeltDir { Left, Top, Right, Bottom };

/// One cell of a conveyor belt. A stage keeps it as JSON text in the `addData` of the belt's layer.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;   ///< Where pieces enter the cell.
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;  ///< Where they leave it.
    int WaropIndex = 0;                               ///< The start and the end of one belt share this number.

    /// None when the text is not such a record.
    static std::optional<ConveyerBeltInfo> FromJson(std::string_view text);
    std::string ToJson() const;

    bool operator==(const ConveyerBeltInfo&) const = default;
};

}  // namespace game

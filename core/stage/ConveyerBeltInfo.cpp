/*
 * Turns one belt cell into JSON text and back through its described fields; text that cannot be
 * read gives none, not an exception.
 */
#include "core/stage/ConveyerBeltInfo.h"

#include "engine/storage/Json.h"

namespace game {

BOOST_DESCRIBE_STRUCT(ConveyerBeltInfo, (), (Type, Dir_In, Dir_Out, WaropIndex))

std::optional<ConveyerBeltInfo> ConveyerBeltInfo::FromJson(std::string_view text) {
    try {
        return engine::FromJsonText<ConveyerBeltInfo>(text);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

std::string ConveyerBeltInfo::ToJson() const {
    return engine::ToJsonText(*this);
}

}  // namespace game

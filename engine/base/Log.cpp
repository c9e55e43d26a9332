/*
 * Hands each line to the sink if one is set; otherwise prints it to standard error, dropping
 * information unless that is switched on.
 */
#include "engine/base/Log.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {

Log::Sink g_sink;
bool g_showsInfo = false;

}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (g_sink) return g_sink(level, message);
    if (level == Level::Info && !g_showsInfo) return;
    // The order must match `Level`, whose value is the index.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::cerr << kPrefixes[static_cast<int>(level)] << message << '\n';
}

void Log::ShowInfo(bool shown) {
    g_showsInfo = shown;
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(g_sink, std::move(sink));
}

}  // namespace engine

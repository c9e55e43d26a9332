/*
 * Builds the local services around one shared switchboard and one preferences file, and installs
 * them as the current `Services`.
 */
#include "platform/local/LocalServices.h"

#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"

namespace platform {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name) {
    // An empty folder must stay an empty path: joined with the name it would become a relative
    // path in the working directory.
    return folder.empty() ? folder : folder / name;
}

}  // namespace

// Members are built in the order of their declaration, so `switchboard` and `state` exist before
// the services that refer to them. `tracking` is passed twice because it serves as both analytics
// and attribution.
LocalServices::LocalServices(const Options& options, const Listing& listing)
    : state(FileIn(options.dataFolder, "services.json")),
      ads(switchboard),
      appStore(switchboard),
      consent(switchboard, listing),
      device(state, options.productName, options.version, options.opensLinks),
      games(switchboard, state, listing),
      notifications(switchboard, state),
      push(switchboard),
      store(switchboard, state, listing),
      tracking(switchboard, FileIn(options.dataFolder, "events.jsonl")),
      m_services{ads, tracking, appStore, tracking, consent, device, games, notifications, push, store} {
    Services::Install(&m_services);
}

LocalServices::~LocalServices() {
    // Runs before the members are destroyed, so the installed pointer never outlives them.
    Services::Install(nullptr);
}

void LocalServices::Start() {
    engine::Template::Load("Templates/Platform/overlay").Instantiate(engine::Engine::Current().PersistentRoot());
}

}  // namespace platform

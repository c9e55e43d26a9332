/*
 * Compares each resource's fingerprint with the ledger of the last run, writes only what differs
 * or is absent, and collects a new ledger as it goes. `Finish` belongs after the last `Make` or
 * `Write`, since it deletes what they did not record and reads their results without the lock.
 */
#include "tools/pack/OutputFolder.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Files.h"
#include "tools/pack/Fingerprint.h"

namespace game {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(fs::path root) : m_root(std::move(root)) {
    const auto stored = nlohmann::json::parse(engine::TryReadFile(m_root / kLedgerName).value_or(""), nullptr, false);
    if (stored.is_object()) m_before = stored.get<Ledger>();

    // Until this run finishes, the ledger vouches for no file: an interrupted run may have replaced any of them.
    Ledger unsure = m_before;
    // The paths stay, so that a later run can still remove them; an empty fingerprint matches no
    // input, so each file is made again.
    for (auto& [path, fingerprint] : unsure) fingerprint.clear();
    SaveLedger(unsure);
}

void OutputFolder::Make(const std::string& path, const Fingerprint& inputs,
                        const std::function<void(const fs::path&)>& write) {
    const auto before = m_before.find(path);
    const bool current = before != m_before.end() && before->second == inputs.Text() && fs::exists(m_root / path);
    if (!current) write(m_root / path);

    // The writing above runs unlocked, so work on different paths can overlap. If it throws, the
    // path goes unrecorded.
    const std::lock_guard lock(m_mutex);
    m_now[path] = inputs.Text();
    m_written += !current;
}

void OutputFolder::Write(const std::string& path, std::string_view bytes) {
    Make(path, Fingerprint().Add(bytes), [&](const fs::path& file) { engine::ReplaceFile(file, bytes); });
}

int OutputFolder::Finish() {
    for (const auto& [path, fingerprint] : m_before) {
        if (!m_now.contains(path)) fs::remove(m_root / path);
    }
    SaveLedger(m_now);
    return m_written;
}

void OutputFolder::SaveLedger(const Ledger& ledger) const {
    engine::ReplaceFile(m_root / kLedgerName, nlohmann::json(ledger).dump(1));
}

}  // namespace game

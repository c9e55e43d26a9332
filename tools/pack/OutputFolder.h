#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace game {

class Fingerprint;

/// The folder of resources while it is being packed. A ledger inside it remembers what each file was made from, so
/// that only what changed is made again, and only files that were packed are ever removed. Any thread may add to it.
class OutputFolder {
public:
    static constexpr std::string_view kLedgerName = ".packed";

    explicit OutputFolder(std::filesystem::path root);

    /// Has `write` make the resource at `path`, unless it is there and was made from the same inputs.
    void Make(const std::string& path, const Fingerprint& inputs,
              const std::function<void(const std::filesystem::path& file)>& write);

    void Write(const std::string& path, std::string_view bytes);

    /// Removes the resources of earlier runs that this one did not ask for. Answers how many this one wrote.
    int Finish();

private:
    using Ledger = std::map<std::string, std::string>;  ///< From path to fingerprint.

    void SaveLedger(const Ledger& ledger) const;

    std::filesystem::path m_root;
    Ledger m_before;
    std::mutex m_mutex;
    Ledger m_now;
    int m_written = 0;
};

}  // namespace game

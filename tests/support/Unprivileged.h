#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test {

/// The user and group that a superuser's test becomes, which own nothing on the machine.
inline constexpr unsigned kUnprivilegedId = 65534;

/// Hands `tree`, and all it holds, to the unprivileged user and makes this process that user's for good, so that the
/// modes of the files and folders in the tree hold for it as they do for a player: the superuser opens and writes
/// whatever they say. A process that is not the superuser's is left as it is. Empty when it worked, else why not; only
/// ever called in a child process made for it.
std::string BecomeUnprivileged(const std::filesystem::path& tree);

/// What `task` answered, asked in a process of its own that has become unprivileged as above; or, when it could not
/// become so, why not.
struct UnprivilegedAnswer {
    std::string answer;
    std::string whyNot;
};
UnprivilegedAnswer AskUnprivileged(const std::filesystem::path& tree, const std::function<std::string()>& task);

/// While it lives, this process acts as the unprivileged user, whom `tree` is handed to as above, and is the
/// superuser's again once it goes. For a test that must go on in the process it runs in; a process that is not the
/// superuser's is left as it is.
class ActingUnprivileged {
public:
    explicit ActingUnprivileged(const std::filesystem::path& tree);
    ~ActingUnprivileged();
    ActingUnprivileged(const ActingUnprivileged&) = delete;
    ActingUnprivileged& operator=(const ActingUnprivileged&) = delete;

    /// Empty when the process acts as the user or needed not, else why it does not.
    const std::string& WhyNot() const { return m_whyNot; }

private:
    std::string m_whyNot;
    std::vector<unsigned> m_groups;
    bool m_acting = false;
};

}  // namespace test

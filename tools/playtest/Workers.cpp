/*
 * Spreads numbered items over child processes and collects their text through temporary files.
 * RunInWorkers forks one child for each item; the child ends inside Serve, while the parent waits
 * for a child to finish, reads its file and passes results on in item order. After a failure it
 * starts nothing new but still gathers the children already running.
 */
#include "tools/playtest/Workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>

namespace game {
namespace {

/// A child process, and the nameless file into which it writes its result.
struct Worker {
    int item;
    // Opened before the fork, so parent and child share one open file and its position, which is
    // why ReadAll rewinds first.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{std::tmpfile(), std::fclose};
};

[[noreturn]] void Serve(const Worker& worker, const std::function<std::string(int)>& work) {
    int status = 0;
    std::string result;
    try {
        result = work(worker.item);
    } catch (const std::exception& error) {
        result = error.what();
        status = 1;
    }
    std::fputs(result.c_str(), worker.output.get());
    // _exit skips destructors, exit handlers and the buffers copied from the parent, so the result
    // needs its own fflush. A failed flush makes the item fail.
    _exit(std::fflush(worker.output.get()) == 0 ? status : 1);
}

std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int letter = std::getc(file); letter != EOF; letter = std::getc(file)) text += static_cast<char>(letter);
    return text;
}

}  // namespace

void RunInWorkers(int count, int jobs, const std::function<std::string(int)>& work,
                  const std::function<void(int, const std::string&)>& take) {
    std::map<pid_t, Worker> running;
    std::map<int, std::string> finished;
    std::string failures;
    int started = 0, taken = 0;
    while (!running.empty() || (started < count && failures.empty())) {
        if (started < count && failures.empty() && std::ssize(running) < jobs) {
            Worker worker{started++};
            // Text still buffered here would be copied into the child, which could then print it a
            // second time.
            std::cout.flush();
            const pid_t child = worker.output ? fork() : -1;
            if (child < 0) throw std::runtime_error("a worker process cannot be started");
            if (child == 0) Serve(worker, work);
            running.emplace(child, std::move(worker));
            continue;
        }
        int status = 0;
        const auto done = running.extract(wait(&status));
        if (!done) continue;
        const std::string result = ReadAll(done.mapped().output.get());
        if (status == 0)
            finished[done.mapped().item] = result;
        else
            failures += fmt::format("item {} ended with status {:#x}: {}\n", done.mapped().item + 1, status, result);
        // If items 0 and 2 are done, 0 is handed over and 2 stays in the map until 1 arrives.
        for (; finished.contains(taken); ++taken) take(taken, finished.extract(taken).mapped());
    }
    if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace game

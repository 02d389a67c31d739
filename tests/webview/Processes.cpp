/*
 * Lists this process's descendants from a single pass over /proc: first a table of each process's
 * parent and name, then a climb from each entry towards this process. Command lines are read only
 * for the matches, after the table is complete, so a process may have ended by then and be listed
 * by its name.
 */
#include "Processes.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace rummy::test {
namespace {

/// Its command line, shortened, or else its name.
std::string commandOf(pid_t pid, const std::string& name) {
    std::ifstream file(fmt::format("/proc/{}/cmdline", pid));
    std::string command;
    std::getline(file, command, '\0');
    // Arguments are separated by null bytes. The length is checked before each one is added, so
    // the last may run past 160 characters.
    for (std::string argument; command.size() < 160 && std::getline(file, argument, '\0');)
        command += " " + argument;
    return command.empty() ? name : command;
}

} // namespace

std::vector<std::string> descendantProcesses() {
    // "pid (name) state ppid ...", where the name may hold spaces and parentheses.
    std::map<pid_t, std::pair<pid_t, std::string>> parents;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream file(entry.path() / "stat");
        std::stringstream stat;
        stat << file.rdbuf();
        const std::string line = stat.str();
        const auto open = line.find('(');
        // The last parenthesis ends the name: in "7 (a) b) S 1" the name is "a) b".
        const auto close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue; // ended meanwhile
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        parents[std::stoi(name)] = {parent, line.substr(open + 1, close - open - 1)};
    }

    std::vector<std::string> found;
    const pid_t self = getpid();
    for (const auto& [pid, process] : parents) {
        pid_t ancestor = process.first;
        // A cycle is impossible, but the table was read as it changed.
        for (std::size_t step = 0; ancestor > 1 && ancestor != self && step < parents.size(); ++step) {
            // A parent missing from the table ends the climb with 0, so that process is left out.
            const auto next = parents.find(ancestor);
            ancestor = next != parents.end() ? next->second.first : 0;
        }
        if (ancestor == self && pid != self)
            found.push_back(fmt::format("{} {}", pid, commandOf(pid, process.second)));
    }
    return found;
}

} // namespace rummy::test

#include "app/runner/Scenario.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace ocels {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (ch == ' ' || ch == '\t')) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += ch;
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return words;
}

namespace {
std::map<std::string, ScenarioSteps::Entry>& registry() {
    static std::map<std::string, ScenarioSteps::Entry> r;
    return r;
}
}  // namespace

void ScenarioSteps::Register(const std::string& verb, Entry entry) { registry()[verb] = std::move(entry); }
const ScenarioSteps::Entry* ScenarioSteps::Find(const std::string& verb) {
    auto it = registry().find(verb);
    return it == registry().end() ? nullptr : &it->second;
}
const std::map<std::string, ScenarioSteps::Entry>& ScenarioSteps::All() { return registry(); }

std::optional<Scenario> ParseScenario(const std::string& text, const std::string& file, std::string& error) {
    Scenario sc;
    sc.file = file;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = file + ":" + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        if (std::count(raw.begin(), raw.end(), '"') % 2) return fail("unclosed quote");
        auto words = SplitWords(raw);
        if (words.empty()) continue;
        ScenarioStep step{lineNo, words[0], {words.begin() + 1, words.end()}};
        const auto* entry = ScenarioSteps::Find(step.verb);
        if (!entry) return fail("unknown step '" + step.verb + "'");
        int n = static_cast<int>(step.args.size());
        if (n < entry->minArgs || n > entry->maxArgs) return fail("'" + step.verb + "' takes: " + entry->usage);
        sc.steps.push_back(std::move(step));
    }
    return sc;
}

std::optional<Scenario> LoadScenario(const std::string& path, std::string& error) {
    // Opened first and then looked at, so what is checked is what is read.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct stat st {};
    std::string text;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + ": not a regular file (a scenario is a text file)";
    } else if (st.st_size > static_cast<off_t>(kMaxScenarioBytes)) {
        error = path + ": the file is too large (" + std::to_string(st.st_size) + " bytes; at most " +
                std::to_string(kMaxScenarioBytes) + ")";
    } else {
        // Never more than the cap, even if the file grows while it is read.
        text.resize(kMaxScenarioBytes + 1);
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = path + ": cannot be read (" + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
        if (error.empty() && got > kMaxScenarioBytes) error = path + ": the file grew too large while it was read";
    }
    close(fd);
    if (!error.empty()) return std::nullopt;
    return ParseScenario(text, path, error);
}

}  // namespace ocels

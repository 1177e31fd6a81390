#include "app/runner/Scenario.h"

#include <fstream>
#include <sstream>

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
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseScenario(ss.str(), path, error);
}

}  // namespace ocels

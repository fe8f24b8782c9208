// slatline-monkey: seeded random steps on the demo dialog on the headless
// host, each checked against a model of the rows and of the edit.
//
//   slatline-monkey [--steps N] [--seed S|random] [--session-steps K] [--log FILE]
//   slatline-monkey --replay FILE
//
// A run is a row of sessions of K steps, each on a fresh platform, with its
// own seed drawn from S. On a fault the failing session's steps are
// shortened to fewer that still fail, written to FILE (default
// monkey-failure.steps) and printed; --replay plays such a file again.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/monkey/monkey_session.h"

namespace {

using monkey::Outcome;
using monkey::Step;

// Runs seeded sessions one after another until the requested steps are played or a check fails, or
// replays one step file. Each session has a generator of its own, and main's step source hands out
// at most that session's share of steps. A failure stops the run: the played steps go through
// Shorten, which replays ever smaller candidates, and then to a file in the text form ReplayFile
// reads back. The process ends with 0 for no fault, 1 for a fault and 2 for unusable options or an
// unusable step file.
struct Options {
    std::uint64_t steps = 200000;
    std::uint64_t seed = 1;
    std::size_t sessionSteps = 500;
    std::string log = "monkey-failure.steps";
    std::string replay;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Every option takes a value, so a last argument standing alone is refused, whatever its
        // name.
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (option == "--steps") {
            options.steps = std::strtoull(value.c_str(), nullptr, 10);
        } else if (option == "--seed") {
            // The seed is printed with a fault and at the end of a run, so a run on a random seed
            // can be repeated.
            options.seed = value == "random" ? std::random_device{}() : std::strtoull(value.c_str(), nullptr, 10);
        } else if (option == "--session-steps") {
            // At least 1: with sessions of 0 steps, played would not grow and main's loop would
            // not end.
            options.sessionSteps = std::max<std::size_t>(1, std::strtoull(value.c_str(), nullptr, 10));
        } else if (option == "--log") {
            options.log = value;
        } else if (option == "--replay") {
            options.replay = value;
        } else {
            return false;
        }
    }
    return true;
}

std::uint64_t SessionSeed(std::uint64_t seed, std::uint64_t session) {
    // Session 0 runs on the seed itself. The multiplier is odd, so different session numbers give
    // different products modulo 2^64, and no two sessions of a run share a seed.
    return seed ^ (session * 0x9E3779B97F4A7C15ULL);
}

// Drops ever smaller runs of steps for as long as what is left still fails;
// a replay stops at its failing step, so what follows it goes too.
std::vector<Step> Shorten(std::vector<Step> steps) {
    int replays = 0;
    for (std::size_t chunk = std::max<std::size_t>(1, steps.size() / 2); chunk >= 1 && replays < 3000; chunk /= 2) {
        // With 8 steps, the runs tried are 4, 2 and 1 long. The limit of 3000 replays bounds the
        // time spent on a long session.
        for (std::size_t start = 0; start < steps.size() && replays < 3000;) {
            std::vector<Step> candidate(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t resume = std::min(steps.size(), start + chunk);
            candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(resume), steps.end());
            ++replays;
            Outcome outcome = monkey::Replay(candidate);
            if (outcome.failure) {
                // Any failure counts, so the shortened steps may end in another fault than the
                // first. start stays, as the steps after the dropped run have moved into its
                // place; if the replay failed before start, the list is now too short and the pass
                // ends.
                steps = std::move(outcome.played);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return steps;
}

void WriteSteps(const std::string& path, const std::vector<Step>& steps, const std::string& header) {
    std::ofstream out(path);
    std::istringstream lines(header);
    // Each header line gets its own mark, since a failure text with a line break would otherwise
    // leave a line that ReplayFile takes for a step.
    for (std::string line; std::getline(lines, line);) out << "# " << line << "\n";
    for (const Step& step : steps) out << monkey::Describe(step) << "\n";
}

int ReplayFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "monkey: cannot read " << path << "\n";
        return 2;
    }
    std::vector<Step> steps;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::optional<Step> step = monkey::Parse(line);
        if (!step) {
            std::cerr << "monkey: not a step: " << line << "\n";
            return 2;
        }
        steps.push_back(*step);
    }
    const Outcome outcome = monkey::Replay(steps);
    if (!outcome.failure) {
        std::cout << "monkey: " << outcome.played.size() << " steps replayed, no fault\n";
        return 0;
    }
    std::cout << "monkey: fault at step " << outcome.played.size() << " (" << monkey::Describe(outcome.played.back())
              << "): " << *outcome.failure << "\n";
    return 1;
}

int Report(const Options& options, std::uint64_t session, std::uint64_t stepsBefore, const Outcome& outcome) {
    std::cout << "monkey: FAULT after " << stepsBefore + outcome.played.size() << " steps (seed " << options.seed
              << ", session " << session << ", step " << outcome.played.size()
              << " of it: " << monkey::Describe(outcome.played.back()) << ")\n  " << *outcome.failure << "\n";
    const std::vector<Step> shortened = Shorten(outcome.played);
    // Replayed once more for its own message, as Shorten accepts any failure; the first message
    // goes into the header if this replay passes.
    const Outcome again = monkey::Replay(shortened);
    const std::string header = "slatline-monkey --seed " + std::to_string(options.seed) + ": " +
                               (again.failure ? *again.failure : *outcome.failure);
    WriteSteps(options.log, shortened, header);
    std::cout << "monkey: shortened to " << shortened.size() << " steps, written to " << options.log
              << "; replay with: slatline-monkey --replay " << options.log << "\n";
    for (const Step& step : shortened) std::cout << "  " << monkey::Describe(step) << "\n";
    if (again.failure) std::cout << "monkey: the shortened steps fail with: " << *again.failure << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: slatline-monkey [--steps N] [--seed S] [--session-steps K] [--log FILE] | --replay FILE\n";
        return 2;
    }
    if (!options.replay.empty()) return ReplayFile(options.replay);

    std::uint64_t played = 0;
    std::uint64_t dialogs = 0;
    std::uint64_t pickerSteps = 0;
    std::uint64_t session = 0;
    for (; played < options.steps; ++session) {
        std::mt19937_64 random(SessionSeed(options.seed, session));
        // The last session is cut to what remains: 1200 steps in sessions of 500 make 500, 500 and
        // 200.
        std::uint64_t left = std::min<std::uint64_t>(options.sessionSteps, options.steps - played);
        const Outcome outcome = monkey::RunSession([&](const monkey::Scene& scene) -> std::optional<Step> {
            // The source is asked once more after the last step has been checked, and this empty
            // answer ends the session.
            if (left == 0) return std::nullopt;
            --left;
            return monkey::RandomStep(random, scene);
        });
        if (outcome.failure) return Report(options, session, played, outcome);
        played += outcome.played.size();
        dialogs += outcome.dialogs;
        pickerSteps += outcome.pickerSteps;
    }
    std::cout << "monkey: " << played << " steps in " << session << " sessions (" << dialogs << " dialogs opened, "
              << pickerSteps << " steps with the folder picker open), seed " << options.seed << ": no fault\n";
    return 0;
}

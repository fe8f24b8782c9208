// slatline-workload: runs one list workload in the demo's dialog and prints
// one result line: the workload, the host, each timed phase (milliseconds
// and operations), what the end-state check saw, and "check=ok" or the
// failures. The status is 0 only when the check passed.
//
//   slatline-workload [--host=headless|sdl] W1 | W2 ROWS | W3 [ROWS] | W4 [ROWS] | W5 | W6 | W7 [SHOWS]
//                                          | W8 [WIDTH HEIGHT]
//
// W3 and W4 run at 100,000 rows unless told otherwise, W7 shows 200 tips,
// W8 draws at 1280 x 1024.
//
// bench/callgrind.sh runs it under callgrind, counting the timed phases only.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/workload/workloads.h"
#include "platform/access/bridge.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#ifdef SLATLINE_WORKLOAD_SDL
#include "platform/host/sdl/host_choice.h"
#endif

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: slatline-workload [--host=headless|sdl] W1 | W2 ROWS | W3 [ROWS] | W4 [ROWS] | W5 | W6 | W7 "
                 "[SHOWS] | W8 [WIDTH HEIGHT]\n");
    return 2;
}

std::unique_ptr<host::Host> MakeHost(const std::string& name) {
    if (name == "headless") {
        // Its clock moves only when told: once the dialog is idle, far enough
        // for the dialog's start timer.
        auto headless = std::make_unique<host::HeadlessHost>();
        headless->AddStep([clock = headless.get()] { clock->AdvanceTime(100); });
        return headless;
    }
#ifdef SLATLINE_WORKLOAD_SDL
    if (name == "sdl") return host::ChooseHost();
#endif
    std::fprintf(stderr, "slatline-workload: no host %s here\n", name.c_str());
    return nullptr;
}

void Print(const bench::Report& report, const std::string& hostName) {
    std::printf("%s host=%s", report.workload.c_str(), hostName.c_str());
    for (const bench::Phase& phase : report.phases) {
        std::printf(" %s=%.3fms/%d", phase.name.c_str(), phase.wallMs, phase.operations);
    }
    for (const std::string& fact : report.facts) std::printf(" %s", fact.c_str());
    if (report.Passed()) {
        std::printf(" check=ok\n");
    } else {
        std::printf(" check=FAILED");
        for (const std::string& failure : report.failures) std::printf(" [%s]", failure.c_str());
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string hostName = "headless";
    int next = 1;
    if (next < argc && std::string(argv[next]).rfind("--host=", 0) == 0) hostName = std::string(argv[next++]).substr(7);
    if (next >= argc) return Usage();
    const std::string workload = argv[next++];
    int rows = workload == "W2" ? 0 : 100000;
    if (next < argc && (workload == "W2" || workload == "W3" || workload == "W4")) rows = std::atoi(argv[next++]);
    if ((workload == "W3" || workload == "W4") && rows <= 2000)
        return Usage();  // Room for 1,000 moves past the middle.
    if (workload == "W7") rows = next < argc ? std::atoi(argv[next++]) : 200;
    if (workload == "W7" && rows < 2) return Usage();  // A first show and another.
    SIZE frame{1280, 1024};
    if (workload == "W8" && next + 1 < argc) {
        frame = {std::atoi(argv[next]), std::atoi(argv[next + 1])};
        next += 2;
    }
    if (rows <= 0 || frame.cx <= 0 || frame.cy <= 0) return Usage();
    if (next != argc) return Usage();

    const std::unique_ptr<host::Host> display = MakeHost(hostName);
    if (!display) return 1;
    framework::Platform platform(*display);
    // As the demo does: a screen reader, when one runs, sees the workload too.
    const std::unique_ptr<accessibility::Bridge> accessibility = accessibility::Bridge::Start("slatline-workload");
    bench::Report report;
    if (workload == "W1") {
        report = bench::Start();
    } else if (workload == "W2") {
        report = bench::Append(rows);
    } else if (workload == "W3") {
        report = bench::MoveDown(rows);
    } else if (workload == "W4") {
        report = bench::DeleteFirst(rows);
    } else if (workload == "W5") {
        report = bench::EditCycles();
    } else if (workload == "W6") {
        report = bench::Floor();
    } else if (workload == "W7") {
        report = bench::TipShows(rows);
    } else if (workload == "W8") {
        report = bench::FullFrames(frame);
    } else {
        return Usage();
    }
    Print(report, hostName);
    std::fflush(stdout);
    return report.Passed() ? 0 : 1;
}

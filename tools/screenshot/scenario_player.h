// Plays a scenario on the headless host as the script of a modal run: each
// step becomes one script step, played when the window manager is idle, so
// every shot shows what the steps before it left on the screen.
#pragma once

#include <string>

#include "platform/host/headless/headless_host.h"
#include "tools/scenario/input.h"
#include "tools/scenario/scenario.h"

namespace screenshot {

class ScenarioPlayer {
public:
    ScenarioPlayer(host::HeadlessHost& host, std::string outputFolder);

    // Queues the scenario's steps, then a last step that closes the first
    // window as its close box does. Shots are written as <folder>/<name>.png.
    void Queue(const scenario::Scenario& scenario);

    // The shots written and the ones that failed, once the run has ended.
    int ShotsWritten() const { return m_written; }
    int ShotsFailed() const { return m_failed; }

private:
    void Play(const scenario::Action& action);
    host::SurfaceId FirstWindow() const;
    POINT Origin() const;

    host::HeadlessHost& m_host;
    std::string m_folder;
    scenario::Pointer m_pointer;
    std::optional<POINT> m_origin;
    int m_written = 0;
    int m_failed = 0;
};

}  // namespace screenshot

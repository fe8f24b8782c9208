// Playing scenario steps on the headless host.
#include "tools/screenshot/scenario_player.h"

#include <cstdio>

#include "tools/scenario/input.h"

namespace screenshot {

// Hands the host one callback per scenario step and carries the steps out later, when the host
// calls back. The callbacks hold a pointer to the player, so it has to outlive the run. Waits and
// shots act on the host directly, while other steps become posted events; the origin and the
// pointer state carry over from step to step.
ScenarioPlayer::ScenarioPlayer(host::HeadlessHost& host, std::string outputFolder)
    : m_host(host), m_folder(std::move(outputFolder)) {}

void ScenarioPlayer::Queue(const scenario::Scenario& scenario) {
    for (const scenario::Step& step : scenario.steps) {
        // The action is copied into the callback, so the scenario itself need not live until the
        // step runs.
        m_host.AddStep([this, action = step.action] { Play(action); });
    }
    m_host.AddStep([this] {
        if (const host::SurfaceId window = FirstWindow()) m_host.Post(host::CloseEvent{window});
    });
}

// The window that opened first has the lowest id of the windows there are;
// a popup (a tool tip) never is it, wherever the Z order has put it.
host::SurfaceId ScenarioPlayer::FirstWindow() const {
    host::SurfaceId first = 0;
    for (const host::SurfaceId id : m_host.ZOrder()) {
        const host::HeadlessHost::SurfaceState* state = m_host.Find(id);
        if (state && state->params.kind == host::SurfaceKind::Window && (first == 0 || id < first)) first = id;
    }
    return first;
}

POINT ScenarioPlayer::Origin() const {
    const host::HeadlessHost::SurfaceState* state = m_host.Find(FirstWindow());
    if (!state) return {};
    return {state->params.screenBounds.left, state->params.screenBounds.top};
}

void ScenarioPlayer::Play(const scenario::Action& action) {
    // Set by the first step of whatever kind, so later window moves do not shift the points.
    if (!m_origin) m_origin = Origin();  // Points stay relative to where the window began.
    if (const auto* wait = std::get_if<scenario::Wait>(&action)) {
        m_host.AdvanceTime(wait->ms);
        return;
    }
    if (const auto* shot = std::get_if<scenario::Shot>(&action)) {
        const std::string path = m_folder + "/" + shot->name + ".png";
        if (m_host.ScreenAreaPng(FirstWindow(), path.c_str())) {
            ++m_written;
            std::printf("%s\n", path.c_str());
        } else {
            ++m_failed;
            std::fprintf(stderr, "slatline-screenshot: could not write %s\n", path.c_str());
        }
        return;
    }
    for (host::Event& event : scenario::InputEvents(action, *m_origin, m_pointer)) m_host.Post(std::move(event));
}

}  // namespace screenshot

// The demo's dialog with a workload run inside its modal loop once the
// dialog is shown and painted; the dialog ends when the workload returns.
// The same on every host.
#pragma once

#include <functional>

#include "app/slatline_demo_dlg.h"

namespace bench {

class WorkloadDialog : public CSlatlineDemoDlg {
public:
    using Workload = std::function<void(WorkloadDialog&)>;
    // When the workload runs: from a zero-delay timer, which fires once every
    // message of the dialog's start, its painting and presenting are done,
    // but never sooner than the window manager's shortest timer (10 ms);
    // or at once, from the first message of the dialog's modal loop, with
    // the dialog shown but not yet painted.
    enum class Start { AfterTimer, AtOnce };
    explicit WorkloadDialog(Workload workload, Start start = Start::AfterTimer)
        : m_workload(std::move(workload)), m_start(start) {}

    CSlatline& List() { return m_wndList; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static void OnStartTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
    void Run();

    Workload m_workload;
    Start m_start;
};

}  // namespace bench

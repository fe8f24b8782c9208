// The demo's dialog with a workload run inside its modal loop: once the
// dialog is shown and painted, a zero-delay timer runs the workload, and the
// dialog ends when it returns. The same on every host.
#pragma once

#include <functional>

#include "app/slatline_demo_dlg.h"

namespace bench {

class WorkloadDialog : public CSlatlineDemoDlg {
public:
    using Workload = std::function<void(WorkloadDialog&)>;
    explicit WorkloadDialog(Workload workload) : m_workload(std::move(workload)) {}

    CSlatline& List() { return m_wndList; }

protected:
    BOOL OnInitDialog() override;

private:
    static void OnStartTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
    Workload m_workload;
};

}  // namespace bench

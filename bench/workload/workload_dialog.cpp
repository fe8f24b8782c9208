// Starting the workload from the dialog's first idle turn.
#include "bench/workload/workload_dialog.h"

namespace bench {
namespace {
inline constexpr UINT_PTR kStartTimer = 1;
}  // namespace

BOOL WorkloadDialog::OnInitDialog() {
    const BOOL result = CSlatlineDemoDlg::OnInitDialog();
    ::SetTimer(m_hWnd, kStartTimer, 0, &WorkloadDialog::OnStartTimer);
    return result;
}

void WorkloadDialog::OnStartTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(hwnd, id);
    auto* dialog = dynamic_cast<WorkloadDialog*>(CWnd::FromHandlePermanent(hwnd));
    if (!dialog) return;
    dialog->m_workload(*dialog);
    dialog->EndDialog(IDOK);
}

}  // namespace bench

// Starting the workload from the dialog's modal loop.
#include "bench/workload/workload_dialog.h"

namespace bench {
namespace {
inline constexpr UINT_PTR kStartTimer = 1;
inline constexpr UINT kStartMessage = 0x8000;  // The first of the numbers programs keep for their own.
}  // namespace

BOOL WorkloadDialog::OnInitDialog() {
    const BOOL result = CSlatlineDemoDlg::OnInitDialog();
    if (m_start == Start::AtOnce) {
        ::PostMessageA(m_hWnd, kStartMessage, 0, 0);
    } else {
        ::SetTimer(m_hWnd, kStartTimer, 0, &WorkloadDialog::OnStartTimer);
    }
    return result;
}

LRESULT WorkloadDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kStartMessage) return CSlatlineDemoDlg::WindowProc(message, wParam, lParam);
    Run();
    return 0;
}

void WorkloadDialog::OnStartTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(hwnd, id);
    if (auto* dialog = dynamic_cast<WorkloadDialog*>(CWnd::FromHandlePermanent(hwnd))) dialog->Run();
}

void WorkloadDialog::Run() {
    m_workload(*this);
    EndDialog(IDOK);
}

}  // namespace bench

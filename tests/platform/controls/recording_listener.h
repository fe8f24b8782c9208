// A listener that stands in for the bridge to assistive technology: it hears
// every change windows announce while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/user/accessible.h"

namespace control_test {

struct Heard {
    user::AccessibleEvent event;
    user::AccessibleItem item;
    int offset;
    std::string text;
    bool operator==(const Heard&) const = default;
};

class RecordingListener : public user::AccessibilityListener {
public:
    RecordingListener() { user::SetAccessibilityListener(this); }
    ~RecordingListener() override { user::SetAccessibilityListener(nullptr); }
    RecordingListener(const RecordingListener&) = delete;
    RecordingListener& operator=(const RecordingListener&) = delete;
    void OnAccessibleChange(const user::AccessibleChange& change) override {
        heard.push_back({change.event, change.item, change.offset, change.text});
        windows.push_back(change.hwnd);
    }
    bool OnIdle() override { return false; }
    bool WantsChanges() const override { return true; }
    // The changes of one kind, in order.
    std::vector<Heard> Of(user::AccessibleEvent event) const {
        std::vector<Heard> out;
        for (const Heard& h : heard) {
            if (h.event == event) out.push_back(h);
        }
        return out;
    }
    std::vector<Heard> heard;
    std::vector<HWND> windows;  // Each change's window.
};

}  // namespace control_test

#pragma once

// What the probe read of the window at one moment: key=value pairs such as "txtaps.text",
// "kp3.checked", "focus" or "error.caption".

#include <map>
#include <string>
#include <string_view>

namespace win32_test {

struct screen_rect {
    int x = 0, y = 0, width = 0, height = 0;
};

class window_state {
public:
    window_state() = default;
    explicit window_state(std::map<std::string, std::string> values);

    // The value, or "" when the probe did not report it.
    std::string value(std::string_view key) const;
    bool has(std::string_view key) const;

    std::string text(std::string_view control) const;
    bool checked(std::string_view control) const;
    bool tab_stop(std::string_view control) const;
    bool pushed(std::string_view control) const;
    int index(std::string_view list) const;
    std::string focus() const { return value("focus"); }
    bool error_box_open() const { return has("error.caption"); }

    // A rectangle as reported; a control's is relative to the window's client area.
    screen_rect rect(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace win32_test

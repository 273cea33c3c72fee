#pragma once

// Real input through the X server, sent by the test itself with the XTEST extension: a mouse
// move, a button or a key costs one request, not a process. Each call returns once the X server
// has handled it.

#include <string>
#include <string_view>
#include <vector>

struct _XDisplay;

namespace win32_test {

// A key, and whether Shift goes with it.
struct key_stroke {
    unsigned code = 0;
    bool shift = false;
};

class x_input {
public:
    explicit x_input(const std::string& display);
    ~x_input();
    x_input(const x_input&) = delete;
    x_input& operator=(const x_input&) = delete;

    void move_to(int x, int y);
    void button(bool down); // the left button
    void click_at(int x, int y);

    // Keys by their X names, with modifiers: "End", "shift+Home", "ctrl+v"; several separated
    // by spaces, pressed one after the other.
    void press(std::string_view keys);

    // Printable ASCII typed as a person types it, Shift where the keyboard needs it; false (and
    // nothing typed) when a character has no key.
    bool type(std::string_view characters);

    // The windows mapped on the screen's top level, as the X server has them now, and the one at
    // a point (0: none). A window wine has hidden can stay mapped a moment longer, and takes the
    // clicks and keys that land on it.
    std::vector<unsigned long> mapped_windows() const;
    unsigned long window_at(int x, int y) const;

private:
    key_stroke stroke_for(unsigned long symbol) const;
    void key(unsigned code, bool down);
    void flush();

    _XDisplay* display_ = nullptr;
    void* library_ = nullptr;
    int (*fake_key_)(_XDisplay*, unsigned, int, unsigned long) = nullptr;
    int (*fake_button_)(_XDisplay*, unsigned, int, unsigned long) = nullptr;
    int (*fake_motion_)(_XDisplay*, int, int, int, unsigned long) = nullptr;
};

} // namespace win32_test

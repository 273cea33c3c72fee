// Photographs varnholt.exe under wine, frame and all, with the fighter of the README's pictures:
// a Slugger of Status 15, height 5, cut normal and KP "A lot". Needs ImageMagick's import.

#include "varnholt_window.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s VARNHOLT_EXE PROBE_EXE WINE_PREFIX OUT.png\n", argv[0]);
        return 2;
    }
    using namespace win32_test;
    wine_desktop desktop(argv[3], argv[2], window_frames::drawn_by_wine);
    varnholt_window window(desktop, argv[1]);
    window.click("slugger");
    window.click("kp3");
    window.pick("cmbcuts", 1);
    window.enter("txtheight", "5");
    window.enter("txtaps", "15");
    desktop.input().move_to(0, 0); // the pointer out of the picture

    const screen_rect frame = window.state().rect("window.rect");
    const std::string geometry = std::to_string(frame.width) + "x" + std::to_string(frame.height)
        + "+" + std::to_string(frame.x) + "+" + std::to_string(frame.y);
    int code = 0;
    run({ "import", "-window", "root", "-crop", geometry, argv[4] }, waits::command, &code);
    window.close();
    return code;
}

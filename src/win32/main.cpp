// Start-up: the window with its creation handler, then the event loop until it is closed.

#include "form1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    varnholt::TForm1 form(instance);
    form.show(show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager gives the window its keyboard: Tab, Shift+Tab and the arrow keys
        // within a group of radio buttons.
        if (!IsDialogMessageW(form.handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0; // closing the window is the only way out, and nothing is saved
}

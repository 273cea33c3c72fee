// The floor of all: one plain Xlib window of the main window's size, filled on its first expose.

#include <X11/Xlib.h>

// Opens the display, maps one window and then blocks in the event loop until the window manager
// asks for a close. It exits with 1 if no display can be opened.
int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 269, 115, 360,
        509, 0, BlackPixel(display, screen), WhitePixel(display, screen));
    // Registering this protocol turns a close request into the ClientMessage that ends the loop;
    // without it the window manager would typically cut the connection.
    Atom wm_delete = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &wm_delete, 1);
    // Selected before mapping, or the first Expose could be missed.
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    const GC gc = DefaultGC(display, screen);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose) {
            XFillRectangle(display, window, gc, 8, 8, 100, 20);
        } else if (event.type == ClientMessage
            && static_cast<Atom>(event.xclient.data.l[0]) == wm_delete) {
            break;
        }
    }
    XCloseDisplay(display);
    return 0;
}

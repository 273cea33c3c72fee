#pragma once

// What a screen reader reads of the window, where Qt's own accessible interfaces fall short.

class QWidget;

namespace varnholt {

// Registers the window's accessible interfaces with Qt: the main window as a frame with its
// title, pick-only lists named by their label, output boxes as read-only text, and group boxes
// that leave out the controls marked as never seen. Needs the application object; calling it
// again adds nothing.
void install_accessible_interfaces();

// Keeps a control that is never seen (it lies beneath others) out of what a screen reader reads.
// Works for the children of group boxes.
void hide_from_screen_readers(QWidget* control);

} // namespace varnholt

#pragma once

#include <QString>

class QWidget;

namespace varnholt {

// The application's modal error box: captioned with the application title, error icon, OK, and
// the message with its full stop.
void show_error_box(QWidget* parent, const QString& message);

} // namespace varnholt

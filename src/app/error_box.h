#pragma once

#include <QString>

class QWidget;

namespace varnholt {

// The message as the error box shows it: a full stop is added unless the text already ends in
// one or in a character of lower code.
QString with_full_stop(const QString& message);

// The application's modal error box: captioned with the application title, error icon, OK.
void show_error_box(QWidget* parent, const QString& message);

} // namespace varnholt

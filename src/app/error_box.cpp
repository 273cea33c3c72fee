/*
 * Passes the message through std::string for with_full_stop, then blocks in the box's own event
 * loop until the user dismisses it.
 */
#include "error_box.h"

#include "application.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace varnholt {

void show_error_box(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
        QString::fromStdString(with_full_stop(message.toStdString())), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("error_box"));
    box.exec();
}

} // namespace varnholt

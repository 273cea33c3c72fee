#include "error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace varnholt {

QString with_full_stop(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}

void show_error_box(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
        with_full_stop(message), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("error_box"));
    box.exec();
}

} // namespace varnholt

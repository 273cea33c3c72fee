#include "application_shell.h"

#include "error_box.h"
#include "form1.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace varnholt {

namespace {

// The launcher, the icon and the software-centre entry are installed under this name; a
// desktop shell matches the window to its launcher by it.
const QString app_id = QStringLiteral("io.github.varnholt.Varnholt");

// The installed PNGs, embedded so that a build-folder run shows the icon too. Two sizes cover
// title and task bar; the shell takes larger ones from the installed theme.
QIcon application_icon()
{
    QIcon icon;
    for (const int size : { 32, 64 }) {
        icon.addFile(
            QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(app_id), QSize(size, size));
    }
    return icon;
}

} // namespace

application_shell::application_shell(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv))
{
    // The title shows on the task bar and captions the error box.
    QGuiApplication::setApplicationDisplayName(TForm1::title);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QGuiApplication::setDesktopFileName(app_id);
    QGuiApplication::setWindowIcon(application_icon());
    form_ = std::make_unique<TForm1>(
        [this](const QString& message) { show_error_box(form_.get(), message); });
}

application_shell::~application_shell() = default;

int application_shell::run()
{
    form_->show();
    QApplication::exec();
    return 0; // closing the window is the only way out, and nothing is saved
}

} // namespace varnholt

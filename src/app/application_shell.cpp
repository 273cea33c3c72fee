#include "application_shell.h"

#include "error_box.h"
#include "form1.h"

#include <QApplication>
#include <QStyleFactory>

namespace varnholt {

application_shell::application_shell(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(argc, argv))
{
    // The title shows on the task bar and captions the error box.
    QGuiApplication::setApplicationDisplayName(TForm1::title);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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

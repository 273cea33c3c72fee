#pragma once

#include <memory>

class QApplication;

namespace varnholt {

class TForm1;

// The application shell: title, look, the main window and the error box for errors that
// leave a handler.
class application_shell {
public:
    application_shell(int& argc, char** argv);
    ~application_shell();

    // Shows the main window and runs the event loop until it is closed.
    int run();

    TForm1& main_window() { return *form_; }

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<TForm1> form_;
};

} // namespace varnholt

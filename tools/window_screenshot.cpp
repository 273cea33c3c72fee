// Renders the window, with a worked fighter entered, to a PNG on the offscreen platform.
// Usage: varnholt-screenshot OUTPUT.png

#include "form1.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: varnholt-screenshot OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(varnholt::TForm1::title);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    varnholt::TForm1 form(
        [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); });
    form.show();

    // Status 15, height 5, cut "normal", Slugger, KP "A lot": what a player would enter.
    form.entry("txtaps")->selectAll();
    QTest::keyClicks(form.entry("txtaps"), QStringLiteral("15"));
    form.entry("txtheight")->selectAll();
    QTest::keyClicks(form.entry("txtheight"), QStringLiteral("5"));
    form.list("cmbcuts")->setCurrentIndex(1);
    QTest::mouseClick(form.button("slugger"), Qt::LeftButton);
    QTest::mouseClick(form.button("kp3"), Qt::LeftButton);

    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

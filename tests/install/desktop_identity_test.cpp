// The running program's identity on the desktop: the desktop file name that matches its window
// to the installed launcher, and the icon on its title and task bar.

#include "application_shell.h"
#include "form1.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

using namespace varnholt;

namespace {

// The build must define the macro as a string literal, because QStringLiteral takes nothing else.
const QString data_dir = QStringLiteral(VARNHOLT_DATA_DIR);

// Size 32 gives a path ending in icons/hicolor/32x32/apps/ plus the desktop file name and .png;
// one arg call fills both %2 places.
QString installed_icon(int size)
{
    return QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png")
        .arg(data_dir)
        .arg(size)
        .arg(QGuiApplication::desktopFileName());
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table
// whose rows its namesake then runs through.
class desktop_identity_test : public QObject {
    Q_OBJECT

public:
    explicit desktop_identity_test(application_shell& shell)
        : shell_(shell)
    {
    }

private Q_SLOTS:
    void launcher_and_metainfo_carry_the_desktop_file_name();
    void window_shows_the_installed_icon_data();
    void window_shows_the_installed_icon();
    void every_png_has_the_size_its_folder_names_data();
    void every_png_has_the_size_its_folder_names();

private:
    // Not owned: main declares the shell before the test, so the shell outlives this reference.
    application_shell& shell_;
};

void desktop_identity_test::launcher_and_metainfo_carry_the_desktop_file_name()
{
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(!id.isEmpty());

    QFile desktop(data_dir + u'/' + id + QStringLiteral(".desktop"));
    QVERIFY2(desktop.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(desktop.fileName()));
    const QString entry = QString::fromUtf8(desktop.readAll());
    // The line breaks on both sides make this match a whole line, so a longer icon name that
    // merely begins with the id fails.
    QVERIFY(entry.contains(QStringLiteral("\nIcon=") + id + u'\n'));
    QVERIFY(entry.contains(QStringLiteral("\nExec=varnholt\n")));

    QFile metainfo(data_dir + u'/' + id + QStringLiteral(".metainfo.xml"));
    QVERIFY2(metainfo.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(metainfo.fileName()));
    const QString component = QString::fromUtf8(metainfo.readAll());
    QVERIFY(component.contains(QStringLiteral("<id>") + id + QStringLiteral("</id>")));
    QVERIFY(component.contains(QStringLiteral("<launchable type=\"desktop-id\">") + id
        + QStringLiteral(".desktop</launchable>")));
}

void desktop_identity_test::window_shows_the_installed_icon_data()
{
    QTest::addColumn<int>("size");
    QTest::addRow("title bar, 32") << 32;
    QTest::addRow("task bar, 64") << 64;
}

void desktop_identity_test::window_shows_the_installed_icon()
{
    QFETCH(int, size);
    const QIcon icon = shell_.main_window().windowIcon();
    // QIcon can scale a larger image down to the size asked for, so the exact size must be present
    // before comparing pixels says anything.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(QSize(size, size))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both images go to one format so that only pixels are compared; premultiplying also drops any
    // colour hidden under full transparency.
    const QImage installed
        = QImage(installed_icon(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!installed.isNull());
    QCOMPARE(shown, installed);
}

void desktop_identity_test::every_png_has_the_size_its_folder_names_data()
{
    QTest::addColumn<int>("size");
    for (const int size : { 32, 48, 64, 128, 256 }) {
        QTest::addRow("%dx%d", size, size) << size;
    }
}

void desktop_identity_test::every_png_has_the_size_its_folder_names()
{
    QFETCH(int, size);
    // An image that fails to load has size 0x0, so a missing file fails here too.
    QCOMPARE(QImage(installed_icon(size)).size(), QSize(size, size));
}

int main(int argc, char** argv)
{
    // The shell must exist before the tests run: they read the application's desktop file name and
    // turn icons into pixmaps.
    application_shell shell(argc, argv);
    desktop_identity_test test(shell);
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_identity_test.moc"

// The floor for a Qt window of the main window's shape: the same 54 controls of the same kinds,
// positions, sizes and captions, on Qt's defaults (no own fonts, colours, style or calculator).

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

namespace {

// Geometry of one button inside its group box: top is measured from the box's own corner. The left
// edge (8) and height (17) are the same for each button, so group() supplies them.
struct radio {
    const char* caption;
    int top;
    int width;
};

// The parent owns the label and deletes it, so no pointer is kept. With no layout to size it,
// adjustSize() fits the label to its caption; otherwise it would keep a default size unrelated to
// the text.
void label(QWidget* parent, int left, int top, const char* caption)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->move(left, top);
    l->adjustSize();
}

void entry(QWidget* parent, int left, int top, const char* text = "")
{
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setGeometry(left, top, 33, 21);
}

// The first item added to an empty combo box becomes the current one, so the lists open on "low"
// and "very light".
void list(QWidget* parent, int left, int top, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setGeometry(left, top, 73, 21);
    c->addItems(items);
}

// The buttons are children of the box, not of the window: Qt makes sibling radio buttons
// exclusive, so each box keeps a selection of its own. None starts checked.
void group(
    QWidget* parent, int top, int height, const char* caption, std::initializer_list<radio> buttons)
{
    auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
    g->setGeometry(16, top, 105, height);
    for (const radio& r : buttons) {
        auto* b = new QRadioButton(QString::fromLatin1(r.caption), g);
        b->setGeometry(8, r.top, r.width, 17);
    }
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Qt::StringLiterals;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    // Children have absolute positions and would not follow a resize. The lowest box ends at 424 +
    // 73 = 497, as does the memo at 344 + 153, leaving 12 pixels below.
    window.setFixedSize(360, 509);
    window.move(269, 115);

    label(&window, 224, 16, "STATS");
    const char* const stats[][2] = { { "STR", "KP" }, { "SPD", "AGL" }, { "CHN", "CND" } };
    for (int row = 0; row < 3; ++row) {
        // Labels sit 3 pixels below their entry's top: row 2 puts them at 91 and the entries at
        // 88.
        label(&window, 176, 43 + 24 * row, stats[row][0]);
        entry(&window, 200, 40 + 24 * row);
        label(&window, 248, 43 + 24 * row, stats[row][1]);
        entry(&window, 272, 40 + 24 * row);
    }
    label(&window, 232, 123, "Height");
    entry(&window, 272, 120, "0");
    label(&window, 200, 155, "Cut");
    list(&window, 232, 152, { u"low"_s, u"normal"_s, u"high"_s });
    label(&window, 192, 179, "Build");
    list(&window, 232, 176,
        { u"very light"_s, u"light"_s, u"little light"_s, u"normal"_s, u"little heavy"_s,
            u"heavy"_s, u"very heavy"_s });
    label(&window, 200, 211, "Status");
    entry(&window, 272, 208, "0");
    label(&window, 200, 243, "Weight");
    entry(&window, 272, 240);
    label(&window, 136, 275, "Damage Efficiency (Stun/End):");
    label(&window, 136, 291, "Damage Efficiency% (End):");
    label(&window, 136, 307, "Scoring Rating:");
    label(&window, 136, 331, "Description");
    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(136, 344, 209, 153);
    memo->setPlainText(QStringLiteral("These descriptions are only small, and \n"
                                      "to get a general idea of the fighter \n"
                                      "type. By no means does that imply \n"
                                      "others can't be created. For more \n"
                                      "detailed information about fighters \n"
                                      "read the help file on my webpage."));

    group(&window, 8, 137, "Templates",
        { { "Slugger", 16, 89 }, { "Clincher", 32, 89 }, { "Ropist", 48, 81 }, { "Dancer", 64, 73 },
            { "Sissy", 80, 57 }, { "Flasher", 96, 65 }, { "Balanced", 112, 81 } });
    group(&window, 168, 89, "Stat Bias",
        { { "STR (Strength)", 16, 89 }, { "SPD (Speed)", 32, 89 }, { "AGL (Agility)", 48, 81 },
            { "No Bias", 64, 81 } });
    auto* kp_label = new QLabel(QStringLiteral("KP"));
    group(&window, 264, 73, "KP",
        { { "None", 16, 65 }, { "A little", 32, 65 }, { "A lot", 48, 81 } });
    // findChildren lists siblings in creation order, so the last box is "KP" only until the "CHN"
    // group is created.
    kp_label->setParent(window.findChildren<QGroupBox*>().last());
    // Must follow setParent(), which puts the widget at (0, 0) of its new parent.
    kp_label->move(32, 44);
    // The label overlaps the buttons at 32 and 48, so it goes beneath them in the stacking order.
    kp_label->lower();
    group(
        &window, 344, 73, "CHN", { { "Low", 16, 57 }, { "Average", 32, 73 }, { "High", 48, 81 } });
    group(
        &window, 424, 73, "CND", { { "Low", 16, 73 }, { "Average", 32, 81 }, { "High", 48, 81 } });

    window.show();
    return QApplication::exec();
}

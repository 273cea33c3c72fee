/*
 * Drives a real TForm1 through synthetic key and mouse events, then copies its visible texts and
 * checked buttons into a screen that can be compared as one value. Input passes through the
 * widgets' own event handling, so typing limits and change signals apply as they do for a person.
 * The constructor shows and activates the form before any input is sent.
 */
#include "window_page.h"

#include <QAbstractItemView>
#include <QTest>

namespace varnholt {

const QStringList& radio_button_names()
{
    using namespace Qt::StringLiterals;
    static const QStringList names { u"slugger"_s, u"clincher"_s, u"ropist"_s, u"dancer"_s,
        u"sissy"_s, u"flasher"_s, u"balanced"_s, u"bias1"_s, u"bias2"_s, u"bias3"_s, u"bias4"_s,
        u"kp1"_s, u"kp2"_s, u"kp3"_s, u"chn1"_s, u"chn2"_s, u"chn3"_s, u"cnd1"_s, u"cnd2"_s,
        u"cnd3"_s };
    return names;
}

window_page::window_page()
    : window_page([this](const QString& message) { errors_ << message; })
{
}

window_page::window_page(error_reporter reporter)
    : form_(std::make_unique<TForm1>(std::move(reporter)))
{
    // Connected once the form is built, so passes_ leaves out any recalculation run during its
    // construction.
    QObject::connect(form_.get(), &TForm1::recalculated, form_.get(), [this] { ++passes_; });
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) {
        qWarning("the window did not become active");
    }
}

window_page::~window_page() = default;

void window_page::type_text(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // Covers '!' (0x21) to '~' (0x7e); a space takes the other branch. The loop runs per
        // UTF-16 unit, so a surrogate pair arrives as two key events.
        if (c.unicode() > 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // A character with no key of its own arrives as text, as from an input method.
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(c), {});
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(c), {});
        }
    }
}

void window_page::retype(QLineEdit* entry, const QString& text)
{
    // Select everything, then type over it; an empty text is a delete of the selection.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would send no keys and leave the old text selected but intact.
    if (text.isEmpty()) {
        QTest::keyClick(entry, Qt::Key_Delete);
    } else {
        type_text(entry, text);
    }
}

void window_page::type_more(QLineEdit* entry, const QString& text)
{
    // Moves the cursor without selecting, so the new text is appended.
    entry->end(false);
    type_text(entry, text);
}

QRadioButton* window_page::radio(const char* name) const
{
    return form_->findChild<QRadioButton*>(QString::fromLatin1(name));
}

void window_page::click(const char* radio_name)
{
    QRadioButton* button = radio(radio_name);
    Q_ASSERT(button);
    // Six pixels in from the left edge, because the middle of a wide button can lie outside its
    // clickable area.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void window_page::pick(QComboBox* list, const QString& item)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    // findText gives -1 for an unknown item, which makes the index invalid and trips the
    // assertion.
    const QModelIndex index = view->model()->index(list->findText(item), 0);
    Q_ASSERT(index.isValid());
    // Brings the row into the viewport first, as visualRect is in viewport coordinates.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

screen window_page::shown() const
{
    // Values are matched to fields by position, and nearly all are QString, so a swapped pair
    // would still compile.
    screen s { form_->output("txtstr")->text(), form_->output("txtkp")->text(),
        form_->output("txtspd")->text(), form_->output("txtagl")->text(),
        form_->output("txtchn")->text(), form_->output("txtcnd")->text(),
        form_->output("txtwgt")->text(), form_->label("lbleff")->text(),
        form_->label("lblper")->text(), form_->label("lblscore")->text(),
        form_->memo("Memo1")->toPlainText(), {} };
    for (const QString& name : radio_button_names()) {
        if (radio(qPrintable(name))->isChecked()) {
            s.checked << name;
        }
    }
    return s;
}

} // namespace varnholt

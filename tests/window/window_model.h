#pragma once

// What the window must show, worked out from the inputs a person gave it and the previous
// screen, without the window's own code: the entry check, the conversion, the calculator and the
// description composer, put together by the rules of the recalculation.

#include "vocabulary.h"
#include "window_page.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace varnholt {

// An entry box as typing and pasting change it: the typing limit counts UTF-16 code units.
struct entry_model {
    QString text;
    qsizetype max_length = 0;

    // Each returns whether the text was edited, which is when the change event comes.
    bool insert_at(qsizetype position, const QString& typed);
    bool replace_all(const QString& typed); // select all, then type or paste over it
    bool backspace_at_end(); // one character: a surrogate pair goes whole
    bool delete_all();
};

// A key that carries a control character inserts nothing.
bool typeable(QChar c);

class window_model {
public:
    window_model();

    entry_model status { QStringLiteral("0"), 3 };
    entry_model height { QStringLiteral("0"), 2 };
    int cut_index = index_in_list(first_cut);
    int build_index = index_in_list(first_build);

    // The radio buttons, by their index in radio_button_names(); an unchecked group has none.
    void click(int radio); // an already checked button raises nothing
    bool checked(int radio) const;

    // One recalculation, as any input event runs it.
    void input_event();

    screen expected() const;
    const QStringList& errors() const { return errors_; }

private:
    void recalculate();

    std::optional<int> template_; // 0 .. 6
    int bias_ = 3, kp_ = 0, chn_ = 1, cnd_ = 1; // No Bias, KP None, Average, Average
    screen shown_;
    QStringList errors_;
};

} // namespace varnholt

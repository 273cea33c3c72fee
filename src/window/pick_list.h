#pragma once

#include <QComboBox>

class QStyle;

namespace varnholt {

// A pick-only list in a style of its own whose pop-up is built when it is first needed (opened,
// or its view asked for), not while the window is built, as Qt would for the style change. The
// pop-up then takes the list's font and colours, as it would have at once.
class pick_list : public QComboBox {
    Q_OBJECT
public:
    pick_list(QStyle* look, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool taking_style_ = false;
};

} // namespace varnholt

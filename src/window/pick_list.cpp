#include "pick_list.h"

#include <QEvent>
#include <QScopedValueRollback>

namespace varnholt {

pick_list::pick_list(QStyle* look, QWidget* parent)
    : QComboBox(parent)
{
    const QScopedValueRollback<bool> taking(taking_style_, true);
    setStyle(look);
}

void pick_list::changeEvent(QEvent* event)
{
    // Taken in the constructor, the style finds nothing measured or built that it would change:
    // the pop-up chooses its item painter for the style it is built in, and the list's layout
    // margins are the base style's, which the list's style leaves alone.
    if (taking_style_ && event->type() == QEvent::StyleChange) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

} // namespace varnholt

#include "accessibility.h"

#include "form1.h"
#include "output_field.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QVariant>

namespace varnholt {
namespace {

const char* const unseen_property = "varnholt_unseen";

bool is_unseen(const QObject* object)
{
    return object->property(unseen_property).toBool();
}

// A control whose text a screen reader can ask for through the text interface.
class text_widget : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
};

// A pick-only list: named by its label, its item as value and as read-only text. Qt names such a
// list by its current item on this platform, so a screen reader would say "low" where it should
// say "Cut"; the text carries the item to readers that ask the bus for it.
class named_list : public text_widget {
public:
    explicit named_list(QComboBox* list)
        : text_widget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            return item();
        }
        // The name: the accessible name, else the label's caption, else (no label) the item.
        const QString s = QAccessibleWidget::text(t);
        return s.isEmpty() && t == QAccessible::Name ? item() : s;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.readOnly = true;
        return s;
    }

    // The one child is the pop-up list with the items.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The shown item as text that can be read, not selected or edited.
    QString text(int start, int end) const override { return item().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(item().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString item() const { return list()->currentText(); }
};

// A group box (not a checkable one) whose children a screen reader reads, less those marked as
// never seen; the group's title labels each of them, as Qt's own group box does.
class group_of_seen : public QAccessibleWidget {
public:
    explicit group_of_seen(QGroupBox* group)
        : QAccessibleWidget(group, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Name) {
            s = static_cast<QGroupBox*>(widget())->title();
        }
        return s;
    }

    int childCount() const override { return static_cast<int>(seen_children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList kids = seen_children();
        return index >= 0 && index < kids.size()
            ? QAccessible::queryAccessibleInterface(kids[index])
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(seen_children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            for (QWidget* kid : seen_children()) {
                found.append({ QAccessible::queryAccessibleInterface(kid), QAccessible::Labelled });
            }
        }
        return found;
    }

private:
    QWidgetList seen_children() const
    {
        QWidgetList kids;
        for (QObject* child : widget()->children()) {
            auto* kid = qobject_cast<QWidget*>(child);
            if (kid && !kid->isWindow() && !is_unseen(kid)) {
                kids.append(kid);
            }
        }
        return kids;
    }
};

// An output box: read-only text, as a read-only line edit reads (a screen reader says
// "Weight, edit, 142"), whose text can be read and selected but not edited.
class output_text : public text_widget {
public:
    explicit output_text(output_field* field)
        : text_widget(field, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    QString text(int start, int end) const override
    {
        return field()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    int cursorPosition() const override { return field()->cursor_position(); }
    void setCursorPosition(int position) override { field()->select(position, position); }
    int selectionCount() const override { return field()->has_selected_text() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        const bool any = index == 0 && field()->has_selected_text();
        *start = any ? field()->selection_start() : 0;
        *end = any ? field()->selection_end() : 0;
    }
    void addSelection(int start, int end) override { field()->select(start, end); }
    void removeSelection(int index) override
    {
        if (index == 0) {
            field()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) {
            field()->select(start, end);
        }
    }
    QRect characterRect(int offset) const override
    {
        const QRect local = field()->character_rect(offset);
        return { field()->mapToGlobal(local.topLeft()), local.size() };
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->offset_at(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    output_field* field() const { return static_cast<output_field*>(widget()); }
};

QAccessibleInterface* window_interfaces(const QString& class_name, QObject* object)
{
    if (auto* form = qobject_cast<TForm1*>(object)) {
        // A plain widget would read as a filler; as a window, a screen reader names it by title.
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* field = qobject_cast<output_field*>(object)) {
        return new output_text(field);
    }
    if (class_name == QLatin1StringView("QComboBox")) {
        auto* list = static_cast<QComboBox*>(object);
        return list->isEditable() ? nullptr : new named_list(list);
    }
    if (class_name == QLatin1StringView("QGroupBox")) {
        // Asked once, when the box is made and its children are not yet there.
        auto* group = static_cast<QGroupBox*>(object);
        return group->isCheckable() ? nullptr : new group_of_seen(group);
    }
    return nullptr;
}

} // namespace

void install_accessible_interfaces()
{
    // Qt asks the factories installed last first, so these come before its own.
    QAccessible::installFactory(window_interfaces);
}

void hide_from_screen_readers(QWidget* control)
{
    control->setProperty(unseen_property, true);
}

} // namespace varnholt

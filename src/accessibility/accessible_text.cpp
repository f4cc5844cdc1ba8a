// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "accessibility/accessible_text.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace quorvant {
namespace {

constexpr char AnnouncementProperty[] = "quorvantAnnouncement";

bool onlyBlanks(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

} // namespace

AccessibleTextField::AccessibleTextField(QLineEdit* field, QAccessible::Role role)
    : QAccessibleWidget(field, role)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleTextField::field() const
{
    return static_cast<QLineEdit*>(widget());
}

void* AccessibleTextField::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

QAccessible::State AccessibleTextField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString AccessibleTextField::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        return shownText();
    case QAccessible::Description: {
        const QString told = announcement(widget());
        return told.isEmpty() ? QAccessibleWidget::text(t) : told;
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

void AccessibleTextField::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value && !field()->isReadOnly())
        field()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QString AccessibleTextField::shownText() const
{
    const QString shown = field()->text();
    return onlyBlanks(shown) ? QString() : shown;
}

void AccessibleTextField::selection(int index, int* start, int* end) const
{
    *start = *end = 0;
    if (index == 0 && selectionCount() == 1) {
        *start = field()->selectionStart();
        *end = field()->selectionEnd();
    }
}

int AccessibleTextField::selectionCount() const
{
    return field()->hasSelectedText() && characterCount() > 0 ? 1 : 0;
}

void AccessibleTextField::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void AccessibleTextField::removeSelection(int)
{
    field()->deselect();
}

void AccessibleTextField::setSelection(int, int start, int end)
{
    field()->setSelection(start, end - start);
}

int AccessibleTextField::cursorPosition() const
{
    return std::min(field()->cursorPosition(), characterCount());
}

void AccessibleTextField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AccessibleTextField::text(int start, int end) const
{
    return shownText().mid(start, end - start);
}

int AccessibleTextField::characterCount() const
{
    return static_cast<int>(shownText().size());
}

QRect AccessibleTextField::characterRect(int offset) const
{
    // Where the character stands in the field's text area, on the screen;
    // a field wider than its text never scrolls it.
    QStyleOptionFrame option;
    option.initFrom(field());
    const QRect area = field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, field());
    const QMargins margins = field()->textMargins();
    const QFontMetrics metrics = field()->fontMetrics();
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const int left = area.left() + margins.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
    const QRect character(left, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return QRect(field()->mapToGlobal(character.topLeft()), character.size());
}

int AccessibleTextField::offsetAtPoint(const QPoint& point) const
{
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

void AccessibleTextField::scrollToSubstring(int start, int)
{
    field()->setCursorPosition(start);
}

QString AccessibleTextField::attributes(int offset, int* start, int* end) const
{
    // The field's text has one look throughout: one run over all of it.
    *start = 0;
    *end = characterCount();
    if (offset < 0 || offset > *end)
        *start = *end = offset;
    return {};
}

void AccessibleTextField::deleteText(int start, int end)
{
    replaceText(start, end, QString());
}

void AccessibleTextField::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AccessibleTextField::replaceText(int start, int end, const QString& text)
{
    if (!field()->isReadOnly())
        field()->setText(field()->text().replace(start, end - start, text));
}

bool isPlainTextField(const QObject* object)
{
    const auto* field = qobject_cast<const QLineEdit*>(object);
    if (!field || field->echoMode() != QLineEdit::Normal)
        return false;
    // Qt's spin boxes and combo boxes read their own edit fields.
    for (const QWidget* up = field->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up))
            return false;
    return true;
}

QAccessibleInterface* accessibleTextFieldFor(QObject* object)
{
    return isPlainTextField(object) ? new AccessibleTextField(static_cast<QLineEdit*>(object)) : nullptr;
}

namespace {

// What the focus told last, so that a selection change of the widget that
// is taking the focus, or of the one that lost it, is known as such.
QPointer<QObject> lastFocusTold;
QAccessible::UpdateHandler otherHandler = nullptr;
// While the focus moves (see below).
bool focusMoving = false;

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

// Whether `event` is left untold: a change of a plain text field without
// the focus, which the program makes (an editor filled in before it takes
// the focus) and which a screen reader would take for the user's typing
// once the field has the focus; and while the focus moves, a selection
// change other than that of the field the focus went to.
bool untold(QAccessibleEvent* event)
{
    if (!isTextEvent(event->type()))
        return false;
    if (isPlainTextField(event->object()) && !static_cast<const QLineEdit*>(event->object())->hasFocus())
        return true;
    return focusMoving && event->type() == QAccessible::TextSelectionChanged &&
           (event->object() != lastFocusTold || event->object() != QApplication::focusWidget());
}

void programHandler(QAccessibleEvent* event);
void passOn(QAccessibleEvent* event);

void programHandler(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        lastFocusTold = event->object();
    if (!untold(event))
        passOn(event);
}

void passOn(QAccessibleEvent* event)
{
    if (otherHandler) {
        otherHandler(event);
        return;
    }
    // Qt's own way to the screen reader is the one taken without a handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(programHandler);
}

// Watches the focus leave and arrive: from the first of those events to
// the end of the change, the selection changes they cause stay untold.
class FocusChangeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) &&
            qobject_cast<QLineEdit*>(watched) && !focusMoving) {
            focusMoving = true;
            // The change ends once the focus is told; at the latest when
            // the event loop runs again.
            QTimer::singleShot(0, qApp, [] { focusMoving = false; });
        }
        return QObject::eventFilter(watched, event);
    }
};

// Records where the focus went outside of a change the watch saw.
void followFocus(QWidget*, QWidget* now)
{
    if (!focusMoving)
        lastFocusTold = now;
}

} // namespace

void installFocusSelectionGate()
{
    static const bool installed = [] {
        otherHandler = QAccessible::installUpdateHandler(programHandler);
        qApp->installEventFilter(new FocusChangeWatch(qApp));
        QObject::connect(qApp, &QApplication::focusChanged, qApp, followFocus);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

// An object on the accessibility bus: the bus name of its program and its
// path, the pair AT-SPI events carry.
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const BusObject& object)
{
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusObject& object)
{
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

// Tells the new description of `told`'s object with the description itself
// in the event, as screen readers take it. Qt tells a description change
// with the object's path in that place, which Orca speaks as nothing; so
// the event goes out here, on the connection Qt's own accessibility bridge
// opened to the accessibility bus, under the path Qt gives the object.
// False where there is no such connection.
bool tellDescriptionOnBus(QAccessibleInterface* told, const QString& description)
{
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected())
        return false;
    static const QMetaType registered = qDBusRegisterMetaType<BusObject>();
    Q_UNUSED(registered);
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(told));
    QDBusMessage event = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
    const BusObject root{bus.baseService(),
                         QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(description)) << QVariant::fromValue(root);
    return bus.send(event);
}

// Tells `description` as the new one of `told`'s object: on the bus, or,
// without one, through Qt.
void tellDescription(QAccessibleInterface* told, const QString& description)
{
    if (!tellDescriptionOnBus(told, description)) {
        QAccessibleEvent change(told, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&change);
    }
}

} // namespace

void announce(const QString& text)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || text.isEmpty())
        return;
    // News told to another control since is the news now: the control told
    // before no longer describes itself with what it was told (a dialog
    // whose figures change as its choices do would otherwise have its
    // field read with figures long gone once the user is back in it).
    static QPointer<QWidget> toldLast;
    if (toldLast && toldLast != focused) {
        toldLast->setProperty(AnnouncementProperty, QVariant());
        if (QAccessible::isActive())
            if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(toldLast.data()))
                tellDescription(before, before->text(QAccessible::Description));
    }
    toldLast = focused;
    focused->setProperty(AnnouncementProperty, text);
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(focused);
    if (!told)
        return;
    if (QAccessibleInterface* child = told->focusChild())
        told = child;
    tellDescription(told, text);
    // A control that does not keep the news as its description (one whose
    // news is what it shows, or one of Qt's) has its own told again:
    // screen readers keep the last description told, and would read the
    // news with the control from then on.
    if (const QString own = told->text(QAccessible::Description); own != text)
        tellDescription(told, own);
}

void announceAfterFocus(QWidget* window, const QString& text)
{
    // The focus an action moves is told as soon as the event loop runs
    // again (a table's cell right after its widget): the news goes out one
    // turn later.
    const QPointer<QWidget> context(window);
    QTimer::singleShot(0, window, [context, text] {
        QTimer::singleShot(0, context, [context, text] {
            const QWidget* focused = QApplication::focusWidget();
            if (context && focused && (focused == context || context->isAncestorOf(focused)))
                announce(text);
        });
    });
}

QString announcement(const QWidget* widget)
{
    return widget->property(AnnouncementProperty).toString();
}

} // namespace quorvant

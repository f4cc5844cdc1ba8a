// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "accessibility/accessible_menus.h"

#include "accessibility/accessible_controls.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace quorvant {
namespace {

// Gives menus and their items accessibles of the program's own, so that a hint can be read out as
// an item's description. describeMenus keeps a hint function with the bar and drops interfaces
// made earlier; when one is next asked for, accessibleMenuPartFor looks for those hints and makes
// a Menu or a MenuItem, or returns null when it finds none. The two kinds lead to one another
// through QAccessible: a title's item has its menu as child, the menu has its actions as children,
// and the menu's parent is the title's item again.
constexpr char HintsName[] = "quorvantMenuHints";

// The hints of a menu bar's items, kept with the bar under its name.
class MenuHints : public QObject {
public:
    // The bar is the QObject parent, so the hints are destroyed with it and need no other owner.
    MenuHints(QMenuBar* bar, std::function<QString(const QAction*)> hint)
        : QObject(bar), m_hint(std::move(hint))
    {
        setObjectName(QString::fromLatin1(HintsName));
    }
    QString hint(const QAction* item) const { return m_hint(item); }

private:
    std::function<QString(const QAction*)> m_hint;
};

// The hints that describe the items of `menus`, a menu bar or a menu it
// opens; null for other menus.
const MenuHints* hintsFor(const QWidget* menus)
{
    // The first menu bar met on the way up decides: if it has no hints the result is null. A menu
    // is traced through its parent widgets, not through the title that opens it. The static_cast
    // rests on the name alone, as MenuHints has no Q_OBJECT for qobject_cast to use, so no other
    // direct child of the bar may bear HintsName.
    for (const QWidget* up = menus; up; up = up->parentWidget())
        if (qobject_cast<const QMenuBar*>(up))
            return static_cast<const MenuHints*>(
                up->findChild<QObject*>(QString::fromLatin1(HintsName), Qt::FindDirectChildrenOnly));
    return nullptr;
}

// The menu or the menu bar that shows `item`, among the widgets it was
// added to.
QWidget* ownerOf(const QAction* item)
{
    // An action can also be shown by other widgets, such as a tool bar, which are passed over
    // here. If several menus show it, the first one found is taken.
    for (QObject* shown : item->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(shown);
            (qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown)) &&
            widget->actions().contains(item))
            return widget;
    return nullptr;
}

QString withoutMnemonic(QString text)
{
    // The search goes on one past the removed character, so the second of a doubled ampersand
    // stays: "&File" gives "File" and "Save && Exit" gives "Save & Exit". An ampersand at the very
    // end marks nothing and is left.
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 1))
        text.remove(at, 1);
    return text;
}

// An item of a menu or of the menu bar, with its hint as its description;
// otherwise as Qt has it: a title's item holds the menu it opens.
class MenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItem(QAction* item, QWidget* owner) : m_item(item), m_owner(owner) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // Both pointers turn null when their object is destroyed, and most methods below use them
    // unchecked, so this has to hold before they are called.
    bool isValid() const override { return m_item && m_owner; }
    QObject* object() const override { return m_item; }
    QWindow* window() const override
    {
        QAccessibleInterface* owner = parent();
        return owner ? owner->window() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface* child(int index) const override
    {
        // Must agree with childCount and indexOfChild: a title or submenu item has one child, at
        // index 0, and a plain item has none.
        return index == 0 && m_item->menu() ? QAccessible::queryAccessibleInterface(m_item->menu()) : nullptr;
    }
    int childCount() const override { return m_item->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && m_item->menu() && child->object() == m_item->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(m_item->text());
        case QAccessible::Description: {
            // Looked up at each request, so the text comes from the function the bar holds now.
            const MenuHints* hints = hintsFor(m_owner);
            return hints ? hints->hint(m_item) : QString();
        }
        case QAccessible::Accelerator:
            return m_item->shortcut().toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QRect shown;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            shown = bar->actionGeometry(m_item);
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            shown = menu->actionGeometry(m_item);
        // actionGeometry answers in the owner's coordinates, while accessibles report screen
        // positions. An empty rectangle is returned unmapped, so that it stays at no particular
        // place.
        return shown.isEmpty() ? shown : QRect(m_owner->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override
    {
        return m_item->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // An item counts as invisible while its menu is closed, even if the action itself is set
        // visible.
        state.invisible = !m_owner->isVisible() || !m_item->isVisible();
        if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            state.focused = menu->activeAction() == m_item;
        else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            state.focused = bar->activeAction() == m_item;
        state.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        state.disabled = m_item->isSeparator() || !m_item->isEnabled();
        state.checkable = m_item->isCheckable();
        state.checked = m_item->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        if (m_item->isSeparator())
            return {};
        // One action per item: an item with a menu offers to show it and does not offer a press.
        // doAction has to accept the names given here.
        return {m_item->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& action) override
    {
        if (!m_item->isEnabled())
            return;
        if (action == pressAction()) {
            m_item->trigger();
            return;
        }
        if (action != showMenuAction())
            return;
        // Works as a toggle: a menu already open is closed, otherwise the item is made the active
        // one of the bar or menu that shows it.
        if (m_item->menu() && m_item->menu()->isVisible())
            m_item->menu()->hide();
        else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data()))
            bar->setActiveAction(m_item);
        else if (auto* menu = qobject_cast<QMenu*>(m_owner.data()))
            menu->setActiveAction(m_item);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_item;
    QPointer<QWidget> m_owner;
};

// A menu that opens: a pane named "<title> menu" that holds its items (see
// the header); otherwise as Qt has it.
class Menu : public QAccessibleWidget {
public:
    explicit Menu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::LayeredPane) {}

    QMenu* menu() const { return static_cast<QMenu*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the menu goes before the made one. The title loses its
        // mnemonic first, so "&File" is read as "File menu".
        if (t == QAccessible::Name && menu()->accessibleName().isEmpty())
            return QCoreApplication::translate("quorvant::AccessibleMenus", "%1 menu")
                .arg(withoutMnemonic(menu()->title()));
        return QAccessibleWidget::text(t);
    }
    // Separators are counted too, so that child, indexOfChild and this number the same list of
    // actions.
    int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> items = menu()->actions();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface whose object is no action casts to null, which is not in the list and so
        // gives -1.
        return child ? static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())))
                     : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item && !item->isSeparator() ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // The item of the title that opens it.
    QAccessibleInterface* parent() const override
    {
        QAction* title = menu()->menuAction();
        // A menu whose title no menu or bar shows, such as a context menu, falls back to the
        // parent Qt finds.
        if (ownerOf(title))
            return QAccessible::queryAccessibleInterface(title);
        return QAccessibleWidget::parent();
    }
};

} // namespace

void describeMenus(QMenuBar* bar, std::function<QString(const QAction*)> hint)
{
    // The old hints have to go first: both would bear the same name, and hintsFor could find the
    // old ones. Deleting null, on the first call, does nothing.
    delete bar->findChild<QObject*>(QString::fromLatin1(HintsName), Qt::FindDirectChildrenOnly);
    new MenuHints(bar, std::move(hint));
    // What was made of the menus and their items so far is made anew.
    for (QAction* title : bar->actions()) {
        // QAccessible caches an interface per object, so one made before the hints existed would
        // go on being used without them.
        resetAccessible(title);
        if (QMenu* menu = title->menu()) {
            resetAccessible(menu);
            for (QAction* item : menu->actions())
                resetAccessible(item);
        }
    }
}

QAccessibleInterface* accessibleMenuPartFor(QObject* object)
{
    // Null leaves the object to whoever asks next. The caller gets a new interface and takes it
    // over.
    if (auto* menu = qobject_cast<QMenu*>(object))
        return hintsFor(menu) ? new Menu(menu) : nullptr;
    auto* item = qobject_cast<QAction*>(object);
    QWidget* owner = item ? ownerOf(item) : nullptr;
    return owner && hintsFor(owner) ? new MenuItem(item, owner) : nullptr;
}

} // namespace quorvant

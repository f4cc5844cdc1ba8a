// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "accessibility/accessible_table.h"

#include "accessibility/accessible_controls.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace quorvant {
namespace {

// Presents a widget as a table of cells to screen readers, with the texts taken from an item
// model. showAsTable stores the model and the cell places with the widget, after which
// accessibleTableFor can make an AccessibleTable for it; that one makes each Cell on demand and
// keeps it by row and column. Cells hold no text, but ask their table, which asks the model.
// Changes of the model are sent as events that make the table drop its cells, and focus events are
// sent for the current cell, whose row and column are properties of the widget. Widgets that are
// Qt item views have a path of their own, tellCurrentCellOnFocus.
constexpr char ModelProperty[] = "quorvantTableModel";
constexpr char CurrentRowProperty[] = "quorvantCurrentRow";
constexpr char CurrentColumnProperty[] = "quorvantCurrentColumn";

QAbstractItemModel* modelOf(const QObject* widget)
{
    // The model was stored as a plain QObject pointer, so it is cast back here. A widget without
    // the property gives null, which is how accessibleTableFor tells that it is no table.
    return qobject_cast<QAbstractItemModel*>(widget->property(ModelProperty).value<QObject*>());
}

constexpr char PlacesName[] = "quorvantCellPlaces";

// The places of a widget's cells, kept with the widget under its name.
class CellPlaces : public QObject {
public:
    // The widget owns the places as their QObject parent, and the name set here is what placesOf
    // searches by.
    CellPlaces(QWidget* widget, CellPlace place) : QObject(widget), m_place(std::move(place))
    {
        setObjectName(QString::fromLatin1(PlacesName));
    }
    QRect place(int row, int column) const { return m_place(row, column); }

private:
    CellPlace m_place;
};

CellPlaces* placesOf(const QWidget* widget)
{
    // Found by name and cast statically, since CellPlaces has no Q_OBJECT. Null when no places
    // were given.
    return static_cast<CellPlaces*>(
        widget->findChild<QObject*>(QString::fromLatin1(PlacesName), Qt::FindDirectChildrenOnly));
}

// The part of `widget` in sight, in its own coordinates: none while it is
// hidden, else what the widgets it lies in leave of it (a child window
// partly out of the area it is shown in shows only the rest).
QRect shownPart(const QWidget* widget)
{
    if (!widget->isVisible())
        return {};
    QRect shown = widget->rect();
    QPoint origin; // of `widget` in the coordinates of `inner`'s parent
    // Each step moves one parent up and cuts `shown` to that parent's rectangle, moved into the
    // widget's own coordinates. A widget 100 wide at x = -20 in a parent 200 wide: origin.x is
    // -20, the parent's rectangle begins at x = 20, and what is left runs from 20 to 99, 80 wide.
    // The walk ends at the window, whose position on the screen has no part in this.
    for (const QWidget* inner = widget; !inner->isWindow() && inner->parentWidget();
         inner = inner->parentWidget()) {
        origin += inner->pos();
        shown &= inner->parentWidget()->rect().translated(-origin);
    }
    return shown;
}

class AccessibleTable;

// A cell: no object and no children of its own, the table as its parent.
class Cell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The table pointer is not guarded: the table deletes its cells in its destructor, so a cell
    // does not outlive it.
    Cell(const AccessibleTable* table, int row, int column) : m_table(table), m_row(row), m_column(column) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }
    bool isValid() const override;
    // A cell is known to QAccessible by the id it is registered under, not by an object, so events
    // about it need a child index or the interface itself.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    QRect rect() const override;

    bool isSelected() const override { return false; }
    // The headers are in the cells' names (see above).
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    const AccessibleTable* m_table;
    int m_row;
    int m_column;
};

class AccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTable(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}
    // The cells are registered with QAccessible and point back to this table, so they have to be
    // deleted along with it.
    ~AccessibleTable() override { forgetParts(); }

    QAbstractItemModel* model() const { return modelOf(object()); }
    // Qt's interface wants a non-const pointer, while the cells hold a const one.
    QAccessibleInterface* self() const { return const_cast<AccessibleTable*>(this); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the table methods through this cast; without it the widget would have the role
        // of a table but no rows or cells.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The cells are the table's children, row by row; the widget's own
    // children (a viewport, scroll bars) are no part of the table.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        // The index counts along the rows: with 5 columns, index 13 is row 2, column 3. An empty
        // table has no columns, and the check keeps that from dividing by zero; an index past the
        // end is turned down by cellAt.
        return index >= 0 && columns > 0 ? cellAt(index / columns, index % columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const Cell*>(child);
        // The reverse of child: row 2, column 3 of 5 columns gives 2 * 5 + 3 = 13. An interface
        // that is no Cell gives -1.
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override
    {
        // Null without the focus, and also when the current cell lies outside the model, by the
        // check in cellAt.
        return widget()->hasFocus() ? cellAt(currentRow(widget()), currentColumn(widget())) : nullptr;
    }
    // Whether the cell is the current one of a widget with the focus.
    bool isFocused(int row, int column) const
    {
        return widget()->hasFocus() && row == currentRow(widget()) && column == currentColumn(widget());
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return {};
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // The same cell is returned for the same place until the parts are forgotten, so its
        // identity holds between requests.
        return part(m_cells, key(row, column), [&] { return new Cell(this, row, column); });
    }
    // Where the cell is shown on the screen; empty when out of sight.
    QRect cellRect(int row, int column) const
    {
        const CellPlaces* places = placesOf(widget());
        // Without places, a cell answers with the rectangle of the whole table, so it still counts
        // as being on the screen.
        if (!places)
            return rect();
        // Both rectangles are in the widget's coordinates, so a cell scrolled or clipped half out
        // of sight keeps the visible half. Only then is the rest moved to screen coordinates.
        const QRect shown = places->place(row, column) & shownPart(widget());
        return shown.isEmpty() ? QRect() : QRect(widget()->mapToGlobal(shown.topLeft()), shown.size());
    }
    // Zero without a model, which also makes childCount zero and lets cellAt turn down every
    // index.
    int columnCount() const override { return model() ? model()->columnCount() : 0; }
    int rowCount() const override { return model() ? model()->rowCount() : 0; }
    QString columnDescription(int column) const override { return headerText(Qt::Horizontal, column); }
    QString rowDescription(int row) const override { return headerText(Qt::Vertical, row); }
    QString headerText(Qt::Orientation orientation, int section) const
    {
        return model() ? model()->headerData(section, orientation).toString() : QString();
    }
    QString cellText(int row, int column) const
    {
        return model() ? model()->index(row, column).data().toString() : QString();
    }
    // A cell as a screen reader speaks it: its figure with its column
    // ("PRINCIPAL 41.94"), and the first figure of a row after the row's
    // header ("January 1992, PRINCIPAL 41.94"); an empty cell says nothing.
    QString spokenCell(int row, int column) const
    {
        const QString figure = cellText(row, column);
        // Returned before the headers are added, as otherwise an empty cell would be read as its
        // column's name.
        if (figure.isEmpty())
            return figure;
        const QString header = headerText(Qt::Horizontal, column);
        QString spoken = header.isEmpty() ? figure : header + u' ' + figure;
        int first = 0;
        // Finds the first column with a figure, looking no further than this one. If columns 0 and
        // 1 are empty and 2 holds "41.94", the loop stops at 2, so cell 2 gets the row's header;
        // for cell 3 it stops at 2 as well, and cell 3 is read without it.
        while (first < column && cellText(row, first).isEmpty())
            ++first;
        const QString rowHeader = headerText(Qt::Vertical, row);
        if (first == column && !rowHeader.isEmpty())
            spoken = rowHeader + QStringLiteral(", ") + spoken;
        return spoken;
    }

    // Nothing of the table is selected, and nothing can be.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // The model changed: the parts made for the old one go.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetParts(); }

private:
    static quint64 key(int row, int column)
    {
        // The row fills the upper 32 bits and the column the lower ones, so no two cells share a
        // key: row 2, column 3 gives 2 * 2^32 + 3 = 8589934595. Going through quint32 keeps a sign
        // from spreading into the other half.
        return (static_cast<quint64>(static_cast<quint32>(row)) << 32) | static_cast<quint32>(column);
    }
    template <class Make>
    QAccessibleInterface* part(QHash<quint64, QAccessible::Id>& parts, quint64 at, Make make) const
    {
        // An id can outlast its interface, if QAccessible has deleted that in the meantime. Then
        // the lookup gives null, and a new part is made whose id replaces the old one.
        if (const auto found = parts.constFind(at); found != parts.cend())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(found.value()))
                return known;
        QAccessibleInterface* made = make();
        // Registering hands the part over to QAccessible's cache, so it must be deleted by its id,
        // as forgetParts does, and not directly.
        parts.insert(at, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    void forgetParts()
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    // Ids rather than pointers, so that a deleted cell can be noticed. Mutable because Qt's const
    // cellAt fills it.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

bool Cell::isValid() const
{
    return m_table->isValid();
}

QWindow* Cell::window() const
{
    return m_table->window();
}

QAccessibleInterface* Cell::parent() const
{
    return m_table->self();
}

QAccessible::State Cell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.focusable = true;
    state.focused = m_table->isFocused(m_row, m_column);
    // Covers a hidden widget, a cell clipped away entirely and a cell whose place is empty.
    state.offscreen = rect().isEmpty();
    return state;
}

QRect Cell::rect() const
{
    return m_table->cellRect(m_row, m_column);
}

QString Cell::text(QAccessible::Text t) const
{
    // The value is the bare figure, while the name is the spoken form with its headers.
    if (t == QAccessible::Value)
        return m_table->cellText(m_row, m_column);
    return t == QAccessible::Name ? m_table->spokenCell(m_row, m_column) : QString();
}

QAccessibleInterface* Cell::table() const
{
    return m_table->self();
}

void tellModelChange(QWidget* widget)
{
    // Sent as a reset whatever the change was, so no range of rows or columns has to be worked
    // out.
    QAccessibleTableModelChangeEvent change(widget, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&change);
}

// The current cell takes the focus, for a widget that has it.
void tellCurrentCell(QWidget* widget)
{
    const QAbstractItemModel* model = modelOf(widget);
    // The current cell is kept apart from the model and can lie outside it once the model has
    // shrunk; no event is sent then, since its index would name another cell or none.
    if (!widget->hasFocus() || !model || currentRow(widget) >= model->rowCount() ||
        currentColumn(widget) >= model->columnCount())
        return;
    QAccessibleEvent focus(widget, QAccessible::Focus);
    // Must be counted as AccessibleTable::child counts, row by row, or the reader would speak a
    // different cell.
    focus.setChild(currentRow(widget) * model->columnCount() + currentColumn(widget));
    QAccessible::updateAccessibility(&focus);
}

// After Qt tells of the widget's focus, the current cell's.
class FocusTeller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const QPointer<QWidget> widget(static_cast<QWidget*>(watched));
            // The filter runs before the widget handles the event. Waiting for the event loop lets
            // Qt send its own focus event first; sent at once, the cell's would be followed by the
            // widget's, and the reader would end on the table. The widget may be gone by then,
            // hence the QPointer.
            QTimer::singleShot(0, this, [widget] {
                if (widget)
                    tellCurrentCell(widget);
            });
        }
        // The event is passed on, so the widget still gets its focus as usual.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void showAsTable(QWidget* widget, QAbstractItemModel* model, CellPlace place)
{
    widget->setProperty(ModelProperty, QVariant::fromValue(static_cast<QObject*>(model)));
    delete placesOf(widget);
    // The earlier places are deleted before this, so that placesOf can't find old ones. With no
    // place given, none are kept and cellRect falls back to the whole table.
    if (place)
        new CellPlaces(widget, std::move(place));
    // Comes after the model is stored: an interface asked for before that would not be a table,
    // and would stay cached.
    resetAccessible(widget);
    const QPointer<QWidget> shown(widget);
    const auto changed = [shown] {
        if (shown)
            tellModelChange(shown);
    };
    // The widget is the context of these connections, so they end when it is destroyed.
    QObject::connect(model, &QAbstractItemModel::modelReset, widget, changed);
    QObject::connect(model, &QAbstractItemModel::dataChanged, widget, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, widget, changed);
    widget->installEventFilter(new FocusTeller(widget));
}

void tellCurrentCellOnFocus(QAbstractItemView* view)
{
    class Teller : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn) {
                const QPointer<QAbstractItemView> view(static_cast<QAbstractItemView*>(watched));
                QTimer::singleShot(0, this, [view] {
                    // Checked when the timer fires, not when the focus came, as the focus or the
                    // current index may have changed in between. While no assistive technology is
                    // active, no interfaces are made for nothing.
                    if (!view || !view->hasFocus() || !view->currentIndex().isValid() ||
                        !QAccessible::isActive())
                        return;
                    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(view.data());
                    // The view's accessible is asked for its table, and nothing is sent if it has
                    // none.
                    QAccessibleTableInterface* table = shown ? shown->tableInterface() : nullptr;
                    QAccessibleInterface* cell =
                        table ? table->cellAt(view->currentIndex().row(), view->currentIndex().column())
                              : nullptr;
                    if (!cell)
                        return;
                    // The event is made from the cell's interface itself, so this need not know
                    // how the view's accessible numbers its children.
                    QAccessibleEvent focus(cell, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focus);
                });
            }
            return QObject::eventFilter(watched, event);
        }
    };
    view->installEventFilter(new Teller(view));
}

void setCurrentCell(QWidget* widget, int row, int column)
{
    // Setting the same cell again sends nothing, so a reader does not repeat it. A widget without
    // a cell set counts as being at 0, 0, so setting that first is no change either.
    if (row == currentRow(widget) && column == currentColumn(widget))
        return;
    widget->setProperty(CurrentRowProperty, row);
    widget->setProperty(CurrentColumnProperty, column);
    // Only after both properties are set, since the event's index is worked out from the two
    // together.
    tellCurrentCell(widget);
}

int currentRow(const QWidget* widget)
{
    // A property not yet set converts to 0, so the first row is current from the start.
    return widget->property(CurrentRowProperty).toInt();
}

int currentColumn(const QWidget* widget)
{
    return widget->property(CurrentColumnProperty).toInt();
}

QAccessibleInterface* accessibleTableFor(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Null for an object that is no widget or was not given to showAsTable. The new interface is
    // the caller's to keep.
    return widget && modelOf(widget) ? new AccessibleTable(widget) : nullptr;
}

} // namespace quorvant

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

// A ListingTable as a Qt table model: a text for each cell, the columns'
// headers and each row's header, and the kind of each row. A window feeds it
// the table of what it shows and feeds it again when that changes; screen
// readers read it through the widget it is shown on (showAsTable).
#pragma once

#include "model/listing_table.h"

#include <QAbstractTableModel>

namespace quorvant {

class ListingModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The kind of a row (ListingTable::RowKind), under this role of a cell.
    static constexpr int RowKindRole = Qt::UserRole;

    explicit ListingModel(QObject* parent = nullptr);
    ListingModel(ListingTable table, QObject* parent);

    // Shows `table` in place of the one before: a reset of the model.
    void setTable(ListingTable table);
    const ListingTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ListingTable m_table;
};

} // namespace quorvant

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quorvant developers

#include "desktop/listing_model.h"

namespace quorvant {

ListingModel::ListingModel(QObject* parent) : QAbstractTableModel(parent) {}

ListingModel::ListingModel(ListingTable table, QObject* parent)
    : QAbstractTableModel(parent), m_table(std::move(table))
{
}

void ListingModel::setTable(ListingTable table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int ListingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int ListingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.columns.size());
}

QVariant ListingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const ListingTable::Row& row = m_table.rows[static_cast<std::size_t>(index.row())];
    if (role == RowKindRole)
        return static_cast<int>(row.kind);
    if (role != Qt::DisplayRole)
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    return column < row.cells.size() ? QString::fromStdString(row.cells[column]) : QString();
}

QVariant ListingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    const auto at = static_cast<std::size_t>(section);
    if (orientation == Qt::Horizontal)
        return at < m_table.columns.size() ? QString::fromStdString(m_table.columns[at]) : QVariant();
    return at < m_table.rows.size() ? QString::fromStdString(m_table.rows[at].header) : QVariant();
}

} // namespace quorvant

#pragma once

#include <QStyledItemDelegate>

// Gives every item of a drop-down list the same fixed height in pixels.
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    ItemHeightDelegate(int height, QObject* parent);
    [[nodiscard]] QSize sizeHint(
        const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int height_;
};

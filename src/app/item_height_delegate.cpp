#include "app/item_height_delegate.h"

ItemHeightDelegate::ItemHeightDelegate(int height, QObject* parent)
    : QStyledItemDelegate(parent)
    , height_(height) { }

QSize ItemHeightDelegate::sizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(height_);
    return size;
}

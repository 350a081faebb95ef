#include "longcelltext.h"

#include <QAbstractItemView>
#include <QTableView>
#include <QHelpEvent>
#include <QToolTip>

namespace {

// The shortest start of `whole` that `suffices` accepts, for text laid out in lines of `width`
// pixels of which `lines` must show; the whole text when no start does. The first start tried
// is a generous guess at the characters that fill those lines, since a guess too short costs
// another layout, and each next one twice as long, so that a long text costs about as much as
// what shows of it.
template <typename Suffices>
QString startThatSuffices(const QString &whole, const QFontMetrics &metrics, int width, qsizetype lines,
                          Suffices suffices)
{
    const qsizetype perLine = width / qMax(1, metrics.averageCharWidth()) + 1;
    for (qsizetype length = 2 * lines * perLine; length < whole.size(); length *= 2) {
        QString start = whole.left(length);
        if (suffices(start))
            return start;
    }
    return whole;
}

} // namespace

LongCellText::LongCellText(QAbstractItemView *view) : QStyledItemDelegate(view), view(view)
{
}

int LongCellText::tallestRow() const
{
    // A table adds its grid line below the row's contents.
    const auto *table = qobject_cast<const QTableView *>(view);
    return view->maximumViewportSize().height() - (table && table->showGrid() ? 1 : 0);
}

QSize LongCellText::contentsSize(const QStyleOptionViewItem &option) const
{
    const QWidget *widget = option.widget ? option.widget : view;
    return widget->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), widget);
}

void LongCellText::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->features & QStyleOptionViewItem::WrapText) || option->rect.width() <= 0)
        return;
    // What must show: the cell as it stands, or the tallest row it may grow to, and two lines
    // more, so that the last line that shows breaks as in the whole text and is cut off with
    // "..." as it would be.
    const int lineSpacing = option->fontMetrics.lineSpacing();
    const int needed = qMax(option->rect.height(), tallestRow()) + 2 * lineSpacing;
    const qsizetype lines = needed / qMax(1, lineSpacing) + 1;
    const QString whole = option->text;
    option->text = startThatSuffices(whole, option->fontMetrics, option->rect.width(), lines,
                                     [&](const QString &start) {
                                         option->text = start;
                                         return contentsSize(*option).height() >= needed;
                                     });
}

QSize LongCellText::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // A text that had to be cut runs past the tallest row already: no need to measure it again.
    if (shown.text.size() < index.data(Qt::DisplayRole).toString().size())
        return {option.rect.width(), tallestRow()};
    const QSize size = contentsSize(shown);
    return {size.width(), qMin(size.height(), tallestRow())};
}

bool LongCellText::helpEvent(QHelpEvent *event, QAbstractItemView *itemView, const QStyleOptionViewItem &option,
                             const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()) {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        if (contentsSize(shown).height() > option.rect.height()) {
            QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), itemView->viewport(),
                               option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, itemView, option, index);
}

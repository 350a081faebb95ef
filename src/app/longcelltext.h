#pragma once
#include <QStyledItemDelegate>

class QAbstractItemView;

// Cells of result tables are fitted to their word-wrapped text, but a row stops growing at
// the height of the table's visible area: on a short region a variant list ties thousands of
// haplogroups, and cells of 25 to 90 KB made rows many screens tall, whose fitting and drawing
// laid out the whole text again and again and froze the window for minutes. A cell whose text
// goes on below its row, or past its edge, shows the start of it, and its tooltip shows the
// text from its start: whole when it fits the available area of the screen, else as many lines
// as fit there, the last one cut with "...". The tooltip shows the text as it is, never read as
// markup: it comes from the user's files. The items keep their whole text, so copying and Save
// keep all of it.
//
// Only the part of a long text that can show is laid out: a start of the text long enough to
// run two lines past the tallest row lays out as the whole text's first lines do, since lines
// are broken from the start on. A word too wide for its line cannot break there and shows only
// as far as the cell's edge, cut with "..." (its tooltip shows it): only its start is laid out.
// Measured for the fit of a column to its contents (a double click on the border of its
// header), a cell asks for the width its text needs on one line, but never more than the
// view's visible width, where a wider text wraps; that measure too lays out only a start.
class LongCellText : public QStyledItemDelegate
{
public:
    explicit LongCellText(QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *itemView, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The tallest a row's contents grow: a row is at most as high as the view's visible area.
    int tallestRow() const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int gridLine() const;
    // The widest a column's contents ask to be: the view's visible width beside its vertical
    // scroll bar.
    int widestColumn() const;
    // Cuts option->text to the start of it that is laid out in the cell's place, its line
    // breaks turned into the line separators of a layout. Returns the size the style gives
    // that start where it was measured on the way, else an invalid size.
    QSize cutToWhatShows(QStyleOptionViewItem *option) const;
    // What the style needs for the cell as `option` describes it, text included.
    QSize contentsSize(const QStyleOptionViewItem &option) const;
    // Shows the tooltip of a cell cut short, `whole` its text, at `at` over `rect` of the
    // viewport: inside the available area of that point's screen, checked on the tooltip as it
    // shows, and laid out from a start of `whole` alone, so that a cell of millions of characters
    // shows its tooltip at once.
    void showToolTip(const QString &whole, const QPoint &at, const QRect &rect) const;
    QAbstractItemView *view;
};

// The window of the tooltip that shows now, or none: Qt's tooltip label.
QWidget *shownToolTip();

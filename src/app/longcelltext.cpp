#include "longcelltext.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTableView>
#include <QTextLayout>
#include <QToolTip>
#include <QWindow>

#include <utility>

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

// Where the first `most` lines of `text` begin and how long they are, broken at `width` pixels
// as a text with line breaks breaks them, and inside a word too long for the line.
QList<std::pair<qsizetype, qsizetype>> lineSpans(const QString &text, const QFont &font, int width, qsizetype most)
{
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    QList<std::pair<qsizetype, qsizetype>> spans;
    layout.beginLayout();
    while (spans.size() < most) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        spans.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return spans;
}

QString withoutTrailingSpace(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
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
            QToolTip::showText(event->globalPos(),
                               toolTipText(index.data(Qt::DisplayRole).toString(), event->globalPos()),
                               itemView->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, itemView, option, index);
}

QString LongCellText::toolTipText(const QString &whole, const QPoint &at) const
{
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = view->screen();
    const QRect area = screen->availableGeometry();
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);
    // The tooltip's label keeps around its text a margin of its frame and a pixel on each side,
    // a pixel of indent on the left, and adds a pixel on the right and, for some fonts, one below.
    // It wraps a text wider than the screen at 80 average characters; lines of that width, or
    // of the area's width when it is narrower, lay out here as they do in the tooltip. Where
    // the platform frames windows, the frame of the view's window stands for the tooltip's.
    const QWindow *window = view->window()->windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    const int margin = 1 + view->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, view);
    const int aroundWidth = 2 * margin + 1;
    const int width =
            qMin(80 * metrics.averageCharWidth(), area.width() - frame.left() - frame.right() - 1) - aroundWidth;
    const int height = area.height() - frame.top() - frame.bottom() - 2 * margin - 1;
    const auto fits = [&](const QString &text, int flags) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, height), Qt::AlignLeft | flags, text);
        return needed.width() <= width && needed.height() <= height;
    };

    // A start that runs two lines past those that fit lays them out as the whole text does, and
    // tells that the text goes on below them.
    const qsizetype lines = qMax(1, height / qMax(1, metrics.lineSpacing()));
    QString laidOut;
    QList<std::pair<qsizetype, qsizetype>> spans;
    const auto layOut = [&](const QString &start) {
        laidOut = start;
        spans = lineSpans(start, font, width, lines + 2);
        return spans.size() == lines + 2;
    };
    const QString start = startThatSuffices(whole, metrics, width, lines + 2, layOut);
    if (laidOut.size() != start.size())
        layOut(start);
    if (start.size() == whole.size() && spans.size() <= lines && fits(whole, Qt::TextWordWrap))
        return whole;

    // The lines that fit the area, each broken as laid out here; where the text goes on below
    // the last one, the last line ends with "...".
    QString shown;
    for (qsizetype kept = qMin(lines, spans.size()); kept >= 1; --kept) {
        QStringList texts;
        for (qsizetype line = 0; line < kept; ++line)
            texts.append(withoutTrailingSpace(start.mid(spans.at(line).first, spans.at(line).second)));
        if (kept < spans.size()) {
            const QString cut = QStringLiteral("...");
            QString &last = texts.last();
            while (!last.isEmpty() && metrics.horizontalAdvance(last + cut) > width)
                last.chop(1);
            last += cut;
        }
        shown = texts.join(u'\n');
        if (fits(shown, 0))
            break;
    }
    return shown;
}

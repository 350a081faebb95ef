#include "longcelltext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <utility>

namespace {

// A start of a text as it is laid out, and whether it lays out as the whole text does.
struct TextStart
{
    QString text;
    bool whole = false;
};

// About how many characters fill a line of `width` pixels.
qsizetype charactersPerLine(const QFontMetrics &metrics, int width)
{
    return qMax(0, width) / qMax(1, metrics.averageCharWidth()) + 1;
}

// The shortest start that `suffices` accepts, for text laid out in lines of `width` pixels of
// which `lines` must show; `startOf(length)` gives the start of about `length` characters, and
// says when it stands for the whole text, which then needs no check. The first start tried is
// a generous guess at the characters that fill those lines, since a guess too short costs
// another layout, and each next one twice as long, so that a long text costs about as much as
// what shows of it.
template <typename StartOf, typename Suffices>
TextStart startThatSuffices(const QFontMetrics &metrics, int width, qsizetype lines, StartOf startOf,
                            Suffices suffices)
{
    for (qsizetype length = 2 * lines * charactersPerLine(metrics, width);; length *= 2) {
        TextStart start = startOf(length);
        if (start.whole || suffices(start.text))
            return start;
    }
}

TextStart plainStart(const QString &whole, qsizetype length)
{
    return {whole.left(length), length >= whole.size()};
}

// How much of `word` (a stretch without blanks) a cell lays out in its place: all of it, unless
// it runs past a line of `width` pixels twice over and the line cannot break inside what is
// kept of it. A cell wraps its text at word boundaries alone, so such a word takes a line of its
// own, runs past the cell's edge and shows only as far as the edge, cut with "...": its start
// shows as the whole word would, and the text after it breaks into lines as after the whole
// word. Words that break (ideographs, hyphens) are laid out whole, as they fill lines.
qsizetype keptOfWord(QStringView word, const QFontMetrics &metrics, int width)
{
    qsizetype kept = 2 * charactersPerLine(metrics, width);
    while (kept < word.size() && metrics.horizontalAdvance(word.first(kept).toString()) <= 2 * width)
        kept *= 2;
    if (kept < word.size() && word.at(kept - 1).isHighSurrogate())
        ++kept;
    if (kept >= word.size())
        return word.size();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word.first(kept));
    const qsizetype firstBreak = breaks.toNextBoundary();
    return firstBreak > 0 && firstBreak < kept ? word.size() : kept;
}

// The start of `whole` of about `length` characters as a cell of `width` pixels lays it out:
// each word too long to show whole kept only as far as keptOfWord says, so that a text of
// hundreds of thousands of characters without a blank costs no more than what shows of it.
TextStart cellStart(const QString &whole, qsizetype length, const QFontMetrics &metrics, int width)
{
    QString start;
    start.reserve(qMin(length, whole.size()));
    qsizetype at = 0;
    while (at < whole.size() && start.size() < length) {
        if (whole.at(at).isSpace()) {
            start.append(whole.at(at++));
            continue;
        }
        qsizetype end = at;
        while (end < whole.size() && !whole.at(end).isSpace())
            ++end;
        const QStringView word = QStringView(whole).sliced(at, end - at);
        const qsizetype kept = keptOfWord(word, metrics, width);
        const qsizetype room = length - start.size();
        if (kept > room) {
            start.append(word.first(room));
            at += room;
            break;
        }
        start.append(word.first(kept));
        at = end;
    }
    return {start, at >= whole.size()};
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

// The size of `text` in a label of `metrics`' font that does not wrap it, measured as the label
// measures it.
QSize labelTextSize(const QFontMetrics &metrics, const QString &text)
{
    return metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft, text).size();
}

// What Qt's tooltip label is given to show `text`, and the size it gives that, measured as the label
// measures it. The label reads a text as markup where it might be some (Qt::mightBeRichText: a
// tag on the first line): a name that starts "<b>" would show in bold without its tags, and one
// that starts "<img src=...>" would have the label load the file it names, however large, as a
// picture. Such a text is given as markup that stands for each of its characters, in lines kept as
// they are; markup is laid out as a document, whose lines stand apart otherwise than a plain
// text's, so it is measured by a label of the tooltip's font that wraps markup as the tooltip does.
struct LabelText
{
    QString given;
    QSize size;
};

LabelText toolTipLabelText(const QString &text, const QFont &font)
{
    if (!Qt::mightBeRichText(text))
        return {text, labelTextSize(QFontMetrics(font), text)};
    LabelText shown;
    shown.given = QStringLiteral("<p style=\"white-space:pre\">")
            + text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>");
    QLabel label;
    label.setFont(font);
    label.setWordWrap(true);
    label.setText(shown.given);
    shown.size = label.sizeHint();
    return shown;
}

// `whole` as a tooltip shows it when its label gives its text `room`: broken into lines of at most
// the room's width and 80 average characters, the line breaks put in the text, so that the label
// draws the lines as they are laid out here, and as many lines as the room holds, measured as the
// label measures them, since how far apart it sets lines differs from face to face and screen to
// screen by up to a pixel a line; where the text goes on below the last one, that line ends with
// "...". A start that runs two lines past those that could show lays them out as the whole text
// does, and tells that the text goes on below them: only such a start of `whole` is laid out.
QString toolTipLines(const QString &whole, const QFont &font, const QSize &room)
{
    const QFontMetrics metrics(font);
    const int width = qMax(1, qMin(80 * metrics.averageCharWidth(), room.width()));
    const qsizetype most = qMax(qsizetype(1), qsizetype(room.height() / qMax(1.0, QFontMetricsF(font).height())));
    QList<std::pair<qsizetype, qsizetype>> spans;
    const auto layOut = [&](const QString &start) {
        spans = lineSpans(start, font, width, most + 2);
        return spans.size() == most + 2;
    };
    const TextStart start = startThatSuffices(
            metrics, width, most + 2, [&](qsizetype length) { return plainStart(whole, length); }, layOut);
    if (start.whole)
        layOut(start.text);

    QStringList texts;
    for (qsizetype line = 0; line < qMin(most, spans.size()); ++line)
        texts.append(withoutTrailingSpace(start.text.mid(spans.at(line).first, spans.at(line).second)));
    const auto fits = [&](qsizetype lines) {
        return toolTipLabelText(texts.first(lines).join(u'\n'), font).size.height() <= room.height();
    };
    qsizetype lines = texts.size();
    if (lines > 1 && !fits(lines)) {
        qsizetype fitting = 1;
        while (lines - fitting > 1) {
            const qsizetype middle = (fitting + lines) / 2;
            (fits(middle) ? fitting : lines) = middle;
        }
        lines = fitting;
    }
    texts.resize(lines);
    if (spans.size() > lines && !texts.isEmpty()) {
        const QString cut = QStringLiteral("...");
        QString &last = texts.last();
        while (!last.isEmpty() && labelTextSize(metrics, last + cut).width() > width) {
            last.chop(1);
            if (!last.isEmpty() && last.back().isHighSurrogate())
                last.chop(1);
        }
        last += cut;
    }
    return texts.join(u'\n');
}

} // namespace

QWidget *shownToolTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
            return window;
    }
    return nullptr;
}

LongCellText::LongCellText(QAbstractItemView *view) : QStyledItemDelegate(view), view(view)
{
}

int LongCellText::gridLine() const
{
    // A table adds its grid line below and to the right of a cell's contents.
    const auto *table = qobject_cast<const QTableView *>(view);
    return table && table->showGrid() ? 1 : 0;
}

int LongCellText::tallestRow() const
{
    return view->maximumViewportSize().height() - gridLine();
}

int LongCellText::widestColumn() const
{
    // The visible width beside the vertical scroll bar, whether or not the bar shows yet: a
    // column fitted to the width without it would bring the horizontal bar, and with it often
    // the vertical one, and then reach past the visible area.
    const int bar = view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            ? 0
            : view->verticalScrollBar()->sizeHint().width();
    return view->maximumViewportSize().width() - bar - gridLine();
}

QSize LongCellText::contentsSize(const QStyleOptionViewItem &option) const
{
    const QWidget *widget = option.widget ? option.widget : view;
    return widget->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), widget);
}

void LongCellText::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    cutToWhatShows(option);
}

QString LongCellText::displayText(const QVariant &value, const QLocale &locale) const
{
    // Qt's own text has each line break turned into a line separator, for the layout, which
    // reads the whole text each time the cell is measured or drawn: most of the time of a
    // column's fit to a thousand cells of a million characters. Only the start of the text
    // that is laid out needs it (cutToWhatShows).
    if (value.userType() == QMetaType::QString)
        return value.toString();
    return QStyledItemDelegate::displayText(value, locale);
}

QSize LongCellText::cutToWhatShows(QStyleOptionViewItem *option) const
{
    const auto asLaidOut = [](TextStart start) {
        start.text.replace(u'\n', QChar::LineSeparator);
        return start;
    };
    if (!(option->features & QStyleOptionViewItem::WrapText)) {
        option->text = asLaidOut({option->text}).text;
        return {};
    }
    // What must show: the cell as it stands, or the tallest row it may grow to, and two lines
    // more, so that the last line that shows breaks as in the whole text and is cut off with
    // "..." as it would be.
    const QFontMetrics &metrics = option->fontMetrics;
    const int lineSpacing = qMax(1, metrics.lineSpacing());
    const int needed = qMax(option->rect.height(), tallestRow()) + 2 * lineSpacing;
    const QString whole = option->text;
    QSize measured;
    const auto measure = [&](const QString &start) {
        option->text = start;
        measured = contentsSize(*option);
        return measured;
    };
    TextStart start;
    if (option->rect.width() > 0) {
        const int width = option->rect.width();
        start = startThatSuffices(
                metrics, width, needed / lineSpacing + 1,
                [&](qsizetype length) { return asLaidOut(cellStart(whole, length, metrics, width)); },
                [&](const QString &text) { return measure(text).height() >= needed; });
    } else {
        // Measured without a width, as a column is measured to fit it to its contents: the text
        // lies on one line but for its line breaks, and what reaches past the widest a column
        // is fitted to, or below the tallest row, asks for no more room.
        const int widest = widestColumn();
        start = startThatSuffices(
                metrics, widest, 1, [&](qsizetype length) { return asLaidOut(plainStart(whole, length)); },
                [&](const QString &text) {
                    const QSize size = measure(text);
                    return size.width() >= widest || size.height() >= needed;
                });
    }
    option->text = start.text;
    return start.whole ? QSize() : measured;
}

QSize LongCellText::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown = option;
    QStyledItemDelegate::initStyleOption(&shown, index);
    QSize size = cutToWhatShows(&shown);
    if (!size.isValid())
        size = contentsSize(shown);
    // A column fitted to its contents is at most as wide as the view's visible area: a wider
    // text wraps inside it.
    if (shown.features & QStyleOptionViewItem::WrapText && option.rect.width() <= 0)
        size.setWidth(qMin(size.width(), widestColumn()));
    return {size.width(), qMin(size.height(), tallestRow())};
}

bool LongCellText::helpEvent(QHelpEvent *event, QAbstractItemView *itemView, const QStyleOptionViewItem &option,
                             const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()) {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        // Cut below its row, or sideways: a word too wide for its column runs past the edge.
        const QSize size = contentsSize(shown);
        if (size.height() > option.rect.height() || size.width() > option.rect.width()) {
            showToolTip(index.data(Qt::DisplayRole).toString(), event->globalPos(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, itemView, option, index);
}

void LongCellText::showToolTip(const QString &whole, const QPoint &at, const QRect &rect) const
{
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = view->screen();
    const QRect area = screen->availableGeometry();
    const QFont font = QToolTip::font();
    // Around its text the tooltip keeps a margin of its frame and a pixel on each side, and a
    // pixel more on the right and below, and a window frame where the platform adds one: first
    // guessed, then read off the tooltip as shown where it reaches past the area.
    const int margin = 1 + view->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, view);
    QSize around(2 * margin + 1, 2 * margin + 1);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const LabelText text = toolTipLabelText(toolTipLines(whole, font, area.size() - around), font);
        QToolTip::showText(at, text.given, view->viewport(), rect);
        QWidget *tip = shownToolTip();
        if (!tip)
            return;
        const QRect frame = tip->frameGeometry();
        const QSize past(frame.width() - area.width(), frame.height() - area.height());
        if (past.width() <= 0 && past.height() <= 0) {
            // Qt keeps a tooltip on its screen, but not off the parts of it that panels take.
            const QPoint inside(qBound(area.left(), frame.left(), area.right() + 1 - frame.width()),
                                qBound(area.top(), frame.top(), area.bottom() + 1 - frame.height()));
            if (inside != frame.topLeft())
                tip->move(tip->pos() + inside - frame.topLeft());
            return;
        }
        const QSize measured = around.expandedTo(frame.size() - text.size);
        around = measured != around ? measured : around + QSize(qMax(0, past.width()), qMax(0, past.height()));
    }
}

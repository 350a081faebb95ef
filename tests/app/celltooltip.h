#pragma once
// The tooltip a result table shows over a cell, as the user gets it by resting the pointer there.

#include "longcelltext.h"
#include "shownlabeltext.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

// The tooltip shown over a cell: the text it shows ("" when none shows) and its window.
struct ShownToolTip
{
    QString text;
    QWidget *window = nullptr;
};

inline ShownToolTip toolTipOver(QTableWidget *table, int row, int column)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return {QStringLiteral("(the previous tooltip stayed)"), nullptr};
    QWidget *viewport = table->viewport();
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &event);
    if (QWidget *window = shownToolTip())
        return {shownText(qobject_cast<QLabel *>(window)), window};
    return {};
}

// "" when the tooltip's window lies inside the available area of its screen; else where it lies.
inline QString outsideAvailableArea(const ShownToolTip &tip)
{
    if (!tip.window)
        return QStringLiteral("no tooltip shows");
    const QRect frame = tip.window->frameGeometry();
    const QRect available = tip.window->screen()->availableGeometry();
    if (available.contains(frame))
        return QString();
    return QStringLiteral("tooltip %1x%2 at (%3, %4) on an available area of %5x%6 at (%7, %8)")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(available.width())
            .arg(available.height())
            .arg(available.x())
            .arg(available.y());
}

// "" when `shown` is a start of `whole` with line breaks in place of spaces or inside words, and
// `whole` goes on after it only where `all` is false; else where they differ.
inline QString startProblem(const QString &shown, const QString &whole, bool all)
{
    qsizetype at = 0;
    for (const QChar c : shown) {
        if (c == u'\n') {
            while (at < whole.size() && whole.at(at).isSpace())
                ++at;
        } else if (at < whole.size() && whole.at(at) == c) {
            ++at;
        } else {
            return QStringLiteral("tooltip differs from the cell's text at character %1 of the cell: \"%2\"")
                    .arg(at)
                    .arg(whole.mid(at, 20));
        }
    }
    if (all && !QStringView(whole).sliced(at).trimmed().isEmpty())
        return QStringLiteral("tooltip ends at character %1 of the cell's %2: \"%3\"")
                .arg(at)
                .arg(whole.size())
                .arg(shown.right(20));
    return QString();
}

// "" when `tip` shows a text too long for the screen as it should: inside the available area and
// filling its height to within two lines, the start of `whole` with line breaks in place of
// spaces or inside words, and "..." where it is cut; else what is wrong.
inline QString cutToolTipProblem(const ShownToolTip &tip, const QString &whole)
{
    const QString outside = outsideAvailableArea(tip);
    if (!outside.isEmpty())
        return outside;
    const int lineSpacing = QFontMetrics(QToolTip::font()).lineSpacing();
    if (tip.window->frameGeometry().height() < tip.window->screen()->availableGeometry().height() - 2 * lineSpacing)
        return QStringLiteral("tooltip %1 pixels high, screen available %2: cut before the screen ends")
                .arg(tip.window->frameGeometry().height())
                .arg(tip.window->screen()->availableGeometry().height());
    if (!tip.text.endsWith(QLatin1String("...")))
        return QStringLiteral("tooltip ends with \"%1\", not \"...\"").arg(tip.text.right(20));
    return startProblem(tip.text.chopped(3), whole, false);
}

// "" when `tip` shows the whole of `whole` inside the available area, broken into lines in place
// of spaces or inside words; else what is wrong.
inline QString wholeToolTipProblem(const ShownToolTip &tip, const QString &whole)
{
    const QString outside = outsideAvailableArea(tip);
    return outside.isEmpty() ? startProblem(tip.text, whole, true) : outside;
}

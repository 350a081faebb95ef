/*
 * Computes a window's top-left corner: centred per axis where it fits, otherwise flush with the
 * area's top or left edge.
 */
#include "windowplacement.h"

QPoint windowPlacement(const QSize &window, const QRect &available)
{
    const QPoint centred = available.center() - QRect(QPoint(0, 0), window).center();
    return {window.width() <= available.width() ? centred.x() : available.left(),
            window.height() <= available.height() ? centred.y() : available.top()};
}

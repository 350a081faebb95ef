#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window's top-left corner goes on a screen whose free area (without task bars and
// docks) is `available`. Along each axis the window is centred where it fits; where it does not,
// it starts at the area's edge, so that its left-hand captions and its top bar stay on the
// screen (centring a 1200-pixel window on a 1024-pixel screen put its left edge at -86).
// Centring uses the whole-pixel centre points of QRect.
QPoint windowPlacement(const QSize &window, const QRect &available);

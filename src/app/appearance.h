#pragma once
#include <QString>

// The family of the face the window is drawn in, Liberation Serif, which the program carries
// (metric-compatible with Times New Roman, for which the form was laid out). Registered with the
// font database on first use, so that no font of the machine's, nor its font configuration,
// decides what the window's texts are drawn and measured in.
QString windowFace();

// The application-wide look set by main before the window is built: the "Fusion" style and the
// window's face at 12 points, antialiased, with kerning, which tooltips and every widget that
// names no face of its own inherit.
void applyAppearance();

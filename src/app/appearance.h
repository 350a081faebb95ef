#pragma once

// The application-wide look set by main before the window is built:
// the "Fusion" style and "Times" at 12 points, antialiased, with kerning.
void applyAppearance();

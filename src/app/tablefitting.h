#pragma once

class QTableWidget;

// Result tables show the whole text of their headers and cells.

// Widens every column whose header text (with room for the sort arrow where the table sorts)
// is wider than the column; other columns keep their width.
void fitColumnsToHeaders(QTableWidget *table);

// How much of a refit of rows runs before the window handles events again: at most `rows`
// rows, and no further row once `milliseconds` have passed.
struct RefitSlices
{
    int rows = 500;
    int milliseconds = 40;
};

// Rows are fitted to their contents as they are appended, at the column widths of that
// moment. A width that changes afterwards (the vertical scroll bar appearing beside the first
// rows narrows the stretched last column; the user drags a column border) fits all rows again,
// so that no cell hides the end of its text behind "...". A table scrolled to its end stays at
// its end through the refit; otherwise the row at its top stays there.
//
// The refit goes a slice at a time, the rows the user sees first, and the window handles
// events between slices: on a short region a variant-list classification gives thousands of
// rows of cells as tall as the table, and fitting them all at once held the window still for
// a second at every step of a column drag. A width that changes during a refit starts it
// again. The rows end at the heights QTableView::resizeRowsToContents() gives.
void keepRowsFittedToColumns(QTableWidget *table, RefitSlices slices = {});

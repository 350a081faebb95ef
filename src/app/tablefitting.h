#pragma once

class QTableWidget;

// Result tables show the whole text of their headers and cells.

// Widens every column whose header text (with room for the sort arrow where the table sorts)
// is wider than the column; other columns keep their width.
void fitColumnsToHeaders(QTableWidget *table);

// Rows are fitted to their contents as they are appended, at the column widths of that
// moment. A width that changes afterwards (the vertical scroll bar appearing beside the first
// rows narrows the stretched last column; the user drags a column border) fits all rows again,
// so that no cell hides the end of its text behind "...". A table scrolled to its end stays at
// its end through the refit.
void keepRowsFittedToColumns(QTableWidget *table);

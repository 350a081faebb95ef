#pragma once
#include <QString>

class QLabel;
class QPlainTextEdit;
class QTableWidget;

// The detailed parsing of the variants typed into `input`, done inside the constructor: both
// tables are emptied, every sample gets one row in the gene table (Name and the 13 protein
// genes) and one in the region table (Name, D-loop, rRNAs, tRNAs, Other), each cell written,
// and `status` shows the "Samples" status. `mode` is the view: 0 "Potential Pathogeneity",
// 1 "Coding Effect", any other "Conservation Index". The two rows of a sample carry the same
// record number (tablerows.h), so the joined Save pairs them whatever order the tables show.
class detail
{
public:
    detail(QString &refSeq, int mode, QPlainTextEdit *input, QTableWidget *geneTable, QTableWidget *regionTable,
           QLabel *status);
};

#pragma once

// The 2x2 table of one group against all other groups together: a and b the group's case and
// control counts as typed, c and d the rest of the case and control totals. The totals are
// whole numbers (cut after every line's addition); N is their sum.
struct ContingencyTable
{
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    double caseTotal = 0;
    double controlTotal = 0;
    double n = 0;

    static ContingencyTable of(double cases, double controls, int caseTotal, int controlTotal)
    {
        ContingencyTable table;
        table.a = cases;
        table.b = controls;
        table.c = caseTotal - cases;
        table.d = controlTotal - controls;
        table.caseTotal = caseTotal;
        table.controlTotal = controlTotal;
        table.n = double(caseTotal + controlTotal);
        return table;
    }
};

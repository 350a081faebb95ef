// The detailed parsing: the tab's text in each of its three views, against either reference.
// The first byte chooses the view (modulo 3) and the reference (RSRS when its bit 2 is set);
// the rest is the text as typed or pasted into the box.
#include "fuzzsupport.h"

#include "annotation/conservationtable.h"
#include "annotation/detailedparsing.h"
#include "sequence/referencesequence.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    static const QString rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    static const QString rsrs = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
    static const ConservationTable &conservation = builtInConservationTable();
    FUZZ_REQUIRE(rcrs.size() == 16569 && rsrs.size() == 16569 && !conservation.isEmpty());
    if (size == 0)
        return 0;
    const DetailView view = detailViewOfMode(data[0] % 3);
    const QString &reference = data[0] & 4 ? rsrs : rcrs;
    const QString text = fuzzText(data + 1, size - 1);
    const QList<DetailRow> rows = detailedParsingRows(text, reference, view, conservation);
    for (const DetailRow &row : rows) {
        // Every sample fills both tables' rows: 13 gene cells and 26 region cells.
        FUZZ_REQUIRE(row.cells.gene.size() == 13);
        FUZZ_REQUIRE(row.cells.region.size() == 26);
        if (view == DetailView::CodingEffect) {
            for (const QString &cell : row.cells.region)
                FUZZ_REQUIRE(cell.isEmpty());
        }
    }
    return 0;
}

/*
 * Maps a reference position to its result columns. It uses the 37 gene, rRNA and tRNA ranges, the
 * D-loop bounds outside them and the fixed Other gaps between them. regionMap checks all three
 * rules independently.
 */
#include "annotation/regionmap.h"

namespace {
// Short aliases keep each table row on one line.
constexpr ResultTable G = ResultTable::Gene;
constexpr ResultTable R = ResultTable::Region;
// These are the end of tRNA-Pro and the start of tRNA-Phe. Positions outside them are D-loop.
constexpr uint lastTableRangePosition = 16023;
constexpr uint firstTableRangePosition = 577;
} // namespace

const RegionRange regionRanges[37] = {
    {R, 4, "tRNA-Phe", 577, 647},
    {R, 2, "12S rRNA", 648, 1601},
    {R, 5, "tRNA-Val", 1602, 1670},
    {R, 3, "16S rRNA", 1671, 3229},
    {R, 6, "tRNA-Leu(UUA/G)", 3230, 3304},
    {G, 1, "ND1", 3307, 4262},
    {R, 7, "tRNA-Ile", 4263, 4331},
    {R, 8, "tRNA-Gln", 4329, 4400},
    {R, 9, "tRNA-Met", 4402, 4469},
    {G, 2, "ND2", 4470, 5511},
    {R, 10, "tRNA-Trp", 5512, 5579},
    {R, 11, "tRNA-Ala", 5587, 5655},
    {R, 12, "tRNA-Asn", 5657, 5729},
    {R, 13, "tRNA-Cys", 5761, 5826},
    {R, 14, "tRNA-Tyr", 5826, 5891},
    {G, 3, "CO1", 5904, 7445},
    {R, 15, "tRNA-Ser(UCN)", 7446, 7514},
    {R, 16, "tRNA-Asp", 7518, 7585},
    {G, 4, "CO2", 7586, 8269},
    {R, 17, "tRNA-Lys", 8295, 8364},
    {G, 5, "ATP8", 8366, 8572},
    {G, 6, "ATP6", 8527, 9207},
    {G, 7, "CO3", 9207, 9990},
    {R, 18, "tRNA-Gly", 9991, 10058},
    {G, 8, "ND3", 10059, 10404},
    {R, 19, "tRNA-Arg", 10405, 10469},
    {G, 9, "ND4L", 10470, 10766},
    {G, 10, "ND4", 10760, 12137},
    {R, 20, "tRNA-His", 12138, 12206},
    {R, 21, "tRNA-Ser(AGY)", 12207, 12265},
    {R, 22, "tRNA-Leu(CUN)", 12266, 12336},
    {G, 11, "ND5", 12337, 14148},
    {G, 12, "ND6", 14149, 14673},
    {R, 23, "tRNA-Glu", 14674, 14742},
    {G, 13, "CYB", 14747, 15887},
    {R, 24, "tRNA-Thr", 15888, 15953},
    {R, 25, "tRNA-Pro", 15956, 16023},
};

// These are the gaps between consecutive ranges, for example 3305-3306 between tRNA-Leu(UUA/G) at
// 3304 and ND1 at 3307.
const PositionStretch otherStretches[11] = {
    {3305, 3306}, {4401, 4401}, {5580, 5586}, {5656, 5656}, {5730, 5760}, {5892, 5903},
    {7515, 7517}, {8270, 8294}, {8365, 8365}, {14743, 14746}, {15954, 15955},
};

RegionPlacement regionMap(uint position)
{
    RegionPlacement placement;
    // At each overlap the two ranges stand in column order too, so the answer comes out in
    // column order.
    for (const RegionRange &range : regionRanges) {
        // Every range is checked, so 4330 gives two columns: tRNA-Ile (7), then tRNA-Gln (8).
        if (position >= range.first && position <= range.last)
            placement.ranges.append({range.table, range.column});
    }
    // For example, 16 and 16100 are D-loop, and 577 is not.
    placement.dloop = position < firstTableRangePosition || position > lastTableRangePosition;
    // For example, 3305 matches only this rule.
    for (const PositionStretch &stretch : otherStretches) {
        if (position >= stretch.first && position <= stretch.last)
            placement.other = true;
    }
    return placement;
}

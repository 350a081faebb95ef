// Profile tables: the reader, whole and with the region filter, and a sample matched against
// whatever was read.
#include "fuzzsupport.h"

#include "classification/matching.h"
#include "classification/profiletable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    FuzzInputFile input(data, size, "table.txt");
    const std::optional<ProfileTable> whole = readProfileTable(input.path);
    // The reader gives a table exactly when the bytes read as text, so a failed read on text, or a
    // table from non-text bytes, stops the run.
    FUZZ_REQUIRE(whole.has_value() == readsAsText(input.bytes));
    if (!whole)
        return 0;
    // Reading again with positions 100 to 16000 must also succeed and keep as many entries as the
    // unfiltered read.
    const std::optional<ProfileTable> region = readProfileTable(input.path, PositionRegion{100, 16000});
    FUZZ_REQUIRE(region.has_value() && region->size() == whole->size());
    // A fixed sample of nine variants, one of them an insertion (315+C), matched against both
    // reads.
    const VariantSet sample{QStringLiteral("73"), QStringLiteral("263"), QStringLiteral("315+C"),
                            QStringLiteral("750"), QStringLiteral("1438"), QStringLiteral("4769"),
                            QStringLiteral("8860"), QStringLiteral("15326"), QStringLiteral("16519")};
    for (const ProfileTable *table : {&*whole, &*region}) {
        const ClassificationResult result = classificationResult(*table, sample, sample.values());
        // Whatever the table holds, the result must still list variants.
        FUZZ_REQUIRE(!result.variants.isEmpty());
    }
    return 0;
}

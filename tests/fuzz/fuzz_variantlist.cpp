// Variants files: the line reader, the record loop, the token rewrite and normalisation, and
// the classification of every record against the real build-16 tables of both references,
// whole and restricted to a region. The tables are read once, as a run reads them once.
#include "fuzzsupport.h"

#include "classification/variantlistclassification.h"
#include "sequence/referencesequence.h"

namespace {
struct Table
{
    QString reference;
    ProfileTable profiles;
};

const QList<Table> &tables()
{
    static const QList<Table> t = [] {
        ensureApplication();
        const QString rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
        const QString rsrs = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
        const QList<Table> loaded{
                {rcrs, readProfileTable(QStringLiteral(":/phylotree/16/wholerCRS.txt")).value_or(ProfileTable())},
                {rsrs, readProfileTable(QStringLiteral(":/phylotree/16/whole.txt"), PositionRegion{3000, 9000})
                               .value_or(ProfileTable())}};
        for (const Table &table : loaded)
            FUZZ_REQUIRE(table.reference.size() == 16569 && table.profiles.size() > 4000);
        return loaded;
    }();
    return t;
}
} // namespace

// The tables are read before the first input, outside the time allowed per input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<Table> &all = tables();
    FuzzInputFile input(data, size, "variants.txt");
    const std::optional<QStringList> lines = readTextLines(input.path);
    FUZZ_REQUIRE(lines.has_value() == readsAsText(input.bytes));
    if (!lines)
        return 0;
    for (const VariantRecord &record : readVariantRecords(*lines)) {
        for (const Table &table : all)
            FUZZ_REQUIRE(classifyVariantRecord(table.profiles, record, table.reference).size() == 5);
    }
    return 0;
}

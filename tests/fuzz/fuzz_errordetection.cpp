// Error-detection files: the record loop with claimed haplogroups, judged on the real table
// (read once, as a run reads it once).
#include "fuzzsupport.h"

#include "classification/errordetection.h"
#include "notation/variantlist.h"
#include "sequence/referencesequence.h"

namespace {

struct Setup
{
    QString rcrs;
    ProfileTable table;
};

const Setup &setup()
{
    static const Setup s = [] {
        ensureApplication();
        Setup loaded{readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt")),
                     readProfileTable(QStringLiteral(":/phylotree/16/wholerCRS.txt")).value_or(ProfileTable())};
        FUZZ_REQUIRE(loaded.rcrs.size() == 16569 && loaded.table.size() > 4000);
        return loaded;
    }();
    return s;
}

} // namespace

// The table is read before the first input, outside the time allowed per input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString &rcrs = setup().rcrs;
    const ProfileTable &table = setup().table;
    FuzzInputFile input(data, size, "claimed.txt");
    const std::optional<QStringList> lines = readTextLines(input.path);
    FUZZ_REQUIRE(lines.has_value() == readsAsText(input.bytes));
    if (!lines)
        return 0;
    for (const ErrorDetectionRecord &record : readErrorDetectionRecords(*lines))
        FUZZ_REQUIRE(findErrorRow(table, record, rcrs).size() == 5);
    return 0;
}

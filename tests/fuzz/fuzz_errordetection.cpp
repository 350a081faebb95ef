// Error-detection files: the record loop with claimed haplogroups, judged on the real table
// (read once, as a run reads it once).
#include "fuzzsupport.h"

#include "classification/errordetection.h"
#include "notation/variantlist.h"
#include "sequence/referencesequence.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    static const QString rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
    static const ProfileTable table =
            readProfileTable(QStringLiteral(":/phylotree/16/wholerCRS.txt")).value_or(ProfileTable());
    FUZZ_REQUIRE(table.size() > 4000);
    FuzzInputFile input(data, size, "claimed.txt");
    const std::optional<QStringList> lines = readTextLines(input.path);
    FUZZ_REQUIRE(lines.has_value());
    for (const ErrorDetectionRecord &record : readErrorDetectionRecords(*lines))
        FUZZ_REQUIRE(findErrorRow(table, record, rcrs).size() == 5);
    return 0;
}

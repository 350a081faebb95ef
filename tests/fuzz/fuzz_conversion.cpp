// The conversion between rCRS and RSRS: the tab's text in both directions, on each region's
// table of the source reference, as the window passes it. The first byte chooses the direction
// (bit 0) and the region (the byte divided by 2, modulo 3); the rest is the text. The six
// tables are read once.
#include "fuzzsupport.h"

#include "conversion/referenceconversion.h"
#include "notation/patterns.h"
#include "sequence/referencesequence.h"

#include <QRegularExpression>

namespace {

struct Tables
{
    QString rcrs;
    QString rsrs;
    // [direction][region]: the table of the source reference.
    ProfileTable profiles[2][3];
    ConversionRegion regions[3];
};

const Tables &tables()
{
    static const Tables *t = [] {
        ensureApplication();
        auto *loaded = new Tables;
        loaded->rcrs = readReferenceText(QStringLiteral(":/phylotree/rCRSRef.txt"));
        loaded->rsrs = readReferenceText(QStringLiteral(":/phylotree/RSRSRef.txt"));
        FUZZ_REQUIRE(loaded->rcrs.size() == 16569 && loaded->rsrs.size() == 16569);
        const char *names[3] = {"whole", "withoutDloop", "dloop"};
        for (int region = 0; region < 3; ++region) {
            for (int direction = 0; direction < 2; ++direction) {
                const QString path = QStringLiteral(":/phylotree/16/") + QLatin1String(names[region])
                        + (direction == 0 ? QStringLiteral("rCRS") : QString()) + QStringLiteral(".txt");
                const std::optional<ProfileTable> table = readProfileTable(path);
                FUZZ_REQUIRE(table && table->size() > 1000);
                loaded->profiles[direction][region] = *table;
                loaded->regions[region] = conversionRegion(path);
            }
        }
        return loaded;
    }();
    return *t;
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
    const Tables &t = tables();
    static const QRegularExpression leadingDigit = unicodePattern(QStringLiteral("^\\d"));
    if (size == 0)
        return 0;
    const int direction = data[0] & 1;
    const int region = (data[0] >> 1) % 3;
    const QString text = fuzzText(data + 1, size - 1);
    const ReferenceConversion run = convertVariantText(text, conversionDirection(direction),
                                                       t.profiles[direction][region], t.regions[region],
                                                       t.rcrs, t.rsrs);
    FUZZ_REQUIRE(run.rows.size() == run.sampleCount);
    for (const QStringList &row : run.rows)
        FUZZ_REQUIRE(row.size() == 5);
    // The target text holds every sample, in order: its header line, then a line of variants
    // that each begin with their position.
    const QStringList lines = run.targetText.split(u'\n');
    qsizetype headers = 0;
    for (const QString &line : lines) {
        if (line.startsWith(u'>')) {
            FUZZ_REQUIRE(headers < run.rows.size() && line.mid(1) == run.rows.at(headers).first());
            ++headers;
        } else {
            FUZZ_REQUIRE(line.isEmpty() || leadingDigit.match(line).hasMatch());
        }
    }
    FUZZ_REQUIRE(headers == run.rows.size());
    return 0;
}

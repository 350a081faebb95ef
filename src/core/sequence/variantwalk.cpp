#include "sequence/variantwalk.h"
#include "sequence/regionwalk.h"

namespace {

const QChar gap = u'-';

// The walk only ever writes letters of the alignment alphabet: a lower-case letter is read
// as its capital, and any other character that is not a gap as N, the aligner's own reading.
QChar walkLetter(QChar c)
{
    if (c == gap)
        return c;
    const QChar upper = c.toUpper();
    static const QString alphabet = QStringLiteral("ACGTURYKMSWBDHVN");
    return alphabet.contains(upper) ? upper : QChar(u'N');
}

class ColumnWalk
{
public:
    ColumnWalk(const QString &refSeq, const WalkOptions &options, VariantSet &scoringSet,
               VariantSet &reportedSet)
        : m_refSeq(refSeq), m_options(options), m_scoring(scoringSet), m_reported(reportedSet)
    {
    }

    void walk(const AlignedRows &rows)
    {
        const QString &reference = rows.reference;
        const QString &sample = rows.sample;
        const int lastColumn = int(reference.size()) - 1;
        int referenceGapCount = 0;
        for (int column = 1; column <= lastColumn; ++column) {
            const QChar r = walkLetter(reference.at(column));
            // A sample row that stops short does not cover the rest of the reference.
            const QChar s = column < sample.size() ? walkLetter(sample.at(column)) : gap;
            const int position = m_options.positionOffset + column - referenceGapCount;
            if (r == gap) {
                // A column without any letter adds nothing, but is no reference letter either.
                if (s != gap) {
                    if (m_insertionAnchor < 0) {
                        m_insertionAnchor = position - 1;
                        m_insertionOpenedFirst = m_deletionStart == 0;
                    }
                    m_insertionText += s;
                }
                ++referenceGapCount;
            } else if (s == gap) {
                // The trailing pad is no reference letter, so a gap facing it deletes nothing.
                if (column == lastColumn)
                    continue;
                if (m_deletionStart == 0)
                    m_deletionStart = position;
                else
                    m_deletionEnd = position;
            } else {
                flushPending(m_options.midWalkCytosineAnchors);
                if (r != s && inRegion(position)) {
                    const SubstitutionTexts texts = substitutionStep(QString::number(position), r, s,
                                                                     m_options.substitution);
                    if (!texts.scoring.isEmpty())
                        m_scoring.insert(texts.scoring);
                    if (!texts.reported.isEmpty())
                        m_reported.insert(texts.reported);
                }
            }
        }
        flushPending(m_options.endWalkCytosineAnchors);

        if (m_options.reportOverhang) {
            const int length = int(m_refSeq.size());
            if (const auto overhang = trailingOverhangRule(rows, length); overhang && inRegion(length))
                add(*overhang);
        }
    }

private:
    bool inRegion(int position) const
    {
        return !m_options.restrictToRegion
                || regionGuard(position, m_options.fromPosition, m_options.toPosition);
    }

    void add(const QString &text)
    {
        m_scoring.insert(text);
        m_reported.insert(text);
    }

    // Everything pending is written at an aligned column and after the last column: an
    // insertion and a deletion may both be open (a deletion directly followed by an
    // insertion), and either left open would grow over letters the sample has, or be lost.
    void flushPending(const QList<int> &cytosineAnchors)
    {
        if (m_insertionAnchor >= 0 && m_insertionOpenedFirst) {
            writeInsertion(cytosineAnchors);
            writeDeletion();
        } else {
            writeDeletion();
            writeInsertion(cytosineAnchors);
        }
    }

    void writeInsertion(const QList<int> &cytosineAnchors)
    {
        if (m_insertionAnchor < 0)
            return;
        const ShiftedInsertion shifted = threePrimeShift(m_refSeq, m_insertionAnchor, m_insertionText);
        if (inRegion(shifted.anchor)) {
            add(QString::number(shifted.anchor) + u'+'
                + polyCInsertionRule(shifted.anchor, shifted.text, cytosineAnchors));
        }
        m_insertionAnchor = -1;
        m_insertionText.clear();
    }

    void writeDeletion()
    {
        if (m_deletionStart == 0)
            return;
        if (reachesOpenEnd()) {
            m_deletionStart = 0;
            m_deletionEnd = 0;
            return;
        }
        if (m_deletionEnd == 0) {
            const int position = threePrimeShift(m_refSeq, m_deletionStart);
            if (inRegion(position))
                add(QString::number(position) + u'd');
        } else {
            const PositionRange range = threePrimeShift(m_refSeq, m_deletionStart, m_deletionEnd);
            if (const auto clipped = clipToRegion(range))
                add(QString::number(clipped->first) + u'-' + QString::number(clipped->last) + u'd');
        }
        m_deletionStart = 0;
        m_deletionEnd = 0;
    }

    bool reachesOpenEnd() const
    {
        const int last = m_deletionEnd == 0 ? m_deletionStart : m_deletionEnd;
        return (m_options.openFirstPosition != 0 && m_deletionStart == m_options.openFirstPosition)
                || (m_options.openLastPosition != 0 && last == m_options.openLastPosition);
    }

    std::optional<PositionRange> clipToRegion(PositionRange range) const
    {
        if (!m_options.restrictToRegion)
            return range;
        return deletionClip(range, m_options.fromPosition, m_options.toPosition);
    }

    const QString &m_refSeq;
    const WalkOptions &m_options;
    VariantSet &m_scoring;
    VariantSet &m_reported;

    int m_insertionAnchor = -1;
    QString m_insertionText;
    bool m_insertionOpenedFirst = true;
    int m_deletionStart = 0;
    int m_deletionEnd = 0;
};

} // namespace

void deriveVariants(const AlignedRows &rows, const QString &refSeq, const WalkOptions &options,
                    VariantSet &scoringSet, VariantSet &reportedSet)
{
    ColumnWalk(refSeq, options, scoringSet, reportedSet).walk(rows);
}

ShiftedInsertion threePrimeShift(const QString &refSeq, int anchor, const QString &text)
{
    ShiftedInsertion shifted{anchor, text};
    const int length = int(refSeq.size());
    if (shifted.text.isEmpty() || anchor < 0 || anchor >= length)
        return shifted;
    // Inserting X after a equals inserting X rotated by one after a + 1 exactly when X begins
    // with the letter at a + 1; the last such placement is the 3'-most one.
    while (shifted.text.at(0) == refSeq.at(shifted.anchor)) {
        shifted.text = shifted.text.mid(1) + shifted.text.at(0);
        if (++shifted.anchor >= length)
            break;
    }
    return shifted;
}

int threePrimeShift(const QString &refSeq, int position)
{
    const int length = int(refSeq.size());
    if (position <= 1 || position >= length)
        return position;
    while (refSeq.at(position - 1) == refSeq.at(position)) {
        if (++position >= length)
            break;
    }
    return position;
}

PositionRange threePrimeShift(const QString &refSeq, int first, int last)
{
    PositionRange range{first, last};
    const int length = int(refSeq.size());
    if (first <= 1 || last >= length || first > last)
        return range;
    while (refSeq.at(range.first - 1) == refSeq.at(range.last)) {
        ++range.first;
        if (++range.last >= length)
            break;
    }
    return range;
}

QString polyCInsertionRule(int anchor, const QString &text, const QList<int> &anchors)
{
    if (text.isEmpty() || !anchors.contains(anchor))
        return text;
    for (const QChar c : text) {
        if (c != u'C')
            return text;
    }
    return QStringLiteral("XC");
}

std::optional<QString> trailingOverhangRule(const AlignedRows &rows, int referenceLength)
{
    const qsizetype referenceColumns = rows.reference.size();
    const qsizetype excessLength = rows.sample.size() - referenceColumns;
    if (referenceColumns < 1 || excessLength <= 0)
        return std::nullopt;
    // The excess starts at the letter facing the reference's trailing pad; the sample row's
    // own last letter is its pad and is not part of it.
    QString excess;
    for (const QChar c : QStringView(rows.sample).mid(referenceColumns - 1, excessLength)) {
        const QChar letter = walkLetter(c);
        if (letter != gap)
            excess += letter;
    }
    if (excess.isEmpty())
        return std::nullopt;
    return QString::number(referenceLength) + u'+' + excess;
}

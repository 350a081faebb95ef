#pragma once
// Aligned rows written by hand for tests of the column walk.

#include "sequence/alignedrows.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

// Builds the two aligned rows of a sample made from the reference by a few edits, written in
// reference positions: "73>G" a different letter, "248-" or "516-517-" a deletion,
// "568+CA" letters inserted after a position (after 0: before position 1). Position L + 1 is
// the trailing pad: "16570>G" puts a letter in its column, "16570+GTN" adds sample letters
// after the reference row's last column.
class RowBuilder
{
public:
    explicit RowBuilder(const QString &refSeq)
        : m_refSeq(refSeq), m_sample(refSeq.size() + 2), m_inserted(refSeq.size() + 2)
    {
        m_sample[0] = QChar(u'N');
        for (int p = 1; p <= refSeq.size(); ++p)
            m_sample[p] = refSeq.at(p - 1);
        m_sample[refSeq.size() + 1] = QChar(u'N');
    }

    RowBuilder &edit(const QString &edit)
    {
        static const QRegularExpression deletion(QStringLiteral("^(\\d+)(?:-(\\d+))?-$"));
        static const QRegularExpression letter(QStringLiteral("^(\\d+)>(.)$"));
        static const QRegularExpression insertion(QStringLiteral("^(\\d+)\\+(.+)$"));
        if (const auto m = deletion.match(edit); m.hasMatch()) {
            const int first = m.captured(1).toInt();
            const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
            for (int p = first; p <= last; ++p)
                m_sample[p] = QChar(u'-');
        } else if (const auto m = letter.match(edit); m.hasMatch()) {
            m_sample[m.captured(1).toInt()] = m.captured(2).at(0);
        } else if (const auto m = insertion.match(edit); m.hasMatch()) {
            m_inserted[m.captured(1).toInt()] += m.captured(2);
        } else {
            qFatal("bad edit %s", qPrintable(edit));
        }
        return *this;
    }

    // Every edit of `edits`, in order.
    RowBuilder &edit(const QStringList &edits)
    {
        for (const QString &e : edits)
            edit(e);
        return *this;
    }

    AlignedRows rows() const
    {
        AlignedRows rows;
        const int padPosition = int(m_refSeq.size()) + 1;
        for (int p = 0; p <= padPosition; ++p) {
            rows.reference += (p == 0 || p == padPosition) ? QChar(u'N') : m_refSeq.at(p - 1);
            rows.sample += m_sample[p];
            if (p < padPosition)
                rows.reference += QString(m_inserted[p].size(), u'-');
            rows.sample += m_inserted[p];
        }
        return rows;
    }

private:
    QString m_refSeq;
    QList<QChar> m_sample;
    QList<QString> m_inserted;
};

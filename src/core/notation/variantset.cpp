/*
 * Keeps a hash set and an arrival-order list in step: insert and remove change both, so each
 * member sits in the list once, and contains never scans the list.
 */
#include "notation/variantset.h"

VariantSet::VariantSet(std::initializer_list<QString> texts)
{
    for (const QString &text : texts)
        insert(text);
}

bool VariantSet::insert(const QString &text)
{
    if (m_members.contains(text))
        return false;
    m_members.insert(text);
    m_order.append(text);
    return true;
}

bool VariantSet::remove(const QString &text)
{
    if (!m_members.remove(text))
        return false;
    m_order.removeOne(text);
    return true;
}

void VariantSet::clear()
{
    m_order.clear();
    m_members.clear();
}

void polyC5899Rule(VariantSet &scoringSet)
{
    QString insertion = QStringLiteral("5899+");
    // The probe grows by one C per turn, from 5899+C to 5899+CCCCC; the first one present adds
    // 5899+XC once and stops the search.
    for (int count = 1; count <= 5; ++count) {
        insertion += u'C';
        if (scoringSet.contains(insertion)) {
            scoringSet.insert(QStringLiteral("5899+XC"));
            return;
        }
    }
}

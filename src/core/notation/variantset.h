#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

// A set of variant texts that remembers the order in which its texts arrived. Membership is
// exact and case-sensitive, as a hash set's; the order exists so that everything built from
// the set (the variant list, texts of one position side by side) is the same on every run.
class VariantSet
{
public:
    VariantSet() = default;
    VariantSet(std::initializer_list<QString> texts);

    // Appends the text unless the set holds it already; true when it was added.
    bool insert(const QString &text);
    // True when the text was there.
    bool remove(const QString &text);
    bool contains(const QString &text) const { return m_members.contains(text); }

    // The texts in arrival order (a removed and re-inserted text counts as arriving anew).
    const QStringList &values() const { return m_order; }
    int size() const { return m_order.size(); }
    bool isEmpty() const { return m_order.isEmpty(); }
    void clear();

    bool operator==(const VariantSet &other) const { return m_order == other.m_order; }
    bool operator!=(const VariantSet &other) const { return !(*this == other); }

private:
    QStringList m_order;
    QSet<QString> m_members;
};

// An insertion of one to five cytosines after 5899 also counts as the tract marker
// "5899+XC", which is how the profiles write it.
void polyC5899Rule(VariantSet &scoringSet);

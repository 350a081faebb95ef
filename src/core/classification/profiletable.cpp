/*
 * Builds the profile table's item numbering and inverted index, and reads tables from text files.
 * The constructor numbers each distinct item in first-seen order and lays all profiles end to end
 * in m_items, with m_profileStart giving each profile's span. It then builds, by a counting sort,
 * the lists of profiles that hold each item. readProfileTableLines cuts each line into a name and
 * an item text, and readProfileTable splits the items and optionally narrows each profile with
 * regionFilter before constructing the table.
 */
#include "classification/profiletable.h"
#include "textinput/textreader.h"

ProfileTable::ProfileTable(QStringList haplogroupNames, QList<QStringList> haplogroupProfiles)
    : m_names(std::move(haplogroupNames)), m_profiles(std::move(haplogroupProfiles))
{
    // The two lists are parallel; a missing profile is an empty one.
    while (m_profiles.size() < m_names.size())
        m_profiles.append(QStringList());
    // resize also drops profiles beyond the last name, so both lists end up the same length.
    m_profiles.resize(m_names.size());

    m_profileStart.reserve(m_names.size() + 1);
    for (const QStringList &profile : std::as_const(m_profiles)) {
        for (const QString &item : profile) {
            auto it = m_itemIds.constFind(item);
            if (it == m_itemIds.constEnd())
                it = m_itemIds.insert(item, int(m_itemIds.size()));
            m_items.push_back(it.value());
        }
        // m_profileStart starts as {0}, so profile k spans [m_profileStart[k],
        // m_profileStart[k+1]); for profiles {a,b} and {b}, m_items becomes [0,1,1] and
        // m_profileStart [0,2,3].
        m_profileStart.push_back(int(m_items.size()));
    }

    // The index, by counting: the profiles of each item in table order.
    std::vector<int> counts(m_itemIds.size() + 1, 0);
    for (const int id : m_items)
        ++counts[std::size_t(id) + 1];
    // Prefix sums turn per-item counts into start offsets; in the {a,b},{b} example, counts
    // [0,1,2] give m_itemStart [0,1,3].
    m_itemStart.assign(counts.size(), 0);
    for (std::size_t id = 1; id < counts.size(); ++id)
        m_itemStart[id] = m_itemStart[id - 1] + counts[id];
    // One write cursor per item; profiles are visited in ascending k, so each item's list comes
    // out in table order, giving m_itemProfiles [0,0,1] in the example.
    std::vector<int> next(m_itemStart.begin(), m_itemStart.end() - 1);
    m_itemProfiles.resize(m_items.size());
    for (int k = 0; k < size(); ++k) {
        for (int at = m_profileStart[std::size_t(k)]; at < m_profileStart[std::size_t(k) + 1]; ++at)
            m_itemProfiles[std::size_t(next[std::size_t(m_items[std::size_t(at)])]++)] = k;
    }
}

namespace {

// The leading number of a profile item as a signed 32-bit value: nullopt when the item does
// not begin with a digit, 0 when the digits do not fit.
std::optional<int> leadingNumber(const QString &item)
{
    qsizetype digits = 0;
    while (digits < item.size() && item.at(digits).isDigit())
        ++digits;
    if (digits == 0)
        return std::nullopt;
    bool ok = false;
    const int number = QStringView(item).left(digits).toInt(&ok);
    // toInt fails when the digits overflow int, and that case yields 0 rather than nullopt; "263G"
    // gives 263.
    return ok ? number : 0;
}

} // namespace

QStringList regionFilter(const QStringList &items, int fromPosition, int toPosition)
{
    QStringList kept;
    for (const QString &item : items) {
        const std::optional<int> position = leadingNumber(item);
        if (position && *position >= fromPosition && *position <= toPosition)
            kept.append(item);
    }
    // A single surviving item also yields an empty profile, not a one-item one.
    if (kept.size() < 2)
        kept.clear();
    return kept;
}

namespace {

bool isFieldSeparator(QChar c)
{
    return c == u':' || c == u'\r' || c == u'\n';
}

// The first two pieces of a line between field separators, empty pieces dropped.
std::optional<ProfileTableLine> cutProfileLine(QStringView line)
{
    QStringView pieces[2];
    int found = 0;
    qsizetype at = 0;
    // Scanning stops after the second piece, so "H1:263G:x" gives "H1" and "263G".
    while (found < 2 && at < line.size()) {
        while (at < line.size() && isFieldSeparator(line.at(at)))
            ++at;
        const qsizetype start = at;
        while (at < line.size() && !isFieldSeparator(line.at(at)))
            ++at;
        if (at > start)
            pieces[found++] = line.mid(start, at - start);
    }
    if (found == 0)
        return std::nullopt;
    // With one piece, pieces[1] stays an empty view, so the items text is empty.
    return ProfileTableLine{pieces[0].toString(), pieces[1].toString()};
}

} // namespace

std::optional<QList<ProfileTableLine>> readProfileTableLines(const QString &path)
{
    TextFileReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    QList<ProfileTableLine> lines;
    QString line;
    while (reader.readLine(&line)) {
        if (std::optional<ProfileTableLine> cut = cutProfileLine(line))
            lines.append(std::move(*cut));
    }
    return lines;
}

QStringList profileItems(const QString &items)
{
    return items.split(u',', Qt::SkipEmptyParts);
}

std::optional<ProfileTable> readProfileTable(const QString &path, const std::optional<PositionRegion> &region)
{
    const std::optional<QList<ProfileTableLine>> lines = readProfileTableLines(path);
    if (!lines)
        return std::nullopt;
    QStringList names;
    QList<QStringList> profiles;
    names.reserve(lines->size());
    profiles.reserve(lines->size());
    for (const ProfileTableLine &line : *lines) {
        names.append(line.name);
        const QStringList items = profileItems(line.items);
        // The region is applied to each profile separately, after its items are split.
        profiles.append(region ? regionFilter(items, region->fromPosition, region->toPosition) : items);
    }
    return ProfileTable(std::move(names), std::move(profiles));
}

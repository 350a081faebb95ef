#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A haplogroup profile table: names and profiles in file order, and, built once when the
// table is made, every distinct profile item numbered and indexed by the profiles that hold
// it, so that a sample is matched against all haplogroups by visiting only the profiles that
// hold its own variants.
class ProfileTable
{
public:
    ProfileTable() = default;
    ProfileTable(QStringList haplogroupNames, QList<QStringList> haplogroupProfiles);

    const QStringList &haplogroupNames() const { return m_names; }
    const QList<QStringList> &haplogroupProfiles() const { return m_profiles; }
    int size() const { return int(m_names.size()); }
    bool isEmpty() const { return m_names.isEmpty(); }

    // The number of a profile item, or -1 when no profile holds the text.
    int itemId(const QString &item) const { return m_itemIds.value(item, -1); }
    int distinctItemCount() const { return int(m_itemIds.size()); }
    // The item numbers of profile k, in profile order, repeats kept.
    const int *profileItemsBegin(int k) const { return m_items.data() + m_profileStart[k]; }
    const int *profileItemsEnd(int k) const { return m_items.data() + m_profileStart[k + 1]; }
    int profileItemCount(int k) const { return m_profileStart[k + 1] - m_profileStart[k]; }
    // The profiles that hold item `id`, in table order, a profile listed once for every time
    // it holds the item.
    const int *itemProfilesBegin(int id) const { return m_itemProfiles.data() + m_itemStart[std::size_t(id)]; }
    const int *itemProfilesEnd(int id) const { return m_itemProfiles.data() + m_itemStart[std::size_t(id) + 1]; }

private:
    QStringList m_names;
    QList<QStringList> m_profiles;
    QHash<QString, int> m_itemIds;
    std::vector<int> m_items;
    std::vector<int> m_profileStart{0};
    std::vector<int> m_itemProfiles;
    std::vector<int> m_itemStart{0};
};

// Region of reference positions, both bounds inclusive.
struct PositionRegion
{
    int fromPosition;
    int toPosition;
};

// One line of a profile table: the haplogroup name and its items as written, not yet cut.
struct ProfileTableLine
{
    QString name;
    QString items;
};

// The lines of a profile table in file order: each line is cut at ":", CR and LF with empty
// pieces dropped; the first piece is the name, the second its items, further pieces are
// ignored, and a line without pieces is passed over. No result when the file cannot be opened.
// The profile look-up of the "Database" tab runs on every keystroke and cuts only the items
// of the lines it shows.
std::optional<QList<ProfileTableLine>> readProfileTableLines(const QString &path);

// The items of a line: cut at ",", empty items dropped, order and repeats kept.
QStringList profileItems(const QString &items);

// Reads a profile table ("name:item,item,..." per line). With a region, every profile keeps
// only the items whose leading position lies in it (regionFilter). No result when the file
// cannot be opened.
std::optional<ProfileTable> readProfileTable(const QString &path,
                                             const std::optional<PositionRegion> &region = std::nullopt);

// The items whose leading number lies in [fromPosition, toPosition], in their order; an item
// without a leading number goes; fewer than two items left give an empty profile.
QStringList regionFilter(const QStringList &items, int fromPosition, int toPosition);

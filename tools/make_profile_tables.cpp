// Writes the six haplogroup profile tables of one PhyloTree build from its XML file:
//   whole, withoutDloop, dloop       relative to the mt-MRCA (the RSRS tables)
//   wholerCRS, withoutDlooprCRS, dlooprCRS   relative to rCRS
// Usage: make_profile_tables tree.xml rCRS.fasta RSRS.fasta outdir
//
// The XML is rooted at rCRS (H2a2a1) and lists, per haplogroup, its variants relative to
// its XML parent in rCRS numbering. We compute every haplogroup's state relative to rCRS,
// hang the tree from the mt-MRCA as PhyloTree draws it, and write each named haplogroup's
// state against the chosen reference state in canonical notation, in depth-first order.
#include "generatorio.h"
#include "notation/notation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>

namespace {

const int genomeLength = 16569;
const QString mrcaName = QStringLiteral("mt-MRCA");

// A haplogroup's sequence as its differences from rCRS.
struct State
{
    std::map<int, QChar> bases;                        // substituted positions
    std::set<int> deleted;
    std::map<int, std::map<int, QString>> insertions; // anchor -> index -> letters
    std::set<int> markers;                             // C-tract insertions of unstated length
};

struct Node
{
    QString name;
    QStringList polys;
    int xmlParent = -1;
    QList<int> xmlChildren;
    int parent = -1; // in the tree hung from the mt-MRCA
    QList<int> children;
    State state;
};

using Tree = QList<Node>;

// Nodes that PhyloTree leaves unnamed: never a line of a table; their variants pass on to
// their named descendants. Build 15 labels one such leaf "MrAwsome".
bool isNamed(const Node &node)
{
    return !node.name.contains(QLatin1Char('+')) && node.name != QLatin1String("MrAwsome");
}

Tree readTree(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    Tree tree;
    QList<int> open;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("haplogroup")) {
            Node node;
            node.name = xml.attributes().value(QLatin1String("name")).toString();
            node.xmlParent = open.isEmpty() ? -1 : open.last();
            if (node.xmlParent < 0 && !tree.isEmpty())
                fail(QStringLiteral("%1: more than one root").arg(path));
            tree.append(node);
            if (node.xmlParent >= 0)
                tree[node.xmlParent].xmlChildren << tree.size() - 1;
            open << tree.size() - 1;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("poly")) {
            if (open.isEmpty())
                fail(QStringLiteral("%1: variant outside a haplogroup").arg(path));
            tree[open.last()].polys << xml.readElementText().trimmed();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("haplogroup")) {
            open.removeLast();
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber()));
    if (tree.isEmpty())
        fail(QStringLiteral("%1: no haplogroup").arg(path));
    return tree;
}

int findNode(const Tree &tree, const QString &name)
{
    for (int i = 0; i < tree.size(); ++i) {
        if (tree.at(i).name == name)
            return i;
    }
    return -1;
}

int requireNode(const Tree &tree, const QString &name)
{
    const int i = findNode(tree, name);
    if (i < 0)
        fail(QStringLiteral("haplogroup %1 not found").arg(name));
    return i;
}

// XML nodes from the root (rCRS) down to the given node.
QList<int> pathFromRoot(const Tree &tree, int node)
{
    QList<int> path;
    for (int i = node; i >= 0; i = tree.at(i).xmlParent)
        path.prepend(i);
    return path;
}

void mendTree(Tree &tree)
{
    // Build 16 has no mt-MRCA node: its three deepest lineage nodes carry the names of the
    // next node up (the node named "L2'3'4'6+" is L2'3'4'5'6, and so on).
    if (findNode(tree, mrcaName) < 0) {
        const QStringList written = {QStringLiteral("L2'3'4'6+"), QStringLiteral("L2'3'4'5'6"),
                                     QStringLiteral("L1'2'3'4'5'6")};
        const QStringList meant = {QStringLiteral("L2'3'4'5'6"), QStringLiteral("L1'2'3'4'5'6"),
                                   mrcaName};
        QList<int> nodes;
        for (const QString &name : written)
            nodes << requireNode(tree, name);
        if (tree.at(nodes.at(1)).xmlParent != nodes.at(0) || tree.at(nodes.at(2)).xmlParent != nodes.at(1)
            || findNode(tree, QStringLiteral("L2'3'4'6")) != tree.at(nodes.at(0)).xmlParent)
            fail(QStringLiteral("the deepest lineage nodes are not where they were expected"));
        for (int i = 0; i < nodes.size(); ++i)
            tree[nodes.at(i)].name = meant.at(i);
    }
    // H2a2a2 is a sibling of H2a2a1 (rCRS) under H2a2a, but both builds nest it under H2a2a1.
    const int misplaced = requireNode(tree, QStringLiteral("H2a2a2"));
    const int rcrs = requireNode(tree, QStringLiteral("H2a2a1"));
    const int intended = requireNode(tree, QStringLiteral("H2a2a"));
    if (tree.at(misplaced).xmlParent == rcrs) {
        tree[rcrs].xmlChildren.removeOne(misplaced);
        tree[intended].xmlChildren << misplaced;
        tree[misplaced].xmlParent = intended;
    }
}

const QRegularExpression &polyPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+)(?:([ACGT])|(d)|\\.(\\d+|X)([ACGT]+))(!?)$"));
    return pattern;
}

void applyPoly(State &state, const QString &poly, const QString &rcrs, const QString &where)
{
    const auto m = polyPattern().match(poly);
    if (!m.hasMatch())
        fail(QStringLiteral("%1: unreadable variant \"%2\"").arg(where, poly));
    const int position = m.captured(1).toInt();
    if (position < 1 || position > genomeLength)
        fail(QStringLiteral("%1: position out of range in \"%2\"").arg(where, poly));
    const bool back = !m.captured(6).isEmpty();
    const auto notInParent = [&] {
        fail(QStringLiteral("%1: back mutation \"%2\" of a variant the parent lacks").arg(where, poly));
    };
    if (m.capturedLength(2)) {
        const QChar base = m.captured(2).at(0);
        if (back) {
            const auto it = state.bases.find(position);
            if (it == state.bases.end() || it->second != base)
                notInParent();
            state.bases.erase(it);
        } else if (base == rcrs.at(position - 1)) {
            state.bases.erase(position); // written with the rCRS base: back to rCRS
        } else {
            state.bases[position] = base;
        }
    } else if (m.capturedLength(3)) {
        if (back && state.deleted.erase(position) == 0)
            notInParent();
        if (!back)
            state.deleted.insert(position);
    } else if (m.captured(4) == QLatin1String("X")) {
        if (m.captured(5) != QLatin1String("C"))
            fail(QStringLiteral("%1: tract marker of other bases than C: \"%2\"").arg(where, poly));
        if (back && state.markers.erase(position) == 0)
            notInParent();
        if (!back)
            state.markers.insert(position);
    } else {
        const int index = m.captured(4).toInt();
        auto &atPosition = state.insertions[position];
        if (back) {
            const auto it = atPosition.find(index);
            if (it == atPosition.end() || it->second != m.captured(5))
                notInParent();
            atPosition.erase(it);
            if (atPosition.empty())
                state.insertions.erase(position);
        } else {
            atPosition[index] = m.captured(5);
        }
    }
}

void computeStates(Tree &tree, int node, const QString &rcrs)
{
    Node &n = tree[node];
    if (n.xmlParent >= 0)
        n.state = tree.at(n.xmlParent).state;
    for (const QString &poly : n.polys)
        applyPoly(n.state, poly, rcrs, n.name);
    for (int child : tree.at(node).xmlChildren)
        computeStates(tree, child, rcrs);
}

// Names compared with runs of digits taken as numbers: H2 < H10, L3e2 < L3e10.
bool naturalLess(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int ie = i;
            int je = j;
            while (ie < a.size() && a.at(ie).isDigit())
                ++ie;
            while (je < b.size() && b.at(je).isDigit())
                ++je;
            const qulonglong x = a.mid(i, ie - i).toULongLong();
            const qulonglong y = b.mid(j, je - j).toULongLong();
            if (x != y)
                return x < y;
            i = ie;
            j = je;
        } else {
            if (a.at(i) != b.at(j))
                return a.at(i) < b.at(j);
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

// The name a subtree is known by: its own, or that of its first named descendant.
QString leadingName(const Tree &tree, int node)
{
    if (isNamed(tree.at(node)))
        return tree.at(node).name;
    for (int child : tree.at(node).children) {
        const QString name = leadingName(tree, child);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

// A lineage node that becomes the child of its former XML child goes, if its name extends
// the new parent's name, into natural order among the siblings that extend it too
// (R0 before R1, H2 between H1 and H3); otherwise it goes last (N after M under L3).
void placeChild(Tree &tree, int parent, int child)
{
    QList<int> &siblings = tree[parent].children;
    const QString prefix = tree.at(parent).name;
    const QString name = tree.at(child).name;
    int at = siblings.size();
    if (name.startsWith(prefix)) {
        int afterLastExtending = -1;
        for (int k = 0; k < siblings.size(); ++k) {
            const QString key = leadingName(tree, siblings.at(k));
            if (!key.startsWith(prefix))
                continue;
            if (naturalLess(name, key)) {
                afterLastExtending = -1;
                at = k;
                break;
            }
            afterLastExtending = k + 1;
        }
        if (afterLastExtending >= 0)
            at = afterLastExtending;
    }
    siblings.insert(at, child);
    tree[child].parent = parent;
}

// Hangs the tree from the mt-MRCA: the lineage from rCRS up to it is turned round.
int reroot(Tree &tree)
{
    const QList<int> lineage = pathFromRoot(tree, requireNode(tree, mrcaName));
    for (int i = 0; i < tree.size(); ++i) {
        tree[i].parent = tree.at(i).xmlParent;
        tree[i].children = tree.at(i).xmlChildren;
    }
    for (int k = 0; k + 1 < lineage.size(); ++k)
        tree[lineage.at(k)].children.removeOne(lineage.at(k + 1));
    tree[lineage.last()].parent = -1;
    // From the mt-MRCA down, so that each new parent already has its final children when a
    // later step looks at a leading name.
    for (int k = lineage.size() - 1; k > 0; --k)
        placeChild(tree, lineage.at(k), lineage.at(k - 1));
    return lineage.last();
}

QChar baseAt(const State &state, const QString &rcrs, int position)
{
    const auto it = state.bases.find(position);
    return it == state.bases.end() ? rcrs.at(position - 1) : it->second;
}

QString insertedLetters(const State &state, int position)
{
    QString letters;
    const auto it = state.insertions.find(position);
    if (it != state.insertions.end()) {
        for (const auto &part : it->second)
            letters += part.second;
    }
    return letters;
}

// One variant of a profile: its text and its leading position.
struct Item
{
    int position;
    QString text;
};

// The positions at which either state differs from rCRS in any way, ascending.
std::set<int> touchedPositions(const State &a, const State &b)
{
    std::set<int> positions(a.deleted.begin(), a.deleted.end());
    positions.insert(b.deleted.begin(), b.deleted.end());
    positions.insert(a.markers.begin(), a.markers.end());
    positions.insert(b.markers.begin(), b.markers.end());
    for (const State *s : {&a, &b}) {
        for (const auto &entry : s->bases)
            positions.insert(entry.first);
        for (const auto &entry : s->insertions)
            positions.insert(entry.first);
    }
    return positions;
}

// The state written against a reference state in canonical notation: transitions as the
// bare position, transversions with the base, deletion runs as "a-bd", insertions as
// "p+LETTERS", tract markers as "p+XC"; by position, and at one position the substitution or
// deletion before the insertion.
QList<Item> profileItems(const State &state, const State &reference, const QString &rcrs,
                         const QString &name)
{
    QList<Item> items;
    int runStart = 0;
    int runEnd = 0;
    const auto closeRun = [&] {
        if (runStart == 0)
            return;
        items.append({runStart, runStart == runEnd ? QStringLiteral("%1d").arg(runStart)
                                                   : QStringLiteral("%1-%2d").arg(runStart).arg(runEnd)});
        runStart = 0;
    };
    for (int p : touchedPositions(state, reference)) {
        const bool gone = state.deleted.count(p) > 0;
        const bool goneInReference = reference.deleted.count(p) > 0;
        if (goneInReference && !gone)
            fail(QStringLiteral("%1: base at %2 that the reference lacks").arg(name).arg(p));
        if (gone && !goneInReference) {
            if (runStart != 0 && p == runEnd + 1) {
                runEnd = p;
            } else {
                closeRun();
                runStart = runEnd = p;
            }
        } else {
            closeRun();
        }
        if (!gone && !goneInReference) {
            const QChar base = baseAt(state, rcrs, p);
            const QChar referenceBase = baseAt(reference, rcrs, p);
            if (base != referenceBase) {
                if (!QStringLiteral("ACGT").contains(base) || !QStringLiteral("ACGT").contains(referenceBase))
                    fail(QStringLiteral("%1: substitution at unknown base %2").arg(name).arg(p));
                items.append({p, *substitutionNotation(QString::number(p), referenceBase, base)});
            }
        }
        const QString inserted = insertedLetters(state, p);
        const QString insertedInReference = insertedLetters(reference, p);
        const bool marked = state.markers.count(p) > 0;
        const bool markedInReference = reference.markers.count(p) > 0;
        if (inserted != insertedInReference || marked != markedInReference)
            closeRun(); // a deletion run ends where an insertion follows
        if (inserted != insertedInReference) {
            if (!inserted.startsWith(insertedInReference))
                fail(QStringLiteral("%1: insertion at %2 unlike the reference's").arg(name).arg(p));
            items.append({p, QStringLiteral("%1+%2").arg(p).arg(inserted.mid(insertedInReference.size()))});
        }
        if (marked != markedInReference) {
            if (!marked)
                fail(QStringLiteral("%1: tract marker at %2 of the reference only").arg(name).arg(p));
            items.append({p, QStringLiteral("%1+XC").arg(p)});
        }
    }
    closeRun();
    std::stable_sort(items.begin(), items.end(),
                     [](const Item &a, const Item &b) { return a.position < b.position; });
    return items;
}

// Positions at which two states differ: the mutations of the branch between them.
QList<int> differingPositions(const State &a, const State &b, const QString &rcrs)
{
    QList<int> positions;
    for (int p : touchedPositions(a, b)) {
        if (a.deleted.count(p) != b.deleted.count(p) || a.markers.count(p) != b.markers.count(p)
            || insertedLetters(a, p) != insertedLetters(b, p)
            || (a.deleted.count(p) == 0 && baseAt(a, rcrs, p) != baseAt(b, rcrs, p)))
            positions << p;
    }
    return positions;
}

bool inControlRegion(int position)
{
    return position <= 576 || position >= 16024;
}

struct Line
{
    int node;
    bool touchesControlRegion;
    bool touchesRest;
};

// Named haplogroups in depth-first order below the mt-MRCA, each with where its branch
// (its own edge and those of unnamed ancestors up to the nearest named one) has mutations.
void collectLines(const Tree &tree, int node, const QString &rcrs, QList<Line> &lines)
{
    const Node &n = tree.at(node);
    if (n.parent >= 0 && isNamed(n)) {
        Line line{node, false, false};
        int below = node;
        do {
            const int above = tree.at(below).parent;
            for (int p : differingPositions(tree.at(below).state, tree.at(above).state, rcrs))
                (inControlRegion(p) ? line.touchesControlRegion : line.touchesRest) = true;
            below = above;
        } while (!isNamed(tree.at(below)));
        lines << line;
    }
    for (int child : n.children)
        collectLines(tree, child, rcrs, lines);
}

enum class Region { Whole, WithoutControlRegion, ControlRegion };

QString formatLine(const QString &name, const QList<Item> &items, Region region)
{
    QStringList texts;
    for (const Item &item : items) {
        const bool control = inControlRegion(item.position);
        if (region == Region::Whole || (region == Region::ControlRegion) == control)
            texts << item.text;
    }
    return name + QLatin1Char(':') + texts.join(QLatin1Char(','));
}

void checkMrcaAgainstRsrs(const State &mrca, const QString &rcrs, const QString &rsrs)
{
    // PhyloTree's mt-MRCA is the RSRS, except that the RSRS leaves 523 and 524 open and
    // PhyloTree does not use 16519. A difference elsewhere means the tree was misread.
    if (rsrs.size() != genomeLength)
        fail(QStringLiteral("RSRS: %1 letters").arg(rsrs.size()));
    for (int p = 1; p <= genomeLength; ++p) {
        if (p == 523 || p == 524 || p == 16519)
            continue;
        if (mrca.deleted.count(p) || baseAt(mrca, rcrs, p) != rsrs.at(p - 1))
            fail(QStringLiteral("the mt-MRCA differs from the RSRS at %1").arg(p));
    }
    if (!mrca.insertions.empty() || !mrca.markers.empty())
        fail(QStringLiteral("the mt-MRCA carries an insertion"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        fail(QStringLiteral("usage: make_profile_tables tree.xml rCRS.fasta RSRS.fasta outdir"));
    const QString rcrs = readFastaSequence(args.at(2));
    if (rcrs.size() != genomeLength)
        fail(QStringLiteral("rCRS: %1 letters").arg(rcrs.size()));
    const QString rsrs = readFastaSequence(args.at(3));

    Tree tree = readTree(args.at(1));
    QHash<QString, int> seen;
    for (int i = 0; i < tree.size(); ++i) {
        if (isNamed(tree.at(i)) && seen.contains(tree.at(i).name))
            fail(QStringLiteral("haplogroup %1 occurs twice").arg(tree.at(i).name));
        seen.insert(tree.at(i).name, i);
    }
    mendTree(tree);
    if (tree.at(0).name != QLatin1String("H2a2a1") || !tree.at(0).polys.isEmpty())
        fail(QStringLiteral("the tree is not rooted at rCRS (H2a2a1)"));
    computeStates(tree, 0, rcrs);
    const int mrca = reroot(tree);
    checkMrcaAgainstRsrs(tree.at(mrca).state, rcrs, rsrs);

    QList<Line> lines;
    collectLines(tree, mrca, rcrs, lines);

    const State rcrsState;
    const struct
    {
        const char *suffix;
        const State *reference;
    } references[] = {{"", &tree.at(mrca).state}, {"rCRS", &rcrsState}};
    const struct
    {
        const char *stem;
        Region region;
    } regions[] = {{"whole", Region::Whole},
                   {"withoutDloop", Region::WithoutControlRegion},
                   {"dloop", Region::ControlRegion}};

    const QDir out(args.at(4));
    if (!out.exists() && !QDir().mkpath(out.path()))
        fail(QStringLiteral("cannot make %1").arg(out.path()));
    for (const auto &reference : references) {
        QList<QList<Item>> profiles;
        for (const Line &line : lines)
            profiles << profileItems(tree.at(line.node).state, *reference.reference, rcrs,
                                     tree.at(line.node).name);
        for (const auto &region : regions) {
            QStringList texts;
            for (int i = 0; i < lines.size(); ++i) {
                const Line &line = lines.at(i);
                if ((region.region == Region::ControlRegion && !line.touchesControlRegion)
                    || (region.region == Region::WithoutControlRegion && !line.touchesRest))
                    continue;
                texts << formatLine(tree.at(line.node).name, profiles.at(i), region.region);
            }
            writeLines(out.filePath(QLatin1String(region.stem) + QLatin1String(reference.suffix)
                                    + QLatin1String(".txt")),
                       texts, QStringLiteral("\n"), true);
        }
    }
    return 0;
}

// SNP2Seq's sequence builder: deletions, substitutions and insertions applied to the real
// reference texts, and the reference chosen by its name.

#include <QtTest>

#include "sequencetools/sequencebuilder.h"
#include "testsupport.h"

namespace {

// A function-local static: the RSRS text is read on the first call only, and every later call
// returns a reference to that same string, so the many data rows do not read it again.
const QString &rsrs()
{
    static const QString text = reference("RSRS");
    return text;
}

// The expected sequence, one cell per reference position: a deleted position is an empty
// cell, an inserted text is appended to the cell of the position it follows.
class Expected
{
public:
    // One cell per reference letter, so every edit can address the cell as cells[position - 1]
    // even after other cells were emptied or lengthened; remove(249) followed by set(263, ...)
    // still lands on 263.
    explicit Expected(const QString &referenceText)
    {
        for (const QChar c : referenceText)
            cells.append(QString(c));
    }
    // The range is 1-based and inclusive, so remove(8281, 8289) empties nine cells. cells is
    // indexed directly, so callers keep both ends within 1 and the reference length.
    Expected &remove(int first, int last)
    {
        for (int p = first; p <= last; ++p)
            cells[p - 1].clear();
        return *this;
    }
    Expected &remove(int position) { return remove(position, position); }
    // Replaces the whole cell, which would also drop any text inserted there; the rows therefore
    // call set before insertAfter at the same position.
    Expected &set(int position, const QString &letter)
    {
        cells[position - 1] = letter;
        return *this;
    }
    // Appends to whatever the cell holds: the reference letter, a set letter, or nothing after
    // remove. Repeated calls pile up in call order.
    Expected &insertAfter(int position, const QString &text)
    {
        cells[position - 1] += text;
        return *this;
    }
    // Emptied cells add nothing, so the length is the reference length minus the deleted positions
    // plus the inserted letters.
    QString text() const { return cells.join(QString()); }

private:
    QStringList cells;
};

// Each call starts from the unchanged reference, so the edits of one row never leak into another.
Expected onRcrs() { return Expected(rcrs()); }
Expected onRsrs() { return Expected(rsrs()); }

} // namespace

class TestSequenceBuilder : public QObject
{
    Q_OBJECT

private slots:
    // Both references have 16569 letters, so the same position range holds on either one.
    void referenceTexts()
    {
        QCOMPARE(rcrs().size(), 16569);
        QCOMPARE(rsrs().size(), 16569);
        QCOMPARE(snp2seqReferenceText(QStringLiteral("rCRS")), rcrs());
        QCOMPARE(snp2seqReferenceText(QStringLiteral("RSRS")), rsrs());
    }

    // Only exactly "RSRS" builds on RSRS: the bare position 73 is G on rCRS and A on RSRS.
    void referenceByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("RSRS") << "RSRS" << onRsrs().set(73, "A").text();
        QTest::newRow("rCRS") << "rCRS" << onRcrs().set(73, "G").text();
        // The name match is exact and case-sensitive; lower case, a trailing blank, an empty name
        // or any other name all fall back to rCRS.
        QTest::newRow("lower case") << "rsrs" << onRcrs().set(73, "G").text();
        QTest::newRow("trailing blank") << "RSRS " << onRcrs().set(73, "G").text();
        QTest::newRow("empty") << "" << onRcrs().set(73, "G").text();
        QTest::newRow("other") << "hg19" << onRcrs().set(73, "G").text();
    }
    void referenceByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // A bare position shows which reference was used, because the letter at 73 differs between
        // rCRS and RSRS (checked in rcrsLettersUsedAbove).
        QCOMPARE(sequenceFromVariants(QStringLiteral("73"), snp2seqReferenceText(name)), expected);
    }

    // Everything on rCRS, the reference of the 1000 Genomes consensus sequences.
    void build_data()
    {
        QTest::addColumn<QString>("variants");
        QTest::addColumn<QString>("expected");

        // Tokens and separators.
        QTest::newRow("empty") << "" << rcrs();
        // Blanks, tabs, CR, LF and commas all separate tokens, and runs of them make no empty
        // tokens.
        QTest::newRow("separators only") << "  \n ,, \t\r\n," << rcrs();
        // Shared by two rows so that comma and blank lists must parse alike; "249del" and
        // "249delA" each delete only position 249.
        const QString sixChanges = onRcrs().remove(249).set(263, "G").insertAfter(315, "C").set(750, "G")
                                           .set(1842, "G").set(4592, "C").text();
        QTest::newRow("commas") << "249del,A263G,315insC,A750G,A1842G,T4592C" << sixChanges;
        QTest::newRow("blanks") << "249delA A263G 315insC A750G A1842G T4592C" << sixChanges;
        QTest::newRow("mixed separators") << "73G , 263G,,315insC"
                                          << onRcrs().set(73, "G").set(263, "G").insertAfter(315, "C").text();
        // U+00A0 separates tokens just as an ASCII blank does.
        QTest::newRow("no-break space separates") << QString::fromUtf8("73G\u00a0263G")
                                                  << onRcrs().set(73, "G").set(263, "G").text();
        // Only lower-case "ins" marks an insertion, so 315INSC is read as a substitution with the
        // first character after the digits, I.
        QTest::newRow("upper-case INS is no insertion") << "315INSC" << onRcrs().set(315, "I").text();
        QTest::newRow("tokens without a digit") << "A del ins + d" << rcrs();
        // Digits from another script read no position, so none of these three tokens changes
        // anything.
        QTest::newRow("digits other than 0-9 read no position")
                << QString::fromUtf8("\u0667\u0663G \u0667\u0663d \u0667\u0663+C") << rcrs();

        // Deletions.
        QTest::newRow("249d") << "249d" << onRcrs().remove(249).text();
        QTest::newRow("249del") << "249del" << onRcrs().remove(249).text();
        QTest::newRow("249delA") << "249delA" << onRcrs().remove(249).text();
        QTest::newRow("A249d") << "A249d" << onRcrs().remove(249).text();
        QTest::newRow("range") << "290-291d" << onRcrs().remove(290, 291).text();
        // A range whose start is above its end deletes nothing, and row 117 shows it is not read
        // as a substitution either.
        QTest::newRow("reversed range") << "291-290d" << rcrs();
        QTest::newRow("reversed range is no substitution") << "8289-8281d" << rcrs();
        QTest::newRow("9-bp deletion") << "8281-8289del" << onRcrs().remove(8281, 8289).text();
        // Position 0 and positions past 16569 are ignored, while a range is clipped to the
        // reference: 0-5d deletes 1..5, and 16560-20000d deletes 16560..16569.
        QTest::newRow("0d") << "0d" << rcrs();
        QTest::newRow("16569d") << "16569d" << onRcrs().remove(16569).text();
        QTest::newRow("16570d") << "16570d" << rcrs();
        QTest::newRow("range from 0") << "0-5d" << onRcrs().remove(1, 5).text();
        QTest::newRow("range past the end") << "16560-20000d" << onRcrs().remove(16560, 16569).text();
        QTest::newRow("everything") << "1-16569d" << QString();
        // An end of 2147483647 clips to 16569 and deletes everything. An end of 4294967295, like
        // 3000000000 in row 131, is read as negative and so falls below the start, which deletes
        // nothing. Numbers past 32 bits read as 0.
        QTest::newRow("range to the largest int") << "1-2147483647d" << QString();
        QTest::newRow("range to the largest unsigned") << "1-4294967295d" << rcrs();
        QTest::newRow("number too large") << "99999999999d" << rcrs();
        QTest::newRow("too large start reads 0") << "99999999999-5d" << onRcrs().remove(1, 5).text();
        QTest::newRow("too large end reads 0") << "0-99999999999d" << rcrs();
        QTest::newRow("start above 2^31 is negative") << "3000000000-5d" << onRcrs().remove(1, 5).text();
        QTest::newRow("end above 2^31 is negative") << "1-3000000000d" << rcrs();
        // A deleted position stays empty, so repeated or overlapping deletions give the same
        // result as one deletion.
        QTest::newRow("twice") << "249d 249d" << onRcrs().remove(249).text();
        QTest::newRow("overlapping") << "249d 248-250d" << onRcrs().remove(248, 250).text();
        QTest::newRow("the N of rCRS") << "3107d" << onRcrs().remove(3107).text();
        // A d ending the token makes it a deletion even after a "+": position 1, the digits next
        // to the d, is deleted, and nothing is inserted after 315.
        QTest::newRow("digits before d anywhere") << "315+1d" << onRcrs().remove(1).text();
        // Only a lower-case d deletes; an upper-case D is written as a letter.
        QTest::newRow("upper-case D is a letter") << "249D" << onRcrs().set(249, "D").text();

        // Substitutions.
        QTest::newRow("transition") << "73" << onRcrs().set(73, "G").text();
        QTest::newRow("letter") << "73G" << onRcrs().set(73, "G").text();
        QTest::newRow("letter before the digits ignored") << "A73G" << onRcrs().set(73, "G").text();
        // The letter before the digits is never checked against the reference: G73A writes A over
        // rCRS's A at 73, which leaves the text unchanged.
        QTest::newRow("letter before the digits not compared") << "G73A" << rcrs();
        QTest::newRow("16519C") << "16519C" << onRcrs().set(16519, "C").text();
        QTest::newRow("bare 16519") << "16519" << onRcrs().set(16519, "C").text();
        // N has no partner, so a bare 3107 leaves the N as it is, while an explicit letter does
        // replace it.
        QTest::newRow("bare N stays") << "3107" << rcrs();
        QTest::newRow("letter over N") << "3107A" << onRcrs().set(3107, "A").text();
        QTest::newRow("position 0") << "0" << rcrs();
        QTest::newRow("past the end") << "16570" << rcrs();
        QTest::newRow("last position") << "16569" << onRcrs().set(16569, "A").text();
        // This number is past 32 bits and reads as 0, so it changes nothing rather than landing on
        // 73.
        QTest::newRow("73 + 2^32") << "4294967369" << rcrs();
        QTest::newRow("leading zero") << "073G" << onRcrs().set(73, "G").text();
        QTest::newRow("lower case kept") << "73g" << onRcrs().set(73, "g").text();
        // The written letter keeps its case, and a lower-case g has no partner, so the bare 73
        // that follows leaves g in place.
        QTest::newRow("no partner of a lower-case letter") << "73g 73" << onRcrs().set(73, "g").text();
        QTest::newRow("underscore") << "73_" << onRcrs().set(73, "_").text();
        QTest::newRow("IUPAC code") << "73R" << onRcrs().set(73, "R").text();
        QTest::newRow("N") << "73N" << onRcrs().set(73, "N").text();
        // Every digit belongs to the position: 7312 is one position, and rCRS's T there becomes C.
        QTest::newRow("all digits are the position") << "7312" << onRcrs().set(7312, "C").text();
        QTest::newRow("7312A") << "7312A" << onRcrs().set(7312, "A").text();
        // Only the first character after the digits is used, and only the first position of the
        // token.
        QTest::newRow("one letter only") << "73GA" << onRcrs().set(73, "G").text();
        QTest::newRow("first position only") << "16189C16192T" << onRcrs().set(16189, "C").text();
        QTest::newRow("hyphen is no letter") << "73-G" << onRcrs().set(73, "G").text();
        QTest::newRow("no digit") << "AG" << rcrs();
        // The letter outside the BMP is a surrogate pair and has no effect on 73. The sequence
        // keeps 16569 letters, as the lengths test confirms.
        QTest::newRow("letter outside the BMP has no effect")
                << QString::fromUtf8("73\U0001D400 263G") << onRcrs().set(263, "G").text();
        QTest::newRow("twice back to the reference") << "73 73" << rcrs();
        // The partner is taken from the current letter, not the reference letter: 73C writes C,
        // and the bare 73 then turns C into T.
        QTest::newRow("partner of the letter written") << "73C 73" << onRcrs().set(73, "T").text();

        // Deletions and substitutions at one position act in token order.
        QTest::newRow("deleted stays deleted") << "73d 73" << onRcrs().remove(73).text();
        QTest::newRow("letter puts a deleted position back") << "73d 73G" << onRcrs().set(73, "G").text();
        QTest::newRow("249d 249G") << "249d 249G" << onRcrs().set(249, "G").text();
        QTest::newRow("249G 249d") << "249G 249d" << onRcrs().remove(249).text();
        QTest::newRow("one position of a range back")
                << "8281-8289d 8285A" << onRcrs().remove(8281, 8289).set(8285, "A").text();

        // Insertions.
        QTest::newRow("315+C") << "315+C" << onRcrs().insertAfter(315, "C").text();
        QTest::newRow("315insC") << "315insC" << onRcrs().insertAfter(315, "C").text();
        QTest::newRow("after the last position") << "16569+A" << onRcrs().insertAfter(16569, "A").text();
        // An insertion out of range is dropped, and the other tokens in the list still apply.
        QTest::newRow("0+C dropped") << "0+C 73" << onRcrs().set(73, "G").text();
        QTest::newRow("16570+C dropped") << "16570+C" << rcrs();
        QTest::newRow("too large, not 315") << "4294967611+C" << rcrs();
        QTest::newRow("empty text") << "315+" << rcrs();
        QTest::newRow("case kept") << "315+c" << onRcrs().insertAfter(315, "c").text();
        QTest::newRow("any letters") << "573+XC" << onRcrs().insertAfter(573, "XC").text();
        // Insertions at different positions each land at their own position, whatever the token
        // order.
        QTest::newRow("573+C 315+C") << "573+C 315+C" << onRcrs().insertAfter(315, "C").insertAfter(573, "C").text();
        QTest::newRow("315+C 573+C") << "315+C 573+C" << onRcrs().insertAfter(315, "C").insertAfter(573, "C").text();
        QTest::newRow("after a deleted neighbour")
                << "316d 315+A" << onRcrs().remove(316).insertAfter(315, "A").text();
        // An insertion stays where its position was, even when that position or a neighbour is
        // deleted.
        QTest::newRow("at a deleted position")
                << "315d 315+A" << onRcrs().remove(315).insertAfter(315, "A").text();
        QTest::newRow("inside a deleted range")
                << "8281-8289d 8285+A" << onRcrs().remove(8281, 8289).insertAfter(8285, "A").text();
        // A substitution and an insertion at one position commute.
        QTest::newRow("substitution after") << "315+C 315A" << onRcrs().set(315, "A").insertAfter(315, "C").text();
        QTest::newRow("substitution before") << "315A 315+C" << onRcrs().set(315, "A").insertAfter(315, "C").text();
        QTest::newRow("letter before the digits") << "A315+C" << onRcrs().insertAfter(315, "C").text();

        // PhyloTree's "p.kX" and several insertions at one position.
        QTest::newRow("315.1C") << "315.1C" << onRcrs().insertAfter(315, "C").text();
        // Insertions at one position are joined in token order, so 315.1C 315.2C gives CC and
        // 315+C 315+CC gives CCC.
        QTest::newRow("315.1C 315.2C") << "315.1C 315.2C" << onRcrs().insertAfter(315, "CC").text();
        QTest::newRow("315+CC") << "315+CC" << onRcrs().insertAfter(315, "CC").text();
        QTest::newRow("315+C 315+CC") << "315+C 315+CC" << onRcrs().insertAfter(315, "CCC").text();
        QTest::newRow("token order") << "315.1C 573+G 315.2A" << onRcrs().insertAfter(315, "CA").insertAfter(573, "G").text();
        QTest::newRow("PhyloTree list")
                << "73G 263G 309.1C 315.1C 750G 8281-8289d"
                << onRcrs().set(73, "G").set(263, "G").insertAfter(309, "C").insertAfter(315, "C").set(750, "G")
                           .remove(8281, 8289).text();
    }
    void build()
    {
        QFETCH(QString, variants);
        QFETCH(QString, expected);
        QCOMPARE(sequenceFromVariants(variants, rcrs()), expected);
    }

    // The edge cases on RSRS, whose letters differ from rCRS at the positions used here.
    void buildOnRsrs_data()
    {
        QTest::addColumn<QString>("variants");
        QTest::addColumn<QString>("expected");
        QTest::newRow("73") << "73" << onRsrs().set(73, "A").text();
        // RSRS already has G at 73 and C at 16519, so these tokens change nothing.
        QTest::newRow("73G") << "73G" << rsrs();
        QTest::newRow("16519C") << "16519C" << rsrs();
        QTest::newRow("bare 16519") << "16519" << onRsrs().set(16519, "T").text();
        QTest::newRow("N at 523 and 524 stay") << "523 524" << rsrs();
        QTest::newRow("7312") << "7312" << onRsrs().set(7312, "C").text();
    }
    void buildOnRsrs()
    {
        QFETCH(QString, variants);
        QFETCH(QString, expected);
        QCOMPARE(sequenceFromVariants(variants, rsrs()), expected);
    }

    void lengths()
    {
        QCOMPARE(sequenceFromVariants(QStringLiteral("249d"), rcrs()).size(), 16568);
        // Nine positions are deleted and one is written back: 16569 - 9 + 1.
        QCOMPARE(sequenceFromVariants(QStringLiteral("8281-8289d 8285A"), rcrs()).size(), 16569 - 8);
        const QString inserted = sequenceFromVariants(QStringLiteral("315+C"), rcrs());
        QCOMPARE(inserted.size(), 16570);
        QCOMPARE(inserted.left(315), rcrs().left(315));
        // The inserted C sits at 0-based index 315, right after position 315, and everything after
        // it shifts by one.
        QCOMPARE(inserted.at(315), u'C');
        QCOMPARE(inserted.mid(316), rcrs().mid(315));
        QCOMPARE(sequenceFromVariants(QString::fromUtf8("73\U0001D400"), rcrs()).size(), 16569);
    }

    void rcrsLettersUsedAbove()
    {
        // The cases above rely on these reference letters.
        QCOMPARE(rcrs().at(72), u'A');
        QCOMPARE(rsrs().at(72), u'G');
        QCOMPARE(rcrs().at(3106), u'N');
        QCOMPARE(rsrs().mid(522, 2), QStringLiteral("NN"));
        QCOMPARE(rcrs().at(7311), u'T');
        QCOMPARE(rcrs().at(16518), u'T');
        QCOMPARE(rsrs().at(16518), u'C');
        QCOMPARE(rcrs().at(16568), u'G');
        QCOMPARE(rcrs().at(248), u'A');
        QCOMPARE(rcrs().mid(8280, 9), QStringLiteral("CCCCCTCTA"));
    }
};

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestSequenceBuilder)
#include "tst_sequencebuilder.moc"
